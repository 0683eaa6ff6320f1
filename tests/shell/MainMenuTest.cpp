#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/TestWindows.h"

#include "catalog/frmDBPath.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/MenuTable.h"
#include "mainwindow/frmMain.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "toolbar/ToolbarButtons.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// Registers a test window under a program window's name for the length of a test.
struct FakeWindow
{
    QString name;
    FakeWindow(const QString &n, std::function<Form *()> make) : name(n)
    {
        Forms::runtime().windows().registerFactory(n, std::move(make));
    }
    ~FakeWindow() { Forms::runtime().windows().unregisterFactory(name); }
};

// A catalogue chooser that keeps what it was asked for.
class ChooserStandIn : public TestPlainWindow, public Serves<CatalogPathRequest>
{
public:
    ChooserStandIn() : TestPlainWindow(QString::fromLatin1(CatalogPathRequest::kWindow)) {}
    void serve(const CatalogPathRequest &request) override { asked = request; }
    static inline std::optional<CatalogPathRequest> asked;
};

// A window in front that offers every record command and keeps each one that reaches it.
class CommandProbe : public TestPlainWindow, public RecordCommands
{
public:
    explicit CommandProbe(const QString &name) : TestPlainWindow(name) {}
    Commands recordCommands() const override
    {
        return Moves | Entry | Edit | Notes | Find | Like | Select | Sort | Print;
    }
    void carryOut(Command command) override { received << int(command); }
    QList<int> received;
};

const MenuTable::Item *menuItemNamed(const char *name)
{
    for (const MenuTable::Menu &menu : MenuTable::kMenus)
        for (const MenuTable::Item &item : menu.items)
            if (qstrcmp(item.name, name) == 0)
                return &item;
    return nullptr;
}

// A menu row is made only by the maker of the one thing it does: a row put together by
// hand, doing nothing unsaid or two things, does not build.
template<class... Parts>
concept MadeByHand = requires(Parts... parts)
{
    MenuTable::Item{parts...};
};
static_assert(!MadeByHand<const char *, const char *>);
static_assert(!MadeByHand<const char *, const char *, MenuTable::Item::Does>);
static_assert(!MadeByHand<const char *, const char *, MenuTable::Handler, unsigned, RecordCommands::Command>);

// A started program whose catalogue is made from the schema plus some rows.
struct Started : ProgramFixture
{
    explicit Started(const QString &rows = QString())
    {
        useCatalog(rows);
        start();
        messages.clear();
    }
};

QWidget *visibleHelp()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void menuTreeInItsDesignState()
    {
        Started p;
        frmMain *m = p.main();
        QVERIFY(!m->menuItem(QStringLiteral("mnuData"))->isVisible());
        QVERIFY(!m->menuItem(QStringLiteral("mnuPrint"))->isEnabled());
        QVERIFY(!m->menuItem(QStringLiteral("mnuImport"))->isVisible());
        QVERIFY(!m->menuItem(QStringLiteral("mnuConfirm"))->isEnabled());
        QVERIFY(!m->menuItem(QStringLiteral("mnuSelect"))->isEnabled());
        QVERIFY(!m->menuItem(QStringLiteral("mnuCascade"))->isVisible());
        QVERIFY(m->menuItem(QStringLiteral("mnuShowToolbar"))->isChecked());
        QVERIFY(m->menuItem(QStringLiteral("mnuStatusbar"))->isChecked());
        QVERIFY(!m->menuItem(QStringLiteral("mnuShippingButtons"))->isVisible());
        QCOMPARE(m->menuItem(QStringLiteral("mnuExit"))->text(), QStringLiteral("E&xit"));
        QCOMPARE(m->menuItem(QStringLiteral("mnuAbout"))->text(), QStringLiteral("About SONDRILLA..."));
        // The toolbar menu never stands on the menu bar.
        QStringList bar;
        for (QAction *a : m->menuBar()->actions())
            bar << a->objectName();
        QCOMPARE(bar, (QStringList{"mnuFile", "mnuReports", "mnuData", "mnuDataEntry", "mnuView", "mnuGrids",
                                   "mnuGraph", "mnuQuiz", "mnuWindow", "mnuTools", "mnuHelp"}));
    }

    void albumGuardNamesTheEmptyTables_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("message");
        const QString medium = QStringLiteral("INSERT INTO Medium VALUES ('Compact Disc','CD');");
        const QString category = QStringLiteral("INSERT INTO Categories VALUES ('Jazz');");
        const QString artist = QStringLiteral("INSERT INTO Artists (Artist) VALUES ('Nina Simone');");
        QTest::newRow("all three empty")
            << QString(" ")
            << "New Albums may not be added because...\nThere must be at least one Medium.\nThere must be at least "
               "one Category.\nThere must be at least one Artist";
        QTest::newRow("medium and artist empty")
            << category
            << "New Albums may not be added because...\nThere must be at least one Medium.\nThere must be at least "
               "one Artist";
        QTest::newRow("only categories empty")
            << medium + artist << "There must be at least one Category before you are able to add Albums.";
        QTest::newRow("only medium empty")
            << category + artist << "There must be at least one Medium before you are able to add Albums.";
    }

    void albumGuardNamesTheEmptyTables()
    {
        QFETCH(QString, rows);
        QFETCH(QString, message);
        Started p(rows);
        FakeWindow album(QStringLiteral("frmAlbumEntry"), [] { return new TestRecordWindow("frmAlbumEntry"); });
        p.trigger(QStringLiteral("mnuAlbums"));
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuAlbums"))->isEnabled());
    }

    void aGuardThatCannotReadTheCatalogueSaysSo()
    {
        // A catalogue without albums is refused at start-up; one that loses its table while
        // the program runs (another program at work on the file) meets the guards, which say
        // it cannot be read rather than that it holds no album.
        Started p;
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("DROP TABLE Albums")));
        for (const char *item : {"mnuTracks", "mnuLoans"}) {
            p.messages.clear();
            p.trigger(QString::fromLatin1(item));
            QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Albums")), qPrintable(p.messages.texts().join(u'|')));
            QVERIFY(p.main()->menuItem(QString::fromLatin1(item))->isEnabled());
        }
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTracksEntry")));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLoans")));
    }

    void dataEntryItemDisablesItselfUntilItsWindowUnloads()
    {
        Started p;
        p.trigger(QStringLiteral("mnuArtists"));
        Form *w = Forms::runtime().find(QStringLiteral("frmArtists"));
        QVERIFY(w);
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuArtists"))->isEnabled());
        // The toolbar runs the handler again: the open window comes forward, no second one.
        p.main()->MainToolbar_ButtonClick(QStringLiteral("ArtistEntry"));
        QCOMPARE(Forms::runtime().loadedForms().size(), 1);
        p.main()->EnableMenus();
        p.trigger(QStringLiteral("mnuCloseActive"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmArtists")));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuArtists"))->isEnabled());
        // A window that cannot open leaves its item usable.
        FakeWindow missing(QStringLiteral("frmCategory"), []() -> Form * { return nullptr; });
        p.trigger(QStringLiteral("mnuCategories"));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuCategories"))->isEnabled());
    }

    void playersExcludeEachOther()
    {
        Started p;
        FakeWindow cd(QStringLiteral("frmCD"), [] { return new TestPlainWindow("frmCD"); });
        FakeWindow wave(QStringLiteral("frmWave"), [] { return new TestPlainWindow("frmWave"); });
        QAction *cdItem = p.main()->menuItem(QStringLiteral("mnuCDPlayer"));
        QAction *waveItem = p.main()->menuItem(QStringLiteral("mnuWavePlayer"));
        p.trigger(QStringLiteral("mnuCDPlayer"));
        QVERIFY(cdItem->isChecked());
        QVERIFY(Forms::runtime().find(QStringLiteral("frmCD")));
        p.trigger(QStringLiteral("mnuWavePlayer"));
        QCOMPARE(p.messages.texts(), QStringList{"Wave Player cannot be opened when CD Player is open."});
        QVERIFY(!waveItem->isChecked());
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmWave")));
        p.trigger(QStringLiteral("mnuCDPlayer")); // the second choice closes the player
        QVERIFY(!cdItem->isChecked());
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmCD")));
        p.trigger(QStringLiteral("mnuWavePlayer"));
        QVERIFY(waveItem->isChecked());
        p.messages.clear();
        p.trigger(QStringLiteral("mnuCDPlayer"));
        QCOMPARE(p.messages.texts(), QStringList{"CD Player cannot be opened when Wave Player is open."});
    }

    void openCatalogRefusedWhileAWindowIsOpen()
    {
        Started p;
        FakeWindow calc(QStringLiteral("frmCalculator"), [] { return new TestPlainWindow("frmCalculator"); });
        p.trigger(QStringLiteral("mnuCalculator"));
        p.trigger(QStringLiteral("mnuOpenCat"));
        QCOMPARE(p.messages.texts(), QStringList{"The Current Catalog may not be changed while Windows are open.\n"});
        Forms::runtime().find(QStringLiteral("frmCalculator"))->Unload();
        p.messages.clear();
        // With no other window open the chooser opens (when it is built) for the catalogue to open.
        QString opened;
        Forms::runtime().setModalHook([&](Form *f) {
            opened = f->name();
            f->Unload();
        });
        const bool chooserBuilt = bool(Forms::runtime().windows().factory(QStringLiteral("frmDBPath")));
        std::optional<FakeWindow> chooser;
        if (!chooserBuilt)
            chooser.emplace(QStringLiteral("frmDBPath"), [] { return new ChooserStandIn; });
        ChooserStandIn::asked.reset();
        p.trigger(QStringLiteral("mnuOpenCat"));
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(opened, QStringLiteral("frmDBPath"));
        if (!chooserBuilt)
            QVERIFY(ChooserStandIn::asked && !ChooserStandIn::asked->picker);
    }

    void updateDatabaseAsksFirst()
    {
        Started p;
        p.messages.answer(Vb::No);
        p.trigger(QStringLiteral("mnuUpdateDB"));
        QCOMPARE(p.messages.shown.size(), 1);
        const QString text = p.messages.shown[0].text;
        QCOMPARE(text.split(u'\n').size(), 11);
        QVERIFY(
            text.startsWith(QStringLiteral("You MUST update the database before using a new version of          \n")));
        QVERIFY(text.endsWith(QStringLiteral("\n\nDo you need to update an old Catalog?")));
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::YesNo);
    }

    void newWindowsOpenSideBySide_singleOnesComeForward()
    {
        Started p;
        FakeWindow grid(QStringLiteral("frmAGrid"), [] { return new TestRecordWindow("frmAGrid"); });
        FakeWindow calc(QStringLiteral("frmCalculator"), [] { return new TestPlainWindow("frmCalculator"); });
        p.trigger(QStringLiteral("mnuAlbumGrid"));
        p.trigger(QStringLiteral("mnuAlbumGrid"));
        p.trigger(QStringLiteral("mnuCalculator"));
        p.trigger(QStringLiteral("mnuCalculator"));
        int grids = 0, calcs = 0;
        for (Form *f : Forms::runtime().loadedForms())
            (f->name() == QLatin1String("frmAGrid") ? grids : calcs)++;
        QCOMPARE(grids, 2);
        QCOMPARE(calcs, 1);
        QCOMPARE(Forms::runtime().count(), 4); // the main window counts as one
    }

    void windowMenuClosesWindows()
    {
        Started p;
        FakeWindow a(QStringLiteral("frmA"), [] { return new TestRecordWindow("frmA"); });
        for (int i = 0; i < 3; ++i)
            Forms::runtime().create(QStringLiteral("frmA"))->Show();
        QCOMPARE(Forms::runtime().count(), 4);
        p.trigger(QStringLiteral("mnuCloseAll"));
        QCOMPARE(Forms::runtime().count(), 1);
        p.trigger(QStringLiteral("mnuCloseActive")); // nothing left: nothing happens
        QCOMPARE(Forms::runtime().count(), 1);

        // A window that refuses to close does not make Close All loop for ever.
        auto *stubborn = static_cast<TestRecordWindow *>(Forms::runtime().create(QStringLiteral("frmA")));
        stubborn->refuseUnload = true;
        stubborn->Show();
        Forms::runtime().create(QStringLiteral("frmA"))->Show();
        p.trigger(QStringLiteral("mnuCloseAll"));
        QCOMPARE(Forms::runtime().count(), 2);
        QCOMPARE(Forms::runtime().loadedForms().first(), stubborn);
        stubborn->refuseUnload = false;
        stubborn->Unload();

        // Close All Displayed stops at a minimised active window.
        Form *first = Forms::runtime().create(QStringLiteral("frmA"));
        first->Show();
        Form *second = Forms::runtime().create(QStringLiteral("frmA"));
        second->Show();
        second->setMinimized(true);
        p.main()->findChild<QMdiArea *>()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->host()));
        QCOMPARE(Forms::runtime().activeChild(), second);
        p.trigger(QStringLiteral("mnuCloseAllDisplayed"));
        QCOMPARE(Forms::runtime().count(), 3);
    }

    void statusBarToggles()
    {
        Started p;
        p.main()->show();
        QAction *item = p.main()->menuItem(QStringLiteral("mnuStatusbar"));
        p.trigger(QStringLiteral("mnuStatusbar"));
        QVERIFY(!item->isChecked());
        QVERIFY(!p.main()->statusBar1()->isVisible());
        p.trigger(QStringLiteral("mnuStatusbar"));
        QVERIFY(item->isChecked());
        QVERIFY(p.main()->statusBar1()->isVisible());
    }

    void recordCommandsReachTheActiveChildOnly()
    {
        Started p;
        FakeWindow grid(QStringLiteral("frmAGrid"), [] { return new TestRecordWindow("frmAGrid"); });
        FakeWindow calc(QStringLiteral("frmCalculator"), [] { return new TestPlainWindow("frmCalculator"); });
        p.main()->sendToActiveChild(RecordCommands::Sort); // no child: nothing happens
        auto *first = static_cast<TestRecordWindow *>(Forms::runtime().create(QStringLiteral("frmAGrid")));
        first->Show();
        auto *second = static_cast<TestRecordWindow *>(Forms::runtime().create(QStringLiteral("frmAGrid")));
        second->Show();
        QCOMPARE(Forms::runtime().activeChild(), second);
        // Sort and Print are disabled at design: their handlers run as the toolbar runs them.
        p.main()->sendToActiveChild(RecordCommands::Sort);
        p.trigger(QStringLiteral("mnuFirst"));
        p.main()->sendToActiveChild(RecordCommands::Print);
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Notes"));
        QCOMPARE(second->calls, (QStringList{"SortRecords", "MoveFirst", "PrintInlay", "ShowNotes"}));
        QVERIFY(first->calls.isEmpty());
        p.trigger(QStringLiteral("mnuLike")); // a command the window does not carry out: ignored
        // A command that throws is a fault: its exception reaches whoever sent the command,
        // never turned into a warning on the way.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, p.main()->sendToActiveChild(RecordCommands::Delete));
        QCOMPARE(second->calls.last(), QStringLiteral("DeleteRecord"));
        p.trigger(QStringLiteral("mnuNext"));
        QCOMPARE(second->calls.last(), QStringLiteral("MoveNext"));
        // A window without any record command ignores them all.
        p.trigger(QStringLiteral("mnuCalculator"));
        p.trigger(QStringLiteral("mnuAdd"));
        QVERIFY(!second->calls.contains(QStringLiteral("AddNewRecord")));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Every menu item runs a handler of the main window, opens a window or sends a record
    // command to the window in front: one of them; the graphs item stands hidden and runs
    // nothing.
    void everyMenuItemRunsAHandlerOrSendsACommand()
    {
        for (const MenuTable::Menu &menu : MenuTable::kMenus)
            for (const MenuTable::Item &item : menu.items) {
                if (qstrcmp(item.caption, MenuTable::kSep) == 0 || qstrcmp(item.name, "mnuGraphs") == 0)
                    continue;
                QVERIFY2(int(bool(item.handler())) + int(bool(item.window())) + int(bool(item.command())) == 1,
                         item.name);
                if (const RecordCommands::Command *command = item.command()) {
                    QCOMPARE(CommandTable::rowOf(*command).command, *command);
                    QCOMPARE(MenuTable::itemSending(*command), &item);
                }
            }
    }

    // Each record command stands on a menu item or a toolbar button, or both, and each of
    // them sends that command, and only it, to the window in front.
    void everyCommandIsSentByItsItemAndItsButton_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandTable::Row &row : CommandTable::kRows)
            QTest::newRow(MenuTable::itemSending(row.command) ? MenuTable::itemSending(row.command)->name
                                                              : ToolbarButtons::keyOf(row.command))
                << int(row.command);
    }
    void everyCommandIsSentByItsItemAndItsButton()
    {
        QFETCH(int, command);
        const CommandTable::Row &row = CommandTable::rowOf(RecordCommands::Command(command));
        const MenuTable::Item *sending = MenuTable::itemSending(row.command);
        const char *button = ToolbarButtons::keyOf(row.command);
        QVERIFY(sending || button);
        Started p;
        FakeWindow fake(QStringLiteral("frmProbe"), [] { return new CommandProbe(QStringLiteral("frmProbe")); });
        auto *probe = static_cast<CommandProbe *>(Forms::runtime().create(QStringLiteral("frmProbe")));
        probe->Show();
        QCOMPARE(Forms::runtime().activeChild(), probe);
        QList<int> sent;
        if (sending) {
            const MenuTable::Item *item = menuItemNamed(sending->name);
            QVERIFY(item);
            QVERIFY(item->command());
            QCOMPARE(*item->command(), row.command);
            if (row.separator != MenuItem::None)
                QVERIFY(MenuTable::itemOf(row.separator)
                        && qstrcmp(MenuTable::itemOf(row.separator)->caption, MenuTable::kSep) == 0);
            QAction *action = p.main()->menuItem(QString::fromLatin1(sending->name));
            action->setEnabled(true); // as the window in front would offer it
            action->trigger();
            sent << command;
            QCOMPARE(probe->received, sent);
        }
        if (button) {
            const auto buttons = ToolbarButtons::buttons();
            QVERIFY(std::any_of(buttons.begin(), buttons.end(),
                                [&](const IndexedToolbar::Button &b) { return b.key == QLatin1String(button); }));
            p.main()->MainToolbar_ButtonClick(QString::fromLatin1(button));
            sent << command;
            QCOMPARE(probe->received, sent);
        }
    }

    void activationOrderDeactivatesTheLoserFirst()
    {
        Started p;
        FakeWindow a(QStringLiteral("frmA"), [] { return new TestRecordWindow("frmA"); });
        auto *first = static_cast<TestRecordWindow *>(Forms::runtime().create(QStringLiteral("frmA")));
        first->Show();
        auto *second = static_cast<TestRecordWindow *>(Forms::runtime().create(QStringLiteral("frmA")));
        second->Show();
        QCOMPARE(first->events, (QStringList{"Load", "Activate", "Deactivate"}));
        QCOMPARE(second->events, (QStringList{"Load", "Activate"}));
        // An unloading window is not deactivated; the next one activates.
        second->Unload();
        QCOMPARE(second->events.last(), QStringLiteral("Unload"));
        QCOMPARE(first->events.last(), QStringLiteral("Activate"));
    }

    void helpContentsShowsTheHelpFile()
    {
        Started p;
        p.trigger(QStringLiteral("mnuContents"));
        QWidget *help = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
                help = w;
        QVERIFY(help);
        help->close();
        App().HelpFile = p.folder.file(QStringLiteral("missing.hlp"));
        p.trigger(QStringLiteral("mnuContents")); // a missing file shows nothing, and no box
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The help window stands on its own beside the main window: Esc closes it, and File >
    // Exit with it open closes it too, so that the program ends with no window left
    // showing (the last window closed is what ends it).
    void escClosesTheHelpAndExitEndsTheProgramWithIt()
    {
        Started p;
        QVERIFY(p.showActive());
        auto openHelp = [&p] {
            p.chooseByKeys(MenuItem::Contents);
            return visibleHelp();
        };
        QPointer<QWidget> help = openHelp();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        Keys::press(Qt::Key_Escape);
        QVERIFY(!visibleHelp());

        help = openHelp();
        QVERIFY(help);
        // Back in the main window, File > Exit, Yes.
        p.main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        p.messages.answer(Vb::Yes);
        Keys::alt('F');
        Keys::press(Qt::Key_X);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Are you sure you want to exit from\n  SONDRILLA?")});
        QVERIFY(!p.main()->isVisible());
        QVERIFY(!visibleHelp());
        QStringList showing;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                showing << w->objectName() + u'/' + QString::fromLatin1(w->metaObject()->className());
        QCOMPARE(showing, QStringList());
    }

    // The keys the tests choose a menu item with fail the test where a user's keys cannot
    // come to the item, and press Enter on no other one: nothing opens, no menu stays open.
    void theKeysToAnItemTheyCannotReachFailTheTest_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("none of that name") << "mnuNoSuchItem";
        QTest::newRow("hidden") << "mnuGraphs";
        QTest::newRow("a line") << "mnuCustomSep";
        QTest::newRow("off, passed over by Down") << "mnuPrint";
        QTest::newRow("on the toolbar's pop-up") << "mnuToolbarTop";
        QTest::newRow("on the Data menu, hidden with no window") << "mnuFind";
    }
    void theKeysToAnItemTheyCannotReachFailTheTest()
    {
        QFETCH(QString, item);
        Started p;
        QVERIFY(p.showActive());
        const QList<Form *> before = Forms::runtime().loadedForms();
        // The failure the keys report is expected; were there none, what follows would
        // pass while a failure is expected, and fail the test.
        QEXPECT_FAIL("", "the keys cannot come to the item", Continue);
        const bool chosen = p.chooseByKeys(item);
        QCOMPARE(Forms::runtime().loadedForms(), before);
        QVERIFY(!chosen);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!visibleHelp());
        QCOMPARE(p.messages.texts(), QStringList());
    }

    // An item run by a name no item has, or run or chosen by an id no item stands for, fails
    // the test, naming it, instead of passing by doing nothing.
    void aMisspeltItemFailsTheTest_data()
    {
        QTest::addColumn<QString>("item"); // none: the id no item stands for
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("a name, run") << "mnuAlbumz" << false;
        QTest::newRow("an id, run") << "" << false;
        QTest::newRow("an id, chosen by the keys") << "" << true;
    }
    void aMisspeltItemFailsTheTest()
    {
        QFETCH(QString, item);
        QFETCH(bool, byKeys);
        Started p;
        QVERIFY(p.showActive());
        const QList<Form *> before = Forms::runtime().loadedForms();
        QEXPECT_FAIL("", "no item has the name or stands for the id", Continue);
        const bool run = !item.isEmpty() ? p.trigger(item)
                         : byKeys        ? p.chooseByKeys(MenuItem::None)
                                         : p.trigger(MenuItem::None);
        // Were no failure reported, the check after the call would take the expected one
        // whichever way it went: the check after that still fails the test.
        QCOMPARE(Forms::runtime().loadedForms(), before);
        QVERIFY(!run);
        QVERIFY(p.trigger(MenuItem::Calculator));
        QCOMPARE(Forms::runtime().loadedForms().size(), before.size() + 1);
    }
};

SONDRILLA_TEST(MainMenuTest)
#include "MainMenuTest.moc"
