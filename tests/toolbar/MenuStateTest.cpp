/*
 * Checks how the main window's Data menu, its Select, Sort and Print items and the record toolbar
 * buttons follow test record windows as they open, change state and unload. The Dispatch fixture
 * starts the program and reads the menu and buttons back as letter strings, one letter per entry
 * in kItems or kButtons, so each expectation is a short string compared whole. Data-driven slots
 * pair a window name and state with those strings. The remaining slots call MenuCheck and
 * ToolbarCheck directly with names the program may or may not know, and count the Window menu
 * items shown under EnableMenus and DisableMenus.
 */
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/TestWindows.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Forms.h"
#include "platform/toolbar/IndexedToolbar.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// The Data menu's items in menu order, read as: o shown and enabled, f shown and
// disabled, h hidden, s a shown separator.
const QStringList kItems{"mnuFirst",  "mnuPrevious", "mnuNext",   "mnuLast",    "mnuLastSep", "mnuAdd", "mnuEdit",
                         "mnuDelete", "mnuConfirm",  "mnuCancel", "mnuFindSep", "mnuFind",    "mnuLike"};
// The record buttons in order; o enabled, f disabled.
const QList<int> kButtons{8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 20, 22};

// Fixture that starts a fresh program for each test and clears the messages logged during start,
// so later checks see only what the test itself causes.
struct Dispatch : ProgramFixture
{
    Dispatch()
    {
        start();
        messages.clear();
    }
    QString dataMenu() const
    {
        QString s;
        for (const QString &name : kItems) {
            QAction *a = main()->menuItem(name);
            // Visibility is tested first, so a hidden separator reads h, never s; a visible entry
            // is s if it is a separator, otherwise o or f by its enabled state.
            s += !a->isVisible() ? u'h' : a->isSeparator() ? u's' : a->isEnabled() ? u'o' : u'f';
        }
        return s;
    }
    // One letter per kButtons entry, o for enabled and f for disabled, read from toolbar variant 0
    // unless another variant is given.
    QString buttons(int variant = 0) const
    {
        QString s;
        for (int k : kButtons)
            s += main()->toolbar(variant)->isButtonEnabled(k) ? u'o' : u'f';
        return s;
    }
    bool allVariantsAlike() const
    {
        // Variants 1 to 3 are each compared with variant 0, so a procedure that updated only one
        // toolbar makes this false.
        for (int i = 1; i < 4; ++i)
            if (buttons(i) != buttons(0))
                return false;
        return true;
    }
    bool item(const char *name, bool enabled) const
    {
        QAction *a = main()->menuItem(QString::fromLatin1(name));
        // True only for a visible item whose enabled state matches the one asked for; a hidden
        // item fails either way.
        return a->isVisible() && a->isEnabled() == enabled;
    }
    TestRecordWindow *open(const QString &name)
    {
        auto *w = new TestRecordWindow(name);
        // Set before Show, so it is already in effect when the window is first shown.
        w->reportsState = true;
        w->Show();
        return w;
    }
};

} // namespace

class MenuStateTest : public QObject
{
    Q_OBJECT

private slots:
    void recordWindowsFollowTheirState_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("buttons");
        // Each row gives the window name, the state handed to setState, and the expected menu and
        // button strings; a '.' in buttons marks a button the window's procedure leaves as it was.
        QTest::newRow("album browsing") << "frmAlbumEntry"
                                        << "browsing"
                                        << "oooosohoffsoo"
                                        << "ofoffooooooo";
        QTest::newRow("album editing") << "frmAlbumEntry"
                                       << "editing"
                                       << "ffffsfhfoosff"
                                       << "fffoofffffff";
        QTest::newRow("album empty") << "frmAlbumEntry"
                                     << "empty"
                                     << "hhhhhohhffhhh"
                                     << "offfffffffff";
        QTest::newRow("artists browsing") << "frmArtists"
                                          << "browsing"
                                          << "oooosoooffsoo"
                                          << "ooofffoooooo";
        QTest::newRow("artists editing") << "frmArtists"
                                         << "editing"
                                         << "ffffsfffoosff"
                                         << "fffoofffffff";
        QTest::newRow("artists empty") << "frmArtists"
                                       << "empty"
                                       << "hhhhhohhffhhh"
                                       << "offfffffffff";
        QTest::newRow("loans browsing") << "frmLoans"
                                        << "browsing"
                                        << "oooosoooffsoh"
                                        << "ooofffooooo.";
        QTest::newRow("loans editing") << "frmLoans"
                                       << "editing"
                                       << "ffffsfffoosfh"
                                       << "fffooffffff.";
        QTest::newRow("loans empty") << "frmLoans"
                                     << "empty"
                                     << "hhhhhohhffhhh"
                                     << "offffffffff.";
        QTest::newRow("quiz browsing") << "frmQuizMaker"
                                       << "browsing"
                                       << "oooosohoffhhh"
                                       << "ofofffoooof.";
        QTest::newRow("quiz editing") << "frmQuizMaker"
                                      << "editing"
                                      << "ffffsfhfoohhh"
                                      << "fffooffffff.";
        QTest::newRow("quiz empty") << "frmQuizMaker"
                                    << "empty"
                                    << "hhhhhohhffhhh"
                                    << "offffffffff.";
        QTest::newRow("category browsing") << "frmCategory"
                                           << "browsing"
                                           << "hhhhhohoffhhh"
                                           << "ofoffffffff.";
        QTest::newRow("category editing") << "frmCategory"
                                          << "editing"
                                          << "hhhhhfhfoohhh"
                                          << "fffooffffff.";
        QTest::newRow("medium empty") << "frmMedium"
                                      << "empty"
                                      << "hhhhhohhffhhh"
                                      << "offffffffff.";
        QTest::newRow("medium browsing") << "frmMedium"
                                         << "browsing"
                                         << "hhhhhohoffhhh"
                                         << "ofoffffffff.";
        // The both state turns on both setState flags; for the album window it gives the same
        // strings as browsing alone.
        QTest::newRow("both buttons on: browsing") << "frmAlbumEntry"
                                                   << "both"
                                                   << "oooosohoffsoo"
                                                   << "ofoffooooooo";
    }

    void recordWindowsFollowTheirState()
    {
        QFETCH(QString, window);
        QFETCH(QString, state);
        QFETCH(QString, menu);
        QFETCH(QString, buttons);
        // A new program per row, so no menu or button state carries over between rows.
        Dispatch p;
        // Buttons a procedure leaves alone ('.') keep what they had: enabled here.
        for (int i = 0; i < 4; ++i)
            for (int k : kButtons)
                p.main()->toolbar(i)->setButtonEnabled(k, true);
        TestRecordWindow *w = p.open(window);
        // browsing sets only the first flag, editing only the second, both sets the two and empty
        // sets neither, e.g. "editing" calls setState(false, true).
        w->setState(state == QLatin1String("browsing") || state == QLatin1String("both"),
                    state == QLatin1String("editing") || state == QLatin1String("both"));
        // Any record window in any state must bring up the Data menu.
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
        QCOMPARE(p.dataMenu(), menu);
        // The '.' buttons were enabled above, so they are expected as o; "loans browsing" is
        // compared as "ooofffoooooo".
        QCOMPARE(p.buttons(), QString(buttons).replace(u'.', u'o'));
        QVERIFY(p.allVariantsAlike());
        // Select and Sort are never set for a record window: disabled from design.
        QVERIFY(p.item("mnuSelect", false) && p.item("mnuSort", false));
        // Deactivated (unloaded): the Data menu goes, the record buttons go off.
        w->Unload();
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
        // Only variant 3 is checked, for the record buttons other than 9, 13, 20 and 22; the
        // failure message names the button number.
        for (int k : {8, 10, 11, 12, 15, 16, 17, 18})
            QVERIFY2(!p.main()->toolbar(3)->isButtonEnabled(k), qPrintable(QString::number(k)));
    }

    void trackWindowReadsItsAlbumLabel_data()
    {
        // album decides whether lblAlbum carries text before the state is set; an empty label
        // changes what browsing and empty allow.
        QTest::addColumn<bool>("album");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("browsing, album shown") << true << "browsing"
                                               << "hhhhhohoffsoo"
                                               << "ofofffffffoo";
        QTest::newRow("empty, album shown") << true << "empty"
                                            << "hhhhhohhffsoo"
                                            << "offfffffffoo";
        QTest::newRow("editing, album shown") << true << "editing"
                                              << "hhhhhfhhoosff"
                                              << "fffoofffffff";
        QTest::newRow("editing, no album") << false << "editing"
                                           << "hhhhhfhhoosff"
                                           << "fffoofffffff";
        // Without an album, browsing loses Add in the menu and button 8, and Find and Like are
        // hidden with buttons 20 and 22 off; the editing rows are the same with or without an
        // album.
        QTest::newRow("browsing, no album") << false << "browsing"
                                            << "hhhhhfhoffhhh"
                                            << "ffofffffffff";
        QTest::newRow("empty, no album") << false << "empty"
                                         << "hhhhhfhhffhhh"
                                         << "ffffffffffff";
        QTest::newRow("both buttons on") << true << "both"
                                         << "hhhhhfhooosff"
                                         << "ffooofffffff";
    }

    void trackWindowReadsItsAlbumLabel()
    {
        QFETCH(bool, album);
        QFETCH(QString, state);
        QFETCH(QString, menu);
        QFETCH(QString, buttons);
        Dispatch p;
        TestRecordWindow *w = p.open(QStringLiteral("frmTracksEntry"));
        // Set before setState, so the label already holds its text when the track window's state
        // is applied.
        w->lblAlbum->setText(album ? QStringLiteral("Blue &&  Lonesome") : QString());
        w->setState(state == QLatin1String("browsing") || state == QLatin1String("both"),
                    state == QLatin1String("editing") || state == QLatin1String("both"));
        QCOMPARE(p.dataMenu(), menu);
        QCOMPARE(p.buttons(), buttons);
        QVERIFY(p.allVariantsAlike());
    }

    void gridsAndDesignersSetTheirOwnItems()
    {
        Dispatch p;
        // A grid leaves all thirteen Data menu entries hidden and turns on Select, Sort and button
        // 21 on variant 2.
        TestRecordWindow *grid = p.open(QStringLiteral("frmAGrid"));
        QCOMPARE(p.dataMenu(), QStringLiteral("hhhhhhhhhhhhh"));
        QVERIFY(p.item("mnuSelect", true) && p.item("mnuSort", true));
        QVERIFY(p.main()->toolbar(2)->isButtonEnabled(21));
        // A record window activated after a grid: the grid's False calls come first.
        TestRecordWindow *album = p.open(QStringLiteral("frmAlbumEntry"));
        // Opening the album window deactivates the grid first, so the grid's False calls run
        // before the album's True calls and do not undo them.
        QCOMPARE(grid->events.last(), QStringLiteral("Deactivate"));
        // Equals the album browsing row even though setState was never called here.
        QCOMPARE(p.dataMenu(), QStringLiteral("oooosohoffsoo"));
        QVERIFY(p.item("mnuSelect", false) && p.item("mnuSort", false));
        QVERIFY(!p.main()->toolbar(0)->isButtonEnabled(21));
        album->Unload();
        grid->Unload();

        // frmCustomGrid gets Sort but not Select, and button 21 stays off.
        TestRecordWindow *custom = p.open(QStringLiteral("frmCustomGrid"));
        QVERIFY(p.item("mnuSelect", false) && p.item("mnuSort", true));
        QVERIFY(!p.main()->toolbar(0)->isButtonEnabled(21)); // no toolbar procedure for it
        custom->Unload();
        // With every window unloaded the Data menu is hidden again.
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());

        // The inlay window enables Print and button 6 without showing the Data menu; unloading it
        // takes both away.
        TestRecordWindow *inlay = p.open(QStringLiteral("frmInlay"));
        QVERIFY(p.item("mnuPrint", true));
        QVERIFY(p.main()->toolbar(1)->isButtonEnabled(6));
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
        inlay->Unload();
        QVERIFY(p.item("mnuPrint", false));
        QVERIFY(!p.main()->toolbar(1)->isButtonEnabled(6));
    }

    void unknownNamesChangeNothing()
    {
        Dispatch p;
        TestRecordWindow *album = p.open(QStringLiteral("frmAlbumEntry"));
        const QString menu = p.dataMenu();
        const QString buttons = p.buttons();
        // One name is frmAlbumEntry in a different case and the rest are other windows; none of
        // them may alter the menu or buttons through True or False calls, so name matching is
        // case-sensitive.
        for (const char *name : {"frmalbumentry", "frmAlbumMusicians", "frmDate", "frmAlbumView"}) {
            TestRecordWindow other(QString::fromLatin1(name));
            p.main()->MenuCheck(&other, true);
            p.main()->ToolbarCheck(&other, false);
            p.main()->MenuCheck(&other, false);
        }
        QCOMPARE(p.dataMenu(), menu);
        QCOMPARE(p.buttons(), buttons);
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
        // A False call from a known name hides the Data menu whatever child is active.
        TestRecordWindow loans(QStringLiteral("frmLoans"));
        p.main()->MenuCheck(&loans, false);
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
        album->setState(true, false); // its next True call brings it back
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
    }

    void unreadableStateCountsAsPassed()
    {
        Dispatch p;
        // The false argument makes a window whose state the procedures cannot read.
        auto *plain = new TestRecordWindow(QStringLiteral("frmPlain"), false);
        plain->Show();
        TestRecordWindow loans(QStringLiteral("frmLoans"));
        p.main()->ToolbarCheck(&loans, true); // the loans browsing row, read from a window without the buttons
        // Button 22, at position 11, is left alone by the loans procedure, so its expected letter
        // is copied from the toolbar as it now reads; the other eleven must match the loans
        // browsing row.
        QCOMPARE(p.buttons(), QStringLiteral("ooofffoooooo").replace(11, 1, p.buttons().mid(11, 1)));
        TestRecordWindow track(QStringLiteral("frmTracksEntry"));
        p.main()->ToolbarCheck(&track, true);
        // With no readable state the tracks procedure gives the same string as the tracks "both
        // buttons on" row.
        QCOMPARE(p.buttons(), QStringLiteral("ffooofffffff"));
        plain->Unload();
    }

    void windowMenuItemsFollowEnableAndDisable()
    {
        Dispatch p;
        // The nine Window menu entries that start hidden; visible counts how many of them
        // currently show.
        const QStringList items{"mnuCascade",       "mnuTileH",       "mnuTileV",    "mnuArrangeIcons",
                                "mnuCloseSep",      "mnuCloseActive", "mnuCloseAll", "mnuCloseAllDisplayed",
                                "mnuShowToolbarSep"};
        auto visible = [&] {
            int n = 0;
            for (const QString &i : items)
                n += p.main()->menuItem(i)->isVisible();
            return n;
        };
        QCOMPARE(visible(), 0);
        // EnableMenus shows all nine and DisableMenus hides all nine again.
        p.main()->EnableMenus();
        QCOMPARE(visible(), 9);
        p.main()->DisableMenus();
        QCOMPARE(visible(), 0);
    }
};

SONDRILLA_TEST(MenuStateTest)
#include "MenuStateTest.moc"
