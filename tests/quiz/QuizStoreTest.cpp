/*
 * Tests QuizStore against a small quiz file that SmallQuiz makes and opens for each test. The
 * tests cover free question ranges and Used flags, adding and deleting questions, all-or-nothing
 * release and top-ten writes, the order scores are read in, errors from a table renamed away, and
 * copying the schema. Faults come from triggers that RAISE(ABORT), or from otherConnection running
 * SQL on the same file behind the store's back. Each Result is turned into text through shown,
 * where "error" marks a failure, so a failure can never compare equal to an empty answer.
 */
#include "QuizFixture.h"
#include "common/FileFaults.h"
#include "common/TestMain.h"

#include "stores/QuizStore.h"

#include <functional>

namespace {

// A quiz file of its own for one test: the schema with the rows given, open.
struct SmallQuiz
{
    // If makeQuiz returns an empty path, db stays a default Database, and each test catches that
    // with isOpen before using it.
    explicit SmallQuiz(const QString &rows = QString())
    {
        const QString made = folder.makeQuiz(QStringLiteral("small.mdb"), rows);
        if (!made.isEmpty())
            db = Database::open(made).value();
    }
    // Gives the first column of each row returned, joined by commas; value() assumes the query
    // succeeded.
    QString stored(const QString &sql) const
    {
        QStringList values;
        for (const QVariantList &row : db.query(sql).value().rows)
            values << row.value(0).toString();
        return values.join(u',');
    }

    // Declared before db, so the folder is built first and destroyed last, outliving the database
    // that is open on its file.
    TestFolder folder;
    Database db;
};

// What each answer of the store reads as, for a comparison: the value, or "error".
using Asked = std::function<QString(const QuizStore &)>;

// An empty list shows as "" while a failure shows as "error", which is what tells an empty quiz
// from an unreadable one.
template<typename T, typename Show> QString shown(const Result<T> &r, Show show)
{
    return r ? show(*r) : QStringLiteral("error");
}

// IDs in list order, joined by commas; an empty list gives an empty string.
QString idsText(const QList<qint64> &ids)
{
    QStringList out;
    for (const qint64 id : ids)
        out << QString::number(id);
    return out.join(u',');
}

} // namespace

// Registered so a query lambda can be a QTest data column.
Q_DECLARE_METATYPE(Asked)

class QuizStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void freeQuestionsAreTheUnmarkedOnesOfTheRange()
    {
        // The flags a game or another tool may leave: 0 is clear, any other value is set.
        SmallQuiz q(questions(8)
                    + QStringLiteral("UPDATE Quiz SET Used = 1 WHERE ID = 2;"
                                     "UPDATE Quiz SET Used = -1 WHERE ID = 3;"
                                     "UPDATE Quiz SET Used = 'yes' WHERE ID = 7;"));
        QVERIFY(q.db.isOpen());
        const QuizStore store(q.db);
        // Ranges are inclusive and skip any set flag: 1 to 8 without 2, 3 and 7 gives 1,4,5,6,8;
        // and 3 to 6 drops the marked 3, giving 4,5,6. The values -1 and 'yes' count as set just
        // like 1.
        QCOMPARE(shown(store.freeQuestionIds(1, 8), idsText), QStringLiteral("1,4,5,6,8"));
        QCOMPARE(shown(store.freeQuestionIds(3, 6), idsText), QStringLiteral("4,5,6"));
        QCOMPARE(shown(store.countLeftMarked(), [](int n) { return QString::number(n); }), QStringLiteral("3"));

        // Clearing resets all three flags, so the whole range is free again and the count falls to
        // 0.
        QVERIFY(store.clearLeftMarked().ok());
        QCOMPARE(shown(store.freeQuestionIds(1, 8), idsText), QStringLiteral("1,2,3,4,5,6,7,8"));
        QCOMPARE(shown(store.countLeftMarked(), [](int n) { return QString::number(n); }), QStringLiteral("0"));
    }

    // A question is added as given, not yet asked, and deleted by its ID while it is still
    // the question shown; one deleted meanwhile by another program is said gone, one whose
    // ID another program gave to another question is said changed, and stays.
    void questionsAreAddedAsGivenAndDeletedByTheirId()
    {
        SmallQuiz q(questions(2));
        QVERIFY(q.db.isOpen());
        const QuizStore store(q.db);
        // The new question has leading and trailing spaces; the stored row must keep them
        // unchanged, with Winner 3 and Used 0.
        const Result<qint64> id = store.addQuestion(
            {QStringLiteral(" Who wrote Kind of Blue? "), {"Miles Davis", "Bill Evans", "Cannonball", "Coltrane "}, 3});
        QVERIFY(id);
        QCOMPARE(
            q.stored(QStringLiteral("SELECT ID || '|' || Question || '|' || Answer1 || '|' || Answer2 || '|' || "
                                    "Answer3 || '|' || Answer4 || '|' || Winner || '|' || Used FROM Quiz "
                                    "WHERE ID > 2")),
            QStringLiteral("%1| Who wrote Kind of Blue? |Miles Davis|Bill Evans|Cannonball|Coltrane |3|0").arg(*id));

        // Deleting succeeds when the text given matches the stored question with its spaces.
        QVERIFY(store.deleteQuestion(*id, QStringLiteral(" Who wrote Kind of Blue? ")));
        QVERIFY(otherConnection(q.db.path(), "DELETE FROM Quiz WHERE ID = 1"));
        // Row 1 was removed by the other connection, so the delete reports RecordDeleted instead
        // of succeeding silently.
        QCOMPARE(store.deleteQuestion(1, QStringLiteral("Question 1?")).error().number, int(DbError::RecordDeleted));
        QVERIFY(otherConnection(q.db.path(), "UPDATE Quiz SET Question = 'Who played bass?' WHERE ID = 2"));
        // Row 2 now holds another question under the same ID, so it is reported as RecordChanged
        // and is not deleted; only ID 2 is left afterwards.
        QCOMPARE(store.deleteQuestion(2, QStringLiteral("Question 2?")).error().number, int(DbError::RecordChanged));
        QCOMPARE(q.stored(QStringLiteral("SELECT ID FROM Quiz")), QStringLiteral("2"));
    }

    // A game gives back every question it held, or none when the file refuses one; the
    // questions deleted meanwhile are named.
    void questionsAreGivenBackAllOrNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("held"); // after the release
        QTest::newRow("all given back") << QString() << QString();
        // The trigger refuses only row 3's Used update. Rows 1 and 2 come before it in the release
        // list yet are still held after, which shows their updates were rolled back too.
        QTest::newRow("one refused") << QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE OF Used ON Quiz WHEN OLD.ID = 3 "
            "BEGIN SELECT RAISE(ABORT, 'no'); END")
                                     << QStringLiteral("1,2,3");
    }
    void questionsAreGivenBackAllOrNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, held);
        SmallQuiz q(questions(4) + QStringLiteral("UPDATE Quiz SET Used = 1 WHERE ID <= 3;"));
        QVERIFY(q.db.isOpen());
        if (!fault.isEmpty())
            QVERIFY(q.db.exec(fault));
        // ID 9 does not exist: when nothing is refused, it comes back as the one missing ID and is
        // not treated as an error.
        const Result<QList<qint64>> missing = QuizStore(q.db).releaseQuestions({1, 2, 9, 3});
        QCOMPARE(shown(missing, idsText), fault.isEmpty() ? QStringLiteral("9") : QStringLiteral("error"));
        QCOMPARE(q.stored(QStringLiteral("SELECT ID FROM Quiz WHERE Used <> 0 ORDER BY ID")), held);
    }

    void topTenIsWrittenAllOrNothing_data()
    {
        QTest::addColumn<QString>("fault"); // SQL that makes the file refuse part of the write
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QString>("names");
        // Dropping IDs 1 and 2 of the four rows leaves P3 and P4, plus Zoe when there is an entry.
        // Refusing either the deletion or the insert leaves all four rows.
        QTest::newRow("entry in, two out") << QString() << true << QStringLiteral("P3,P4,Zoe");
        QTest::newRow("only two out") << QString() << false << QStringLiteral("P3,P4");
        QTest::newRow("the deletion refused")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Scores BEGIN SELECT RAISE(ABORT, 'no'); END")
            << true << QStringLiteral("P1,P2,P3,P4");
        QTest::newRow("the entry refused")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Scores BEGIN SELECT RAISE(ABORT, 'no'); END")
            << true << QStringLiteral("P1,P2,P3,P4");
    }
    void topTenIsWrittenAllOrNothing()
    {
        QFETCH(QString, fault);
        QFETCH(bool, entered);
        QFETCH(QString, names);
        SmallQuiz q(scores(4));
        QVERIFY(q.db.isOpen());
        if (!fault.isEmpty())
            QVERIFY(q.db.exec(fault));
        // The fields go name, score, correct, date, award, as the stored row checked below shows:
        // Date 2024-05-17 and Award Silver.
        const QuizStore::ScoreLine entry{QStringLiteral("Zoe"), 450, 17, QStringLiteral("2024-05-17"),
                                         QStringLiteral("Silver")};
        // The ranks are read first and passed in as the board as it stood, which recordTopTen
        // checks against before writing.
        const Result<QList<QuizStore::Rank>> read = QuizStore(q.db).ranks();
        QVERIFY(read.ok());
        // A null entry means a write that only drops rows.
        const Outcome written = QuizStore(q.db).recordTopTen(entered ? &entry : nullptr, {1, 2}, *read);
        QCOMPARE(written.ok(), fault.isEmpty());
        QCOMPARE(written.error().isError(), !fault.isEmpty());
        QCOMPARE(q.stored(QStringLiteral("SELECT Name FROM Scores ORDER BY Name")), names);
        if (fault.isEmpty() && entered)
            QCOMPARE(q.stored(QStringLiteral("SELECT Name || '|' || Score || '|' || Correct || '|' || Award || '|' || "
                                             "Date FROM Scores WHERE Name = 'Zoe'")),
                     QStringLiteral("Zoe|450|17|Silver|2024-05-17"));
    }

    // Another game recorded between the read and the write: nothing is written over it.
    void aBoardChangedSinceItWasReadIsNotWritten()
    {
        SmallQuiz q(scores(4));
        QVERIFY(q.db.isOpen());
        const QuizStore store(q.db);
        const Result<QList<QuizStore::Rank>> read = store.ranks();
        QVERIFY(read.ok());
        // The other connection deletes row 1 after the read, so the board no longer matches what
        // was read. The write reports RecordChanged, and neither Zoe nor the drop of ID 2 takes
        // effect.
        QVERIFY(otherConnection(q.db.path(), "DELETE FROM Scores WHERE ID = 1"));
        const QuizStore::ScoreLine entry{QStringLiteral("Zoe"), 450, 17, QStringLiteral("2024-05-17"),
                                         QStringLiteral("Silver")};
        QCOMPARE(store.recordTopTen(&entry, {2}, *read).error().number, int(DbError::RecordChanged));
        QCOMPARE(q.stored(QStringLiteral("SELECT Name FROM Scores ORDER BY Name")), QStringLiteral("P2,P3,P4"));
    }

    void scoresAreReadInTheOrderTheyWereWritten()
    {
        // ID 7 is inserted before ID 2, yet both reads give ID 2 first; the NULL date of ID 2
        // reads back as an empty string.
        SmallQuiz q(QStringLiteral("INSERT INTO Scores (ID, Name, Score, Correct, Award, Date) VALUES "
                                   "(7, 'Late', 300, 12, 'none', '2021-03-04'), (2, 'Early', 900, 20, 'Gold', NULL);"));
        QVERIFY(q.db.isOpen());
        const QuizStore store(q.db);
        QCOMPARE(shown(store.ranks(),
                       [](const QList<QuizStore::Rank> &rows) {
                           QStringList out;
                           for (const QuizStore::Rank &r : rows)
                               out << QStringLiteral("%1:%2").arg(r.id).arg(r.score);
                           return out.join(u',');
                       }),
                 QStringLiteral("2:900,7:300"));
        QCOMPARE(shown(store.scoreLines(),
                       [](const QList<QuizStore::ScoreLine> &rows) {
                           QStringList out;
                           for (const QuizStore::ScoreLine &r : rows)
                               out << QStringLiteral("%1 %2 %3 [%4] %5")
                                          .arg(r.name)
                                          .arg(r.score)
                                          .arg(r.correct)
                                          .arg(r.date, r.award);
                           return out.join(u',');
                       }),
                 QStringLiteral("Early 900 20 [] Gold,Late 300 12 [2021-03-04] none"));
    }

    // Each answer of the store on a quiz with no rows, and on one whose table another
    // program renamed away while the file was open: the empty one answers, the other is
    // an error and never "none".
    void aQuizThatCannotBeReadIsNeverTakenForAnEmptyOne_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Asked>("ask");
        QTest::addColumn<QString>("empty");
        const auto count = [](int n) { return QString::number(n); };
        const auto lines = [](const auto &rows) { return QString::number(rows.size()); };
        const auto done = [](const Outcome &o) { return o ? QStringLiteral("done") : QStringLiteral("error"); };
        // Each row names the table its call reads, the call itself and its answer on a file with
        // no rows. That answer is "" for free questions, "0" for counts, "none" for no free
        // question, ID 4 given back as missing, and "added" or "done" for the writes.
        QTest::newRow("free questions") << QStringLiteral("Quiz") << Asked([](const QuizStore &s) {
            return shown(s.freeQuestionIds(1, 99), idsText);
        }) << QString();
        QTest::newRow("question span") << QStringLiteral("Quiz") << Asked([](const QuizStore &s) {
            return shown(s.questionSpan(), [](const QuizStore::QuestionSpan &q) { return QString::number(q.count); });
        }) << QStringLiteral("0");
        QTest::newRow("a free question") << QStringLiteral("Quiz") << Asked([](const QuizStore &s) {
            return shown(s.freeQuestion(1), [](const auto &q) { return q ? q->text : QStringLiteral("none"); });
        }) << QStringLiteral("none");
        QTest::newRow("giving questions back")
            << QStringLiteral("Quiz")
            << Asked([](const QuizStore &s) { return shown(s.releaseQuestions({4}), idsText); }) << QStringLiteral("4");
        QTest::newRow("questions left marked")
            << QStringLiteral("Quiz")
            << Asked([count](const QuizStore &s) { return shown(s.countLeftMarked(), count); }) << QStringLiteral("0");
        QTest::newRow("clearing the marks")
            << QStringLiteral("Quiz") << Asked([done](const QuizStore &s) { return done(s.clearLeftMarked()); })
            << QStringLiteral("done");
        QTest::newRow("ranks") << QStringLiteral("Scores")
                               << Asked([lines](const QuizStore &s) { return shown(s.ranks(), lines); })
                               << QStringLiteral("0");
        QTest::newRow("score lines") << QStringLiteral("Scores")
                                     << Asked([lines](const QuizStore &s) { return shown(s.scoreLines(), lines); })
                                     << QStringLiteral("0");
        QTest::newRow("adding a question") << QStringLiteral("Quiz") << Asked([](const QuizStore &s) {
            return shown(s.addQuestion({QStringLiteral("Q?"), {"A", "B", "C", "D"}, 1}),
                         [](qint64) { return QStringLiteral("added"); });
        }) << QStringLiteral("added");
        QTest::newRow("recording a game") << QStringLiteral("Scores") << Asked([done](const QuizStore &s) {
            const QuizStore::ScoreLine entry{QStringLiteral("Ann"), 10, 1, QStringLiteral("2024-01-01"),
                                             QStringLiteral("none")};
            // An empty drop list and an empty board as read, so a write to an empty table
            // succeeds.
            return done(s.recordTopTen(&entry, {}, {}));
        }) << QStringLiteral("done");
    }
    void aQuizThatCannotBeReadIsNeverTakenForAnEmptyOne()
    {
        QFETCH(QString, table);
        QFETCH(Asked, ask);
        QFETCH(QString, empty);
        // No rows are given, so the file holds only the schema.
        SmallQuiz q;
        QVERIFY(q.db.isOpen());
        const QuizStore store(q.db);
        QCOMPARE(ask(store), empty);
        // The store has run its statement once already: the renaming must reach it anyway.
        const QByteArray away = QStringLiteral("ALTER TABLE %1 RENAME TO %1Gone").arg(table).toUtf8();
        // The rename goes through another connection, so every call, the writes included, must now
        // fail and never answer as if the table were empty.
        QVERIFY(otherConnection(q.db.path(), away.constData()));
        QCOMPARE(ask(store), QStringLiteral("error"));
    }

    void theStructureIsCopiedTablesFirst()
    {
        SmallQuiz q(questions(3) + scores(2));
        QVERIFY(q.db.isOpen());
        // The first three words of each definition show both tables coming before the index named
        // "ID".
        const Result<QStringList> structure = QuizStore(q.db).structure();
        QVERIFY(structure.ok());
        QStringList heads;
        for (const QString &definition : *structure)
            heads << definition.section(u' ', 0, 2);
        QCOMPARE(heads, (QStringList{"CREATE TABLE Quiz", "CREATE TABLE Scores", "CREATE INDEX \"ID\""}));

        const QString target = q.folder.file(QStringLiteral("copy.mdb"));
        const Database copy = Database::create(target).value();
        // Building the copied definitions in a fresh file gives an empty Quiz table and the index.
        QVERIFY(QuizStore(copy).buildStructure(*structure).ok());
        QCOMPARE(copy.scalar(QStringLiteral("SELECT count(*) FROM Quiz"))->toInt(), 0);
        QCOMPARE(copy.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ID'"))->toInt(), 1);

        // A definition the engine refuses leaves the new file without any of them.
        const Database other = Database::create(q.folder.file(QStringLiteral("other.mdb"))).value();
        // The engine refuses the second definition; sqlite_master then counts 0, so the first
        // table built was removed as well.
        const Outcome refused = QuizStore(other).buildStructure(
            {structure->first(), QStringLiteral("CREATE nonsense")});
        QVERIFY(!refused.ok());
        QVERIFY(refused.error().isError());
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"))->toInt(), 0);

        // No file gives no structure, not an empty one.
        QVERIFY(!QuizStore(Database()).structure().ok());
    }
};

SONDRILLA_TEST(QuizStoreTest)
#include "QuizStoreTest.moc"
