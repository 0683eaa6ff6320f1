#include "common/TestMain.h"
#include "shell/SampleProgram.h"

#include "mainwindow/CommandTable.h"
#include "mainwindow/MenuTable.h"
#include "mainwindow/frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "toolbar/ToolbarButtons.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

using C = RecordCommands;
using Commands = RecordCommands::Commands;

// What the main window offers of the commands while a window is in front: whether the Data
// menu is on the bar; the record commands whose items it shows there (the others hidden);
// and the commands that are on, their items and their toolbar buttons alike (greyed and
// off otherwise).
struct Offers
{
    bool dataMenu = true;
    Commands shown = {};
    Commands on = {};
};

// The items of the menus, by what the program knows them by: the window an item opens, or
// the handler it runs.
const MenuTable::Item &opening(const char *window)
{
    for (const MenuTable::Menu &menu : MenuTable::kMenus)
        for (const MenuTable::Item &item : menu.items)
            if (item.window() && qstrcmp(item.window()->window, window) == 0)
                return item;
    qFatal("no menu item opens %s", window);
}
const MenuTable::Item &running(void (frmMain::*handler)())
{
    for (const MenuTable::Menu &menu : MenuTable::kMenus)
        for (const MenuTable::Item &item : menu.items)
            if (item.handler() && *item.handler() == handler)
                return item;
    qFatal("no menu item runs that handler");
}

// Each command as the user meets it: its item on the menus hidden, greyed or on, where it
// can be seen (the record commands' items only on a Data menu shown), and its button off or
// on; a line for each, named by its item or button.
QStringList described(bool dataMenu, Commands shown, Commands itemsOn, Commands buttonsOn)
{
    QStringList lines{QLatin1String(dataMenu ? "Data menu shown" : "Data menu hidden")};
    for (const CommandTable::Row &row : CommandTable::kRows) {
        const MenuTable::Item *item = MenuTable::itemSending(row.command);
        const char *button = ToolbarButtons::keyOf(row.command);
        QString line = QString::fromLatin1(item ? item->name : button);
        const bool comesAndGoes = CommandTable::kRecordCommands.testFlag(row.command);
        if (item && (dataMenu || !comesAndGoes))
            line += comesAndGoes && !shown.testFlag(row.command) ? QStringLiteral(" hidden")
                    : itemsOn.testFlag(row.command)              ? QStringLiteral(" on")
                                                                 : QStringLiteral(" greyed");
        if (button)
            line += buttonsOn.testFlag(row.command) ? QStringLiteral(", button on") : QStringLiteral(", button off");
        lines << line;
    }
    return lines;
}
QStringList described(const Offers &offers) { return described(offers.dataMenu, offers.shown, offers.on, offers.on); }

// The sample program, read through the main window's menus and toolbar.
struct Live : SampleProgram
{
    QAction *action(const MenuTable::Item &item) const { return main()->menuItem(QString::fromLatin1(item.name)); }
    void trigger(const MenuTable::Item &item) const { action(item)->trigger(); }

    // The Window menu's items that stand while a window is open, those shown now.
    QStringList windowItemsShown(bool all = false) const
    {
        QStringList shown;
        for (const MenuTable::Item &item : MenuTable::kWindow)
            if ((item.flags & MenuTable::WithWindows) && (all || action(item)->isVisible()))
                shown << QString::fromLatin1(item.name);
        return shown;
    }
    // Never empty, so that "all shown" and "none shown" tell one from the other.
    QStringList allWindowItems() const
    {
        const QStringList all = windowItemsShown(true);
        if (all.isEmpty())
            qFatal("the Window menu has no item shown only while a window is open");
        return all;
    }

    // What the main window offers of each command now, described as the offers expected
    // are; a separator that stands apart from its command's item, or a button that differs
    // between the toolbar's four variants, is said.
    QStringList offered() const
    {
        Commands shown, itemsOn, buttonsOn;
        QStringList apart;
        for (const CommandTable::Row &row : CommandTable::kRows) {
            if (const MenuTable::Item *item = MenuTable::itemSending(row.command)) {
                const QAction *a = action(*item);
                shown.setFlag(row.command, a->isVisible());
                itemsOn.setFlag(row.command, a->isEnabled());
                if (row.separator != MenuItem::None && dataShown()
                    && action(*MenuTable::itemOf(row.separator))->isVisible() != a->isVisible())
                    apart << QStringLiteral("separator of ") + QLatin1String(item->name) + QStringLiteral(" apart");
            }
            if (const char *button = ToolbarButtons::keyOf(row.command)) {
                QList<bool> variants;
                for (int v = 0; v < 4; ++v)
                    variants << main()->toolbar(v)->isButtonEnabled(
                        main()->toolbar(v)->indexOf(QString::fromLatin1(button)));
                buttonsOn.setFlag(row.command, variants.first());
                if (variants.count(variants.first()) != variants.size())
                    apart << QLatin1String(button) + QStringLiteral(" differs between the toolbars");
            }
        }
        return described(dataShown(), shown, itemsOn, buttonsOn) + apart;
    }
    QString activeName() const
    {
        Form *f = Forms::runtime().activeChild();
        return f ? f->objectName() : QString();
    }
};

} // namespace

Q_DECLARE_METATYPE(Offers)
Q_DECLARE_METATYPE(const MenuTable::Item *)

class LiveWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each window the menus open, as its own part built it: the Data menu, Select, Sort,
    // Print and the record buttons follow it while it is active and go off when it closes.
    void eachWindowSetsTheMenusAndButtons_data()
    {
        QTest::addColumn<const MenuTable::Item *>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Offers>("offers");
        const auto row = [](const char *name, const MenuTable::Item &item, const char *window, const Offers &offers) {
            QTest::newRow(name) << &item << QString::fromLatin1(window) << offers;
        };
        const Commands moves = C::Moves;
        const Commands entry = C::Add | C::Confirm | C::Cancel;
        row("albums", *MenuTable::itemOf(MenuItem::Albums), "frmAlbumEntry",
            {.shown = moves | entry | C::Delete | C::Find | C::Like,
             .on = moves | C::Add | C::Delete | C::Notes | C::Find | C::Like});
        row("artists", *MenuTable::itemOf(MenuItem::Artists), "frmArtists",
            {.shown = moves | entry | C::Edit | C::Delete | C::Find | C::Like,
             .on = moves | C::Add | C::Edit | C::Delete | C::Find | C::Like});
        row("loans", *MenuTable::itemOf(MenuItem::Loans), "frmLoans",
            {.shown = moves | entry | C::Edit | C::Delete | C::Find,
             .on = moves | C::Add | C::Edit | C::Delete | C::Find});
        row("quiz editor", running(&frmMain::mnuQuizMaker_Click), "frmQuizMaker",
            {.shown = moves | entry | C::Delete, .on = moves | C::Add | C::Delete});
        // The track window opens on the first album with no track chosen.
        row("tracks", *MenuTable::itemOf(MenuItem::Tracks), "frmTracksEntry",
            {.shown = entry | C::Find | C::Like, .on = C::Add | C::Find | C::Like});
        // The lists show no entry chosen when they open: nothing to delete yet.
        row("categories", *MenuTable::itemOf(MenuItem::Categories), "frmCategory", {.shown = entry, .on = C::Add});
        row("mediums", *MenuTable::itemOf(MenuItem::Mediums), "frmMedium", {.shown = entry, .on = C::Add});
        row("album grid", opening("frmAGrid"), "frmAGrid", {.on = C::Select | C::Sort});
        row("artist grid", opening("frmArtistGrid"), "frmArtistGrid", {.on = C::Select | C::Sort});
        row("track grid", opening("frmTGrid"), "frmTGrid", {.on = C::Select | C::Sort});
        row("custom grid", opening("frmCustomGrid"), "frmCustomGrid", {.on = C::Sort});
        row("tape inlay", opening("frmInlay"), "frmInlay", {.dataMenu = false, .on = C::Print});
        row("CD inlay", opening("frmCDInlay"), "frmCDInlay", {.dataMenu = false, .on = C::Print});
        // Windows the dispatch does not know change nothing.
        row("album view", opening("frmAlbumView"), "frmAlbumView", {.dataMenu = false});
        row("quiz", running(&frmMain::mnuStartQuiz_Click), "frmQuiz", {.dataMenu = false});
        row("calculator", opening("frmCalculator"), "frmCalculator", {.dataMenu = false});
    }

    void eachWindowSetsTheMenusAndButtons()
    {
        QFETCH(const MenuTable::Item *, item);
        QFETCH(QString, window);
        QFETCH(Offers, offers);
        Live p;
        p.trigger(*item);
        QCoreApplication::processEvents();
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(p.modals, QStringList());
        QCOMPARE(p.activeName(), window);
        QCOMPARE(p.offered(), described(offers));
        QCOMPARE(p.windowItemsShown(), p.allWindowItems());

        // Closed from the Window menu: the Data menu goes, and nothing stays usable.
        p.trigger(running(&frmMain::mnuCloseActive_Click));
        QCoreApplication::processEvents();
        QCOMPARE(Forms::runtime().count(), 1);
        QCOMPARE(p.offered(), described({.dataMenu = false}));
        QCOMPARE(p.windowItemsShown(), QStringList());
    }

    // The album window through a whole add: the state calls it makes reach the menus and
    // buttons; a grid opened over it and closed again hands them back.
    void albumWindowStatesAndAGridOverIt()
    {
        const Offers browsing{.shown = C::Moves | C::Add | C::Confirm | C::Cancel | C::Delete | C::Find | C::Like,
                              .on = C::Moves | C::Add | C::Delete | C::Notes | C::Find | C::Like};
        Offers adding = browsing;
        adding.on = C::Confirm | C::Cancel;
        const MenuTable::Item &albums = *MenuTable::itemOf(MenuItem::Albums);
        Live p;
        p.trigger(albums);
        QVERIFY(!p.action(albums)->isEnabled());
        p.trigger(*MenuTable::itemSending(C::Add));
        QCOMPARE(p.offered(), described(adding));
        p.messages.answer(Vb::OK);
        p.trigger(*MenuTable::itemSending(C::Cancel));
        QCOMPARE(p.messages.texts(), QStringList{"Album has NOT been added!"});
        QCOMPARE(p.offered(), described(browsing));

        p.main()->MainToolbar_ButtonClick(QStringLiteral("AlbumGrid"));
        QCOMPARE(p.activeName(), QStringLiteral("frmAGrid"));
        QCOMPARE(p.offered(), described({.on = C::Select | C::Sort}));

        const MenuTable::Item &closeActive = running(&frmMain::mnuCloseActive_Click);
        p.trigger(closeActive);
        QCOMPARE(p.activeName(), QStringLiteral("frmAlbumEntry"));
        QCOMPARE(p.offered(), described(browsing));
        QCOMPARE(p.windowItemsShown(), p.allWindowItems());

        p.trigger(closeActive);
        QVERIFY(p.action(albums)->isEnabled());
        QVERIFY(!p.dataShown());
    }

    // The toolbar's record buttons reach the real windows' commands by name.
    void recordButtonsReachTheActiveWindow()
    {
        Live p;
        p.trigger(*MenuTable::itemOf(MenuItem::Albums));
        Form *album = Forms::runtime().find(QStringLiteral("frmAlbumEntry"));
        QVERIFY(album);
        auto id = [album] { return album->findChild<QLabel *>(QStringLiteral("lblID"))->text(); };
        const QString first = id();
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Next"));
        QVERIFY(id() != first);
        p.main()->MainToolbar_ButtonClick(QStringLiteral("First"));
        QCOMPARE(id(), first);
        for (const char *key : {"Notes", "Find", "Soundex"})
            p.main()->MainToolbar_ButtonClick(QString::fromLatin1(key));
        QCOMPARE(p.modals, (QStringList{"frmNotes", "frmFind", "frmSoundex"}));
        QCOMPARE(id(), first); // nothing chosen: the album stays
        QCOMPARE(p.messages.texts(), QStringList());

        p.modals.clear();
        p.main()->MainToolbar_ButtonClick(QStringLiteral("AlbumGrid"));
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Select"));
        QCOMPARE(p.modals, QStringList{"frmAlbumSelect"});
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New")); // a grid has no such command
        QCOMPARE(p.activeName(), QStringLiteral("frmAGrid"));
        QCOMPARE(p.messages.texts(), QStringList());
    }

    // The calendar and the reports window call none of the four procedures: the Window
    // menu's items stay as the last window left them.
    void calendarAndReportsLeaveTheWindowMenuAlone()
    {
        Live p;
        p.trigger(opening("frmDate"));
        QCOMPARE(p.activeName(), QStringLiteral("frmDate"));
        QCOMPARE(p.windowItemsShown(), QStringList());
        p.trigger(opening("frmReports"));
        QCOMPARE(p.activeName(), QStringLiteral("frmReports"));
        QCOMPARE(p.windowItemsShown(), QStringList());
        p.trigger(opening("frmCalculator"));
        QCOMPARE(p.windowItemsShown(), p.allWindowItems());
        p.trigger(opening("frmDate")); // brought forward: the items stay shown
        QCOMPARE(p.activeName(), QStringLiteral("frmDate"));
        QCOMPARE(p.windowItemsShown(), p.allWindowItems());
    }
};

SONDRILLA_TEST(LiveWindowsTest)
#include "LiveWindowsTest.moc"
