#include "frmMain.h"

#include "CommandTable.h"
#include "MenuTable.h"
#include "StartupFiles.h"
#include "StartupMessages.h"
#include "WindowArrangement.h"
#include "albums/AlbumWindows.h"
#include "catalog/CatalogRequests.h"
#include "catalog/frmDBPath.h"
#include "catalog/frmDBUpdate.h"
#include "loans/CountGraphs.h"
#include "media/frmCD.h"
#include "media/frmWave.h"
#include "platform/db/DateText.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/help/HelpViewer.h"
#include "platform/lockkeys/LockKeys.h"
#include "platform/profile/IniFile.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "quiz/QuizRepair.h"
#include "quiz/frmQuiz.h"
#include "quiz/frmQuizMaker.h"
#include "shell/AlbumGuard.h"
#include "shell/AppState.h"
#include "shell/OlderLayout.h"
#include "shell/Settings.h"
#include "shell/WaitText.h"
#include "stores/Tables.h"
#include "toolbar/ToolbarButtons.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include <memory>

namespace {
frmMain *g_main = nullptr;
}

frmMain *frmMain::instance() { return g_main; }

frmMain::frmMain()
{
    g_main = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral(" SONDRILLA"));
    m_area = Controls::make<QMdiArea>(this, QStringLiteral("MDIClient"), {});
    m_area->setBackground(palette().brush(QPalette::Dark)); // the application-workspace colour
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    resize(Twips::size(10365, 7695 + 900));
    Forms::runtime().setMainWindow(this, m_area);
    Forms::runtime().setHelpHandler([](int contextId) { HelpViewer::showTopic(App().HelpFile, contextId); });
    MainWindowPort::install(this);
    // A window that cannot read a file for a table or a field it lacks names it.
    InstallUnreadableExplanation(&LackExplanation);
    buildMenus();
    buildToolbars();
    buildStatusBar();
}

frmMain::~frmMain()
{
    // Child windows go first, while the main window and its menus still exist: each one
    // unloads, and goes now rather than when the events it leaves behind are handled.
    for (Form *f : Forms::runtime().loadedForms()) {
        f->Unload(Form::AppWindows);
        QCoreApplication::sendPostedEvents(f, QEvent::DeferredDelete);
    }
    Forms::runtime().setMainWindow(nullptr, nullptr);
    Forms::runtime().setHelpHandler({});
    MainWindowPort::install(nullptr);
    InstallUnreadableExplanation(nullptr);
    if (g_main == this)
        g_main = nullptr;
}

QAction *frmMain::menuItem(const QString &name) const { return m_items.value(name); }

void frmMain::enableMenuItem(MenuItem item, bool on) { action(item)->setEnabled(on); }

bool frmMain::isMenuItemChecked(MenuItem item) const { return action(item)->isChecked(); }

void frmMain::checkMenuItem(MenuItem item, bool checked) { action(item)->setChecked(checked); }

void frmMain::showWindowState(QWidget *window, bool activating)
{
    MenuCheck(window, activating);
    ToolbarCheck(window, activating);
}

void frmMain::showWindowMenus(bool shown) { shown ? EnableMenus() : DisableMenus(); }

QMenu *frmMain::menu(const QString &name) const { return m_menus.value(name); }

QAction *frmMain::addItem(QMenu *menu, const char *name, const QString &caption, std::function<void()> handler)
{
    // A caption of "-" makes the item a separator line: the line alone, without the text
    // that the toolkit would draw on it.
    const bool separator = caption == QLatin1String("-");
    auto *action = Controls::make<QAction>(this, QString::fromLatin1(name), {}, separator ? QString() : caption);
    action->setSeparator(separator);
    // A checked item changes its check mark only through its handler: the toolkit's own
    // toggle on a click is undone before the handler runs.
    if (handler)
        connect(action, &QAction::triggered, this, [action, handler](bool checked) {
            if (action->isCheckable())
                action->setChecked(!checked);
            handler();
        });
    menu->addAction(action);
    m_items.insert(action->objectName(), action);
    return action;
}

void frmMain::buildMenus()
{
    for (const MenuTable::Menu &table : MenuTable::kMenus) {
        auto *m = Controls::make<QMenu>(this, QString::fromLatin1(table.name), {}, QString::fromLatin1(table.caption));
        m->menuAction()->setObjectName(m->objectName());
        m_menus.insert(m->objectName(), m);
        m_menusOf.insert(table.items.data(), m);
        m_items.insert(m->objectName(), m->menuAction());
        if (table.place == MenuTable::Place::PopUp)
            addButtonSets(m);
        for (const MenuTable::Item &it : table.items) {
            std::function<void()> run;
            if (it.doesSomething())
                run = [this, &it] { runItem(it); };
            QAction *a = addItem(m, it.name, QString::fromLatin1(it.caption), run);
            a->setCheckable(it.flags & (MenuTable::Checked | MenuTable::Checkable));
            a->setChecked(it.flags & MenuTable::Checked);
            a->setVisible(!(it.flags & MenuTable::Hidden));
            a->setEnabled(!(it.flags & MenuTable::Disabled));
            if (it.id != MenuItem::None)
                m_addressed[size_t(it.id)] = a;
            if (const RecordCommands::Command *command = it.command())
                m_commandItems.insert(int(*command), a);
            if (it.flags & MenuTable::WithWindows)
                m_withWindows << a;
        }
        if (table.place != MenuTable::Place::PopUp)
            menuBar()->addMenu(m);
        if (table.place == MenuTable::Place::HiddenOnBar)
            m->menuAction()->setVisible(false);
    }
    connect(menuOf(MenuTable::kWindow), &QMenu::aboutToShow, this, &frmMain::fillWindowList);
}

void frmMain::addButtonSets(QMenu *toolbar)
{
    for (const auto &set : ToolbarButtons::sets()) {
        // The set's item is the one its toggle turns: held as made, never looked up by name.
        auto item = std::make_shared<QAction *>();
        QAction *a = addItem(toolbar, set.item, QString::fromLatin1(set.caption),
                             [this, item, buttons = set.buttons] { toggleButtonSet(*item, buttons); });
        *item = a;
        a->setCheckable(true);
        a->setChecked(true);
        a->setVisible(set.offered);
        a->setEnabled(set.offered);
    }
}

void frmMain::fillWindowList()
{
    // The open child windows below the items, the active one checked.
    QMenu *window = menuOf(MenuTable::kWindow);
    for (QAction *a : std::as_const(m_windowListActions)) {
        window->removeAction(a);
        a->deleteLater();
    }
    m_windowListActions.clear();
    const auto subs = m_area->subWindowList();
    if (subs.isEmpty())
        return;
    m_windowListActions.append(window->addSeparator());
    int n = 0;
    for (QMdiSubWindow *sub : subs) {
        // A caption's own "&" is a letter of it, not a second access key.
        const QString caption = sub->windowTitle().trimmed().replace(u'&', QStringLiteral("&&"));
        auto *a = window->addAction(QStringLiteral("&%1 %2").arg(++n).arg(caption));
        a->setCheckable(true);
        a->setChecked(sub == m_area->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { m_area->setActiveSubWindow(sub); });
        m_windowListActions.append(a);
    }
}

void frmMain::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    static const char *tips[] = {"This panel displays Help Information",
                                 "This panel displays the Caps Lock State",
                                 "This panel displays the Num Lock State",
                                 "This panel displays the Scroll Lock State",
                                 "Current Date",
                                 "Current Time"};
    for (int i = 0; i < 6; ++i) {
        auto *panel = Controls::make<QLabel>(bar, QStringLiteral("Panel%1").arg(i + 1), {});
        panel->setToolTip(QString::fromLatin1(tips[i]));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i == 0) {
            panel->setMinimumWidth(Twips::toPx(1440));
            bar->addWidget(panel, 1);
        } else {
            panel->setFixedWidth(Twips::toPx(1440));
            panel->setAlignment(Qt::AlignCenter);
            bar->addPermanentWidget(panel);
        }
        m_panels[size_t(i)] = panel;
    }
    m_panels[1]->setText(QStringLiteral("CAPS"));
    m_panels[2]->setText(QStringLiteral("NUM"));
    m_panels[3]->setText(QStringLiteral("SCRL"));
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &frmMain::updateClock);
    m_clock->start(1000);
    updateClock();
}

void frmMain::updateClock()
{
    // A lock key's panel is dark while the key is on and greyed while it is off.
    m_panels[1]->setEnabled(LockKeys::capsLock());
    m_panels[2]->setEnabled(LockKeys::numLock());
    m_panels[3]->setEnabled(LockKeys::scrollLock());
    m_panels[4]->setText(DateText::toShort(DateText::today()));
    m_panels[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

QStatusBar *frmMain::statusBar1() const { return const_cast<frmMain *>(this)->statusBar(); }

void frmMain::setStatusText(const QString &text) { m_panels[0]->setText(text); }

QString frmMain::statusText() const { return m_panels[0]->text(); }

void frmMain::paintStatusNow() { statusBar()->repaint(); }

// ---- start-up and shut-down ----------------------------------------------------------

void frmMain::WriteDefaultSettings(IniFile &ini) { StartupFiles::writeDefaults(ini, IniWritten); }

bool frmMain::MDIForm_Load()
{
    AppState &app = App();
    // 1-2
    IniWritten = false;
    IniPathAndName = Settings::iniPath(app.ProgramFolder);
    IniFile ini(IniPathAndName);
    const QString folder = app.ProgramFolder;

    // 3: probe the settings file.
    switch (ini.probe()) {
    case IniFile::Probe::Readable: break;
    case IniFile::Probe::Missing: WriteDefaultSettings(ini); break;
    case IniFile::Probe::Unreadable:
        MsgBox(StartupMessages::iniUnreadable(), Vb::Exclamation | Vb::OKOnly);
        WriteDefaultSettings(ini);
        break;
    }

    // 4-6: the catalogue.
    if (!StartupFiles::openCatalog(ini, IniWritten))
        return false;
    // Marked at once: a question about the quiz file may stand open for long.
    MarkOpenFiles();

    // 7: the quiz file.
    if (!StartupFiles::openQuiz(ini, IniWritten))
        return false;
    MarkOpenFiles();

    // 8: the remaining keys.
    auto read = [&](const char *section, const char *key) {
        return Settings::read(ini, folder, QString::fromLatin1(section), QString::fromLatin1(key));
    };
    const QString gridChartDate = read("ChartDisplay", "GridChartDate");
    const QString entryChartDate = read("ChartDisplay", "EntryChartDate");
    app.HelpFile = read("Help", "HelpPathAndName");
    const QString lastToolbar = read("Toolbar", "LastToolbar");
    app.ToolbarVisible = Settings::toolbarVisibleFrom(read("Toolbar", "Visible"));
    app.ToolbarPosition = read("Toolbar", "Position");
    const QString deleteType = read("Deletes", "DeleteType");
    const QString catalogDefaults = read("Defaults", "CatalogDefaults");
    const QString mediumDefaults = read("Defaults", "MediumDefaults");
    const QString officialQuiz = read("Quiz", "OfficialQuiz");

    // 9: the toolbar as it was left.
    restoreToolbar(lastToolbar);

    // 10: the flags.
    app.RestrictedDeletes = !Settings::firstCharIs(deleteType, u'C');
    app.UseCatalogDefaults = !Settings::firstCharIs(catalogDefaults, u'F');
    app.UseMediumDefaults = !Settings::firstCharIs(mediumDefaults, u'F');
    app.OfficialQuizDefault = !Settings::firstCharIs(officialQuiz, u'F');
    app.GridShowsChartWeek = Settings::firstCharIs(gridChartDate, u'F');
    app.EntryShowsChartWeek = Settings::firstCharIs(entryChartDate, u'F');

    // 11-12
    show();
    setStatusText(QStringLiteral("Catalog: ") + app.CatalogPathAndName);
    TellIfOlderLayout(app.CatalogDatabase, app.CatalogPathAndName);
    TellIfOlderLayout(app.QuizDatabase, app.QuizPathAndName, Schema::File::Quiz);
    return true;
}

bool ConfirmExit()
{
    return MsgBox(QStringLiteral("Are you sure you want to exit from\n  SONDRILLA?"), Vb::Question | Vb::YesNo)
           == Vb::Yes;
}

bool frmMain::MDIForm_QueryUnload() { return ConfirmExit(); }

void frmMain::MDIForm_Unload()
{
    IniFile ini(Settings::iniPath(App().ProgramFolder));
    Settings::writeBack(ini, App());
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    // The child windows unload first; none of them refuses at the end of the program.
    m_closing = true;
    for (Form *f : Forms::runtime().loadedForms())
        f->Unload(Form::FormMDIForm);
    MDIForm_Unload();
    event->accept();
    // The help window stands apart from the main window: left open, it would keep the
    // program running with nothing of it but the help.
    HelpViewer::close();
    ReleaseDatabases();
}

// The main window's menu items run: the windows they open, the handlers of those that do
// more, record commands forwarded to the active child window, child windows arranged and
// closed.

namespace {

void inform(const QString &text) { MsgBox(text, Vb::Information | Vb::OKOnly); }

} // namespace

// ---- opening windows -----------------------------------------------------------------

void frmMain::openWindow(const MenuTable::Opens &opens)
{
    if (opens.needsAlbums && !AlbumsRecordedFor(QString::fromLatin1(opens.needsAlbums)))
        return;
    // The request says whether the window is the one open or a new one; the item whether
    // it is shown modal.
    if (Form *window = opens.load())
        opens.how == MenuTable::Opens::Modal ? window->ShowModal() : window->Show();
}

void frmMain::runItem(const MenuTable::Item &item)
{
    if (const MenuTable::Handler *handler = item.handler())
        (this->**handler)();
    else if (const MenuTable::Opens *opens = item.window())
        openWindow(*opens);
    else if (const RecordCommands::Command *command = item.command())
        sendToActiveChild(*command);
}

void frmMain::mnuOpenCat_Click()
{
    if (Forms::runtime().windowsOpenBesides()) {
        inform(QStringLiteral("The Current Catalog may not be changed while Windows are open.\n"));
        return;
    }
    // The chooser opens the catalogue chosen itself.
    if (Form *chooser = LoadFor(CatalogPathRequest{}))
        chooser->ShowModal();
}

void frmMain::mnuDestroyCat_Click()
{
    if (Form *destroy = LoadFor(DestroyRequest{DestroyRequest::Files::Catalogs}))
        destroy->ShowModal();
}

void frmMain::mnuUpdateDB_Click()
{
    const QString text = QStringList{QStringLiteral("You MUST update the database before using a new version of")
                                         + QString(10, u' '),
                                     QStringLiteral("SONDRILLA with ANY Catalogs created or"),
                                     QStringLiteral("supplied with an earlier version of the program."),
                                     QString(),
                                     QStringLiteral("You must individually select and update EACH old Catalog"),
                                     QStringLiteral("you wish to use."),
                                     QString(),
                                     QStringLiteral("(You do not need to update Catalogs supplied with or created by"),
                                     QStringLiteral("this version of SONDRILLA)"),
                                     QString(),
                                     QStringLiteral("Do you need to update an old Catalog?")}
                             .join(u'\n');
    if (MsgBox(text, Vb::Exclamation | Vb::YesNo) == Vb::Yes)
        if (Form *update = LoadFor(CatalogUpdateRequest{}))
            update->ShowModal();
}

void frmMain::mnuExit_Click() { close(); }

// ---- record commands -----------------------------------------------------------------

void frmMain::sendToActiveChild(RecordCommands::Command command)
{
    RecordCommands::carryOut(Forms::runtime().activeChild(), command);
}

// ---- data entry ----------------------------------------------------------------------

void frmMain::mnuAlbums_Click()
{
    // The album window opens only on a catalogue that can take new albums: the album rules
    // say so, beside the album window.
    OpenAlbumEntry(App().CatalogDatabase);
}

// ---- graph, quiz ---------------------------------------------------------------------

void frmMain::mnuShowGraph_Click() { CountGraphs::showGraphs(App().CatalogDatabase); }

void frmMain::mnuStartQuiz_Click()
{
    if (!App().QuizAvailable()) {
        inform(QStringLiteral("The Quiz is unavailable for the reasons mentioned when the program began."));
        return;
    }
    Open(QuizRequest{});
}

void frmMain::mnuQuizMaker_Click()
{
    if (!App().QuizAvailable()) {
        inform(QStringLiteral("The QuizMaker is unavailable for the reasons mentioned when the program began."));
        return;
    }
    Open(QuizMakerRequest{});
}

void frmMain::mnuRepairQuiz_Click() { RepairQuiz(); }

// ---- window menu ---------------------------------------------------------------------

void frmMain::mnuCascade_Click() { m_area->cascadeSubWindows(); }

void frmMain::mnuTileH_Click() { WindowArrangement::tile(m_area, Qt::Vertical); }

void frmMain::mnuTileV_Click() { WindowArrangement::tile(m_area, Qt::Horizontal); }

void frmMain::mnuArrangeIcons_Click() { WindowArrangement::arrangeIcons(m_area); }

void frmMain::mnuCloseActive_Click()
{
    if (Forms::runtime().count() > 1)
        if (Form *f = Forms::runtime().activeChild())
            f->Unload(Form::FormCode);
}

void frmMain::mnuCloseAll_Click()
{
    // Ends when no child window is active or an unload leaves the count unchanged (a
    // window that refuses, or a loaded window that never becomes active).
    while (Forms::runtime().count() > 1) {
        Form *f = Forms::runtime().activeChild();
        if (!f)
            break;
        const int before = Forms::runtime().count();
        f->Unload(Form::FormCode);
        if (Forms::runtime().count() == before)
            break;
    }
}

void frmMain::mnuCloseAllDisplayed_Click()
{
    const int n = Forms::runtime().count();
    for (int i = 0; i < n - 1; ++i) {
        Form *f = Forms::runtime().activeChild();
        if (f && !f->isMinimized())
            f->Unload(Form::FormCode);
    }
}

void frmMain::mnuStatusbar_Click()
{
    QAction *item = action(MenuItem::StatusBar);
    const bool show = !item->isChecked();
    item->setChecked(show);
    statusBar()->setVisible(show);
}

// ---- tools and help ------------------------------------------------------------------

template<class Request> void frmMain::togglePlayer(MenuItem item, MenuItem otherItem, const QString &refusal)
{
    // The CD and wave players exclude each other; a second choice closes the player.
    QAction *own = action(item);
    if (action(otherItem)->isChecked()) {
        inform(refusal);
    } else if (own->isChecked()) {
        own->setChecked(false);
        if (Form *f = Forms::runtime().find(QString::fromLatin1(Request::kWindow)))
            f->Unload(Form::FormCode);
    } else if (Open(Request{})) {
        own->setChecked(true);
    }
}

void frmMain::mnuCDPlayer_Click()
{
    togglePlayer<CDPlayerRequest>(MenuItem::CDPlayer, MenuItem::WavePlayer,
                                  QStringLiteral("CD Player cannot be opened when Wave Player is open."));
}

void frmMain::mnuWavePlayer_Click()
{
    togglePlayer<WavePlayerRequest>(MenuItem::WavePlayer, MenuItem::CDPlayer,
                                    QStringLiteral("Wave Player cannot be opened when CD Player is open."));
}

void frmMain::mnuContents_Click() { HelpViewer::showContents(App().HelpFile); }

// The main window's toolbar (four variants), and the Data menu, File > Print and the
// record buttons kept in step with the window in front, through the command table.

// ---- the four variants ---------------------------------------------------------------

void frmMain::buildToolbars()
{
    m_toolbars.build(this);
    for (IndexedToolbar *tb : m_toolbars.all()) {
        connect(tb, &IndexedToolbar::ButtonClick, this, &frmMain::MainToolbar_ButtonClick);
        connect(tb, &IndexedToolbar::MouseUp, this, &frmMain::MainToolbar_MouseUp);
    }
}

void frmMain::MainToolbar_ButtonClick(const QString &key)
{
    const ToolbarButtons::Does does = ToolbarButtons::doesOf(key);
    if (const MenuItem *item = std::get_if<MenuItem>(&does))
        runItem(*MenuTable::itemOf(*item));
    else if (const RecordCommands::Command *command = std::get_if<RecordCommands::Command>(&does))
        sendToActiveChild(*command);
}

void frmMain::MainToolbar_MouseUp(int button)
{
    if (button == 2)
        menuOf(MenuTable::kToolbar)->popup(QCursor::pos());
}

void frmMain::setButton(RecordCommands::Command command, bool enabled)
{
    if (const char *key = ToolbarButtons::keyOf(command))
        m_toolbars.setButtonEnabled(QString::fromLatin1(key), enabled);
}

// ---- style, placement, visibility ----------------------------------------------------

void frmMain::LargeButtonsOn() { m_toolbars.switchVariant(0, 1, 2, 3); }
void frmMain::LargeButtonsOff() { m_toolbars.switchVariant(1, 0, 3, 2); }
void frmMain::ColorButtonsOff() { m_toolbars.switchVariant(0, 2, 1, 3); }
void frmMain::ColorButtonsOn() { m_toolbars.switchVariant(2, 0, 3, 1); }

void frmMain::HideToolbar() { m_toolbars.hide(); }

void frmMain::ShowToolbar() { m_toolbars.show(); }

void frmMain::alignToolbar(int align, MenuItem item, const char *word)
{
    for (const MenuItem place :
         {MenuItem::ToolbarTop, MenuItem::ToolbarBottom, MenuItem::ToolbarLeft, MenuItem::ToolbarRight})
        action(place)->setChecked(place == item);
    m_toolbars.align(align);
    App().ToolbarPosition = QString::fromLatin1(word);
}

void frmMain::PlaceToolbarTop() { alignToolbar(IndexedToolbar::AlignTop, MenuItem::ToolbarTop, "Top"); }
void frmMain::PlaceToolbarBottom() { alignToolbar(IndexedToolbar::AlignBottom, MenuItem::ToolbarBottom, "Bottom"); }
void frmMain::PlaceToolbarLeft() { alignToolbar(IndexedToolbar::AlignLeft, MenuItem::ToolbarLeft, "Left"); }
void frmMain::PlaceToolbarRight() { alignToolbar(IndexedToolbar::AlignRight, MenuItem::ToolbarRight, "Right"); }

void frmMain::mnuToolbarTop_Click() { PlaceToolbarTop(); }
void frmMain::mnuToolbarBottom_Click() { PlaceToolbarBottom(); }
void frmMain::mnuToolbarLeft_Click() { PlaceToolbarLeft(); }
void frmMain::mnuToolbarRight_Click() { PlaceToolbarRight(); }

// A style tick turns the toolbar to the variant of the other style.
void frmMain::toggleStyle(MenuItem item, void (frmMain::*set)(bool))
{
    QAction *tick = action(item);
    const bool on = !tick->isChecked();
    (this->*set)(on);
    tick->setChecked(on);
}

void frmMain::mnuColor_Click() { toggleStyle(MenuItem::Color, &frmMain::setColourButtons); }

void frmMain::mnuLargeButtons_Click() { toggleStyle(MenuItem::LargeButtons, &frmMain::setLargeButtons); }

void frmMain::toggleToolbar(MenuItem item)
{
    // The two "Toolbar" items always carry the same check mark; either one toggles.
    const bool on = !action(item)->isChecked();
    on ? ShowToolbar() : HideToolbar();
    action(MenuItem::HideToolbar)->setChecked(on);
    action(MenuItem::ShowToolbar)->setChecked(on);
}

void frmMain::mnuHideToolbar_Click() { toggleToolbar(MenuItem::HideToolbar); }

void frmMain::mnuShowToolbar_Click() { toggleToolbar(MenuItem::ShowToolbar); }

void frmMain::mnuCustomize_Click() { m_toolbars.customize(); }

void frmMain::RefreshToolbarLayout() { m_toolbars.relayout(); }

void frmMain::toggleButtonSet(QAction *a, const QList<int> &buttons)
{
    const bool show = !a->isChecked();
    m_toolbars.setButtonsVisible(buttons, show);
    a->setChecked(show);
    RefreshToolbarLayout();
}

void frmMain::restoreToolbar(const QString &lastToolbar)
{
    AppState &app = App();
    const int variant = [&] {
        const QString t = lastToolbar.trimmed();
        const QChar c = t.isEmpty() ? QChar() : t.at(0);
        return (c >= u'0' && c <= u'3') ? c.digitValue() : 0;
    }();
    app.ToolbarVariant = variant;
    m_toolbars.at(variant)->show();
    action(MenuItem::Color)->setChecked(ToolbarButtons::isColour(variant));
    action(MenuItem::LargeButtons)->setChecked(ToolbarButtons::isLarge(variant));

    action(MenuItem::ShowToolbar)->setChecked(app.ToolbarVisible);
    action(MenuItem::HideToolbar)->setChecked(app.ToolbarVisible);
    if (app.ToolbarVisible) {
        ShowToolbar();
    } else {
        m_toolbars.hideAll();
    }

    const QChar side = app.ToolbarPosition.isEmpty() ? QChar() : app.ToolbarPosition.at(0);
    if (side == u'B')
        mnuToolbarBottom_Click();
    else if (side == u'L')
        mnuToolbarLeft_Click();
    else if (side == u'R')
        mnuToolbarRight_Click();
    else
        mnuToolbarTop_Click();
}

// ---- window state --------------------------------------------------------------------

void frmMain::showArrangement(bool visible)
{
    for (QAction *a : std::as_const(m_withWindows))
        a->setVisible(visible);
}

void frmMain::EnableMenus() { showArrangement(true); }

void frmMain::DisableMenus() { showArrangement(false); }

namespace {

using CommandTable::kGridCommands;
using CommandTable::kRecordCommands;
using CommandTable::Offer;
using Commands = RecordCommands::Commands;

// The state of the window in front, whichever window reports: a report made while another
// window is in front reads that one.
RecordCommands::State frontState() { return RecordCommands::stateOf(Forms::runtime().activeChild()); }

} // namespace

void frmMain::MenuCheck(QWidget *window, bool activating)
{
    const Commands has = RecordCommands::commandsOf(window);
    const bool dataMenu = has.testAnyFlags(kRecordCommands | kGridCommands);
    QAction *dataItem = menuOf(MenuTable::kData)->menuAction();
    if (!activating) {
        // Going behind, the window takes the Data menu with it, and what was on only while
        // it was in front goes off.
        for (const CommandTable::Row &row : CommandTable::kRows)
            if (QAction *item = commandItem(row.command);
                item && has.testFlag(row.command) && !kRecordCommands.testFlag(row.command))
                item->setEnabled(false);
        if (dataMenu)
            dataItem->setVisible(false);
        return;
    }
    if (dataMenu)
        dataItem->setVisible(true);
    const RecordCommands::State state = frontState();
    for (const CommandTable::Row &row : CommandTable::kRows) {
        QAction *item = commandItem(row.command);
        if (!item)
            continue;
        if (kRecordCommands.testFlag(row.command)) {
            // A window with the Data menu sets every record item; a grid hides them all.
            if (!dataMenu)
                continue;
            const Offer offer = CommandTable::offer(row.command, has, state);
            item->setVisible(offer != Offer::Hidden);
            if (row.separator != MenuItem::None)
                action(row.separator)->setVisible(offer != Offer::Hidden);
            if (offer != Offer::Hidden)
                item->setEnabled(offer == Offer::On);
        } else if (kGridCommands.testFlag(row.command) ? has.testAnyFlags(kGridCommands) : has.testFlag(row.command)) {
            // On while the window is in front; a grid sets Select and Sort together, so
            // that one without Select greys it.
            item->setEnabled(has.testFlag(row.command));
        }
    }
}

void frmMain::ToolbarCheck(QWidget *window, bool activating)
{
    const Commands has = RecordCommands::commandsOf(window);
    if (!activating) {
        // Going behind, the window turns off what it turns on and leaves the rest alone;
        // the track window turns off the album window's Notes and moves as well.
        Commands leaving = has;
        if (has.testFlag(RecordCommands::ByAlbum))
            leaving |= RecordCommands::Notes | RecordCommands::Moves;
        for (const CommandTable::Row &row : CommandTable::kRows)
            if (leaving.testFlag(row.command))
                setButton(row.command, false);
        return;
    }
    const bool records = has.testAnyFlags(kRecordCommands);
    const RecordCommands::State state = frontState();
    for (const CommandTable::Row &row : CommandTable::kRows) {
        if (kRecordCommands.testFlag(row.command)) {
            // A record window sets every record button but Soundex, which only the
            // windows that offer Like switch (and switch off as they go).
            if (records && (has.testFlag(row.command) || row.command != RecordCommands::Like))
                setButton(row.command, CommandTable::offer(row.command, has, state) == Offer::On);
        } else if (has.testFlag(row.command)) {
            setButton(row.command, true);
        }
    }
}

void frmMain::placeToolbar(ToolbarPlace place)
{
    switch (place) {
    case ToolbarPlace::Top: PlaceToolbarTop(); break;
    case ToolbarPlace::Bottom: PlaceToolbarBottom(); break;
    case ToolbarPlace::Left: PlaceToolbarLeft(); break;
    case ToolbarPlace::Right: PlaceToolbarRight(); break;
    }
}

void frmMain::setLargeButtons(bool large) { large ? LargeButtonsOn() : LargeButtonsOff(); }

void frmMain::setColourButtons(bool colour) { colour ? ColorButtonsOn() : ColorButtonsOff(); }

void frmMain::setToolbarShown(bool shown) { shown ? ShowToolbar() : HideToolbar(); }

void frmMain::customizeToolbar() { mnuCustomize_Click(); }
