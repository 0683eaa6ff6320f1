#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/db/JetLike.h"

#include <QTest>

class JetLikeTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesLikeTheCollectorTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("match");
        QTest::newRow("star any run") << "Abbey Road" << "Ab*" << true;
        QTest::newRow("star empty run") << "Abbey" << "Abbey*" << true;
        QTest::newRow("star inside") << "Dark Side of the Moon" << "*side*moon" << true;
        QTest::newRow("star backtracks") << "aXbXc" << "a*X*c" << true;
        QTest::newRow("star no match") << "Revolver" << "*Road" << false;
        QTest::newRow("question one char") << "ABC" << "A?C" << true;
        QTest::newRow("question needs a char") << "AC" << "A?C" << false;
        QTest::newRow("hash a digit") << "Track 7" << "Track #" << true;
        QTest::newRow("hash not a letter") << "Track X" << "Track #" << false;
        QTest::newRow("list") << "Bat" << "[BC]at" << true;
        QTest::newRow("list miss") << "Rat" << "[BC]at" << false;
        QTest::newRow("range") << "Mat" << "[A-M]at" << true;
        QTest::newRow("range ignores case") << "mat" << "[A-M]AT" << true;
        QTest::newRow("negated list") << "Rat" << "[!BC]at" << true;
        QTest::newRow("negated list miss") << "Cat" << "[!BC]at" << false;
        QTest::newRow("bracketed star is literal") << "a*b" << "a[*]b" << true;
        QTest::newRow("bracketed star needs a star") << "axb" << "a[*]b" << false;
        QTest::newRow("case ignored") << "ABBA" << "abba" << true;
        QTest::newRow("non-ascii case ignored") << "Élan" << "élan" << true;
        QTest::newRow("percent literal") << "100% Hits" << "100% Hits" << true;
        QTest::newRow("percent not a wildcard") << "100 Hits" << "100% Hits" << false;
        QTest::newRow("underscore literal") << "AxB" << "A_B" << false;
        QTest::newRow("whole text must match") << "Abbey Road" << "Abbey" << false;
        QTest::newRow("unclosed bracket literal") << "a[b" << "a[b" << true;
        QTest::newRow("empty pattern empty text") << "" << "" << true;
        QTest::newRow("empty pattern") << "x" << "" << false;
    }

    void matchesLikeTheCollectorTypes()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, match);
        QCOMPARE(jetLike(text, pattern), match);
    }

    void sqlFunctionMatchesTheSameAndBindsThePattern()
    {
        TestFolder folder;
        Database db = Database::open(folder.copyShipped(QStringLiteral("template.mdb")));
        QVERIFY(db.execScript(QStringLiteral(
            "INSERT INTO Albums (Title) VALUES ('Abbey Road'), ('abbey lane'), ('100% Hits'), ('Revolver'), (NULL);")));
        auto count = [&](const QString &pattern) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE jetlike(Title, ?)"), {pattern}).toInt();
        };
        QCOMPARE(count(QStringLiteral("abbey*")), 2);
        QCOMPARE(count(QStringLiteral("*%*")), 1);
        QCOMPARE(count(QStringLiteral("[!A]*")), 2); // NULL titles never match
        QCOMPARE(count(QStringLiteral("*")), 4);
    }
};

SONDRILLA_TEST(JetLikeTest)
#include "JetLikeTest.moc"
