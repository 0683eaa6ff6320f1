// The note store: each owner's notes alone, in the order they were written, as lines and as
// a record source; deleting an owner's notes; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "platform/db/Recordset.h"
#include "stores/NoteStore.h"

Q_DECLARE_METATYPE(NoteStore::Owner)

namespace {

// Album 1, artist 1 and the loan of album 1 each have notes: the same key, three owners.
const QString kNotes = QStringLiteral(R"(
    INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) VALUES
        (1, 'Zebra sleeve', 'torn', '2026-01-02'), (2, 'Other album', 'x', '2026-01-03'),
        (1, 'Autograph', 'signed', '2026-01-04');
    INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded) VALUES (1, 'Born', 'in Alton', '1926-05-26');
    INSERT INTO LoanNotes (LoanID, Title, Note, DateAdded) VALUES (1, 'Chased', 'asked twice', '2026-02-01');
)");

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
        // The record source the notes window edits holds the same notes, and takes changes.
        Recordset rs = Recordset::open(c.db, NoteStore::recordSource(owner, key)).value();
        QVERIFY(rs.isUpdatable());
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

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kNotes);
        c.spoil(fault, {QStringLiteral("AlbumNotes")});
        const NoteStore notes(c.db, NoteStore::Owner::Album);
        QVERIFY(!notes.lines(1));
        QVERIFY(!notes.removeAllOf(1));
    }
};

SONDRILLA_TEST(NoteStoreTest)
#include "NoteStoreTest.moc"
