#include "frmMain.h"

#include "MenuTable.h"
#include "StartupMessages.h"
#include "platform/db/DateText.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/help/HelpViewer.h"
#include "platform/lockkeys/LockKeys.h"
#include "platform/profile/IniFile.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"
#include "shell/FileKinds.h"
#include "shell/OlderLayout.h"
#include "shell/Settings.h"
#include "shell/WaitText.h"
#include "stores/ListStore.h"
#include "stores/QuizStore.h"
#include "stores/Tables.h"
#include "toolbar/ToolbarButtons.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace {
frmMain *g_main = nullptr;
}

frmMain *frmMain::instance() { return g_main; }

frmMain::frmMain()
{
    g_main = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral(" SONDRILLA"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setBackground(palette().brush(QPalette::Dark)); // the application-workspace colour
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    resize(Twips::size(10365, 7695 + 900));
    Forms::runtime().setMainWindow(this, m_area);
    Forms::runtime().setHelpHandler([](int contextId) { HelpViewer::showTopic(App().HelpFile, contextId); });
    MainWindowPort::install(this);
    buildMenus();
    buildToolbars();
    buildStatusBar();
}

frmMain::~frmMain()
{
    // Child windows go first, while the main window and its menus still exist.
    for (Form *f : Forms::runtime().loadedForms()) {
        f->Unload(Form::AppWindows);
        delete f;
    }
    Forms::runtime().setMainWindow(nullptr, nullptr);
    Forms::runtime().setHelpHandler({});
    MainWindowPort::install(nullptr);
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
    auto *action = new QAction(separator ? QString() : caption, this);
    action->setObjectName(QString::fromLatin1(name));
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
        auto *m = new QMenu(QString::fromLatin1(table.caption), this);
        m->setObjectName(QString::fromLatin1(table.name));
        m->menuAction()->setObjectName(m->objectName());
        m_menus.insert(m->objectName(), m);
        m_menusOf.insert(table.items.data(), m);
        m_items.insert(m->objectName(), m->menuAction());
        if (table.place == MenuTable::Place::PopUp)
            addButtonSets(m);
        for (const MenuTable::Item &it : table.items) {
            std::function<void()> run;
            if (it.handler || it.opens.window || it.command)
                run = [this, &it] { runItem(it); };
            QAction *a = addItem(m, it.name, QString::fromLatin1(it.caption), run);
            a->setCheckable(it.flags & (MenuTable::Checked | MenuTable::Checkable));
            a->setChecked(it.flags & MenuTable::Checked);
            a->setVisible(!(it.flags & MenuTable::Hidden));
            a->setEnabled(!(it.flags & MenuTable::Disabled));
            if (it.id != MenuItem::None)
                m_addressed[size_t(it.id)] = a;
            if (it.command)
                m_commandItems.insert(int(it.command), a);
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
        QAction *a = addItem(toolbar, set.item, QString::fromLatin1(set.caption),
                             [this, set] { toggleButtonSet(set.item, set.buttons); });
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
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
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

void frmMain::WriteDefaultSettings(IniFile &ini)
{
    IniWritten = true;
    Settings::writeDefaults(ini, App().ProgramFolder);
}

namespace {

// A catalogue passes when the file opens as a database and has what the program needs of a
// catalogue (a query that fails on it, such as one on a missing Medium table, does not
// fail the check). Only a catalogue that passed gets the indexes it lacks: a file the
// program does not accept is left as it was.
FileKinds::Checked openCatalog(const QString &path)
{
    FileKinds::Checked catalog = FileKinds::openCatalog(path);
    if (catalog.ok()) {
        // The probe's answer decides nothing: a file that opens passes.
        static_cast<void>(ListStore(catalog.db).hasMedia());
        PrepareCatalog(catalog.db);
    }
    return catalog;
}

} // namespace

bool frmMain::openStartCatalog(IniFile &ini)
{
    AppState &app = App();
    auto readPath = [&] {
        return Settings::read(ini, app.ProgramFolder, QStringLiteral("Database"), QStringLiteral("dbPathAndName"));
    };
    app.CatalogPathAndName = readPath();
    const QString firstPath = IniWritten ? QString() : app.CatalogPathAndName;
    const FileKinds::Checked first = openCatalog(app.CatalogPathAndName);
    if (first.ok()) {
        app.CatalogDatabase = first.db;
        return true;
    }
    // A file another program holds is still the user's catalogue: nothing of the settings
    // goes back to its default for that.
    if (first.inUse)
        return startBesideCatalogInUse(app.CatalogPathAndName);
    // A file that is there but is no catalogue is named in every message that follows: the
    // user learns that the file is damaged, not that it moved.
    if (IniWritten) {
        MsgBox(first.present ? StartupMessages::catalogUnusable(app.CatalogPathAndName, first.fault(), false)
                             : StartupMessages::noIniNoCatalog(),
               Vb::Critical | Vb::OKOnly);
        return false;
    }
    WriteDefaultSettings(ini);
    app.CatalogPathAndName = readPath();
    const FileKinds::Checked retry = openCatalog(app.CatalogPathAndName);
    if (retry.ok()) {
        app.CatalogDatabase = retry.db;
        if (first.present)
            MsgBox(StartupMessages::catalogUnusable(firstPath, first.fault(), true), Vb::Exclamation | Vb::OKOnly);
        return true;
    }
    if (first.present)
        MsgBox(StartupMessages::catalogUnusable(firstPath, first.fault(), false), Vb::Critical | Vb::OKOnly);
    else if (retry.present)
        MsgBox(StartupMessages::catalogUnusable(app.CatalogPathAndName, retry.fault(), false),
               Vb::Critical | Vb::OKOnly);
    else
        MsgBox(StartupMessages::catalogMoved(firstPath), Vb::Critical | Vb::OKOnly);
    return false;
}

// The path comes as a copy: it is CatalogPathAndName's, which changes below.
bool frmMain::startBesideCatalogInUse(QString inUse)
{
    AppState &app = App();
    const QString standIn = Settings::defaultValue(app.ProgramFolder, QStringLiteral("Database"),
                                                   QStringLiteral("dbPathAndName"));
    // The default catalogue may be the very file in use: its lock is not waited for twice.
    const bool same = QFileInfo(standIn).canonicalFilePath() == QFileInfo(inUse).canonicalFilePath();
    const FileKinds::Checked other = same ? FileKinds::Checked() : openCatalog(standIn);
    if (!other.ok()) {
        MsgBox(StartupMessages::catalogInUse(inUse, false), Vb::Critical | Vb::OKOnly);
        return false;
    }
    app.CatalogDatabase = other.db;
    app.CatalogPathAndName = standIn;
    app.KeptCatalogPath = inUse;
    MsgBox(StartupMessages::catalogInUse(inUse, true), Vb::Exclamation | Vb::OKOnly);
    return true;
}

bool frmMain::openStartQuiz(IniFile &ini)
{
    AppState &app = App();
    app.QuizPathAndName = Settings::read(ini, app.ProgramFolder, QStringLiteral("Database"),
                                         QStringLiteral("QuizdbPathAndName"));
    const QString &path = app.QuizPathAndName;
    const FileKinds::Checked quiz = FileKinds::openQuiz(path);
    // Only the layout was looked into: a damaged page shows when the file is read through.
    const Outcome whole = quiz.ok() ? QuizStore(quiz.db).check() : Outcome();
    app.QuizDatabase = whole ? quiz.db : Database();
    if (quiz.ok() && whole)
        return true;
    // One that is there but cannot serve is told as such, not as moved.
    const DbError &unread = whole.error();
    const QString text = quiz.inUse || unread.number == DbError::Locked ? StartupMessages::quizInUse(path)
                         : unread.isError()
                             ? StartupMessages::quizUnusable(path, QStringLiteral("It cannot be read: ") + unread.text)
                         : quiz.present ? StartupMessages::quizUnusable(path, quiz.fault())
                         : IniWritten   ? StartupMessages::noIniNoQuiz()
                                        : StartupMessages::quizMoved(path);
    // Yes goes on without a quiz: none is open.
    return MsgBox(text, Vb::Critical | Vb::YesNo | Vb::DefaultButton2) == Vb::Yes;
}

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
    if (!openStartCatalog(ini))
        return false;

    // 7: the quiz file.
    if (!openStartQuiz(ini))
        return false;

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
