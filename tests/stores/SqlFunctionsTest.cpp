// The program's functions in SQL: callable once registered, and a registration the engine
// refuses is told, not taken for done.

#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "stores/SqlFunctions.h"

#include <QTest>

class SqlFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void soundexIsCallableInSql()
    {
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString())).value();
        QVERIFY(RegisterSoundexFunction(db));
        QCOMPARE(db.scalar(QStringLiteral("SELECT soundexcode('Ashcraft')"))->toString(), QStringLiteral("A226"));
        QVERIFY(db.scalar(QStringLiteral("SELECT soundexcode(NULL) IS NULL"))->toBool());
    }

    // The engine will not replace a connection's function while one of its statements is
    // running: the registration says so with the engine's error.
    void aRefusedRegistrationIsTold()
    {
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString())).value();
        QVERIFY(RegisterSoundexFunction(db));
        Outcome registered;
        {
            Statement running(db.connection(), QStringLiteral("SELECT 1 UNION ALL SELECT 2"));
            QVERIFY(running.step());
            registered = RegisterSoundexFunction(db);
        }
        QVERIFY(!registered);
        QCOMPARE(registered.error().number, int(DbError::Locked));
        QVERIFY(!registered.error().text.isEmpty());
    }

    void noCatalogueOpenIsTold()
    {
        QCOMPARE(RegisterSoundexFunction(Database()).error().number, int(DbError::ObjectNotSet));
    }
};

SONDRILLA_TEST(SqlFunctionsTest)
#include "SqlFunctionsTest.moc"
