// The record follower on its own: what a record window is asked to do for each notice, with
// no window, no catalogue and no data control; a table of cases for what is read again.

#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/RecordFollower.h"

#include <QTest>

using State = RecordFollower::State;
Q_DECLARE_METATYPE(std::optional<RecordFollower::State>)
Q_DECLARE_METATYPE(CatalogChanges)

namespace {

// A window as the follower sees it, recording what it was asked.
struct Window
{
    QVariant shown = qint64(7);
    bool entering = false;
    std::optional<State> found = State::Shown; // what a reread finds
    QList<QVariant> rereads;
    QList<State> states;
    int lists = 0;
    int related = 0;

    RecordFollower follower()
    {
        return RecordFollower(RecordFollower::Window{
            QStringLiteral("Albums"), [this] { return shown; }, [this] { return entering; },
            [this](const QVariant &id) {
                rereads << id;
                return found;
            },
            [this](State state) { states << state; }, [this](const CatalogChanges &) { ++lists; },
            [this](const CatalogChanges &) { ++related; }});
    }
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

class RecordFollowerTest : public QObject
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
        QTest::newRow("its own row") << seven << false << rowOf(QStringLiteral("Albums"), 7) << QList<QVariant>{seven} << 0 << 0;
        QTest::newRow("the table's name in another case")
            << seven << false << rowOf(QStringLiteral("ALBUMS"), 7) << QList<QVariant>{seven} << 0 << 0;
        QTest::newRow("another row") << seven << false << rowOf(QStringLiteral("Albums"), 8) << QList<QVariant>{} << 0 << 1;
        QTest::newRow("a table beside it")
            << seven << false << rowOf(QStringLiteral("AlbumNotes"), 7) << QList<QVariant>{} << 0 << 1;
        QTest::newRow("none shown, any row: a new one may be the one to show")
            << QVariant() << false << rowOf(QStringLiteral("Albums"), 8) << QList<QVariant>{QVariant()} << 0 << 0;
        QTest::newRow("none shown, another table") << QVariant() << false << rowOf(QStringLiteral("Artists"), 1)
                                                   << QList<QVariant>{} << 0 << 0;
        QTest::newRow("everything") << seven << false << everything() << QList<QVariant>{seven} << 0 << 0;
        QTest::newRow("entering: its own row, only the lists")
            << seven << true << rowOf(QStringLiteral("Albums"), 7) << QList<QVariant>{} << 1 << 0;
        QTest::newRow("entering: everything, only the lists") << seven << true << everything() << QList<QVariant>{} << 1
                                                              << 0;
    }
    void aNoticeReadsTheRecordAgainOnlyWhereItTouchesIt()
    {
        QFETCH(QVariant, shown);
        QFETCH(bool, entering);
        QFETCH(CatalogChanges, changes);
        Window w;
        w.shown = shown;
        w.entering = entering;
        RecordFollower follower = w.follower();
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
        RecordFollower follower = w.follower();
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

    // A catalogue that cannot be read changes nothing on show.
    void anUnreadableCatalogueLeavesTheWindowAsItWas()
    {
        Window w;
        RecordFollower follower = w.follower();
        w.found = std::nullopt;
        follower.follow(rowOf(QStringLiteral("Albums"), 7));
        QCOMPARE(w.rereads.size(), 1);
        QVERIFY(w.states.isEmpty());
        QVERIFY(!follower.isGone());
    }

    // Read again on purpose (an entry ended): the state found is shown, a gone one too.
    void aRereadAskedForShowsWhatItFinds_data()
    {
        QTest::addColumn<std::optional<State>>("found");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<int>("shownStates");
        QTest::newRow("there") << std::optional<State>(State::Shown) << false << 1;
        QTest::newRow("gone") << std::optional<State>(State::Gone) << true << 1;
        QTest::newRow("none left") << std::optional<State>(State::Empty) << false << 1;
        QTest::newRow("unreadable") << std::optional<State>() << false << 0;
    }
    void aRereadAskedForShowsWhatItFinds()
    {
        QFETCH(std::optional<State>, found);
        Window w;
        w.found = found;
        RecordFollower follower = w.follower();
        QCOMPARE(follower.reread(qint64(7)), found);
        QTEST(follower.isGone(), "gone");
        QTEST(int(w.states.size()), "shownStates");
    }
};

SONDRILLA_TEST(RecordFollowerTest)
#include "RecordFollowerTest.moc"
