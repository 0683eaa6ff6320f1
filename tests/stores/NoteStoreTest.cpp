// The note store: each owner's notes alone, in the order they were written, as lines and as
// a record source; adding a note to an owner still stored, changing and deleting one only as
// it was shown; deleting an owner's notes; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "platform/db/Recordset.h"
#include "stores/NoteStore.h"

Q_DECLARE_METATYPE(NoteStore::Owner)

namespace {

// Album 1, artist 1 and the loan of album 1 each have notes: the same key, three owners.
// Album 2 is not lent.
const QString kNotes = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title) VALUES (1, 'Kind of Blue'), (2, 'Blue Train');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis');
    INSERT INTO Loans (Album, Borrower) VALUES (1, 'Ann');
    INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) VALUES
        (1, 'Zebra sleeve', 'torn', '2026-01-02'), (2, 'Other album', 'x', '2026-01-03'),
        (1, 'Autograph', 'signed', '2026-01-04');
    INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded) VALUES (1, 'Born', 'in Alton', '1926-05-26');
    INSERT INTO LoanNotes (LoanID, Title, Note, DateAdded) VALUES (1, 'Chased', 'asked twice', '2026-02-01');
)");

// The day the tests take for today.
const QDate kToday(2026, 3, 4);

// The first note of album 1 as the notes window shows it (no update yet).
const NoteStore::Shown kZebra{1, QStringLiteral("Zebra sleeve"), QStringLiteral("torn"), QStringLiteral("2026-01-02"),
                              QString()};

QStringList titles(const Result<QList<NoteStore::Line>> &lines)
{
    QStringList out;
    for (const NoteStore::Line &line : lines.value())
        out << line.dateAdded.toString() + u' ' + line.title.toString();
    return out;
}

} // namespace

class NoteStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTheOwnersNotesOnlyAsTheyWereWritten_data()
    {
        QTest::addColumn<NoteStore::Owner>("owner");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("an album") << NoteStore::Owner::Album << qint64(1)
                                  << QStringList({"2026-01-02 Zebra sleeve", "2026-01-04 Autograph"});
        QTest::newRow("an artist") << NoteStore::Owner::Artist << qint64(1) << QStringList({"1926-05-26 Born"});
        QTest::newRow("a loan") << NoteStore::Owner::Loan << qint64(1) << QStringList({"2026-02-01 Chased"});
        QTest::newRow("an album without notes") << NoteStore::Owner::Album << qint64(3) << QStringList();
    }
    void listsTheOwnersNotesOnlyAsTheyWereWritten()
    {
        QFETCH(NoteStore::Owner, owner);
        QFETCH(qint64, key);
        QFETCH(QStringList, lines);
        Catalogue c(kNotes);
        QCOMPARE(titles(NoteStore(c.db, owner).lines(key)), lines);
        // The record source the notes window edits holds the same notes, each reached by its
        // row id.
        Recordset rs = Recordset::open(c.db, NoteStore::recordSource(owner, key)).value();
        QVERIFY(NoteStore::recordSource(owner, key).isOneTable());
        QCOMPARE(rs.recordCount(), int(lines.size()));
    }

    void eachLineKeepsItsNotesRow()
    {
        Catalogue c(kNotes);
        const auto lines = NoteStore(c.db, NoteStore::Owner::Album).lines(1);
        QVERIFY(lines && lines->size() == 2);
        QCOMPARE(c.stored(QStringLiteral("SELECT Title FROM AlbumNotes WHERE rowid = ?"), {lines->at(1).rowId}),
                 QStringLiteral("Autograph"));
    }

    void deletesOneOwnersNotesOnly()
    {
        Catalogue c(kNotes);
        QVERIFY(NoteStore(c.db, NoteStore::Owner::Album).removeAllOf(1));
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Title, '|') FROM AlbumNotes")),
                 QStringLiteral("Other album"));
        // The artist and the loan with the same key keep theirs.
        QCOMPARE(titles(NoteStore(c.db, NoteStore::Owner::Artist).lines(1)), QStringList({"1926-05-26 Born"}));
        QCOMPARE(titles(NoteStore(c.db, NoteStore::Owner::Loan).lines(1)), QStringList({"2026-02-01 Chased"}));
    }

    // A note is added to an owner still stored, dated today as added and as updated; to an
    // owner gone (a loan: an album no longer lent) nothing is added.
    void addsANoteDatedTodayOnlyToAnOwnerStillStored_data()
    {
        QTest::addColumn<NoteStore::Owner>("owner");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<bool>("added");
        QTest::newRow("an album") << NoteStore::Owner::Album << qint64(2) << true;
        QTest::newRow("an artist") << NoteStore::Owner::Artist << qint64(1) << true;
        QTest::newRow("a loan") << NoteStore::Owner::Loan << qint64(1) << true;
        QTest::newRow("an album gone") << NoteStore::Owner::Album << qint64(42) << false;
        QTest::newRow("an artist gone") << NoteStore::Owner::Artist << qint64(42) << false;
        QTest::newRow("a loan ended") << NoteStore::Owner::Loan << qint64(2) << false;
    }
    void addsANoteDatedTodayOnlyToAnOwnerStillStored()
    {
        QFETCH(NoteStore::Owner, owner);
        QFETCH(qint64, key);
        QFETCH(bool, added);
        Catalogue c(kNotes);
        const QString table = NoteStore::table(owner);
        const QString count = QStringLiteral("SELECT count(*) FROM ") + table;
        const QString before = c.stored(count);
        const Result<std::optional<qint64>> note =
            NoteStore(c.db, owner).add(key, {QStringLiteral("Sleeve notes"), QStringLiteral("By the label.")}, kToday);
        QVERIFY(note);
        QCOMPARE(note->has_value(), added);
        if (!added) {
            QCOMPARE(c.stored(count), before);
            return;
        }
        QCOMPARE(c.stored(QStringLiteral("SELECT %1 || ':' || Title || ':' || Note || ':' || DateAdded || ':' || "
                                         "LastUpdate FROM %2 WHERE rowid = ?")
                              .arg(NoteStore::keyColumn(owner), table),
                          {**note}),
                 QStringLiteral("%1:Sleeve notes:By the label.:2026-03-04:2026-03-04").arg(key));
    }

    // A note is changed or deleted only while it is still its owner's and holds what was
    // shown. Both tell a note another program wrote to from one gone; a note whose row id
    // went to another owner's note is gone, and that note is left alone.
    void writesANoteOnlyAsShown_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("meanwhile"); // another program's writes
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("first"); // row 1 of the album notes afterwards
        const QString written = QStringLiteral("UPDATE AlbumNotes SET Note = 'torn in two' WHERE rowid = 1");
        const QString deleted = QStringLiteral("DELETE FROM AlbumNotes WHERE rowid = 1");
        const QString reused = deleted
                               + QStringLiteral("; INSERT INTO AlbumNotes (rowid, AlbumID, Title, Note, "
                                                "DateAdded) VALUES (1, 2, 'Zebra sleeve', 'torn', '2026-01-02')");
        QTest::newRow("changed as shown")
            << false << QString() << int(DbError::None) << "1:1:Zebra cover:mended:2026-01-02:2026-03-04";
        QTest::newRow("changed, written to meanwhile")
            << false << written << int(DbError::RecordChanged) << "1:1:Zebra sleeve:torn in two:2026-01-02:-";
        QTest::newRow("changed, deleted meanwhile") << false << deleted << int(DbError::RecordDeleted) << "";
        QTest::newRow("changed, its row id another owner's")
            << false << reused << int(DbError::RecordDeleted) << "1:2:Zebra sleeve:torn:2026-01-02:-";
        QTest::newRow("deleted as shown") << true << QString() << int(DbError::None) << "";
        QTest::newRow("deleted, written to meanwhile")
            << true << written << int(DbError::RecordChanged) << "1:1:Zebra sleeve:torn in two:2026-01-02:-";
        QTest::newRow("deleted, deleted meanwhile") << true << deleted << int(DbError::RecordDeleted) << "";
        QTest::newRow("deleted, its row id another owner's")
            << true << reused << int(DbError::RecordDeleted) << "1:2:Zebra sleeve:torn:2026-01-02:-";
    }
    void writesANoteOnlyAsShown()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        QFETCH(QString, first);
        Catalogue c(kNotes);
        c.otherProgram(meanwhile);
        const NoteStore notes(c.db, NoteStore::Owner::Album);
        const Outcome done = deleting ? notes.remove(1, kZebra)
                                      : notes.update(1, kZebra,
                                                     {QStringLiteral("Zebra cover"), QStringLiteral("mended")}, kToday);
        QCOMPARE(done.error().number, error);
        QCOMPARE(
            c.stored(QStringLiteral("SELECT rowid || ':' || AlbumID || ':' || Title || ':' || Note || ':' || "
                                    "DateAdded || ':' || ifnull(LastUpdate, '-') FROM AlbumNotes WHERE rowid = 1")),
            first);
        // The album's other notes are never touched.
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(Title, '|') FROM AlbumNotes WHERE rowid > 1")),
                 QStringLiteral("Other album|Autograph"));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kNotes);
        c.spoil(fault, {QStringLiteral("AlbumNotes")});
        const NoteStore notes(c.db, NoteStore::Owner::Album);
        QVERIFY(!notes.lines(1));
        QVERIFY(!notes.removeAllOf(1));
        QVERIFY(!notes.add(1, {QStringLiteral("Title"), QStringLiteral("Text")}, kToday));
        QVERIFY(!notes.update(1, kZebra, {QStringLiteral("Title"), QStringLiteral("Text")}, kToday));
        QVERIFY(!notes.remove(1, kZebra));
    }
};

SONDRILLA_TEST(NoteStoreTest)
#include "NoteStoreTest.moc"
