#include "CatalogGenerator.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shell/SharedRoutines.h"

#include <QFile>
#include <QStringList>

namespace {

const QStringList kWords{"Love", "Night", "Blue", "Road", "River", "Fire", "Heart", "Rain", "Summer", "Dream",
                         "Golden", "Stone", "Moon", "Highway", "Morning", "Shadow", "Silver", "Dance", "Home",
                         "Wild", "Ocean", "Little", "Broken", "City", "Garden", "Angel", "Thunder", "Velvet"};
const QStringList kNames{"Adams", "Baker", "Carter", "Dawson", "Ellis", "Fisher", "Grant", "Hughes", "Irwin",
                         "Jackson", "Kelly", "Lloyd", "Mitchell", "Norris", "Owens", "Parker", "Quinn", "Robertson",
                         "Stevens", "Turner", "Underwood", "Vaughan", "Walker", "Young"};
const QStringList kCategories{"Blues", "Country", "Folk", "Jazz", "Pop", "Rock", "Soul", "Classical"};
const QStringList kMedia{"CD", "LP", "PRT", "Tape", "2CD"};

// A cheap deterministic generator, so every run builds the same catalogue.
struct Lcg
{
    quint32 state = 12345;
    quint32 next() { return state = state * 1664525u + 1013904223u; }
    const QString &pick(const QStringList &list) { return list[int(next() >> 8) % list.size()]; }
};

} // namespace

bool CatalogGenerator::write(const QString &path, const QString &sqlDir) const
{
    QFile::remove(path);
    QFile schema(sqlDir + QStringLiteral("/catalog.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    Database db = Database::create(path);
    if (!db.isOpen() || !db.execScript(QString::fromUtf8(schema.readAll())))
        return false;
    db.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    db.exec(QStringLiteral("PRAGMA synchronous = OFF"));

    Lcg rng;
    Transaction tx(db);
    for (const QString &c : kCategories)
        db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"), {c});
    for (const QString &m : kMedia)
        db.exec(QStringLiteral("INSERT INTO Medium (Medium, Code) VALUES (?, ?)"), {m + QStringLiteral(" medium"), m});

    const int artists = qMax(1, albums / 10);
    for (int a = 1; a <= artists; ++a) {
        const QString name = rng.pick(kWords) + u' ' + rng.pick(kNames) + u' ' + QString::number(a);
        if (!db.exec(QStringLiteral("INSERT INTO Artists (ID, Artist, Soundex, PrimaryCategory) VALUES (?, ?, ?, ?)"),
                     {a, name, SoundexCode(name), rng.pick(kCategories)}))
            return false;
    }
    qint64 trackId = 0;
    for (int album = 1; album <= albums; ++album) {
        const int artist = 1 + (album - 1) % artists;
        const QString title = rng.pick(kWords) + u' ' + rng.pick(kWords) + u' ' + QString::number(album);
        const QString artistName = db.scalar(QStringLiteral("SELECT Artist FROM Artists WHERE ID = ?"), {artist}).toString();
        if (!db.exec(QStringLiteral("INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Label, "
                                    "PurchaseDate, PurchasePrice, YearReleased, Soundex, Loan) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 'Synthetic', '2001-02-03', 9.99, ?, ?, ?)"),
                     {album, title, artistName, artist, rng.pick(kCategories), rng.pick(kMedia),
                      1950 + int(rng.next() % 70), SoundexCode(title), album % 100 == 0 ? 1 : 0}))
            return false;
        for (int t = 1; t <= tracksPerAlbum; ++t) {
            const QString track = rng.pick(kWords) + u' ' + rng.pick(kWords);
            ++trackId;
            db.exec(QStringLiteral("INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Position, Minutes, "
                                   "Seconds, Soundex) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {trackId, album, title, track, artistName, t, 2 + int(rng.next() % 5), int(rng.next() % 60),
                     SoundexCode(track)});
            if (t == 1) {
                const QString musician = rng.pick(kNames);
                db.exec(QStringLiteral("INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES (?, ?, 'Guitar', ?)"),
                        {trackId, musician, SoundexCode(musician)});
                db.exec(QStringLiteral("INSERT INTO Lyrics (Track, Lyrics) VALUES (?, 'la la la')"), {trackId});
            }
        }
        const QString musician = rng.pick(kNames);
        db.exec(QStringLiteral("INSERT INTO AlbumMusicians (AlbumID, Name, Instrument, Soundex) VALUES (?, ?, 'Bass', ?)"),
                {album, musician, SoundexCode(musician)});
        db.exec(QStringLiteral("INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded, LastUpdate) "
                               "VALUES (?, 'Bought', 'A synthetic note.', '2001-02-03', '2001-02-03')"),
                {album});
        if (album % 100 == 0) {
            db.exec(QStringLiteral("INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (?, 'Borrower', '2020-01-01')"),
                    {album});
            db.exec(QStringLiteral("INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (?, 'Lent', 'Back soon.')"), {album});
        }
    }
    if (!tx.commit())
        return false;
    db.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    db.exec(QStringLiteral("ANALYZE"));
    return true;
}
