/*
 * Checks that BidiText::isolated wraps a text between U+2068 (first strong isolate) and U+2069
 * (pop directional isolate) only when the text holds right-to-left script, right-to-left digits or
 * directional controls of its own, and that BidiText::plain takes those marks back out.
 */
#include "common/TestMain.h"

#include "platform/text/BidiText.h"

#include <QTest>

// Which texts are isolated when the program joins them into a line, and that a reader of
// the line gets the words back.
class BidiTextTest : public QObject
{
    Q_OBJECT

private slots:
    void isolatesOnlyTextsThatCanTurnTheLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isolated");
        QTest::newRow("Latin") << QStringLiteral("Kind of Blue") << false;
        QTest::newRow("digits and signs") << QStringLiteral("1969 (live) - #2") << false;
        QTest::newRow("empty") << QString() << false;
        // Greek and Cyrillic are left-to-right scripts, so leaving Latin alone does not trigger
        // isolation.
        QTest::newRow("Greek and Cyrillic") << QStringLiteral("Ωμέγα Кино") << false;
        QTest::newRow("Hebrew") << QStringLiteral("שלום") << true;
        QTest::newRow("Arabic") << QStringLiteral("أغنية") << true;
        QTest::newRow("Latin with one Hebrew word") << QStringLiteral("Live in תל אביב") << true;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٩٨٠") << true;
        // U+10800 sits outside the Basic Multilingual Plane, so a QString holds it as a surrogate
        // pair.
        QTest::newRow("right-to-left letter beyond the first plane") << QStringLiteral("Song \U00010800") << true;
        // U+202E is a right-to-left override carried inside the text itself.
        QTest::newRow("an override of its own") << QStringLiteral("A\u202EB") << true;
        QTest::newRow("a stray pop") << QStringLiteral("A\u2069B") << true;
    }
    void isolatesOnlyTextsThatCanTurnTheLine()
    {
        QFETCH(QString, text);
        QFETCH(bool, isolated);
        const QString shown = BidiText::isolated(text);
        if (isolated)
            QCOMPARE(shown, QChar(0x2068) + text + QChar(0x2069));
        else
            QCOMPARE(shown, text);
        // The round trip is skipped for texts that hold U+2069 themselves, as "a stray pop" does.
        if (!text.contains(QChar(0x2069)))
            QCOMPARE(BidiText::plain(shown), text);
    }

    void aReaderGetsTheLineWithoutItsIsolates()
    {
        // Only the Hebrew piece is wrapped, since "Ann" is Latin; the reader still gets both words
        // and the separator unchanged.
        const QString line = BidiText::isolated(QStringLiteral("שלום")) + QStringLiteral(" - ")
                             + BidiText::isolated(QStringLiteral("Ann"));
        QCOMPARE(BidiText::plain(line), QStringLiteral("שלום - Ann"));
    }
};

SONDRILLA_TEST(BidiTextTest)
#include "BidiTextTest.moc"
