// The artist store: finding an artist by name, the artists' lists and names, deleting one,
// the photo; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/ArtistStore.h"

namespace {

const QString kArtists = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist, Photo) VALUES
        (1, 'Miles Davis', 'miles.bmp'), (2, 'Nina Simone', NULL), (3, '100% Pure', NULL),
        (4, 'Take_5', NULL), (5, 'abba', NULL);
)");

QString named(const Lookup<ArtistStore::Choice> &artist)
{
    if (!artist)
        return QStringLiteral("(unread)");
    if (!*artist)
        return QStringLiteral("(none)");
    return QStringLiteral("%1 %2").arg((*artist)->first).arg((*artist)->second);
}

} // namespace

class ArtistStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void findsAnArtistByTheWholeNameIgnoringCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("as recorded") << "Miles Davis"
                                     << "1 Miles Davis";
        QTest::newRow("in another case, found as recorded") << "NINA SIMONE"
                                                            << "2 Nina Simone";
        QTest::newRow("a part of a name") << "Miles"
                                          << "(none)";
        QTest::newRow("blanks belong to the name given") << " Miles Davis"
                                                         << "(none)";
        QTest::newRow("a percent sign is no pattern") << "100%"
                                                      << "(none)";
        QTest::newRow("a percent sign is itself") << "100% pure"
                                                  << "3 100% Pure";
        QTest::newRow("an underscore is no pattern") << "Tak__5"
                                                     << "(none)";
    }
    void findsAnArtistByTheWholeNameIgnoringCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        Catalogue c(kArtists);
        QCOMPARE(named(ArtistStore(c.db).byName(name)), found);
    }

    void offersTheArtistsInNameOrderWhateverTheirCase()
    {
        Catalogue c(kArtists);
        const auto choices = ArtistStore(c.db).choices();
        QVERIFY(choices);
        QStringList names;
        for (const auto &[id, name] : *choices)
            names << QStringLiteral("%1 %2").arg(id).arg(name);
        QCOMPARE(names, QStringList({"3 100% Pure", "5 abba", "1 Miles Davis", "2 Nina Simone", "4 Take_5"}));
    }

    void readsTheNameAsStoredNow()
    {
        Catalogue c(kArtists + QStringLiteral("INSERT INTO Artists (ID, Artist) VALUES (6, NULL);"));
        const ArtistStore artists(c.db);
        QCOMPARE(artists.name(2), Lookup<QString>(std::optional<QString>(QStringLiteral("Nina Simone"))));
        // No artist, or one without a name, has no name to give.
        QCOMPARE(artists.name(42), Lookup<QString>(std::optional<QString>()));
        QCOMPARE(artists.name(6), Lookup<QString>(std::optional<QString>()));
    }

    void deletesOneArtistOnly()
    {
        Catalogue c(kArtists);
        const ArtistStore artists(c.db);
        QCOMPARE(artists.isStored(1), std::optional<bool>(true));
        QVERIFY(artists.remove(1));
        QCOMPARE(artists.isStored(1), std::optional<bool>(false));
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Artists")), QStringLiteral("4"));
        QCOMPARE(artists.hasArtists(), std::optional<bool>(true));
        Catalogue empty;
        QCOMPARE(ArtistStore(empty.db).hasArtists(), std::optional<bool>(false));
    }

    void keepsThePhotoWithTheName()
    {
        Catalogue c(kArtists);
        const ArtistStore artists(c.db);
        const Lookup<Attachment> photo = artists.photo(1);
        QVERIFY(photo && *photo);
        QCOMPARE((*photo)->name, QStringLiteral("Miles Davis"));
        QCOMPARE((*photo)->path, QStringLiteral("miles.bmp"));
        QVERIFY(artists.setPhoto(2, QStringLiteral("/pictures/nina.bmp")));
        QCOMPARE((*artists.photo(2))->path, QStringLiteral("/pictures/nina.bmp"));
        QVERIFY(artists.setPhoto(1, QString()));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Photo) FROM Artists WHERE ID = 1")), QStringLiteral("NULL"));
        QVERIFY(!artists.setPhoto(42, QStringLiteral("x.bmp")));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kArtists);
        c.spoil(fault, {QStringLiteral("Artists")});
        const ArtistStore artists(c.db);
        QCOMPARE(named(artists.byName(QStringLiteral("Miles Davis"))), QStringLiteral("(unread)"));
        QVERIFY(!artists.isStored(1));
        QVERIFY(!artists.hasArtists());
        QVERIFY(!artists.name(1));
        QVERIFY(!artists.choices());
        QVERIFY(!artists.photo(1));
        QVERIFY(c.db.lastError().isError());
        QVERIFY(!artists.remove(1));
        QVERIFY(!artists.setPhoto(1, QStringLiteral("x.bmp")));
    }
};

SONDRILLA_TEST(ArtistStoreTest)
#include "ArtistStoreTest.moc"
