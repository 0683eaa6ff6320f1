// The follower on its own: what a window is asked to do for each notice, with no window, no
// catalogue and no data control; a table of cases for what is read again.

#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/TablesRead.h"
#include "platform/forms/Follower.h"
#include "platform/forms/Form.h"

#include <QTest>

using State = Follower::State;
Q_DECLARE_METATYPE(Follower::State)
Q_DECLARE_METATYPE(CatalogChanges)

namespace {

// A window as the follower sees it, recording what it was asked.
struct Window : Follower::Reader
{
    QVariant shown = qint64(7);
    bool isEntering = false;
    Result<State> found = State::Shown; // what a reread finds
    QList<int> told;                    // the errors the follower said
    QList<QVariant> rereads;
    QList<State> states;
    int lists = 0;
    int related = 0;

    Result<State> readFollowed(const QVariant &id) override
    {
        rereads << id;
        return found;
    }
    void showState(State state) override { states << state; }
    void tellUnreadable(const DbError &e) override { told << e.number; }
    QVariant shownId() const override { return shown; }
    bool entering() const override { return isEntering; }
    void changedBeside(const CatalogChanges &, bool whileEntering) override { ++(whileEntering ? lists : related); }

    Follower follower() { return Follower(*this, {QStringLiteral("Albums")}); }
};

// A window of its subscription alone, whose count of the notices that reach it is read.
class CountingWindow : public Form
{
public:
    CountingWindow() : Form(QStringLiteral("frmCounting"), Kind::Dialog) {}
};

// A list read whole as a follower sees it: each read reads the tables given, as the
// database layer names those of the statements it runs.
struct List : Window
{
    QStringList reads;

    List() { shown = QVariant(); }
    Result<State> readFollowed(const QVariant &id) override
    {
        TablesRead::add(reads);
        return Window::readFollowed(id);
    }
};

// A window that reads one of its lists itself as it loads, as a grid that closes on a
// catalogue without rows does.
class ListsWindow : public Form
{
public:
    explicit ListsWindow(Follower &readByLoad) : Form(QStringLiteral("frmLists"), Kind::Dialog), m_own(readByLoad) {}

protected:
    void Form_Load() override { m_own.ownRead({QStringLiteral("Albums")}); }

private:
    Follower &m_own;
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

} // namespace

class FollowerTest : public QObject
{
    Q_OBJECT

private slots:
    void aNoticeReadsTheRecordAgainOnlyWhereItTouchesIt_data()
    {
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<bool>("entering");
        QTest::addColumn<CatalogChanges>("changes");
        QTest::addColumn<QList<QVariant>>("rereads");
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("related");
        const QVariant seven = qint64(7);
        QTest::newRow("its own row") << seven << false << rowOf(QStringLiteral("Albums"), 7) << QList<QVariant>{seven}
                                     << 0 << 0;
        QTest::newRow("the table's name in another case")
            << seven << false << rowOf(QStringLiteral("ALBUMS"), 7) << QList<QVariant>{seven} << 0 << 0;
        QTest::newRow("another row") << seven << false << rowOf(QStringLiteral("Albums"), 8) << QList<QVariant>{} << 0
                                     << 1;
        QTest::newRow("a table beside it")
            << seven << false << rowOf(QStringLiteral("AlbumNotes"), 7) << QList<QVariant>{} << 0 << 1;
        QTest::newRow("none shown, any row: a new one may be the one to show")
            << QVariant() << false << rowOf(QStringLiteral("Albums"), 8) << QList<QVariant>{QVariant()} << 0 << 0;
        QTest::newRow("none shown, another table")
            << QVariant() << false << rowOf(QStringLiteral("Artists"), 1) << QList<QVariant>{} << 0 << 0;
        QTest::newRow("everything") << seven << false << everything() << QList<QVariant>{seven} << 0 << 0;
        QTest::newRow("entering: its own row, only the lists")
            << seven << true << rowOf(QStringLiteral("Albums"), 7) << QList<QVariant>{} << 1 << 0;
        QTest::newRow("entering: everything, only the lists")
            << seven << true << everything() << QList<QVariant>{} << 1 << 0;
    }
    void aNoticeReadsTheRecordAgainOnlyWhereItTouchesIt()
    {
        QFETCH(QVariant, shown);
        QFETCH(bool, entering);
        QFETCH(CatalogChanges, changes);
        Window w;
        w.shown = shown;
        w.isEntering = entering;
        Follower follower = w.follower();
        follower.follow(changes);
        QTEST(w.rereads, "rereads");
        QTEST(w.lists, "lists");
        QTEST(w.related, "related");
        QCOMPARE(w.states.size(), w.rereads.size()); // every reread shows what it found
    }

    // A record deleted elsewhere: the window shows it gone and looks for it again only when
    // everything is read again; a move brings a record back on show.
    void aGoneRecordWaitsForAMove()
    {
        Window w;
        Follower follower = w.follower();
        w.found = State::Gone;
        follower.follow(rowOf(QStringLiteral("Albums"), 7));
        QVERIFY(follower.isGone());
        QCOMPARE(w.states, QList<State>{State::Gone});
        w.shown = QVariant(); // its fields are empty now

        follower.follow(rowOf(QStringLiteral("Albums"), 9)); // another row: nothing
        follower.follow(rowOf(QStringLiteral("AlbumNotes"), 7));
        QCOMPARE(w.rereads.size(), 1);
        QCOMPARE(w.related, 0); // nothing hangs on a record that is gone

        follower.follow(everything()); // looked for once more, by its own ID
        QCOMPARE(w.rereads.last(), QVariant(qint64(7)));
        QVERIFY(follower.isGone());

        QVERIFY(follower.moved());
        QVERIFY(!follower.isGone());
        QCOMPARE(w.states.last(), State::Shown);
        QVERIFY(!follower.moved()); // once shown, a move is no news
    }

    // A catalogue that cannot be read is shown as such and said once; the next notice of its
    // table reads the same record again, and shows it once it can be read.
    void anUnreadableCatalogueIsSaidOnceAndReadAgain()
    {
        Window w;
        Follower follower = w.follower();
        w.found = DbError::make(DbError::Locked);
        follower.follow(rowOf(QStringLiteral("Albums"), 7));
        QCOMPARE(w.states, QList<State>{State::Unreadable});
        QCOMPARE(w.told, QList<int>{DbError::Locked});
        QVERIFY(follower.isUnreadable() && !follower.isGone());
        w.shown = QVariant();                                // what cannot be read shows no record
        follower.follow(rowOf(QStringLiteral("Tracks"), 1)); // not its table: nothing read
        follower.follow(rowOf(QStringLiteral("Albums"), 3)); // still locked: not said again
        QCOMPARE(w.told.size(), 1);
        QVERIFY(follower.retry(Follower::Telling::Always)); // asked for: said again
        QCOMPARE(w.told.size(), 2);
        w.found = State::Shown;
        follower.follow(rowOf(QStringLiteral("Albums"), 3));
        QCOMPARE(w.rereads, QList<QVariant>({qint64(7), qint64(7), qint64(7), qint64(7)}));
        QCOMPARE(w.states.last(), State::Shown);
        QVERIFY(!follower.isUnreadable());
        QVERIFY(!follower.retry(Follower::Telling::Always)); // nothing left to read again
    }

    // Read again on purpose (an entry ended): the state found is shown, a gone one too.
    void aRereadAskedForShowsWhatItFinds_data()
    {
        QTest::addColumn<State>("found"); // Unreadable: the engine's error
        QTest::addColumn<bool>("gone");
        QTest::newRow("there") << State::Shown << false;
        QTest::newRow("gone") << State::Gone << true;
        QTest::newRow("none left") << State::Empty << false;
        QTest::newRow("unreadable") << State::Unreadable << false;
    }
    void aRereadAskedForShowsWhatItFinds()
    {
        QFETCH(State, found);
        Window w;
        const Result<State> read = found == State::Unreadable ? Result<State>(DbError::make(DbError::CannotOpen))
                                                              : Result<State>(found);
        w.found = read;
        Follower follower = w.follower();
        QVERIFY(follower.reread(qint64(7)) == read);
        QTEST(follower.isGone(), "gone");
        QCOMPARE(w.states, QList<State>{found});
    }

    // A list follows the tables its reads read: every notice until a read has run to its end
    // (none has, or it could not be read), then the tables read by any read, its own or
    // the window's; a read that read none follows none, but what changes everything.
    void aListFollowsTheTablesItsReadsRead()
    {
        List w;
        Follower list(w, Follower::TablesItReads{});
        QVERIFY(list.concerns(rowOf(QStringLiteral("Artists"), 1)));
        w.reads = {QStringLiteral("Albums"), QStringLiteral("Tracks")};
        w.found = DbError::make(DbError::Locked);
        QVERIFY(!list.reread({}).ok());
        QVERIFY(list.concerns(rowOf(QStringLiteral("Artists"), 1))); // could not be read
        list.follow(rowOf(QStringLiteral("Artists"), 1));            // read again on it
        QCOMPARE(w.rereads.size(), 2);

        w.found = State::Shown;
        QVERIFY(list.reread({}).ok());
        QVERIFY(list.concerns(rowOf(QStringLiteral("Tracks"), 4)));
        QVERIFY(!list.concerns(rowOf(QStringLiteral("Artists"), 1)));
        list.follow(rowOf(QStringLiteral("Artists"), 1));
        QCOMPARE(w.rereads.size(), 3);
        QCOMPARE(list.tables(), (QStringList{"Albums", "Tracks"}));

        w.reads = {QStringLiteral("Categories")}; // another read: its tables too, and the others still
        list.follow(rowOf(QStringLiteral("Albums"), 2));
        list.ownRead({QStringLiteral("Lyrics")}); // the window's own read
        for (const char *table : {"Albums", "Tracks", "Categories", "Lyrics"})
            QVERIFY2(list.concerns(rowOf(QString::fromLatin1(table), 1)), table);

        List none;
        Follower empty(none, Follower::TablesItReads{});
        QVERIFY(empty.reread({}).ok());
        QVERIFY(!empty.concerns(rowOf(QStringLiteral("Albums"), 1)));
        QVERIFY(empty.concerns(everything()));
    }

    // The window run time reads each list of a window once the window has loaded, unless
    // its load read it itself, and as the window comes to the front reads again only a list
    // that could not be read, saying nothing more.
    void theRunTimeReadsEachListAsItsWindowLoadsAndAgainInFront()
    {
        List a, b;
        Follower first(a, Follower::TablesItReads{});
        Follower second(b, Follower::TablesItReads{});
        ListsWindow window(second);
        window.followList(first);
        window.followList(second);
        window.Load();
        QCOMPARE(a.rereads.size(), 1);
        QCOMPARE(b.rereads.size(), 0);
        QVERIFY(!second.concerns(rowOf(QStringLiteral("Tracks"), 1))); // what the load read
        window.activate();
        QCOMPARE(a.rereads.size() + b.rereads.size(), 1);

        a.found = DbError::make(DbError::Locked);
        QVERIFY(!first.reread({}).ok());
        window.activate();
        QCOMPARE(a.rereads.size(), 3);
        QCOMPARE(a.told, QList<int>{DbError::Locked});
        a.found = State::Shown;
        window.activate();
        QVERIFY(!first.isUnreadable());
        window.activate();
        QCOMPARE(a.rereads.size(), 4);
        QCOMPARE(b.rereads.size(), 0);
        window.unfollowList(first);
        QCOMPARE(window.followedLists(), QList<Follower *>{&second});
        window.Unload();
    }

    // A window served another record declares what it follows anew: the tables it followed
    // before reach it no more, the row followed now does, and is read again by its follower.
    void aSecondSubscribeDropsTheFirstSubscriptionsTables()
    {
        CountingWindow window;
        window.Load();
        Window first;
        Follower firstRow(first, {QStringLiteral("Artists")});
        window.subscribe({.tables = {QStringLiteral("ArtistNotes")}, .row = &firstRow});
        QVERIFY(window.followChanges(rowOf(QStringLiteral("ArtistNotes"), 1)));
        QVERIFY(window.followChanges(rowOf(QStringLiteral("Artists"), 7)));
        QCOMPARE(first.rereads, QList<QVariant>{qint64(7)});

        Window second;
        Follower secondRow = second.follower(); // Albums, 7 on show
        window.subscribe({.tables = {QStringLiteral("AlbumNotes")}, .row = &secondRow});
        QVERIFY(!window.followChanges(rowOf(QStringLiteral("ArtistNotes"), 1)));
        QVERIFY(!window.followChanges(rowOf(QStringLiteral("Artists"), 7)));
        QVERIFY(!window.followChanges(rowOf(QStringLiteral("Albums"), 8)));
        QCOMPARE(window.noticesFollowed(), 2);
        QCOMPARE(first.rereads.size(), 1);
        QVERIFY(window.followChanges(rowOf(QStringLiteral("Albums"), 7)));
        QCOMPARE(second.rereads, QList<QVariant>{qint64(7)});
        QVERIFY(window.followChanges(rowOf(QStringLiteral("AlbumNotes"), 3)));
        QCOMPARE(second.related, 1);
        QCOMPARE(window.noticesFollowed(), 4);
        window.Unload();
    }
};

SONDRILLA_TEST(FollowerTest)
#include "FollowerTest.moc"
