/*
 * Checks findTopLevel, which returns the zero-based position of a word in SQL text, or -1. It only
 * counts a match at the top level, outside quotes, brackets and parentheses. A match must also
 * stand as a whole word, in any letter case, and the search can start at a given place.
 */
#include "common/TestMain.h"

#include "platform/db/SqlText.h"

#include <QTest>

class SqlTextTest : public QObject
{
    Q_OBJECT

private slots:
    void findsOnlyTopLevelWords_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("at");
        // Counting from 0, "SELECT * FROM Albums " runs to 20, so ORDER begins at 21.
        QTest::newRow("plain") << "SELECT * FROM Albums ORDER BY Title"
                               << "ORDER" << 21;
        QTest::newRow("any case") << "select * from Albums order by Title"
                                  << "ORDER" << 21;
        QTest::newRow("in quotes") << "SELECT * FROM Albums WHERE Title = 'order' "
                                   << "ORDER" << -1;
        QTest::newRow("in brackets") << "SELECT [Order] FROM Albums"
                                     << "ORDER" << -1;
        QTest::newRow("in parentheses") << "SELECT (SELECT 1 ORDER BY 1) FROM Albums"
                                        << "ORDER" << -1;
        QTest::newRow("part of a word") << "SELECT Ordered FROM Albums"
                                        << "ORDER" << -1;
        QTest::newRow("after an underscore") << "SELECT x_ORDER FROM Albums"
                                             << "ORDER" << -1;
        // A comma needs no word boundary: "FROM Albums," puts it at 11, right after the s at 10.
        QTest::newRow("comma between words") << "FROM Albums,Tracks"
                                             << "," << 11;
        QTest::newRow("comma in a call") << "SELECT max(a,b) FROM T"
                                         << "," << -1;
        // The quote closes at 12, so ORDER after the space at 13 is found at 14.
        QTest::newRow("quote closed, then word") << "WHERE a = 'x' ORDER BY a"
                                                 << "ORDER" << 14;
    }

    void findsOnlyTopLevelWords()
    {
        QFETCH(QString, sql);
        QFETCH(QString, keyword);
        QFETCH(int, at);
        QCOMPARE(findTopLevel(sql, keyword), at);
    }

    void searchesFromTheGivenPlace()
    {
        const QString sql = QStringLiteral("a, b, c");
        // In "a, b, c" the commas sit at 1 and 4: from 2 the first found is 4, and from 5 there is
        // none.
        QCOMPARE(findTopLevel(sql, QStringLiteral(","), 2), 4);
        QCOMPARE(findTopLevel(sql, QStringLiteral(","), 5), -1);
    }
};

SONDRILLA_TEST(SqlTextTest)
#include "SqlTextTest.moc"
