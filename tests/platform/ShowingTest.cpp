// What a window shows, as the window run time reads and shows it, with no catalogue: each
// showing's read and show counted, the tables its reads read given as the database layer
// names those of the statements it runs; a table of cases for which notices reach it.

#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/TablesRead.h"
#include "platform/forms/Form.h"
#include "platform/forms/Showing.h"

#include <QTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(CatalogChanges)

namespace {

// A window that counts what it is told.
class Window : public Form
{
public:
    Window() : Form(QStringLiteral("frmShowing"), Kind::Dialog) {}
    mutable QList<int> told;   // the errors it told, by number
    QList<bool> readableShown; // each state of what could be read, as it was shown
    std::function<void()> onLoad;

protected:
    void Form_Load() override
    {
        if (onLoad)
            onLoad();
    }
    void tellUnreadable(const DbError &error) const override { told << error.number; }
    void showReadState(bool readable) override { readableShown << readable; }
};

// One thing the window shows: its read names the tables given and answers `found` (an error
// when it cannot be read); its show records what it was given.
struct Shown
{
    QStringList reads;
    Result<int> found = 1;
    QList<int> shown;
    int readsRun = 0;
    std::unique_ptr<Showing> showing;

    Shown(Window &window, Showing::About about = {}, QStringList tables = {QStringLiteral("Albums")})
        : reads(std::move(tables)), showing(std::make_unique<Showing>(
                                        window,
                                        [this] {
                                            ++readsRun;
                                            TablesRead::add(reads);
                                            return found;
                                        },
                                        [this](int value) { shown << value; }, std::move(about)))
    {}
};

CatalogChanges rowOf(const QString &table, qint64 id)
{
    CatalogChanges c;
    c.addRow(table, id);
    return c;
}

CatalogChanges everything()
{
    CatalogChanges c;
    c.everything = true;
    return c;
}

const DbError kLocked = DbError::make(DbError::Locked);

} // namespace

class ShowingTest : public QObject
{
    Q_OBJECT

private slots:
    // A showing follows the tables its reads read (every notice until a read has run to its
    // end), and where it is about one row, that row alone in its table; what changes
    // everything reaches it always, and nothing while it is off.
    void aNoticeReachesWhatTheReadReadOrTheRowItIsAbout_data()
    {
        QTest::addColumn<std::optional<qint64>>("row"); // the row it is about in Albums; none: no row
        QTest::addColumn<bool>("read");                 // read to its end before the notice
        QTest::addColumn<CatalogChanges>("notice");
        QTest::addColumn<bool>("reaches");
        const std::optional<qint64> none;
        const std::optional<qint64> seven = 7;
        QTest::newRow("not read yet: any table") << none << false << rowOf(QStringLiteral("Lyrics"), 1) << true;
        QTest::newRow("a table it read") << none << true << rowOf(QStringLiteral("Tracks"), 4) << true;
        QTest::newRow("a table it did not read") << none << true << rowOf(QStringLiteral("Lyrics"), 1) << false;
        QTest::newRow("its row") << seven << true << rowOf(QStringLiteral("ALBUMS"), 7) << true;
        QTest::newRow("another row of its table") << seven << true << rowOf(QStringLiteral("Albums"), 8) << false;
        QTest::newRow("any row of another table it read")
            << seven << true << rowOf(QStringLiteral("Tracks"), 9) << true;
        QTest::newRow("no row yet: any of its table") << none << true << rowOf(QStringLiteral("Albums"), 8) << true;
        QTest::newRow("everything") << seven << true << everything() << true;
    }
    void aNoticeReachesWhatTheReadReadOrTheRowItIsAbout()
    {
        QFETCH(std::optional<qint64>, row);
        QFETCH(bool, read);
        QFETCH(CatalogChanges, notice);
        Window window;
        Showing::About about;
        if (row)
            about.row = Showing::Row{QStringLiteral("Albums"), [row] { return row; }};
        Shown shown(window, about, {QStringLiteral("Albums"), QStringLiteral("Tracks")});
        if (read)
            QVERIFY(shown.showing->reread().ok());
        QTEST(shown.showing->concerns(notice), "reaches");
        shown.showing->turn(false);
        QVERIFY(!shown.showing->concerns(everything()));
    }

    // A read that fails shows nothing (what was shown stands, unless it must go) and is
    // told once, as the window finds it cannot read; read again on each notice and each
    // time the window comes to the front, it says nothing more until it could be read.
    void aReadThatFailsShowsNothingAndIsToldOnce()
    {
        Window window;
        int cleared = 0;
        Shown list(window), detail(window, {.whileUnreadable = [&cleared] { ++cleared; }});
        window.Load();
        QCOMPARE(list.shown, QList<int>{1});
        list.found = detail.found = kLocked;
        QVERIFY(!window.followChanges(rowOf(QStringLiteral("Lyrics"), 1)));
        QVERIFY(window.followChanges(rowOf(QStringLiteral("Albums"), 1)));
        QCOMPARE(list.shown, QList<int>{1});
        QCOMPARE(window.told, QList<int>{DbError::Locked});
        QCOMPARE(cleared, 1);
        window.activate();
        QCOMPARE(list.readsRun, 3);
        QCOMPARE(window.told.size(), 1);
        QCOMPARE(window.readableShown, (QList<bool>{true, false}));
        // A read the user asked for is told each time.
        QVERIFY(!list.showing->reread(Showing::Telling::Always).ok());
        QCOMPARE(window.told.size(), 2);

        list.found = 2;
        window.activate(); // the list reads again; the detail still cannot be read
        QCOMPARE(list.shown, (QList<int>{1, 2}));
        QVERIFY(window.showsUnreadable());
        detail.found = 3;
        window.activate();
        QCOMPARE(window.readableShown, (QList<bool>{true, false, true}));
        window.activate(); // nothing left unread: nothing read again
        QCOMPARE(list.readsRun, 5);
        // Unreadable again later, the window says so again.
        list.found = kLocked;
        QVERIFY(window.followChanges(everything()));
        QCOMPARE(window.told.size(), 3);
        window.Unload();
    }

    // The run time reads what is shown once the window has loaded (but what its load read
    // itself), and on a notice each showing it concerns, in the order declared, with what
    // hangs on one read after it and only when that one could be read; a showing that goes
    // is followed no more.
    void theRunTimeReadsInOrderWithWhatHangsOnIt()
    {
        Window window;
        Shown record(window, {.row = Showing::Row{QStringLiteral("Albums"), [] { return std::optional<qint64>(7); }}});
        Shown notes(window, {.hangsOn = record.showing.get()}, {QStringLiteral("AlbumNotes")});
        Shown own(window, {}, {QStringLiteral("Categories")});
        window.onLoad = [&own] { own.showing->readOwn([&own] { TablesRead::add(own.reads); }); };
        window.Load();
        QCOMPARE(record.readsRun, 1);
        QCOMPARE(notes.readsRun, 1); // with the record
        QCOMPARE(own.readsRun, 0);   // its load read it
        QVERIFY(!own.showing->concerns(rowOf(QStringLiteral("Albums"), 7)));
        QVERIFY(own.showing->concerns(rowOf(QStringLiteral("Categories"), 1)));

        QVERIFY(window.followChanges(rowOf(QStringLiteral("AlbumNotes"), 3))); // the notes alone
        QCOMPARE(record.readsRun, 1);
        QCOMPARE(notes.readsRun, 2);
        QVERIFY(window.followChanges(rowOf(QStringLiteral("Albums"), 7))); // the record, the notes after it
        QCOMPARE(record.readsRun, 2);
        QCOMPARE(notes.readsRun, 3);
        CatalogChanges both = rowOf(QStringLiteral("Albums"), 7);
        both.addRow(QStringLiteral("AlbumNotes"), 3);
        QVERIFY(window.followChanges(both)); // read once each
        QCOMPARE(record.readsRun, 3);
        QCOMPARE(notes.readsRun, 4);

        record.found = kLocked; // what hangs on a record that cannot be read is not read for it
        QVERIFY(window.followChanges(rowOf(QStringLiteral("Albums"), 7)));
        QCOMPARE(notes.readsRun, 4);
        QCOMPARE(window.noticesFollowed(), 4);

        notes.showing.reset();
        own.showing.reset();
        QCOMPARE(window.showings(), QList<Showing *>{record.showing.get()});
        window.Unload();
    }
};

SONDRILLA_TEST(ShowingTest)
#include "ShowingTest.moc"
