#include "common/FileLayer.h"
#include "common/OtherProgram.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "platform/db/BackgroundRead.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseTestHooks.h"
#include "platform/db/ProgressPulse.h"
#include "platform/db/TablesRead.h"
#include "platform/db/Transaction.h"
#include "platform/forms/Busy.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>

#include <thread>

#include <sqlite3.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNotADatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("missing") << "missing" << int(DbError::FileNotFound);
        QTest::newRow("text file") << "text" << int(DbError::UnrecognizedFormat);
        QTest::newRow("empty file") << "empty" << int(DbError::UnrecognizedFormat);
        QTest::newRow("directory") << "dir" << int(DbError::InvalidPath);
        QTest::newRow("truncated database") << "truncated" << int(DbError::CannotOpen);
        QTest::newRow("empty path") << "blank" << int(DbError::InvalidPath);
    }

    void refusesWhatIsNotADatabase()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        TestFolder folder;
        QString path = folder.file(QStringLiteral("x.mdb"));
        if (kind == QLatin1String("text"))
            folder.writeFile(QStringLiteral("x.mdb"), "[Database]\r\ndbPathAndName=C:\\Sample.mdb\r\n");
        else if (kind == QLatin1String("empty"))
            folder.writeFile(QStringLiteral("x.mdb"), QByteArray());
        else if (kind == QLatin1String("dir"))
            QDir(folder.path()).mkdir(QStringLiteral("x.mdb"));
        else if (kind == QLatin1String("blank"))
            path = QStringLiteral("  ");
        else if (kind == QLatin1String("truncated")) {
            const QString full = folder.copyShipped(QStringLiteral("Sample.mdb"), QStringLiteral("full.mdb"));
            QFile in(full);
            QVERIFY(in.open(QIODevice::ReadOnly));
            folder.writeFile(QStringLiteral("x.mdb"), in.read(in.size() / 2 + 100));
        }
        const Result<Database> db = Database::open(path);
        QVERIFY(!db.ok());
        const DbError error = db.error();
        QCOMPARE(error.number, number);
        QVERIFY(!error.text.isEmpty());
        if (kind == QLatin1String("missing"))
            QVERIFY2(!QFile::exists(path), "opening a missing file must not create it");
    }

    void opensExistingFileReadWrite()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        QVERIFY(db.isOpen());
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"), {QStringLiteral("Jazz")}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Categories"))->toInt(), 1);
    }

    void sharesOneConnectionPerFileAndReleasesIt()
    {
        TestFolder folder;
        const QString path = folder.copyShipped(QStringLiteral("template.mdb"));
        const int before = DatabaseTestHooks::openConnectionCount();
        {
            Database a = Database::open(path).value();
            // Another spelling of the same file reaches the same connection.
            Database b = Database::open(folder.path() + QStringLiteral("/./template.mdb")).value();
            QVERIFY(a.isOpen() && b.isOpen());
            QVERIFY(a == b);
            QCOMPARE(DatabaseTestHooks::openConnectionCount(), before + 1);
            a.close();
            QVERIFY(b.isOpen());
            QVERIFY(b.exec(QStringLiteral("DELETE FROM Albums")));
        }
        QCOMPARE(DatabaseTestHooks::openConnectionCount(), before);
    }

    void aReaderOfItsOwnSeesTheFileButNeverWritesIt()
    {
        // A long read (a report) runs on a connection nobody shares, which cannot write.
        TestFolder folder;
        const QString path = folder.copyShipped(QStringLiteral("template.mdb"));
        Database shared = Database::open(path).value();
        QVERIFY(shared.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES ('Jazz')")));
        const int before = DatabaseTestHooks::openConnectionCount();
        {
            Database reader = Database::openReader(path).value();
            QVERIFY(reader.isOpen());
            QVERIFY(!(reader == shared));
            QCOMPARE(DatabaseTestHooks::openConnectionCount(), before); // never handed out by open()
            QCOMPARE(reader.scalar(QStringLiteral("SELECT Category FROM Categories"))->toString(),
                     QStringLiteral("Jazz"));
            QCOMPARE(reader.exec(QStringLiteral("DELETE FROM Categories")).error().number, int(DbError::ReadOnly));
            QVERIFY(Database::open(path).value() == shared);
        }
        QCOMPARE(shared.scalar(QStringLiteral("SELECT count(*) FROM Categories"))->toInt(), 1);
        QCOMPARE(Database::openReader(folder.file(QStringLiteral("missing.mdb"))).error().number,
                 int(DbError::FileNotFound));
    }

    // A read aside gives its value where it is waited for, or hands it over from the event
    // loop, and sees what was committed; one whose owner goes while it runs is broken off
    // at once, and the reader the file keeps serves the next read as well. Within a
    // transaction nothing is read aside: the rows it wrote are the shared connection's alone.
    void aReadAsideGivesItsValueOrIsBrokenOff()
    {
        TestFolder folder;
        Database shared = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        QVERIFY(shared.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES ('Jazz'), ('Rock')")));
        const QString count = QStringLiteral("SELECT count(*) FROM Categories WHERE Category <> ?");
        int handed = 0;
        auto read = BackgroundRead::start(shared, count, {QStringLiteral("Rock")}, [&handed] { ++handed; });
        QVERIFY(read);
        QTRY_COMPARE(handed, 1);
        QVERIFY(read->isDone());
        QCOMPARE(read->wait()->toInt(), 1);

        const QString endless = QStringLiteral("SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                               "SELECT i + 1 FROM n) SELECT i FROM n)");
        read = BackgroundRead::start(shared, endless, {}, [&handed] { ++handed; });
        QVERIFY(read);
        read.reset(); // the owner goes: the read is broken off, or this would never return
        QCoreApplication::processEvents();
        QCOMPARE(handed, 1);

        read = BackgroundRead::start(shared, count, {QStringLiteral("Jazz")}, [] {});
        QCOMPARE(read->wait()->toInt(), 1);
        QVERIFY(shared.exec(QStringLiteral("BEGIN")));
        QVERIFY(!BackgroundRead::start(shared, count, {QStringLiteral("Jazz")}, [] {}));
        QVERIFY(shared.exec(QStringLiteral("ROLLBACK")));
    }

    // The owner may go at any moment of the read, before its statement has begun as well:
    // the read is broken off all the same, never left running for ever.
    void aReadBrokenOffAsItBeginsEndsAllTheSame()
    {
        TestFolder folder;
        Database shared = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        const QString endless = QStringLiteral("SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                               "SELECT i + 1 FROM n) SELECT i FROM n)");
        for (int i = 0; i < 300; ++i) {
            auto read = BackgroundRead::start(shared, endless, {}, [] {});
            QVERIFY(read);
            if (i % 3 == 1)
                std::this_thread::yield();
            read.reset(); // returns only once the read is over
        }
    }

    void aPulseBeatsWhileOneStatementRunsLong()
    {
        TestFolder folder;
        Database db = Database::openReader(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        const QString longCount = QStringLiteral("SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                                 "SELECT i + 1 FROM n WHERE i < 1000000) SELECT i FROM n)");
        int beats = 0;
        const EveryPulseDue due; // beats counted by the engine's steps, not the machine's speed
        {
            const ProgressPulse pulse(
                db, [&beats] { ++beats; }, 10);
            QCOMPARE(db.scalar(longCount)->toInt(), 1000000);
        }
        QVERIFY(beats > 2);
        const int after = beats;
        QCOMPARE(db.scalar(longCount)->toInt(), 1000000);
        QCOMPARE(beats, after); // gone with the pulse
    }

    void transactionDoesNotWaitOnAReaderOfTheSameFile()
    {
        // A data control and the application-wide object on one file: a write inside a
        // transaction must not be blocked by the other's reading.
        TestFolder folder;
        const QString path = folder.copyShipped(QStringLiteral("Sample.mdb"));
        Database control = Database::open(path).value();
        Database global = Database::open(path).value();
        const Result<Rows> read = control.query(QStringLiteral("SELECT ID FROM Albums"));
        QVERIFY(read && read->rows.size() > 0);
        Transaction tx(global);
        QVERIFY(tx.isActive());
        QVERIFY(global.exec(QStringLiteral("UPDATE Albums SET Rating = 'x' WHERE ID = ?"), {read->rows[0][0]}));
        QVERIFY(tx.commit());
        QCOMPARE(
            control.scalar(QStringLiteral("SELECT Rating FROM Albums WHERE ID = ?"), {read->rows[0][0]})->toString(),
            QStringLiteral("x"));
    }

    // Each read under another program's lock fails after the program's patience; within one
    // action of the user's only the first waits for it, the others fail at once with the
    // same error. A key starts a new action, which waits again, unless it answers a message
    // box: that goes on with the action that asked.
    void oneUserActionWaitsForALockOnce()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("Sample.mdb"))).value();
        DatabaseTestHooks::setLockWait(db, 30);
        QWidget window;
        WaitOncePerAction();
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(db.path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        const auto closeOther = qScopeGuard([other] { sqlite3_close_v2(other); });
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const auto readWaits = [&db] {
            const int before = DatabaseTestHooks::lockWaitCount();
            const Result<QVariant> read = db.scalar(QStringLiteral("SELECT count(*) FROM Albums"));
            return read.ok()
                       ? -1
                       : (read.error().number == DbError::Locked ? DatabaseTestHooks::lockWaitCount() - before : -2);
        };

        QTest::keyClick(&window, Qt::Key_N);
        QCOMPARE(readWaits(), 1);
        QCOMPARE(readWaits(), 0);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("SONDRILLA"), QStringLiteral("in use"));
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QTest::keyClick(&box, Qt::Key_Return);
        box.hide();
        QCOMPARE(readWaits(), 0);
        QTest::keyClick(&window, Qt::Key_N);
        QCOMPARE(readWaits(), 1);
        QTest::mouseClick(&window, Qt::LeftButton);
        QCOMPARE(readWaits(), 1);

        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM Albums")).ok());
    }

    void reportsEngineErrorsWithTheirNumbers()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Artists (Artist) VALUES ('Nina')")));
        QCOMPARE(db.exec(QStringLiteral("INSERT INTO Artists (Artist) VALUES ('NINA')")).error().number,
                 int(DbError::DuplicateKey));
        QCOMPARE(db.query(QStringLiteral("SELECT * FROM NoSuchTable")).error().number, int(DbError::TableNotFound));
        QCOMPARE(db.exec(QStringLiteral("SELECT Nope FROM Albums")).error().number, int(DbError::TooFewParameters));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Nope FROM Albums")).error().number, int(DbError::TooFewParameters));
        QCOMPARE(db.execScript(QStringLiteral("SELECT 1; SELECT Nope FROM Albums;")).error().number,
                 int(DbError::TooFewParameters));
        const Database none;
        QCOMPARE(none.exec(QStringLiteral("SELECT 1")).error().number, int(DbError::ObjectNotSet));
    }

    void createLeavesAFileThatIsThereAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a catalogue") << "catalogue";
        QTest::newRow("another program's text") << "text";
        QTest::newRow("an empty file") << "empty";
    }
    void createLeavesAFileThatIsThereAsItWas()
    {
        QFETCH(QString, kind);
        TestFolder folder;
        QString path = folder.file(QStringLiteral("x.mdb"));
        if (kind == QLatin1String("catalogue"))
            path = folder.copyShipped(QStringLiteral("Sample.mdb"), QStringLiteral("x.mdb"));
        else
            folder.writeFile(QStringLiteral("x.mdb"), kind == QLatin1String("text") ? "[Notes]\nkept=1\n" : "");
        const QByteArray before = contentOf(path);
        QCOMPARE(Database::create(path).error().number, int(DbError::FileAccess));
        QVERIFY(QFile::exists(path));
        QCOMPARE(contentOf(path), before);
    }

    // Another program makes its own file under the same name just as the engine opens the
    // new catalogue: the file is the program's from before that moment, so the other
    // program's make is refused, and a file of the other program is never opened, changed
    // or removed as a failed create cleans up.
    void createNeverTakesAFileMadeAtTheSameMoment()
    {
        TestFolder folder;
        const QString path = folder.file(QStringLiteral("new.mdb"));
        const QByteArray theirs("[Notes]\nkept=1\n");
        bool asked = false;
        bool theyMadeIt = false;
        FileLayer::install();
        FileLayer::setOpenHook([&](const char *name) {
            if (asked || !QFile::decodeName(name).endsWith(QLatin1String("/new.mdb")))
                return;
            asked = true;
            QFile other(path);
            if (other.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                theyMadeIt = other.write(theirs) == theirs.size();
        });
        const auto noHook = qScopeGuard([] { FileLayer::setOpenHook({}); });
        const Result<Database> db = Database::create(path);
        QVERIFY(asked);
        if (theyMadeIt) {
            QVERIFY(!db.ok());
            QCOMPARE(contentOf(path), theirs);
            return;
        }
        QVERIFY2(db.ok(), qPrintable(db.error().text));
        QVERIFY(db->exec(QStringLiteral("CREATE TABLE Kept (Note TEXT)")));
    }

    // A connection on which the engine refused the program's own SQL functions would fail
    // every wildcard search later: the open fails at once, and a create leaves no file.
    void aRefusedFunctionFailsTheOpen()
    {
        TestFolder folder;
        const QString existing = folder.copyShipped(QStringLiteral("template.mdb"));
        const QString created = folder.file(QStringLiteral("new.mdb"));
        DatabaseTestHooks::setFunctionRegistration([](sqlite3 *) { return false; });
        auto restore = qScopeGuard([] { DatabaseTestHooks::setFunctionRegistration({}); });
        QVERIFY(Database::open(existing).error().isError());
        QVERIFY(Database::openReader(existing).error().isError());
        QVERIFY(Database::create(created).error().isError());
        QVERIFY(!QFile::exists(created));
        QCOMPARE(DatabaseTestHooks::openConnectionCount(), 0);
        restore.dismiss();
        DatabaseTestHooks::setFunctionRegistration({});
        Database db = Database::create(created).value();
        QVERIFY(db.isOpen());
        QCOMPARE(db.scalar(QStringLiteral("SELECT jetlike('Blue Train', 'blue*')"))->toInt(), 1);
    }

    // The columns a query names follow the file's layout as it is now, also for a query
    // the connection has run before the layout changed.
    void columnsFollowTheLayoutAsItChanges()
    {
        TestFolder folder;
        const Database db = Database::create(folder.file(QStringLiteral("c.mdb"))).value();
        QVERIFY(db.exec(QStringLiteral("CREATE TABLE Albums (ID INTEGER PRIMARY KEY, Title TEXT)")));
        const QString all = QStringLiteral("SELECT * FROM Albums");
        QCOMPARE(db.columnsOf(all).value(), (QStringList{"ID", "Title"}));
        QVERIFY(db.query(all).ok());
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE Albums ADD COLUMN Chart NUMERIC")));
        QCOMPARE(db.columnsOf(all).value(), (QStringList{"ID", "Title", "Chart"}));
        QVERIFY(db.execScript(QStringLiteral("CREATE TABLE Kept AS SELECT ID, Chart FROM Albums; DROP TABLE Albums; "
                                             "ALTER TABLE Kept RENAME TO Albums;")));
        QCOMPARE(db.columnsOf(all).value(), (QStringList{"ID", "Chart"}));
        QVERIFY(db.exec(QStringLiteral("DROP TABLE Albums")));
        QCOMPARE(db.columnsOf(all).error().number, int(DbError::TableNotFound));
    }

    // The tables a read reads are those the engine names for its statements: a join, a
    // sub-query and a count of rows each name theirs, a statement run again from the kept
    // ones names them again, and the engine's own schema and a temporary table are none of
    // the catalogue's. A read inside another is seen by both.
    void aReadNamesTheTablesItsStatementsRead_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("one table") << "SELECT Title FROM Albums" << QStringList{"Albums"};
        QTest::newRow("a count of rows") << "SELECT count(*) FROM Tracks" << QStringList{"Tracks"};
        QTest::newRow("a row, no column") << "SELECT 1 FROM Loans LIMIT 1" << QStringList{"Loans"};
        QTest::newRow("a join") << "SELECT Albums.Title, count(Tracks.ID) FROM Albums JOIN Tracks "
                                   "ON Tracks.Album = Albums.ID GROUP BY Albums.ID"
                                << QStringList{"Albums", "Tracks"};
        QTest::newRow("a sub-query") << "SELECT Category FROM Categories WHERE Category IN "
                                        "(SELECT PrimaryCategory FROM Artists)"
                                     << QStringList{"Categories", "Artists"};
        QTest::newRow("the schema") << "SELECT name FROM sqlite_master" << QStringList{};
        QTest::newRow("a temporary table") << "SELECT x FROM Passing" << QStringList{};
        QTest::newRow("no table") << "SELECT 1" << QStringList{};
    }
    void aReadNamesTheTablesItsStatementsRead()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, tables);
        TestFolder folder;
        const Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        QVERIFY(db.exec(QStringLiteral("CREATE TEMP TABLE Passing (x)")));
        for (int run = 0; run < 2; ++run) { // prepared, then taken from the kept statements
            const TablesRead outer;
            QStringList inner;
            {
                const TablesRead read;
                QVERIFY(db.query(sql).ok());
                inner = read.tables();
            }
            QStringList seen = outer.tables();
            inner.sort();
            seen.sort();
            tables.sort();
            QCOMPARE(inner, tables);
            QCOMPARE(seen, tables);
        }
        const TablesRead none;
        QVERIFY(none.tables().isEmpty()); // a read before it stood is none of its own
    }

    void aFailedReadIsNeverNoRow()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES ('Jazz')")));
        const QString sql = QStringLiteral("SELECT 1 FROM Categories WHERE Category = ?");
        QCOMPARE(db.hasRow(sql, {QStringLiteral("jazz")}).value(), true);
        QCOMPARE(db.hasRow(sql, {QStringLiteral("Soul")}).value(), false);
        QCOMPARE(db.hasRow(QStringLiteral("SELECT 1 FROM NoSuchTable")).error().number, int(DbError::TableNotFound));
        QCOMPARE(db.hasRow(sql, {}).error().number, int(DbError::TooFewParameters)); // a value missing: no answer
        QCOMPARE(Database().hasRow(sql, {QStringLiteral("Jazz")}).error().number, int(DbError::ObjectNotSet));
        QCOMPARE(db.tableExists(QStringLiteral("NoSuchTable")).value(), false);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Category FROM Categories WHERE 0")).value(), QVariant());
        // A query that fails part-way gives its error alone, never the rows read before it.
        const Result<Rows> cut = db.query(QStringLiteral("WITH n(i) AS (VALUES (1), (2), (3)) "
                                                         "SELECT abs(i - 9223372036854775807 - 4) FROM n"));
        QVERIFY(!cut.ok());
        QVERIFY2(cut.error().text.contains(QLatin1String("integer overflow")), qPrintable(cut.error().text));
    }

    // What exec gives back is what its own statement wrote, never what an earlier one did:
    // the rows it changed itself (not its trigger's), and the row id of its insert.
    void execGivesBackWhatItsStatementWrote()
    {
        TestFolder folder;
        const Database db = Database::create(folder.file(QStringLiteral("w.mdb"))).value();
        QVERIFY(db.execScript(QStringLiteral("CREATE TABLE Notes (Text TEXT); CREATE TABLE Log (Text TEXT); "
                                             "CREATE TRIGGER Logged AFTER UPDATE ON Notes "
                                             "BEGIN INSERT INTO Log VALUES (new.Text); END;")));
        QStringList wrote;
        for (const char *sql :
             {"INSERT INTO Notes VALUES ('a'), ('b'), ('c')", "UPDATE Notes SET Text = upper(Text) WHERE rowid < 3",
              "INSERT INTO Notes SELECT 'x' WHERE 0", "DELETE FROM Notes WHERE rowid = 3",
              "INSERT INTO Notes VALUES ('d')", "CREATE TABLE Other (X)", "SELECT count(*) FROM Notes"}) {
            const Result<Written> w = db.exec(QString::fromLatin1(sql));
            wrote << (w ? QStringLiteral("%1 %2").arg(w->changes).arg(w->lastRowId) : w.error().text);
        }
        // The freed row id 3 goes to the next insert, and is told as its own.
        QCOMPARE(wrote, (QStringList{"3 3", "2 0", "0 0", "1 0", "1 3", "0 0", "0 0"}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Log"))->toInt(), 2);
    }

    // A function of the program's own is handed each value as the layer reads values, and
    // what it gives back is stored as a bound value would be; its error fails the statement
    // that called it, in its own words; a second registration takes the name over.
    void aRegisteredFunctionSpeaksInTheLayersValues()
    {
        TestFolder folder;
        const Database db = Database::create(folder.file(QStringLiteral("f.mdb"))).value();
        const auto echo = [](const QVariantList &a) -> Result<QVariant> { return a.at(0); };
        const auto kind = [](const QVariantList &a) -> Result<QVariant> {
            return QVariant(a.at(0).isValid() ? QString::fromLatin1(a.at(0).typeName()) : QStringLiteral("none"));
        };
        QVERIFY(db.registerFunction(QStringLiteral("echo"), 1, echo));
        QVERIFY(db.registerFunction(QStringLiteral("kind"), 1, kind));
        const Result<Rows> read = db.query(QStringLiteral(
            "SELECT kind(NULL), kind(7), kind(2.5), kind('Blue'), kind(x'00ff'), typeof(echo(NULL)), typeof(echo(7)), "
            "typeof(echo(2.5)), typeof(echo('Blue')), hex(echo(x'00ff')), echo(7) + 1, echo('Blue') || '!'"));
        QVERIFY2(read, qPrintable(read.error().text));
        QStringList values;
        for (const QVariant &v : read->rows.value(0))
            values << v.toString();
        QCOMPARE(values, (QStringList{"none", "qlonglong", "double", "QString", "QByteArray", "null", "integer", "real",
                                      "text", "00FF", "8", "Blue!"}));

        QVERIFY(db.registerFunction(QStringLiteral("echo"), 1, [](const QVariantList &) -> Result<QVariant> {
            return DbError{DbError::General, QStringLiteral("echo: nothing to say")};
        }));
        const Result<Rows> refused = db.query(QStringLiteral("SELECT echo(1)"));
        QVERIFY(!refused);
        QVERIFY2(refused.error().text.endsWith(QLatin1String("echo: nothing to say")),
                 qPrintable(refused.error().text));
        QCOMPARE(Database().registerFunction(QStringLiteral("echo"), 1, echo).error().number,
                 int(DbError::ObjectNotSet));
    }

    void valuesAreBoundNeverSpliced()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        const QString hostile = QStringLiteral("x'); DROP TABLE Albums; --");
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"), {hostile}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Category FROM Categories"))->toString(), hostile);
        QVERIFY(db.tableExists(QStringLiteral("Albums")).value());
    }

    void nestedTransactionsCommitAndRollBackAsOne()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb"))).value();
        auto count = [&] { return db.scalar(QStringLiteral("SELECT count(*) FROM Categories"))->toInt(); };
        {
            Transaction outer(db);
            QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES ('A')")));
            {
                Transaction inner(db);
                QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES ('B')")));
                QVERIFY(inner.commit());
            }
            {
                Transaction dropped(db);
                QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES ('C')")));
            } // rolled back alone
            QCOMPARE(count(), 2);
        } // the outer one was never committed: everything goes
        QCOMPARE(count(), 0);
        QVERIFY(!db.inTransaction());
        {
            Transaction outer(db);
            QVERIFY(db.inTransaction());
            QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES ('D')")));
            QVERIFY(outer.commit());
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(count(), 1);
    }

    // A transaction that decides what to write from what it reads holds the file against
    // other writers from its start; any other takes the write lock at its first write.
    void aDecidingTransactionHoldsTheFileFromItsStart()
    {
        TestFolder folder;
        const QString path = folder.copyShipped(QStringLiteral("template.mdb"));
        Database db = Database::open(path).value();
        auto categories = [&] {
            return db
                .scalar(QStringLiteral("SELECT group_concat(Category) FROM (SELECT Category FROM Categories "
                                       "ORDER BY 1)"))
                ->toString();
        };
        {
            Transaction deferred(db);
            QVERIFY(otherConnection(path, "INSERT INTO Categories VALUES ('other')"));
        }
        {
            Transaction deciding(db, Transaction::Lock::AtStart);
            QVERIFY(deciding.opened());
            QVERIFY(!otherConnection(path, "INSERT INTO Categories VALUES ('held off')"));
            {
                Transaction inner(db, Transaction::Lock::AtStart); // a part of the outer one
                QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES ('mine')")));
                QVERIFY(inner.commit());
            }
            QVERIFY(db.inTransaction());
            QVERIFY(deciding.commit());
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(categories(), QStringLiteral("mine,other"));
        {
            Transaction dropped(db, Transaction::Lock::AtStart);
            QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES ('dropped')")));
        }
        QVERIFY(!db.inTransaction());
        QVERIFY(otherConnection(path, "INSERT INTO Categories VALUES ('after')"));
        QCOMPARE(categories(), QStringLiteral("after,mine,other"));
    }
};

SONDRILLA_TEST(DatabaseTest)
#include "DatabaseTest.moc"
