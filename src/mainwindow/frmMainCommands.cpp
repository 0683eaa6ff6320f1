// The main window's menu items run: the windows they open, the handlers of those that do
// more, record commands forwarded to the active child window, child windows arranged and
// closed.

#include "frmMain.h"

#include "MenuTable.h"

#include "albums/AlbumWindows.h"
#include "catalog/CatalogRequests.h"
#include "loans/CountGraphs.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/help/HelpViewer.h"
#include "quiz/QuizRepair.h"
#include "shell/AlbumGuard.h"
#include "shell/AppState.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace {

void inform(const QString &text) { MsgBox(text, Vb::Information | Vb::OKOnly); }

} // namespace

// ---- opening windows -----------------------------------------------------------------

Form *frmMain::showSingle(const QString &name)
{
    Form *f = Forms::runtime().get(name);
    if (f)
        f->Show();
    return f;
}

Form *frmMain::showModal(const QString &name)
{
    Form *f = Forms::runtime().get(name);
    if (f)
        f->ShowModal();
    return f;
}

Form *frmMain::showNew(const QString &name)
{
    Form *f = Forms::runtime().create(name);
    if (f)
        f->Show();
    return f;
}

void frmMain::openWindow(const MenuTable::Opens &opens)
{
    // A row that names needsAlbums opens nothing unless AlbumsRecordedFor accepts that name, and
    // this is checked before the window name is read.
    if (opens.needsAlbums && !AlbumsRecordedFor(QString::fromLatin1(opens.needsAlbums)))
        return;
    const QString window = QString::fromLatin1(opens.window);
    // The row's how picks the way to show the window: Single gets it and shows it, New creates one
    // and shows it, and Modal gets it and shows it modal.
    switch (opens.how) {
    case MenuTable::Opens::Single: showSingle(window); return;
    case MenuTable::Opens::New: showNew(window); return;
    case MenuTable::Opens::Modal: showModal(window); return;
    }
}

void frmMain::runItem(const MenuTable::Item &item)
{
    // Only one path runs. A row with a handler runs just the handler, even if it also names a
    // window or a command; after that come the window and then the command. A row with none of
    // them does nothing.
    if (item.handler)
        (this->*item.handler)();
    else if (item.opens.window)
        openWindow(item.opens);
    else if (item.command)
        sendToActiveChild(item.command);
}

void frmMain::mnuOpenCat_Click()
{
    // The message gives the rule: the current catalogue may not change while windows besides the
    // main one are open.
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
    // The destroy window is set up for catalogue files and shown modal; nothing happens when
    // LoadFor gives no window.
    if (Form *destroy = LoadFor(DestroyRequest{DestroyRequest::Files::Catalogs}))
        destroy->ShowModal();
}

void frmMain::mnuUpdateDB_Click()
{
    // The lines are joined with newlines into one message, and the first line carries ten trailing
    // spaces.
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
    // Only Yes opens the update window, modally; with No, the message is the only effect.
    if (MsgBox(text, Vb::Exclamation | Vb::YesNo) == Vb::Yes)
        showModal(QStringLiteral("frmDBUpdate"));
}

// Going through close() lets closeEvent run, so ending can still be asked about there.
void frmMain::mnuExit_Click() { close(); }

// ---- record commands -----------------------------------------------------------------

void frmMain::sendToActiveChild(RecordCommands::Command command)
{
    // The active child may be nullptr; carryOut receives it either way, and the header says
    // nothing is done then.
    RecordCommands::carryOut(Forms::runtime().activeChild(), command);
}

// ---- data entry ----------------------------------------------------------------------

void frmMain::mnuAlbums_Click()
{
    // The album window opens only on a catalogue that can take new albums: the album rules
    // say so, beside the album window.
    OpenAlbumEntry();
}

// ---- graph, quiz ---------------------------------------------------------------------

void frmMain::mnuShowGraph_Click() { CountGraphs::showGraphs(); }

void frmMain::mnuStartQuiz_Click()
{
    // QuizAvailable is checked on each click; when it is false, the message points back to
    // start-up and no window opens.
    if (!App().QuizAvailable()) {
        inform(QStringLiteral("The Quiz is unavailable for the reasons mentioned when the program began."));
        return;
    }
    // showNew creates a window each time, so starting the quiz again can give another quiz window.
    showNew(QStringLiteral("frmQuiz"));
}

void frmMain::mnuQuizMaker_Click()
{
    if (!App().QuizAvailable()) {
        inform(QStringLiteral("The QuizMaker is unavailable for the reasons mentioned when the program began."));
        return;
    }
    // Unlike the quiz, the QuizMaker is fetched by get rather than created.
    showSingle(QStringLiteral("frmQuizMaker"));
}

void frmMain::mnuRepairQuiz_Click() { RepairQuiz(); }

// ---- window menu ---------------------------------------------------------------------

void frmMain::mnuCascade_Click() { m_area->cascadeSubWindows(); }

namespace {

// Child windows that are not minimised, in window order.
QList<QMdiSubWindow *> arrangeable(QMdiArea *area)
{
    // Hidden and minimised windows are skipped, so tiling shares the area only among windows in
    // view.
    QList<QMdiSubWindow *> subs;
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            subs.append(s);
    return subs;
}

// Side by side in one direction, each taking an equal share of the area.
void tile(QMdiArea *area, Qt::Orientation stack)
{
    const QList<QMdiSubWindow *> subs = arrangeable(area);
    if (subs.isEmpty())
        return;
    // Positions are in viewport coordinates, so each window starts at the area's top-left corner.
    const QRect r = area->viewport()->rect();
    // For example, with 3 windows and a viewport height of 601, each window is 200 high at y 0,
    // 200 and 400. The integer division leaves the last pixel row empty.
    const int n = int(subs.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *s = subs[i];
        // A maximised window is restored first so that setGeometry acts on a normal window.
        if (s->isMaximized())
            s->showNormal();
        if (stack == Qt::Vertical) {
            const int h = r.height() / n;
            s->setGeometry(0, i * h, r.width(), h);
        } else {
            const int w = r.width() / n;
            s->setGeometry(i * w, 0, w, r.height());
        }
    }
}

} // namespace

// The "H" item stacks the windows one above another, each at full width; the "V" item below sets
// them side by side, each at full height.
void frmMain::mnuTileH_Click() { tile(m_area, Qt::Vertical); }

void frmMain::mnuTileV_Click() { tile(m_area, Qt::Horizontal); }

void frmMain::mnuArrangeIcons_Click()
{
    // Minimised windows in a row along the bottom of the area.
    const QRect r = m_area->viewport()->rect();
    // x grows by each minimised window's width, so the windows sit left to right along the bottom
    // edge in window-list order. For example, two windows 160 wide go to x 0 and x 160.
    int x = 0;
    for (QMdiSubWindow *s : m_area->subWindowList()) {
        if (!s->isMinimized())
            continue;
        const QSize size = s->size();
        s->move(x, r.height() - size.height());
        x += size.width();
    }
}

void frmMain::mnuCloseActive_Click()
{
    // A count of 1 is treated as no child to close.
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
    // The loop runs count − 1 rounds and unloads the active child in each one. A round whose
    // active window is minimised, or missing, closes nothing.
    const int n = Forms::runtime().count();
    for (int i = 0; i < n - 1; ++i) {
        Form *f = Forms::runtime().activeChild();
        if (f && !f->isMinimized())
            f->Unload(Form::FormCode);
    }
}

void frmMain::mnuStatusbar_Click()
{
    // The check mark holds the state: it is flipped first, and the status bar is then made to
    // match it.
    QAction *item = action(MenuItem::StatusBar);
    const bool show = !item->isChecked();
    item->setChecked(show);
    statusBar()->setVisible(show);
}

// ---- tools and help ------------------------------------------------------------------

void frmMain::togglePlayer(MenuItem item, MenuItem otherItem, const QString &window, const QString &refusal)
{
    // The CD and wave players exclude each other; a second choice closes the player.
    QAction *own = action(item);
    // Order of cases: if the other player is checked, only the refusal is shown; if this player is
    // checked, it closes; otherwise it opens, and is checked only when showSingle returned a
    // window.
    if (action(otherItem)->isChecked()) {
        inform(refusal);
    } else if (own->isChecked()) {
        own->setChecked(false);
        // The check mark is cleared even when no loaded window by that name is found.
        if (Form *f = Forms::runtime().find(window))
            f->Unload(Form::FormCode);
    } else if (showSingle(window)) {
        own->setChecked(true);
    }
}

void frmMain::mnuCDPlayer_Click()
{
    togglePlayer(MenuItem::CDPlayer, MenuItem::WavePlayer, QStringLiteral("frmCD"),
                 QStringLiteral("CD Player cannot be opened when Wave Player is open."));
}

void frmMain::mnuWavePlayer_Click()
{
    togglePlayer(MenuItem::WavePlayer, MenuItem::CDPlayer, QStringLiteral("frmWave"),
                 QStringLiteral("Wave Player cannot be opened when CD Player is open."));
}

// The help contents are opened from the help file that App holds.
void frmMain::mnuContents_Click() { HelpViewer::showContents(App().HelpFile); }
