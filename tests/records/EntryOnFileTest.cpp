// The entry and the Delete of a record window without any window, on a real catalogue file:
// an add saved is stored; an edit of a row another program changed meanwhile is refused,
// what was typed kept, and saved over the row as shown again; Delete deletes the record
// shown and nothing else, asked first, and never one another program changed or deleted.

#include "common/OtherProgram.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "records/RecordEntry.h"
#include "stores/KeptById.h"
#include "stores/Tables.h"

#include <QTest>

#include <optional>

namespace {

using Mode = RecordEntry::Mode;
using Told = RecordEntry::Telling;
namespace Col = Column::Artists;

const QString kArtists = QStringLiteral(
    "INSERT INTO Artists (ID, Artist, AKA, Soundex) VALUES (1, 'Miles Davis', ' ', 'M423'), (2, 'Nina Simone', ' ', "
    "'N525');");

// The artists of a catalogue as a window shows them, with no window: the artist shown, by its
// ID and its name as read when it was shown; what the user types; what the user is told
// and asked, and what another program does while a question is open.
class ArtistsShown : public RecordEntry::Side
{
public:
    explicit ArtistsShown(Database db) : m_db(std::move(db)) {}

    KeptById table() const { return KeptById(m_db, Table::Artists, Col::ID, Col::Artist); }
    void show(qint64 id)
    {
        shown = id;
        shownName = m_db.scalar(QStringLiteral("SELECT Artist FROM Artists WHERE ID = ?"), {id})->toString();
    }

    qint64 shown = 0;
    QString shownName;
    ColumnValues typed;
    QList<Told::What> told;
    QStringList asked;
    bool yes = true;
    std::function<void()> whileAsked;

    QVariant shownId() const override { return shown ? QVariant(shown) : QVariant(); }
    Result<bool> startEntry(Mode mode) override
    {
        m_mode = mode;
        m_held = mode == Mode::Editing ? shownAs() : ColumnValues();
        return true;
    }
    void entryShown(Mode) override {}
    Result<bool> checkSave() override { return true; }
    Result<Stored> storeEntry() override
    {
        const bool editing = m_mode == Mode::Editing;
        const Result<StoreRows::Saved> saved = table().save(
            {editing ? std::optional<qint64>(shown) : std::nullopt, typed, m_held});
        if (!saved)
            return saved.error();
        return Stored{*saved->id};
    }
    Result<QList<FieldClash>> showStoredInEntry(RecordEntry::StoredNow) override
    {
        show(shown);
        m_held = shownAs();
        return QList<FieldClash>();
    }
    void dropEntry() override {}
    void entryEnded(End, const QVariant &next) override
    {
        if (next.isValid())
            show(next.toLongLong());
    }
    void tell(const Told &telling) override { told << telling.what; }
    ColumnValues shownAs() const override { return {{Col::Artist, shownName}}; }
    RecordState shownStateNow() override
    {
        const bool there = m_db.scalar(QStringLiteral("SELECT count(*) FROM Artists WHERE ID = ?"), {shown})->toInt();
        return there ? RecordState::Shown : RecordState::Gone;
    }
    bool confirm(const QString &question, Asking, bool) override
    {
        asked << question;
        if (whileAsked)
            whileAsked();
        return yes;
    }
    // Delete: the question names the artist shown, and the table removes it by its ID.
    QString deleteQuestion(const RecordEntry::AskedRecord &) const
    {
        return QStringLiteral("Delete %1?").arg(shownName);
    }
    RecordEntry::Removed removeShown(const RecordEntry::AskedRecord &record)
    {
        return table().remove(record.id, record.shown);
    }
    void deleted(bool removedShown) override
    {
        if (removedShown)
            shown = 0;
    }

private:
    Database m_db;
    Mode m_mode = Mode::Browsing;
    ColumnValues m_held; // the record edited as it was shown when the edit began
};

// A catalogue of the test's own with the two artists, open.
struct Catalogue
{
    TestFolder folder;
    QString path = folder.makeCatalog(QStringLiteral("Entry.mdb"), kArtists);
    Database db = Database::open(path).value();

    QString artists() const
    {
        return db
            .scalar(QStringLiteral("SELECT group_concat(ID || ' ' || Artist || '/' || AKA, ', ') FROM "
                                   "(SELECT * FROM Artists ORDER BY ID)"))
            ->toString();
    }
};

// That catalogue with its first artist shown, and the entry of the window showing it.
struct ArtistOnShow : Catalogue
{
    ArtistOnShow() { side.show(1); }
    ArtistsShown side{db};
    RecordEntry entry{side};
};

} // namespace

class EntryOnFileTest : public QObject
{
    Q_OBJECT

private slots:
    void anAddSavedIsStoredAndShown()
    {
        ArtistOnShow c;
        ArtistsShown &side = c.side;
        RecordEntry &entry = c.entry;
        QVERIFY(entry.begin(Mode::Adding));
        side.typed = {{Col::Artist, QStringLiteral("Chet Baker")}, {Col::AKA, QStringLiteral(" ")}};
        entry.save();
        QVERIFY(!entry.isEntering());
        QVERIFY(side.told.isEmpty());
        QCOMPARE(c.artists(), QStringLiteral("1 Miles Davis/ , 2 Nina Simone/ , 3 Chet Baker/ "));
        QCOMPARE(side.shownName, QStringLiteral("Chet Baker"));
    }

    // Save of an edit whose row another program renamed since it was shown writes nothing:
    // the entry stays with what was typed, and the next Save writes over the row as it is
    // shown now.
    void anEditOfARowChangedMeanwhileIsRefused()
    {
        ArtistOnShow c;
        ArtistsShown &side = c.side;
        RecordEntry &entry = c.entry;
        QVERIFY(entry.begin(Mode::Editing));
        side.typed = {{Col::AKA, QStringLiteral("Dewey")}};
        QVERIFY(otherConnection(c.path, "UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1"));
        entry.save();
        QCOMPARE(side.told, QList<Told::What>{Told::ChangedAtSave});
        QVERIFY(entry.isEntering());
        QCOMPARE(c.artists(), QStringLiteral("1 Miles Dewey Davis/ , 2 Nina Simone/ "));
        entry.save();
        QVERIFY(!entry.isEntering());
        QCOMPARE(c.artists(), QStringLiteral("1 Miles Dewey Davis/Dewey, 2 Nina Simone/ "));
    }

    // Delete asks of the record shown and deletes it alone, only while its row is still the
    // record the question named.
    void deleteDeletesOnlyTheRecordShown_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("before");     // another program's writes before Delete
        QTest::addColumn<QString>("whileAsked"); // and while the question is open
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<Told::What>>("told");
        QTest::addColumn<QString>("left");
        const QStringList question{QStringLiteral("Delete Miles Davis?")};
        const QString both = QStringLiteral("1 Miles Davis/ , 2 Nina Simone/ ");
        QTest::newRow("yes") << true << QString() << QString() << question << QList<Told::What>{} << "2 Nina Simone/ ";
        QTest::newRow("no") << false << QString() << QString() << question << QList<Told::What>{} << both;
        QTest::newRow("gone before, not asked") << true << "DELETE FROM Artists WHERE ID = 1" << QString()
                                                << QStringList() << QList{Told::GoneAtDelete} << "2 Nina Simone/ ";
        QTest::newRow("renamed while asked")
            << true << QString() << "UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1" << question
            << QList{Told::ChangedAtDelete} << "1 Miles Dewey Davis/ , 2 Nina Simone/ ";
        QTest::newRow("another in its place while asked")
            << true << QString()
            << "DELETE FROM Artists WHERE ID = 1; INSERT INTO Artists (ID, Artist, AKA) VALUES (1, 'Ella', ' ')"
            << question << QList{Told::ChangedAtDelete} << "1 Ella/ , 2 Nina Simone/ ";
    }
    void deleteDeletesOnlyTheRecordShown()
    {
        QFETCH(bool, yes);
        QFETCH(QString, before);
        QFETCH(QString, whileAsked);
        QFETCH(QStringList, asked);
        QFETCH(QList<Told::What>, told);
        QFETCH(QString, left);
        ArtistOnShow c;
        ArtistsShown &side = c.side;
        RecordEntry &entry = c.entry;
        entry.declareDelete(side, RecordEntry::Deletion<ArtistsShown>{.question = &ArtistsShown::deleteQuestion,
                                                                      .remove = &ArtistsShown::removeShown});
        side.yes = yes;
        if (!whileAsked.isEmpty())
            side.whileAsked = [&] { QVERIFY(otherConnection(c.path, whileAsked.toUtf8().constData())); };
        if (!before.isEmpty())
            QVERIFY(otherConnection(c.path, before.toUtf8().constData()));
        QCOMPARE(entry.remove(), yes && told.isEmpty());
        QCOMPARE(side.asked, asked);
        QCOMPARE(side.told, told);
        QCOMPARE(c.artists(), left);
    }
};

SONDRILLA_TEST(EntryOnFileTest)
#include "EntryOnFileTest.moc"
