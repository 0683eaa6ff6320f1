// The musician store: an album's or a track's musicians alone, in name order; an entry added
// as given and deleted by its row id, from its owner only; and a catalogue that cannot be
// read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/MusicianStore.h"

// Checks that a musician store lists, adds and deletes entries for one owner kind at a time,
// against a catalogue seeded with fixed rows. Each test builds its own Catalogue from kMusicians,
// makes a MusicianStore for the album or the track table, and compares what the store returns or
// leaves behind in the table. The metatype declaration lets the Owner enum travel through QTest's
// data columns and QFETCH.
Q_DECLARE_METATYPE(MusicianStore::Owner)

namespace {

// Album 1 and track 1 share a key; Piano is entered twice for album 1.
const QString kMusicians = QStringLiteral(R"(
    INSERT INTO AlbumMusicians (AlbumID, Name, Instrument, Soundex) VALUES
        (1, 'Paul Chambers', 'Bass', 'P4'), (1, 'bill evans', 'Piano', 'B415'), (2, 'Wynton Kelly', 'Piano', 'W535'),
        (1, 'bill evans', 'Piano', 'B415');
    INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES (1, 'Jimmy Cobb', 'Drums', 'J512');
)");

// Flattens an owner's listing to "name/instrument" strings in the order the store returned them,
// so whole listings compare in one QCOMPARE.
QStringList entries(const MusicianStore &store, qint64 owner)
{
    QStringList out;
    const QList<MusicianStore::Musician> musicians = store.musicians(owner).value();
    for (const MusicianStore::Musician &m : musicians)
        out << m.name + u'/' + m.instrument;
    return out;
}

} // namespace

class MusicianStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTheOwnersMusiciansInNameOrder_data()
    {
        QTest::addColumn<MusicianStore::Owner>("owner");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("musicians");
        // "bill evans" sorting before "Paul Chambers" shows the order ignores case: a plain byte
        // order would put 'P' (0x50) before 'b' (0x62).
        QTest::newRow("an album, names in any case")
            << MusicianStore::Owner::Album << qint64(1)
            << QStringList({"bill evans/Piano", "bill evans/Piano", "Paul Chambers/Bass"});
        QTest::newRow("another album") << MusicianStore::Owner::Album << qint64(2)
                                       << QStringList({"Wynton Kelly/Piano"});
        // Track 1 shares its key with album 1, so this row shows the owner kind, not the number
        // alone, picks the table.
        QTest::newRow("a track of the same number")
            << MusicianStore::Owner::Track << qint64(1) << QStringList({"Jimmy Cobb/Drums"});
        // An owner with no rows yields an empty list rather than a failure.
        QTest::newRow("a track without musicians") << MusicianStore::Owner::Track << qint64(2) << QStringList();
    }
    void listsTheOwnersMusiciansInNameOrder()
    {
        QFETCH(MusicianStore::Owner, owner);
        QFETCH(qint64, id);
        QFETCH(QStringList, musicians);
        Catalogue c(kMusicians);
        QCOMPARE(entries(MusicianStore(c.db, owner), id), musicians);
    }

    void addsAnEntryAsGiven()
    {
        Catalogue c(kMusicians);
        const MusicianStore::Entry entry{QStringLiteral("Cannonball"), QStringLiteral("Alto Sax"),
                                         QStringLiteral("C514")};
        // TrackMusicians holds only Jimmy Cobb's row before this, so the new entry is expected at
        // row id 2.
        QVERIFY(MusicianStore(c.db, MusicianStore::Owner::Track).add(2, entry));
        QCOMPARE(c.stored(QStringLiteral("SELECT TrackID || '|' || Name || '|' || Instrument || '|' || Soundex "
                                         "FROM TrackMusicians WHERE rowid = 2")),
                 QStringLiteral("2|Cannonball|Alto Sax|C514"));
        // AlbumMusicians still holding its 4 seeded rows shows that adding for a track leaves the
        // album table alone.
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM AlbumMusicians")), QStringLiteral("4"));
    }

    // Added to a stored album or track only: one gone meanwhile takes no entry, and says so.
    void addsAnEntryOnlyToAStoredOwner_data()
    {
        QTest::addColumn<MusicianStore::Owner>("owner");
        QTest::addColumn<QString>("table");
        QTest::newRow("album") << MusicianStore::Owner::Album << "AlbumMusicians";
        QTest::newRow("track") << MusicianStore::Owner::Track << "TrackMusicians";
    }
    void addsAnEntryOnlyToAStoredOwner()
    {
        QFETCH(MusicianStore::Owner, owner);
        QFETCH(QString, table);
        // Album 7 and track 7 exist only so that one stored owner can be told apart from owner 8,
        // which is never inserted.
        Catalogue c(kMusicians
                    + QStringLiteral("INSERT INTO Albums (ID, Title) VALUES (7, 'Seven');"
                                     "INSERT INTO Tracks (ID, Album, Title) VALUES (7, 7, 'seven');"));
        const MusicianStore store(c.db, owner);
        const MusicianStore::Entry entry{QStringLiteral("Cannonball"), QStringLiteral("Alto Sax"),
                                         QStringLiteral("C514")};
        const QString count = QStringLiteral("SELECT count(*) FROM %1").arg(table);
        const QString before = c.stored(count);
        // Owner 8 is not stored, so the add reports RecordDeleted and the count read before must
        // still match.
        QCOMPARE(store.addToStored(8, entry).error().number, int(DbError::RecordDeleted));
        QCOMPARE(c.stored(count), before);
        QVERIFY(store.addToStored(7, entry));
        QCOMPARE(entries(store, 7), QStringList({"Cannonball/Alto Sax"}));
    }

    void deletesTheOneEntryOfItsRowFromItsOwnerOnly()
    {
        Catalogue c(kMusicians);
        const MusicianStore album(c.db, MusicianStore::Owner::Album);
        // Index 1 in name order is one of album 1's two identical "bill evans" rows; only its row
        // id tells it from the other.
        const MusicianStore::Musician second = album.musicians(1).value().at(1);
        // The row id of album 1's entry given with album 2 reaches nothing.
        QCOMPARE(album.remove(2, second).error().number, int(DbError::RecordDeleted));
        QCOMPARE(entries(album, 1), QStringList({"bill evans/Piano", "bill evans/Piano", "Paul Chambers/Bass"}));
        // One of two identical entries goes, the other stays.
        QVERIFY(album.remove(1, second));
        QCOMPARE(entries(album, 1), QStringList({"bill evans/Piano", "Paul Chambers/Bass"}));
        // The track's entry of the same row id stays where it is.
        QVERIFY(album.remove(1, {1, QStringLiteral("Paul Chambers"), QStringLiteral("Bass")}));
        QCOMPARE(entries(album, 1), QStringList({"bill evans/Piano"}));
        QCOMPARE(entries(MusicianStore(c.db, MusicianStore::Owner::Track), 1), QStringList({"Jimmy Cobb/Drums"}));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kMusicians);
        // Once AlbumMusicians is spoiled, each call must fail rather than report an empty listing
        // or a successful write.
        c.spoil(fault, {QStringLiteral("AlbumMusicians")});
        const MusicianStore album(c.db, MusicianStore::Owner::Album);
        QVERIFY(!album.musicians(1));
        QVERIFY(!album.add(1, {QStringLiteral("Cannonball"), QStringLiteral("Alto Sax"), QStringLiteral("C514")}));
        QVERIFY(!album.remove(1, {1, QStringLiteral("Paul Chambers"), QStringLiteral("Bass")}));
    }
};

SONDRILLA_TEST(MusicianStoreTest)
#include "MusicianStoreTest.moc"
