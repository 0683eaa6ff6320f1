/*
 * Builds a program folder and a main window for each test, runs its menus by triggering them or by
 * pressing keys, and answers its message boxes from a script. The constructor fills the folder,
 * resets the application state, points it at the folder, registers the windows and then makes the
 * main window. The destructor undoes this in reverse. useCatalog only writes the settings file, so
 * it must run before start(), which runs the main window's load. chooseByKeys checks that the item
 * can be reached before pressing anything, counts its Downs on the menu as it stands, and presses
 * Escape on any failure once the menu is open.
 */
#include "ProgramFixture.h"

#include "FileFaults.h"
#include "Keys.h"
#include "app/AllWindows.h"
#include "mainwindow/MenuTable.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

namespace {

// The failure is reported at this line, not the caller's; returning false lets a caller write
// return failed(...).
bool failed(const QString &why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return false;
}

// The row of the menu item the id stands for. None stands for no item: it is what every row
// without an id of its own carries, and would run the first of them.
const MenuTable::Item *rowOf(MenuItem item) { return item == MenuItem::None ? nullptr : MenuTable::itemOf(item); }
bool noRowFor(MenuItem item) { return failed(QStringLiteral("no menu item stands for the id %1").arg(int(item))); }

// Why Down never stops at the item, or nothing when it does: a menu's keys pass over lines
// and hidden items, and over disabled ones unless the style lets the highlight rest there.
QString passedOver(const QMenu *menu, const QAction *item)
{
    if (item->isSeparator())
        return QStringLiteral("a line");
    if (!item->isVisible())
        return QStringLiteral("hidden");
    // These are checked in order, so a hidden line reports itself as a line.
    if (!item->isEnabled() && !menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu))
        return QStringLiteral("disabled");
    return {};
}

// The items of the menu Down stops at, in order: the first is highlighted as the menu opens
// from the keyboard.
QList<QAction *> stops(const QMenu *menu)
{
    // An item's index in this list is the number of Downs from the first stop. With Open, a line,
    // a disabled Save the style passes over, and Close, the stops are Open and Close, so Close
    // takes one Down.
    QList<QAction *> at;
    for (QAction *a : menu->actions())
        if (passedOver(menu, a).isEmpty())
            at << a;
    return at;
}

QMenu *barMenuHolding(const QMenuBar *bar, const QAction *item)
{
    // Only the menus set directly on the bar are searched, so an item inside a submenu finds none;
    // the first menu that holds the item is returned.
    for (const QAction *a : bar->actions())
        if (a->menu() && a->menu()->actions().contains(item))
            return a->menu();
    return nullptr;
}

// Alt with the menu's access key, pressed again while another menu with that key opens
// first; true once the menu is open. A menu left open otherwise is closed.
bool openByKeys(const QMenuBar *bar, QMenu *menu)
{
    // The mnemonic is the key after the ampersand in the title; with none, nothing is pressed and
    // false comes back.
    const QKeySequence key = QKeySequence::mnemonic(menu->title());
    if (key.isEmpty())
        return false;
    QList<QWidget *> opened;
    // Each press may open another menu that shares the key, so no more presses are made than the
    // bar has menus. With File and Favourites both on F, the first press opens File and the second
    // Favourites.
    for (qsizetype i = 0; i < bar->actions().size(); ++i) {
        Keys::alt(char(key[0].key()));
        QWidget *open = QApplication::activePopupWidget();
        if (open == menu)
            return true;
        // Nothing opened, or the presses came round to a menu already seen, so more presses would
        // never reach this one.
        if (!open || opened.contains(open))
            break;
        opened << open;
    }
    // The popup left open is closed so that it does not take the keys of what comes next.
    if (QApplication::activePopupWidget())
        Keys::press(Qt::Key_Escape);
    return false;
}

} // namespace

ProgramFixture::ProgramFixture(bool copyShippedFiles)
{
    if (copyShippedFiles) {
        // Fresh copies of the two databases, the template and the help file, as the program folder
        // ships them.
        for (const char *name : {"Sample.mdb", "British.mdb", "template.mdb", "wyb.hlp"})
            folder.copyShipped(QString::fromLatin1(name));
    }
    ResetAppState();
    // The folder is set after the reset and before the main window is made, so the window is built
    // over the test's folder.
    App().ProgramFolder = folder.path();
    NameTheProgram();
    RegisterAllWindows();
    m_main = std::make_unique<frmMain>();
}

ProgramFixture::~ProgramFixture()
{
    // The main window goes first, while the state it was built with still stands; then the modal
    // hook, the state and the fixed date are given back.
    m_main.reset();
    Forms::runtime().setModalHook({});
    ResetAppState();
    DateText::setToday(QDate());
}

void ProgramFixture::useCatalog(const QString &rows, int layout)
{
    // Only a null text keeps the sample; an empty one still makes a catalogue, with no rows added.
    if (rows.isNull())
        return;
    const QString cat = folder.makeCatalog(QStringLiteral("Test.mdb"), rows, layout);
    // The quiz path names the shipped British.mdb, which is there only when the constructor copied
    // the shipped files.
    writeIni("[Database]\ndbPathAndName=" + cat.toUtf8()
             + "\nQuizdbPathAndName=" + folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n");
}

bool ProgramFixture::start() { return m_main->MDIForm_Load(); }

bool ProgramFixture::showActive()
{
    m_main->show();
    QApplication::setActiveWindow(m_main.get());
    return QTest::qWaitForWindowActive(m_main.get());
}

void ProgramFixture::restart()
{
    // Unlike the constructor, the windows are not registered again and the program is not named
    // again; the folder's files, the settings included, stay as the last run left them.
    m_main.reset();
    ResetAppState();
    App().ProgramFolder = folder.path();
    messages.clear();
    m_main = std::make_unique<frmMain>();
}

bool ProgramFixture::trigger(const QString &menuItem) const
{
    QAction *item = m_main->menuItem(menuItem);
    if (!item)
        return failed(QStringLiteral("no menu item %1 to run").arg(menuItem));
    item->trigger();
    return true;
}

bool ProgramFixture::trigger(MenuItem item) const
{
    // rowOf gives no row for None, so None fails the test instead of running the first row without
    // an id.
    const MenuTable::Item *row = rowOf(item);
    return row ? trigger(QString::fromLatin1(row->name)) : noRowFor(item);
}

bool ProgramFixture::chooseByKeys(const QString &menuItem) const
{
    QAction *item = m_main->menuItem(menuItem);
    if (!item)
        return failed(QStringLiteral("no menu item %1 to choose").arg(menuItem));
    QMenu *menu = barMenuHolding(m_main->menuBar(), item);
    if (!menu)
        return failed(QStringLiteral("%1 stands on no menu of the menu bar").arg(menuItem));
    // This is checked before any key is pressed, so a failure here leaves no menu open.
    if (const QString why = passedOver(menu, item); !why.isEmpty())
        return failed(QStringLiteral("the keys cannot come to %1: it is %2").arg(menuItem, why));
    // The stops are counted before the menu opens, on its actions as they stand.
    const QList<QAction *> at = stops(menu);
    if (!openByKeys(m_main->menuBar(), menu))
        return failed(QStringLiteral("the keys do not open %1, the menu of %2").arg(menu->objectName(), menuItem));
    // at is never empty here, since the item passed the check above and is one of the stops.
    if (menu->activeAction() != at.constFirst()) {
        Keys::press(Qt::Key_Escape);
        return failed(QStringLiteral("%1 opened from the keys without its first item highlighted, so %2 is not "
                                     "where Down would come to it")
                          .arg(menu->objectName(), menuItem));
    }
    const qsizetype downs = at.indexOf(item);
    for (qsizetype i = 0; i < downs; ++i)
        Keys::press(Qt::Key_Down);
    // Escape closes the menu before failing, so Return is never pressed on another item.
    if (QAction *reached = menu->activeAction(); reached != item) {
        Keys::press(Qt::Key_Escape);
        return failed(QStringLiteral("%1 Down keys came to %2, not to %3")
                          .arg(downs)
                          .arg(reached ? reached->objectName() : QStringLiteral("no item"), menuItem));
    }
    Keys::press(Qt::Key_Return);
    return true;
}

bool ProgramFixture::chooseByKeys(MenuItem item) const
{
    const MenuTable::Item *row = rowOf(item);
    return row ? chooseByKeys(QString::fromLatin1(row->name)) : noRowFor(item);
}

bool ProgramFixture::cancelEntry(bool byAccessKey)
{
    const qsizetype before = messages.shown.size();
    // The answer is queued before the key is pressed, so the box that says nothing was stored
    // finds it ready.
    messages.answer(Vb::OK);
    if (byAccessKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    else
        m_main->sendToActiveChild(RecordCommands::Cancel);
    // The access key clicks its button a moment later, as a button pressed shows itself.
    return QTest::qWaitFor([&] { return messages.shown.size() > before; });
}

MessageBoxRequest ProgramFixture::deleteWhileLocked(QAbstractButton *button)
{
    const qsizetype before = messages.shown.size();
    FileFault lock(FileFault::Lock, App().CatalogDatabase);
    // The lock could not be taken, so the button is never pressed and an empty request comes back.
    if (!lock.isArmed())
        return {};
    // Two answers are queued in order: Yes for the question, then OK for the box that follows it.
    messages.answer(Vb::Yes);
    messages.answer(Vb::OK);
    button->click();
    // Only exactly two new boxes count; one box or three give an empty request.
    return messages.shown.size() == before + 2 ? messages.shown.last() : MessageBoxRequest();
}

QString ProgramFixture::iniPath() const { return folder.file(QStringLiteral("wyb.ini")); }

QByteArray ProgramFixture::iniContent() const
{
    QFile f(iniPath());
    // A missing or unreadable file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFixture::writeIni(const QByteArray &content) const { folder.writeFile(QStringLiteral("wyb.ini"), content); }
