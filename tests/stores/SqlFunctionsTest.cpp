// The program's functions in SQL: callable once registered, and a registration the engine
// refuses is told, not taken for done.

#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/text/PlainText.h"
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

    // The codes worked out in bulk by SQL are the codes a window stores as it saves a row,
    // whatever the text: blanks around it, letters outside ASCII (first, within the code,
    // after it) or outside the basic plane, a code found only far into a long text, a number.
    void soundexInSqlIsTheCodeASaveStores_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("plain") << QVariant(QStringLiteral("Ashcraft"));
        QTest::newRow("blanks around") << QVariant(QStringLiteral("   Lloyd Cole  "));
        QTest::newRow("only blanks") << QVariant(QStringLiteral("    "));
        QTest::newRow("empty") << QVariant(QStringLiteral(""));
        QTest::newRow("accented first letter") << QVariant(QStringLiteral("\u00e9lan vital"));
        QTest::newRow("accent within the code") << QVariant(QStringLiteral("Bj\u00f6rk"));
        QTest::newRow("accent after the code") << QVariant(QStringLiteral("Ashcraft Caf\u00e9"));
        QTest::newRow("first letter beyond the basic plane") << QVariant(QStringLiteral("\U0001D11E Clef"));
        QTest::newRow("code far into a long text")
            << QVariant(QStringLiteral("o") + QString(400, u'a') + QStringLiteral("\u00fcbdlm"));
        QTest::newRow("a number") << QVariant(qint64(1969));
    }
    void soundexInSqlIsTheCodeASaveStores()
    {
        QFETCH(QVariant, value);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("c.mdb"), QString())).value();
        QVERIFY(RegisterSoundexFunction(db));
        const QVariant saved(SoundexCode(TrimBlanks(value.toString())));
        const Result<QVariant> same = db.scalar(QStringLiteral("SELECT soundexcode(?) IS ?"), {value, saved});
        QVERIFY(same.ok());
        QVERIFY2(same->toBool(), qPrintable(db.scalar(QStringLiteral("SELECT soundexcode(?)"), {value})->toString()));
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
