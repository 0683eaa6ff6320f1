#include "common/TestMain.h"
#include "shell/SampleProgram.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/toolbar/IndexedToolbar.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

const QStringList kWindowItems{"mnuCascade",       "mnuTileH",       "mnuTileV",    "mnuArrangeIcons",
                               "mnuCloseSep",      "mnuCloseActive", "mnuCloseAll", "mnuCloseAllDisplayed",
                               "mnuShowToolbarSep"};

// The sample program, read through the main window's menus and toolbar.
struct Live : SampleProgram
{
    int windowItemsShown() const
    {
        int n = 0;
        for (const QString &name : kWindowItems)
            n += item(name)->isVisible();
        return n;
    }
    QString activeName() const
    {
        Form *f = Forms::runtime().activeChild();
        return f ? f->objectName() : QString();
    }
};

} // namespace

class LiveWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each window the menus open, as its own part built it: the Data menu, Select, Sort,
    // Print and the record buttons follow it while it is active and go off when it closes.
    void eachWindowSetsTheMenusAndButtons_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menu");    // the Data menu's items, "" when it is hidden
        QTest::addColumn<QString>("sSP");     // Select, Sort, Print
        QTest::addColumn<QString>("buttons"); // 6, 8-13, 15-18, 20-22
        // Buttons:                                                    6 8-13  15-18 20-22
        QTest::newRow("albums") << "mnuAlbums"
                                << "frmAlbumEntry"
                                << "oooosohoffsoo"
                                << "fff"
                                << QStringLiteral("f"
                                                  "ofoffo"
                                                  "oooo"
                                                  "ofo");
        QTest::newRow("artists") << "mnuArtists"
                                 << "frmArtists"
                                 << "oooosoooffsoo"
                                 << "fff"
                                 << QStringLiteral("f"
                                                   "ooofff"
                                                   "oooo"
                                                   "ofo");
        QTest::newRow("loans") << "mnuLoans"
                               << "frmLoans"
                               << "oooosoooffsoh"
                               << "fff"
                               << QStringLiteral("f"
                                                 "ooofff"
                                                 "oooo"
                                                 "off");
        QTest::newRow("quiz editor") << "mnuQuizMaker"
                                     << "frmQuizMaker"
                                     << "oooosohoffhhh"
                                     << "fff"
                                     << QStringLiteral("f"
                                                       "ofofff"
                                                       "oooo"
                                                       "fff");
        // The track window opens on the first album with no track chosen.
        QTest::newRow("tracks") << "mnuTracks"
                                << "frmTracksEntry"
                                << "hhhhhohhffsoo"
                                << "fff"
                                << QStringLiteral("f"
                                                  "offfff"
                                                  "ffff"
                                                  "ofo");
        // The lists show no entry chosen when they open: nothing to delete yet.
        QTest::newRow("categories") << "mnuCategories"
                                    << "frmCategory"
                                    << "hhhhhohhffhhh"
                                    << "fff"
                                    << QStringLiteral("f"
                                                      "offfff"
                                                      "ffff"
                                                      "fff");
        QTest::newRow("mediums") << "mnuMediums"
                                 << "frmMedium"
                                 << "hhhhhohhffhhh"
                                 << "fff"
                                 << QStringLiteral("f"
                                                   "offfff"
                                                   "ffff"
                                                   "fff");
        QTest::newRow("album grid") << "mnuAlbumGrid"
                                    << "frmAGrid"
                                    << "hhhhhhhhhhhhh"
                                    << "oof"
                                    << QStringLiteral("f"
                                                      "ffffff"
                                                      "ffff"
                                                      "fof");
        QTest::newRow("artist grid") << "mnuArtistGrid"
                                     << "frmArtistGrid"
                                     << "hhhhhhhhhhhhh"
                                     << "oof"
                                     << QStringLiteral("f"
                                                       "ffffff"
                                                       "ffff"
                                                       "fof");
        QTest::newRow("track grid") << "mnuTrackGrid"
                                    << "frmTGrid"
                                    << "hhhhhhhhhhhhh"
                                    << "oof"
                                    << QStringLiteral("f"
                                                      "ffffff"
                                                      "ffff"
                                                      "fof");
        QTest::newRow("custom grid") << "mnuCustomGrid"
                                     << "frmCustomGrid"
                                     << "hhhhhhhhhhhhh"
                                     << "fof"
                                     << QStringLiteral("f"
                                                       "ffffff"
                                                       "ffff"
                                                       "fff");
        QTest::newRow("tape inlay") << "mnuInlayMaker"
                                    << "frmInlay"
                                    << ""
                                    << "ffo"
                                    << QStringLiteral("o"
                                                      "ffffff"
                                                      "ffff"
                                                      "fff");
        QTest::newRow("CD inlay") << "mnuCDInlay"
                                  << "frmCDInlay"
                                  << ""
                                  << "ffo"
                                  << QStringLiteral("o"
                                                    "ffffff"
                                                    "ffff"
                                                    "fff");
        // Windows the dispatch does not know change nothing.
        QTest::newRow("album view") << "mnuViewAlbums"
                                    << "frmAlbumView"
                                    << ""
                                    << "fff"
                                    << QStringLiteral("f"
                                                      "ffffff"
                                                      "ffff"
                                                      "fff");
        QTest::newRow("quiz") << "mnuStartQuiz"
                              << "frmQuiz"
                              << ""
                              << "fff"
                              << QStringLiteral("f"
                                                "ffffff"
                                                "ffff"
                                                "fff");
        QTest::newRow("calculator") << "mnuCalculator"
                                    << "frmCalculator"
                                    << ""
                                    << "fff"
                                    << QStringLiteral("f"
                                                      "ffffff"
                                                      "ffff"
                                                      "fff");
    }

    void eachWindowSetsTheMenusAndButtons()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(QString, menu);
        QFETCH(QString, sSP);
        QFETCH(QString, buttons);
        Live p;
        p.trigger(menuItem);
        QCoreApplication::processEvents();
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(p.modals, QStringList());
        QCOMPARE(p.activeName(), window);
        QCOMPARE(p.dataShown(), !menu.isEmpty());
        if (!menu.isEmpty())
            QCOMPARE(p.dataMenu(), menu);
        QCOMPARE(p.selectSortPrint(), sSP);
        QCOMPARE(p.allButtons(), buttons);
        QCOMPARE(p.windowItemsShown(), kWindowItems.size());

        // Closed from the Window menu: the Data menu goes, and nothing stays usable.
        p.trigger(QStringLiteral("mnuCloseActive"));
        QCoreApplication::processEvents();
        QCOMPARE(Forms::runtime().count(), 1);
        QVERIFY(!p.dataShown());
        QCOMPARE(p.selectSortPrint(), QStringLiteral("fff"));
        QCOMPARE(p.allButtons(), QStringLiteral("f"
                                                "ffffff"
                                                "ffff"
                                                "fff"));
        QCOMPARE(p.windowItemsShown(), 0);
    }

    // The album window through a whole add: the state calls it makes reach the menus and
    // buttons; a grid opened over it and closed again hands them back.
    void albumWindowStatesAndAGridOverIt()
    {
        Live p;
        p.trigger(QStringLiteral("mnuAlbums"));
        QVERIFY(!p.item(QStringLiteral("mnuAlbums"))->isEnabled());
        p.trigger(QStringLiteral("mnuAdd"));
        QCOMPARE(p.dataMenu(), QStringLiteral("ffffsfhfoosff"));
        QCOMPARE(p.allButtons(), QStringLiteral("f"
                                                "fffoof"
                                                "ffff"
                                                "fff"));
        p.messages.answer(Vb::OK);
        p.trigger(QStringLiteral("mnuCancel"));
        QCOMPARE(p.messages.texts(), QStringList{"Album has NOT been added!"});
        QCOMPARE(p.dataMenu(), QStringLiteral("oooosohoffsoo"));
        QCOMPARE(p.allButtons(), QStringLiteral("f"
                                                "ofoffo"
                                                "oooo"
                                                "ofo"));

        p.main()->MainToolbar_ButtonClick(QStringLiteral("AlbumGrid"));
        QCOMPARE(p.activeName(), QStringLiteral("frmAGrid"));
        QCOMPARE(p.dataMenu(), QStringLiteral("hhhhhhhhhhhhh"));
        QCOMPARE(p.selectSortPrint(), QStringLiteral("oof"));
        QCOMPARE(p.allButtons(), QStringLiteral("f"
                                                "ffffff"
                                                "ffff"
                                                "fof"));

        p.trigger(QStringLiteral("mnuCloseActive"));
        QCOMPARE(p.activeName(), QStringLiteral("frmAlbumEntry"));
        QVERIFY(p.dataShown());
        QCOMPARE(p.dataMenu(), QStringLiteral("oooosohoffsoo"));
        QCOMPARE(p.selectSortPrint(), QStringLiteral("fff"));
        QCOMPARE(p.allButtons(), QStringLiteral("f"
                                                "ofoffo"
                                                "oooo"
                                                "ofo"));
        QCOMPARE(p.windowItemsShown(), kWindowItems.size());

        p.trigger(QStringLiteral("mnuCloseActive"));
        QVERIFY(p.item(QStringLiteral("mnuAlbums"))->isEnabled());
        QVERIFY(!p.dataShown());
    }

    // The toolbar's record buttons reach the real windows' commands by name.
    void recordButtonsReachTheActiveWindow()
    {
        Live p;
        p.trigger(QStringLiteral("mnuAlbums"));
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
        p.trigger(QStringLiteral("mnuCalendar"));
        QCOMPARE(p.activeName(), QStringLiteral("frmDate"));
        QCOMPARE(p.windowItemsShown(), 0);
        p.trigger(QStringLiteral("mnuViewReports"));
        QCOMPARE(p.activeName(), QStringLiteral("frmReports"));
        QCOMPARE(p.windowItemsShown(), 0);
        p.trigger(QStringLiteral("mnuCalculator"));
        QCOMPARE(p.windowItemsShown(), kWindowItems.size());
        p.trigger(QStringLiteral("mnuCalendar")); // brought forward: the items stay shown
        QCOMPARE(p.activeName(), QStringLiteral("frmDate"));
        QCOMPARE(p.windowItemsShown(), kWindowItems.size());
    }
};

SONDRILLA_TEST(LiveWindowsTest)
#include "LiveWindowsTest.moc"
