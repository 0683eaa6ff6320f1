// What every store of a table kept by ID shares, on a table of the test's own: an entry
// saved as typed, a name recorded once whatever the case of its letters, an edit that
// finds its record gone or changed by another program, the store's own work in the same
// transaction, and a record deleted.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/KeptById.h"

namespace {

// Shelves named once, as the catalogue names artists: the index on the name knows only the
// cases of ASCII letters.
const QString kShelves = QStringLiteral(R"(
    CREATE TABLE Shelves (ID INTEGER PRIMARY KEY AUTOINCREMENT, Shelf TEXT COLLATE NOCASE,
                          Room TEXT COLLATE NOCASE);
    CREATE UNIQUE INDEX ShelvesByName ON Shelves (Shelf);
    INSERT INTO Shelves (ID, Shelf, Room) VALUES (1, 'Jazz', 'Hall'), (2, 'Björk', 'Attic'), (3, 'Take_5', NULL);
)");

KeptById shelves(const Catalogue &c)
{
    return KeptById(c.db, QStringLiteral("Shelves"), QStringLiteral("ID"), QStringLiteral("Shelf"));
}

QString image(const Catalogue &c)
{
    return c.stored(QStringLiteral("SELECT group_concat(ID || quote(Shelf) || quote(Room), ' ') FROM "
                                   "(SELECT * FROM Shelves ORDER BY ID)"));
}

const QString kImage = QStringLiteral("1'Jazz''Hall' 2'Björk''Attic' 3'Take_5'NULL");

std::pair<QString, QVariant> shelf(const QString &name) { return {QStringLiteral("Shelf"), name}; }
std::pair<QString, QVariant> room(const QString &name) { return {QStringLiteral("Room"), name}; }

} // namespace

class KeptByIdTest : public QObject
{
    Q_OBJECT

private slots:
    // An entry is written as typed, over the record shown while it is still that record; a
    // name another record has, compared whole and without regard to the case of any letter,
    // is refused; nothing is written on an error.
    void anEntryIsSavedAsTyped_data()
    {
        QTest::addColumn<qint64>("id"); // 0: a new record
        QTest::addColumn<ColumnValues>("typed");
        QTest::addColumn<QString>("meanwhile"); // another program's writes before Save
        QTest::addColumn<int>("error");         // 0: saved
        QTest::addColumn<QString>("stored");
        QTest::newRow("added") << qint64(0) << ColumnValues{shelf("Blues"), room("Den")} << QString() << 0
                               << kImage + " 4'Blues''Den'";
        QTest::newRow("edited, the name untouched") << qint64(1) << ColumnValues{room("Study")} << QString() << 0
                                                    << "1'Jazz''Study' 2'Björk''Attic' 3'Take_5'NULL";
        QTest::newRow("its own name in capitals") << qint64(1) << ColumnValues{shelf("JAZZ")} << QString() << 0
                                                  << "1'JAZZ''Hall' 2'Björk''Attic' 3'Take_5'NULL";
        QTest::newRow("a wildcard is no pattern")
            << qint64(0) << ColumnValues{shelf("Take%")} << QString() << 0 << kImage + " 4'Take%'NULL";
        QTest::newRow("another's name, added")
            << qint64(0) << ColumnValues{shelf("jazz")} << QString() << int(DbError::DuplicateKey) << kImage;
        QTest::newRow("another's name beyond ASCII, in capitals")
            << qint64(1) << ColumnValues{shelf("BJÖRK")} << QString() << int(DbError::DuplicateKey) << kImage;
        QTest::newRow("the record deleted meanwhile")
            << qint64(1) << ColumnValues{room("Study")} << "DELETE FROM Shelves WHERE ID = 1"
            << int(DbError::RecordDeleted) << "2'Björk''Attic' 3'Take_5'NULL";
        QTest::newRow("the record renamed meanwhile")
            << qint64(1) << ColumnValues{room("Study")} << "UPDATE Shelves SET Shelf = 'Swing' WHERE ID = 1"
            << int(DbError::RecordChanged) << "1'Swing''Hall' 2'Björk''Attic' 3'Take_5'NULL";
    }
    void anEntryIsSavedAsTyped()
    {
        QFETCH(qint64, id);
        QFETCH(ColumnValues, typed);
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        QFETCH(QString, stored);
        Catalogue c(kShelves);
        c.otherProgram(meanwhile);
        const std::optional<qint64> edited = id ? std::optional<qint64>(id) : std::nullopt;
        // An edit names the record as the window showed it.
        const ColumnValues shown = id ? ColumnValues{shelf(QStringLiteral("Jazz"))} : ColumnValues{};
        const Result<StoreRows::Saved> saved = shelves(c).save({edited, typed, shown});
        if (error) {
            QVERIFY(!saved);
            QCOMPARE(saved.error().number, error);
        } else {
            QCOMPARE(saved, storedUnder(id ? id : 4));
        }
        QCOMPARE(image(c), stored);
    }

    // The store's own work is part of the save: what it adds before the write is written
    // with it, and a failure after the write leaves nothing written.
    void theStoresWorkIsPartOfTheSave()
    {
        Catalogue c(kShelves);
        const KeptById::Work adds{[](ColumnValues &values) {
                                      values << room(QStringLiteral("Cellar"));
                                      return Outcome();
                                  },
                                  {}};
        QCOMPARE(shelves(c).save({std::nullopt, {shelf(QStringLiteral("Blues"))}}, adds), storedUnder(4));
        QCOMPARE(image(c), kImage + " 4'Blues''Cellar'");

        KeptById::Work fails = adds;
        qint64 written = 0;
        fails.after = [&written](qint64 id) {
            written = id;
            return Outcome(DbError::make(DbError::General));
        };
        QVERIFY(!shelves(c).save({1, {shelf(QStringLiteral("Swing"))}}, fails));
        QCOMPARE(written, qint64(1));
        QCOMPARE(image(c), kImage + " 4'Blues''Cellar'");
    }

    // A record is deleted by its ID, and one gone meanwhile is said to be gone.
    void aRecordIsDeleted()
    {
        Catalogue c(kShelves);
        const KeptById store = shelves(c);
        QCOMPARE(store.isStored(2), Result<bool>(true));
        QVERIFY(store.remove(2));
        QCOMPARE(store.isStored(2), Result<bool>(false));
        QCOMPARE(image(c), QStringLiteral("1'Jazz''Hall' 3'Take_5'NULL"));
        c.otherProgram(QStringLiteral("DELETE FROM Shelves WHERE ID = 1"));
        const Outcome gone = store.remove(1);
        QVERIFY(!gone);
        QCOMPARE(gone.error().number, int(DbError::RecordDeleted));
        QCOMPARE(image(c), QStringLiteral("3'Take_5'NULL"));
    }

    // A table that cannot be read is never taken for one without the record or the name.
    void anUnreadableTableIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableTableIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kShelves);
        c.spoil(fault, {QStringLiteral("Shelves")});
        const KeptById store = shelves(c);
        QVERIFY(!store.isStored(1).ok());
        QVERIFY(!store.otherNamed(QStringLiteral("Jazz"), std::nullopt));
        QVERIFY(!store.remove(1));
        QVERIFY(!store.save({std::nullopt, {shelf(QStringLiteral("Blues"))}}));
    }
};

SONDRILLA_TEST(KeptByIdTest)
#include "KeptByIdTest.moc"
