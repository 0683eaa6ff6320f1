#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseTestHooks.h"
#include "platform/db/Transaction.h"
#include "platform/forms/Busy.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

// Records the notices that reach a listener.
class NoticeLog : public QObject
{
public:
    NoticeLog()
    {
        ChangeNotices::instance().deliverPending(); // nothing of an earlier case
        connect(&ChangeNotices::instance(), &ChangeNotices::changed, this,
                [this](const CatalogChanges &changes) { heard << changes; });
    }
    QList<CatalogChanges> heard;
};

class ChangeNoticesTest : public QObject
{
    Q_OBJECT

    static Database sampleCatalog(TestFolder &folder)
    {
        return Database::open(folder.copyShipped(QStringLiteral("Sample.mdb"))).value();
    }

private slots:
    void aCommittedWriteIsToldOnceFromTheEventLoop()
    {
        TestFolder folder;
        Database db = sampleCatalog(folder);
        QVERIFY(db.isOpen());
        NoticeLog log;
        {
            Transaction t(db);
            QVERIFY(
                db.exec(QStringLiteral("UPDATE Albums SET Title = ? WHERE ID = ?"), {QStringLiteral("Renamed"), 2}));
            QVERIFY(db.exec(QStringLiteral("DELETE FROM Tracks WHERE ID = ?"), {5}));
            const Result<Written> added = db.exec(QStringLiteral("INSERT INTO Artists (Artist) VALUES (?)"),
                                                  {QStringLiteral("New One")});
            QVERIFY(added);
            const qint64 artist = added->lastRowId;
            QVERIFY(t.commit());
            QCOMPARE(log.heard.size(), 0); // not while the writer's code runs
            QCoreApplication::processEvents();
            QCOMPARE(log.heard.size(), 1);
            const CatalogChanges &c = log.heard.first();
            QVERIFY(!c.everything);
            QCOMPARE(c.path, db.path());
            QVERIFY(c.touches(QStringLiteral("ALBUMS"), 2));
            QVERIFY(!c.touches(QStringLiteral("Albums"), 3));
            QVERIFY(c.touches(QStringLiteral("Tracks"), 5));
            QVERIFY(c.touches(QStringLiteral("Artists"), artist));
            QVERIFY(!c.touches(QStringLiteral("Loans")));
        }
        // A write outside any transaction is told on its own.
        QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = ? WHERE ID = ?"), {QStringLiteral("Again"), 3}));
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 2);
        QCOMPARE(log.heard.last().rows(QStringLiteral("Albums")), QList<qint64>{3});
    }

    void whatIsRolledBackIsNeverTold()
    {
        TestFolder folder;
        Database db = sampleCatalog(folder);
        NoticeLog log;
        {
            Transaction outer(db);
            QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = 'Kept' WHERE ID = 1")));
            {
                Transaction inner(db);
                QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = 'Dropped' WHERE ID = 4")));
                QVERIFY(db.exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 7")));
            } // rolled back
            QVERIFY(outer.commit());
        }
        {
            Transaction dropped(db);
            QVERIFY(db.exec(QStringLiteral("DELETE FROM Albums WHERE ID = 6")));
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 1);
        QCOMPARE(log.heard.first().rows(QStringLiteral("Albums")), QList<qint64>{1});
        QVERIFY(!log.heard.first().touches(QStringLiteral("Tracks")));
    }

    // A rollback takes back every mark its writes left: the rows, a table told whole (a bulk
    // write, a table emptied) and "everything" (a table altered), so that a failed upgrade or
    // a failed bulk write never makes every window read again.
    void aRollbackForgetsWholeTablesAndEverythingToo()
    {
        TestFolder folder;
        Database db = sampleCatalog(folder);
        NoticeLog log;
        {
            Transaction failedUpgrade(db);
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE Albums ADD COLUMN Extra TEXT")));
            QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = 'Half done' WHERE ID = 2")));
        }
        {
            Transaction emptied(db);
            QVERIFY(db.exec(QStringLiteral("DELETE FROM Medium")));
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 0);

        // Inside a committed outer write, an inner bulk write of 2,500 rows rolled back:
        // what the outer one wrote before and after is told row by row, nothing of the inner.
        {
            Transaction outer(db);
            QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = 'Before' WHERE ID = 1")));
            {
                Transaction bulk(db);
                for (int i = 0; i < 2500; ++i)
                    QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"),
                                    {QStringLiteral("Bulk %1").arg(i)}));
                QVERIFY(db.exec(QStringLiteral("DELETE FROM Loans")));
            } // rolled back
            QVERIFY(db.exec(QStringLiteral("UPDATE Artists SET Artist = 'After' WHERE ID = 3")));
            QVERIFY(outer.commit());
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 1);
        const CatalogChanges &c = log.heard.first();
        QVERIFY(!c.everything);
        QVERIFY(!c.touches(QStringLiteral("Categories")));
        QVERIFY(!c.touches(QStringLiteral("Loans")));
        QVERIFY(!c.wholeTable(QStringLiteral("Albums")));
        QCOMPARE(c.rows(QStringLiteral("Albums")), QList<qint64>{1});
        QCOMPARE(c.rows(QStringLiteral("Artists")), QList<qint64>{3});
    }

    // Another program's commit to the same file is heard when asked for, as "everything";
    // our own writes and a plain asking with nothing new tell nothing more.
    void anotherConnectionsCommitIsHeardAsEverything()
    {
        TestFolder folder;
        Database db = sampleCatalog(folder);
        QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = 'Ours' WHERE ID = 1")));
        QCoreApplication::processEvents();
        NoticeLog log;
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 0);

        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "DELETE FROM Albums WHERE ID = 2", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
        QCOMPARE(log.heard.size(), 0); // nobody asked yet
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 1);
        QVERIFY(log.heard.first().everything);
        QCOMPARE(log.heard.first().path, db.path());
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 1); // told once
    }

    // While another program holds the file, the background question does not wait for the
    // lock (the user would sit under the hourglass for seconds each round): it is asked
    // again later and then hears what the other program wrote. A lock let go without a
    // write is heard too where it kept the program out (the question itself, or a read),
    // so that what could not be read is read again; one that kept nothing out is not.
    void aHeldFileIsAskedAgainLaterWithoutWaiting_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<bool>("askedWhileHeld");
        QTest::addColumn<bool>("readWhileHeld");
        QTest::addColumn<bool>("heard");
        const QByteArray write("BEGIN EXCLUSIVE; DELETE FROM Albums WHERE ID = 2");
        const QByteArray none("BEGIN EXCLUSIVE");
        QTest::newRow("a write, asked while held") << write << true << false << true;
        QTest::newRow("no write, asked while held") << none << true << false << true;
        QTest::newRow("no write, a read kept out") << none << false << true << true;
        QTest::newRow("no write, nothing kept out") << none << false << false << false;
    }
    void aHeldFileIsAskedAgainLaterWithoutWaiting()
    {
        QFETCH(QByteArray, held);
        QFETCH(bool, askedWhileHeld);
        QFETCH(bool, readWhileHeld);
        QFETCH(bool, heard);
        TestFolder folder;
        Database db = sampleCatalog(folder);
        DatabaseTestHooks::setLockWait(db, 20);
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        NoticeLog log;
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, held.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        if (askedWhileHeld) {
            const int waitsBefore = DatabaseTestHooks::lockWaitCount();
            Database::noticeOtherWriters();
            QCoreApplication::processEvents();
            QCOMPARE(DatabaseTestHooks::lockWaitCount(), waitsBefore);
        }
        if (readWhileHeld)
            QVERIFY(!db.scalar(QStringLiteral("SELECT count(*) FROM Albums")));
        QCOMPARE(log.heard.size(), 0);
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), heard ? 1 : 0);
        if (heard)
            QVERIFY(log.heard.first().everything);
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), heard ? 1 : 0); // told once
    }

    void writesThatNameNoRowsAreToldWhole()
    {
        TestFolder folder;
        Database db = sampleCatalog(folder);
        NoticeLog log;
        // A bulk write: its table as a whole, no list of rows.
        {
            Transaction t(db);
            for (int i = 0; i < 2500; ++i)
                QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"),
                                {QStringLiteral("Bulk %1").arg(i)}));
            QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = 'X' WHERE ID = 1")));
            QVERIFY(t.commit());
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 1);
        QVERIFY(log.heard.first().wholeTable(QStringLiteral("Categories")));
        QVERIFY(log.heard.first().touches(QStringLiteral("Albums"), 1));
        QVERIFY(!log.heard.first().touches(QStringLiteral("Tracks")));

        // A table emptied in one step, or altered: everything is read again.
        QVERIFY(db.exec(QStringLiteral("DELETE FROM Medium")));
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 2);
        QVERIFY(log.heard.last().everything);
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE Albums ADD COLUMN Extra TEXT")));
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 3);
        QVERIFY(log.heard.last().everything);

        // Temporary work tables and reads tell nothing.
        QVERIFY(db.exec(QStringLiteral("CREATE TEMP TABLE Work (A TEXT)")));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Work VALUES ('a')")));
        QVERIFY(db.query(QStringLiteral("SELECT * FROM Albums")).ok());
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 3);
    }

    // A long job keeps the windows painted through the event loop: timers run there, but a
    // change told meanwhile waits for the job's end, as does a key posted meanwhile; both
    // arrive after it, in the order they came.
    void aLongJobKeepsNoticesAndInputForItsEnd()
    {
        TestFolder folder;
        Database db = sampleCatalog(folder);
        NoticeLog log;
        struct Inbox : QObject
        {
            QStringList got;
            bool event(QEvent *event) override
            {
                if (event->type() != QEvent::KeyPress)
                    return QObject::event(event);
                got << static_cast<QKeyEvent *>(event)->text();
                return true;
            }
        } inbox;
        QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = ? WHERE ID = ?"), {QStringLiteral("Renamed"), 2}));
        for (const QString &key : {QStringLiteral("a"), QStringLiteral("b")})
            QCoreApplication::postEvent(&inbox, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, key));
        bool ticked = false;
        QTimer tick;
        tick.setSingleShot(true);
        connect(&tick, &QTimer::timeout, this, [&] { ticked = true; });
        tick.start(0);
        for (int beat = 0; beat < 3; ++beat)
            KeepPainted();
        QVERIFY(ticked);
        QVERIFY(log.heard.isEmpty());
        QVERIFY(inbox.got.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(log.heard.size(), 1);
        QVERIFY(log.heard.first().touches(QStringLiteral("Albums"), 2));
        QVERIFY(QTest::qWaitFor([&] { return inbox.got.size() == 2; }));
        QCOMPARE(inbox.got, (QStringList{"a", "b"}));
    }
};

SONDRILLA_TEST(ChangeNoticesTest)
#include "ChangeNoticesTest.moc"
