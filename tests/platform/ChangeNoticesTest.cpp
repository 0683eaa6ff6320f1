#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QTest>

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
        return Database::open(folder.copyShipped(QStringLiteral("Sample.mdb")));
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
            QVERIFY(db.exec(QStringLiteral("UPDATE Albums SET Title = ? WHERE ID = ?"), {QStringLiteral("Renamed"), 2}));
            QVERIFY(db.exec(QStringLiteral("DELETE FROM Tracks WHERE ID = ?"), {5}));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO Artists (Artist) VALUES (?)"), {QStringLiteral("New One")}));
            const qint64 artist = db.lastInsertRowId();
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
};

SONDRILLA_TEST(ChangeNoticesTest)
#include "ChangeNoticesTest.moc"
