// The chart boxes of the album and track windows store what the user typed in them and keep
// what the user did not: a stored chart date is never rebuilt from its two-digit year, nor
// checked into an empty box, by an entry that only passed through it; and a chart week typed
// is held to the chart date's own rule.

#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"
#include "shell/AppState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Album 1 charted in 1927 (week 10, year "27"); album 2 charted after today (stored so before
// the clock was put right); album 3 bought after today, never charted.
const char *const kCatalog = R"(
    INSERT INTO Categories VALUES ('Jazz');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Miles Davis', 'M423');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, PurchaseDate, Chart, ChartDate, ChartWeek,
                        ChartYear, Soundex)
        VALUES (1, 'Old Times', 'Miles Davis', 1, 'Jazz', 'CD', '1970-03-07', 3, '1927-03-05', 10, '27', 'O435'),
               (2, 'Next Week', 'Miles Davis', 1, 'Jazz', 'CD', '2001-01-01', 1, '2026-12-24', 52, '26', 'N232'),
               (3, 'Bought Ahead', 'Miles Davis', 1, 'Jazz', 'CD', '2026-12-20', NULL, NULL, NULL, NULL, 'B233');
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex)
        VALUES (1, 1, 'Old Times', 'So What', 'Miles Davis', 'S3');
)";

const char *const kAlbumDates = "SELECT quote(PurchaseDate)||'|'||quote(ChartDate)||'|'||quote(ChartWeek)||'|'||"
                                "quote(ChartYear) FROM Albums WHERE ID = ?";

QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); }
QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }

struct Charts : ProgramFixture
{
    // The entry windows show the chart week, or the chart date, as the settings say.
    explicit Charts(bool weekView)
    {
        useCatalog(QString::fromLatin1(kCatalog));
        start();
        messages.clear();
        DateText::setToday(QDate(2026, 12, 12));
        App().EntryShowsChartWeek = weekView;
        if (!showActive())
            qWarning("the main window did not become active");
    }
    RecordWindow *open(const char *window, const char *menuItem)
    {
        trigger(QString::fromLatin1(menuItem));
        return qobject_cast<RecordWindow *>(Forms::runtime().find(QString::fromLatin1(window)));
    }
    QString albumDates(qint64 id) const
    {
        return App().CatalogDatabase.scalar(QString::fromLatin1(kAlbumDates), {id})->toString();
    }
};

} // namespace

class ChartDateKeptTest : public QObject
{
    Q_OBJECT

private slots:
    // Edit, Enter through every field to Save, Save: nothing was typed, and the album's
    // dates are stored as they were, whichever chart display showed.
    void anEntryThatTypedNoDateKeepsTheStoredDates_data()
    {
        QTest::addColumn<bool>("weekView");
        QTest::addColumn<bool>("toggled"); // the display turned over during the edit
        QTest::addColumn<int>("album");
        QTest::newRow("1927, week view") << true << false << 1;
        QTest::newRow("1927, week view turned to the date") << true << true << 1;
        QTest::newRow("1927, date view") << false << false << 1;
        QTest::newRow("1927, date view turned to the week") << false << true << 1;
        QTest::newRow("after today, date view") << false << false << 2;
        QTest::newRow("after today, week view turned to the date") << true << true << 2;
        QTest::newRow("bought after today") << false << false << 3;
    }
    void anEntryThatTypedNoDateKeepsTheStoredDates()
    {
        QFETCH(bool, weekView);
        QFETCH(bool, toggled);
        QFETCH(int, album);
        Charts p(weekView);
        RecordWindow *w = p.open("frmAlbumEntry", "mnuAlbums");
        QVERIFY(w && w->showRecord(album));
        const QString before = p.albumDates(album);
        Keys::alt('E');
        QVERIFY(w->isEditing());
        if (toggled) { // then back into the title, to walk on from there
            QTest::mouseClick(button(w, "cmdWeek"), Qt::LeftButton);
            QTest::mouseClick(box(w, "txtTitle"), Qt::LeftButton);
            QCOMPARE(Keys::focus(), box(w, "txtTitle"));
        }
        QPushButton *save = button(w, "cmdConfirm");
        for (int i = 0; i < 40 && Keys::focus() != save; ++i)
            Keys::press(Qt::Key_Return);
        QCOMPARE(Keys::focus(), save);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        Keys::alt('S');
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!w->isEntering());
        QCOMPARE(p.albumDates(album), before);
    }

    // A date typed in the date view keeps its own century once the week view shows it with a
    // two-digit year and Save comes from there.
    void aTypedDateKeepsItsCenturyInTheWeekView()
    {
        Charts p(false);
        RecordWindow *w = p.open("frmAlbumEntry", "mnuAlbums");
        QVERIFY(w && w->showRecord(1));
        Keys::alt('E');
        Keys::typeOver(box(w, "txtChartDate"), QStringLiteral("12031927"));
        QTest::mouseClick(button(w, "cmdWeek"), Qt::LeftButton);
        QCOMPARE(box(w, "txtChartWeek")->text(), QStringLiteral("11"));
        Keys::alt('S');
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.albumDates(1), QStringLiteral("'1970-03-07'|'1927-03-12'|11|'27'"));
    }

    // A week and year typed give a chart date: one after today is refused in the chart
    // date's own words, naming the date the week gives, and nothing is stored; one up to
    // today is stored with its week and year.
    void aTypedWeekIsHeldToTheChartDatesRule_data()
    {
        QTest::addColumn<bool>("track");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("stored"); // ChartDate|ChartWeek|ChartYear; empty: refused
        for (const bool track : {false, true}) {
            const char *window = track ? "track" : "album";
            QTest::addRow("%s, week 52 of 26", window) << track << "52"
                                                       << "26"
                                                       << "";
            QTest::addRow("%s, week 51 of 26", window) << track << "51"
                                                       << "26"
                                                       << "";
            QTest::addRow("%s, week 50 of 26", window) << track << "50"
                                                       << "26"
                                                       << "'2026-12-10'|50|'26'";
            QTest::addRow("%s, week 49 of 26", window) << track << "49"
                                                       << "26"
                                                       << "'2026-12-03'|49|'26'";
        }
    }
    void aTypedWeekIsHeldToTheChartDatesRule()
    {
        QFETCH(bool, track);
        QFETCH(QString, week);
        QFETCH(QString, year);
        QFETCH(QString, stored);
        Charts p(true);
        RecordWindow *w = track ? p.open("frmTracksEntry", "mnuTracks") : p.open("frmAlbumEntry", "mnuAlbums");
        QVERIFY(w);
        const QString sql = track ? QStringLiteral("SELECT quote(ChartDate)||'|'||quote(ChartWeek)||'|'||"
                                                   "quote(ChartYear) FROM Tracks ORDER BY ID DESC LIMIT 1")
                                  : QStringLiteral("SELECT quote(ChartDate)||'|'||quote(ChartWeek)||'|'||"
                                                   "quote(ChartYear) FROM Albums WHERE ID = 1");
        const QString before = App().CatalogDatabase.scalar(sql)->toString();
        if (track) {
            Keys::alt('A');
            Keys::type(QStringLiteral("mi"));
            Keys::press(Qt::Key_Return);
            Keys::type(QStringLiteral("Flamenco Sketches"));
            Keys::typeOver(box(w, "txtChart"), QStringLiteral("5"));
        } else {
            QVERIFY(w->showRecord(1));
            Keys::alt('E');
        }
        QVERIFY(w->isEntering());
        Keys::typeOver(box(w, "txtChartWeek"), week);
        Keys::typeOver(box(w, "txtChartYear"), year);
        Keys::alt('S');
        const QString now = App().CatalogDatabase.scalar(sql)->toString();
        if (!stored.isEmpty()) {
            QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
            QVERIFY(!w->isEntering());
            QCOMPARE(now, stored);
            return;
        }
        const QDate given = QDate(2026, 1, 1).addDays(7 * (week.toInt() - 1));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The date entered into the Chart Date field - \"%1\" - is later than the "
                                            "current date.\nPlease re-enter a date that is not later than the current "
                                            "date.")
                                 .arg(given.toString(QStringLiteral("dd/MM/yyyy")))});
        QVERIFY(w->isEntering());
        QCOMPARE(Keys::focus(), box(w, "txtChartWeek"));
        QCOMPARE(now, before);
    }
};

SONDRILLA_TEST(ChartDateKeptTest)
#include "ChartDateKeptTest.moc"
