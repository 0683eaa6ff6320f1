#include "SampleProgram.h"
#include "common/TestMain.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QTest>

namespace {

// The menu items that open a window, a dialog or a message on the sample catalogue.
const QStringList kOpeningItems = {
    "mnuNewCat",       "mnuOpenCat",       "mnuDestroyCat",    "mnuUpdateDB",     "mnuViewReports",
    "mnuAlbums",       "mnuArtists",       "mnuCategories",    "mnuLoans",        "mnuMediums",
    "mnuTracks",       "mnuViewAlbums",    "mnuViewArtists",   "mnuMusiciansView", "mnuViewTracks",
    "mnuAlbumGrid",    "mnuArtistGrid",    "mnuTrackGrid",     "mnuCustomGrid",   "mnuShowGraph",
    "mnuStartQuiz",    "mnuQuizMaker",     "mnuScoreboard",    "mnuRepairQuiz",   "mnuCalculator",
    "mnuCalendar",     "mnuCDInlay",       "mnuCDPlayer",      "mnuInlayMaker",   "mnuValueAdjuster",
    "mnuVideoPlayer",  "mnuWavePlayer",    "mnuOptions",       "mnuAbout"};

// The record windows and the commands the Data menu sends them.
const QStringList kRecordWindows = {"mnuAlbums",    "mnuArtists",   "mnuCategories", "mnuLoans",
                                    "mnuMediums",   "mnuTracks",    "mnuAlbumGrid",  "mnuArtistGrid",
                                    "mnuTrackGrid", "mnuViewAlbums", "mnuViewTracks"};
const QStringList kDataCommands = {"mnuFirst", "mnuNext",   "mnuLast", "mnuPrevious", "mnuFind",
                                   "mnuLike",  "mnuSelect", "mnuSort", "mnuCancel"};

} // namespace

class MenuSweepTest : public QObject
{
    Q_OBJECT

private slots:
    // Each item shows something: a window, a dialog or a message, and nothing stays behind
    // once its windows are closed.
    void everyItemOpensSomething_data()
    {
        QTest::addColumn<QString>("item");
        for (const QString &item : kOpeningItems)
            QTest::newRow(qPrintable(item)) << item;
    }

    void everyItemOpensSomething()
    {
        QFETCH(QString, item);
        SampleProgram p;
        QAction *action = p.main()->menuItem(item);
        QVERIFY2(action, qPrintable(item));
        QVERIFY2(action->isEnabled(), qPrintable(item));
        action->trigger();
        QCoreApplication::processEvents();
        const bool windowOpened = Forms::runtime().count() > 1;
        QVERIFY2(windowOpened || !p.modals.isEmpty() || !p.messages.shown.isEmpty(),
                 qPrintable(item + QStringLiteral(" showed nothing")));
        p.closeAll();
        QCOMPARE(p.loadedNames(), QStringList());
        QCOMPARE(Forms::runtime().count(), 1);
    }

    // The Data menu's commands reach each record window and leave it loaded and usable.
    void dataCommandsReachEveryRecordWindow_data()
    {
        QTest::addColumn<QString>("item");
        for (const QString &item : kRecordWindows)
            QTest::newRow(qPrintable(item)) << item;
    }

    void dataCommandsReachEveryRecordWindow()
    {
        QFETCH(QString, item);
        SampleProgram p;
        p.trigger(item);
        QCoreApplication::processEvents();
        const QStringList opened = p.loadedNames();
        QVERIFY2(!opened.isEmpty(), qPrintable(item));
        for (const QString &command : kDataCommands) {
            p.trigger(command);
            QCoreApplication::processEvents();
            QVERIFY2(p.loadedNames().contains(opened.first()), qPrintable(item + " after " + command));
        }
        // Window > Close All Windows leaves nothing loaded, hidden dialogs included, so
        // that the catalogue can be changed again.
        p.main()->EnableMenus();
        p.trigger(QStringLiteral("mnuCloseAll"));
        QCOMPARE(p.loadedNames(), QStringList());
    }
};

SONDRILLA_TEST(MenuSweepTest)
#include "MenuSweepTest.moc"
