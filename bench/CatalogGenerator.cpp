/*
 * Writes a synthetic catalogue to a new SQLite file, and it is the same on every run. One
 * fixed-seed generator drives Zipf-weighted picks from word and name lists, so titles and names
 * repeat the way they do in real collections. write() creates the schema through LayoutStore.
 * Inside one transaction it then fills categories and media, then artists, then each album with
 * its tracks, musicians, notes and, for every hundredth album, a loan. After the commit it adds
 * the indexes and turns journaling back on. Every value comes from the single generator in a fixed
 * order, so adding or moving any draw changes every row written after it.
 */
#include "CatalogGenerator.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shell/CatalogIndexes.h"
#include "shell/SharedRoutines.h"
#include "stores/LayoutStore.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A cheap deterministic generator, so every run builds the same catalogue.
struct Lcg
{
    // A fixed seed makes every Lcg start the same sequence. Only the high 32 bits are returned,
    // because the low bits of a power-of-two linear congruential generator repeat with short
    // periods.
    quint64 state = 0x2545F4914F6CDD1Dull;
    quint32 next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return quint32(state >> 32);
    }
    // n must be positive. The modulo leans very slightly toward small values.
    int below(int n) { return int(next() % quint32(n)); }
    bool percent(int p) { return below(100) < p; }
    // The list must not be empty.
    template<typename T> const T &pick(const std::vector<T> &list) { return list[size_t(below(int(list.size())))]; }
};

// Draws ranks 0..n-1 with weights 1/(rank+1)^s: a few common, most rare.
class Zipf
{
public:
    // Cumulative weights: n = 3 and s = 1 give 1, 1.5, 1.833.
    Zipf(int n, double s)
    {
        m_cumulative.reserve(size_t(n));
        double sum = 0;
        for (int r = 1; r <= n; ++r)
            m_cumulative.push_back(sum += std::pow(double(r), -s));
    }
    int draw(Lcg &rng) const
    {
        // at is uniform in [0, total). upper_bound gives the first rank whose cumulative weight is
        // above it: with the weights above, at = 1.2 gives rank 1, and rank 0 comes up about 55%
        // of the time.
        const double at = m_cumulative.back() * (double(rng.next()) / 4294967296.0);
        return int(std::upper_bound(m_cumulative.begin(), m_cumulative.end(), at) - m_cumulative.begin());
    }

private:
    std::vector<double> m_cumulative;
};

// How many albums each artist has: a power law whose head is exactly `top`, every artist
// with at least one album, `total` in all.
std::vector<int> albumsPerArtist(int total, int artists, int top)
{
    // Each rank gets its share of `total`, rounded down, and never less than one album.
    auto counts = [&](double s) {
        double sum = 0;
        for (int r = 1; r <= artists; ++r)
            sum += std::pow(double(r), -s);
        std::vector<int> c(static_cast<size_t>(artists));
        for (int r = 1; r <= artists; ++r)
            c[size_t(r - 1)] = std::max(1, int(double(total) * std::pow(double(r), -s) / sum));
        return c;
    };
    // A larger exponent gives the head a larger share. Sixty halvings of [0, 3] settle on the
    // exponent where the head reaches `top`, and hi is kept as the side at or above it.
    double lo = 0, hi = 3; // the exponent whose head comes out at `top`
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (counts(mid)[0] < top ? lo : hi) = mid;
    }
    // The head is forced to exactly `top`. The sum can then differ from `total`, because of
    // rounding down and the one-album floor.
    std::vector<int> c = counts(hi);
    c[0] = top;
    long long sum = 0;
    for (int n : c)
        sum += n;
    // Spread the rounding over the middle of the list, never below one album.
    for (size_t r = 1; sum != total; r = r + 1 < c.size() ? r + 1 : 1) {
        if (sum < total) {
            ++c[r];
            ++sum;
        } else if (c[r] > 1) {
            --c[r];
            --sum;
        }
    }
    return c;
}

// Drawn by Zipf rank, so the words earlier in this list come up most often.
const QStringList kWords =
    QStringLiteral(
        "Love Night Blue Road River Fire Heart Rain Summer Dream Golden Stone Moon Highway Morning Shadow Silver Dance "
        "Home Wild Ocean Little Broken City Garden Angel Thunder Velvet Midnight Sun Star Time World Girl Boy Baby "
        "Song "
        "Blues Train Town Street Light Dark Cold Hot Sweet Lonely Crazy Free Happy Sad Long Lost Last First Black "
        "White "
        "Red Green Yellow Wind Water Sky Sea Mountain Valley Desert Island Paradise Heaven Hell Devil Soul Spirit "
        "Ghost "
        "Memory Tears Smile Kiss Eyes Hands Mind Body Blood Bones Glass Paper Diamond Gold Iron Steel Honey Sugar Wine "
        "Whiskey Coffee Cherry Rose Lily Daisy Violet Jasmine Autumn Winter Spring Holiday Sunday Monday Friday "
        "Saturday "
        "Tonight Tomorrow Yesterday Forever Never Always Again Alone Together Away Back Down Up Over Under Inside "
        "Outside "
        "Running Falling Flying Dancing Dreaming Waiting Walking Talking Crying Burning Shining Rolling Rising Fading "
        "Hold Stay Leave Come Go Run Fly Fall Rise Shine Burn Cry Sing Play Pray Wait Walk Talk Call Need Want Give "
        "Take "
        "Queen King Prince Lady Man Woman Child Mother Father Brother Sister Friend Stranger Lover Rebel Soldier "
        "Sailor "
        "Cowboy Gypsy Hero Fool Saint Sinner Thief Magic Mystery Secret Promise Story Letter Message Radio Telephone "
        "Television Machine Engine Rocket Satellite Planet Galaxy Universe Echo Thunderbird Hurricane Tornado Storm "
        "Lightning Snow Ice Frost Flame Ember Ash Smoke Dust Sand Shore Harbour Bridge Tower Castle Palace Chapel "
        "Church "
        "Hotel Motel Cafe Bar Club Party Carnival Circus Parade Revolution Freedom Justice Glory Victory Harmony "
        "Melody "
        "Rhythm Groove Funk Soul Swing Boogie Rock Roll Jazz Country Western Southern Northern Eastern Electric Atomic "
        "Cosmic Digital Analog Neon Plastic Chrome Velvet Satin Silk Leather Denim Lace Ribbon Feather Butterfly Bird "
        "Eagle Raven Dove Sparrow Wolf Tiger Lion Horse Dog Cat Fox Snake Dragon Unicorn Mermaid Siren Pirate Ship "
        "Anchor")
        .split(u' ');

// Joined two or three at a time to make up words.
const QStringList kSyllables =
    QStringLiteral(
        "ka lo mi ra ne to su vi da be la ri po zu fe ga ho ju ki le mo nu pa qui re sa ti ul va wo xe yo ze an el in "
        "or us ar en is ol um bra cre dri fla glo pri stra tro")
        .split(u' ');

// Combined with a surname for composers, musicians and most artist names.
const QStringList kFirstNames =
    QStringLiteral(
        "John Paul George Mary Anne Peter David Susan Linda James Robert Karen Joan Neil Bob Nina Ella Billie Aretha "
        "Otis Marvin Stevie Joni Carole Elton Freddie Kate Tina Diana Ray Chuck Buddy Patsy Dolly Willie Johnny "
        "Emmylou "
        "Gram Townes Lucinda Tom Bruce Bonnie Van Sam Al Etta Dusty Sandy Nick Leonard Suzanne Judy Cat Richard Lou "
        "Iggy Patti Debbie Chrissie Siouxsie Morrissey Billy Shane Kirsty Sinead Dolores Bjork Tori Alanis Sheryl "
        "Fiona "
        "Norah Amy Adele Regina Feist Laura Beth Gillian Alison Rhiannon Maria Carlos Jorge Astrud Antonio Caetano Gal "
        "Miles Dizzy Charlie Thelonious Duke Count Oscar Herbie Wayne Chick Keith Pat Jaco Bill Chet Stan Art Dexter")
        .split(u' ');

const QStringList kSurnames =
    QStringLiteral(
        "Adams Baker Carter Dawson Ellis Fisher Grant Hughes Irwin Jackson Kelly Lloyd Mitchell Norris Owens Parker "
        "Quinn Robertson Stevens Turner Underwood Vaughan Walker Young Armstrong Brown Clarke Davies Evans Foster "
        "Green "
        "Harris Ingram Jones Knight Lewis Morgan Nelson Oliver Price Reed Smith Taylor Upton Vincent Wilson Wright "
        "Allen Bell Cooper Dixon Edwards Ford Gray Hall Hill Hunt James King Lee Martin Moore Murphy Phillips Roberts "
        "Scott Shaw Thomas Thompson Ward Watson White Williams Wood Anderson Bailey Barnes Brooks Butler Campbell Cole "
        "Collins Cook Cox Crawford Cunningham Davis Duncan Fletcher Gibson Gordon Graham Hamilton Harrison Hayes "
        "Henderson "
        "Holmes Howard Hudson Hunter Johnson Kennedy Lawrence Marshall Mason Matthews Miller Mills Morris Murray "
        "Palmer "
        "Patterson Pearson Perry Powell Richards Richardson Rogers Russell Simpson Spencer Stewart Sullivan Wallace "
        "Webb Wells West Wheeler Wood O'Brien O'Connor O'Neill McCartney MacDonald DeLuca")
        .split(u' ');

// The titles every large collection holds many times over, most common first.
const QStringList kStandards{"Love",
                             "Intro",
                             "Home",
                             "Yesterday",
                             "Summertime",
                             "Without You",
                             "Crazy",
                             "Hallelujah",
                             "Life",
                             "Live",
                             "Leave",
                             "Stay",
                             "Tonight",
                             "Forever",
                             "Angel",
                             "Hold On",
                             "Outro",
                             "Blue",
                             "Alone",
                             "Heaven",
                             "Runaway",
                             "Smile",
                             "Dreams",
                             "Happy",
                             "Hello",
                             "Goodbye",
                             "Fever",
                             "Tainted Love",
                             "Imagine",
                             "Let It Be",
                             "Help!",
                             "Something",
                             "Stand by Me",
                             "My Way",
                             "Georgia on My Mind",
                             "Autumn Leaves",
                             "Body and Soul",
                             "Misty",
                             "Over the Rainbow",
                             "Amazing Grace",
                             "Silent Night",
                             "White Christmas",
                             "Auld Lang Syne",
                             "Danny Boy",
                             "Greensleeves",
                             "House of the Rising Sun",
                             "Blowin' in the Wind",
                             "Hey Jude",
                             "Satisfaction",
                             "Respect"};

// The titles of about one album in twenty.
const QStringList kAlbumStandards{
    "Greatest Hits", "Live",     "The Best Of", "Anthology",       "The Collection", "Unplugged",  "Gold", "Essential",
    "Christmas",     "Rarities", "B-Sides",     "Live at the BBC", "The Singles",    "Love Songs", "Demos"};

// Each code is also inserted into Medium, and albums store the code.
const QStringList kMediumCodes{"CD", "LP", "PRT", "Tape", "2CD", "2LP", "SCD", "DAT"};
const QStringList kConditions{"Mint", "Good", "Fair", "Worn", "Poor"};
const QStringList kRatings{"*", "**", "***", "****", "*****"};
const QStringList kCountries{"UK", "USA", "Ireland", "Germany", "France", "Japan", "Canada", "Australia", "Brazil"};
const QStringList kInstruments{"Guitar", "Bass", "Drums", "Piano", "Vocals", "Saxophone", "Violin", "Organ"};

// With the default 12%, a made-up word is two or three syllables with its first letter raised:
// "ka" and "lo" give "Kalo".
QString word(Lcg &rng, const Zipf &words, int madeUpPercent = 12)
{
    // Most words are everyday ones; some are made up, as names of songs often are.
    if (rng.percent(madeUpPercent)) {
        QString made;
        for (int n = 2 + rng.below(2); n > 0; --n)
            made += kSyllables[rng.below(int(kSyllables.size()))];
        made[0] = made[0].toUpper();
        return made;
    }
    return kWords[words.draw(rng)];
}

QString phrase(Lcg &rng, const Zipf &words, int minWords, int maxWords, int madeUpPercent = 12)
{
    QStringList parts;
    // Takes between minWords and maxWords words, both inclusive; maxWords must not be below
    // minWords.
    for (int n = minWords + rng.below(maxWords - minWords + 1); n > 0; --n)
        parts << word(rng, words, madeUpPercent);
    // Now and then a small word between, or a title typed in lower case.
    if (parts.size() > 1 && rng.percent(30))
        parts.insert(1, rng.percent(50) ? QStringLiteral("of the") : QStringLiteral("in"));
    QString text = parts.join(u' ');
    if (rng.percent(2))
        text = text.toLower();
    return text;
}

struct Chart
{
    // Left as null QVariants, which are written as NULL, when a row has no chart entry.
    QVariant position, date, week, year;
};

// A chart entry dated by week: the date of the week's first day, the week and the year.
Chart chartEntry(Lcg &rng, const Zipf &positions)
{
    // Years 1960–2020 and weeks 1–52. Week 3 of 1975 is dated 1975-01-15, and the year is written
    // as "75".
    const int year = 1960 + rng.below(61);
    const int week = 1 + rng.below(52);
    const QDate date = QDate(year, 1, 1).addDays(7 * (week - 1));
    // Positions 1–100, weighted by Zipf with s = 0.5.
    return {1 + positions.draw(rng), date.toString(Qt::ISODate), week,
            QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'))};
}

} // namespace

// At least ten artists, whatever the album count.
int CatalogGenerator::artists() const { return std::max(10, albums * artistsPer100Albums / 100); }

// The product is taken in 64 bits so that a large album count cannot overflow it. The result is
// never below two.
int CatalogGenerator::biggestArtistAlbums() const
{
    return std::max(2, int(qint64(albums) * biggestArtistPer100000Albums / 100000));
}

bool CatalogGenerator::write(const QString &path) const
{
    // An earlier file is removed, so the schema and data start empty. It returns false when the
    // file cannot be created or the schema is refused.
    QFile::remove(path);
    const Database db = Database::create(path).value_or(Database());
    if (!db.isOpen() || !LayoutStore(db).create())
        return false;
    // Speed only: a catalogue written with the engine's usual care is the same catalogue.
    (void)db.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    (void)db.exec(QStringLiteral("PRAGMA synchronous = OFF"));

    Lcg rng;
    const Zipf words(int(kWords.size()), 0.9);
    const Zipf rareWords(int(kWords.size()), 0.4); // a title of its own uses the language more evenly
    // categories and labels are also the sizes of the name lists, so every rank drawn indexes a
    // name.
    const Zipf categoryUse(categories, 1.0);
    const Zipf labelUse(labels, 1.0);
    const Zipf chartPositions(100, 0.5);
    const int trackCount = albums * tracksPerAlbum;
    // Ten tracks for each of 100,000 albums give 20,000 shared titles. The first of them are
    // kStandards in order, so the most-drawn ranks are the standards.
    const int pool = std::max(200, trackCount / 50);
    const Zipf standardUse(pool, 1.0);

    std::vector<QString> categoryNames, labelNames, sharedTitles, composers;
    for (int c = 0; c < categories; ++c)
        categoryNames.push_back(
            c < 8 ? QStringList{"Rock", "Pop", "Jazz", "Folk", "Blues", "Country", "Soul", "Classical"}[c]
                  : phrase(rng, words, 1, 2) + QStringLiteral(" %1").arg(c));
    for (int l = 0; l < labels; ++l)
        labelNames.push_back(word(rng, words) + QStringLiteral(" Records %1").arg(l));
    for (int t = 0; t < pool; ++t)
        sharedTitles.push_back(t < kStandards.size() ? kStandards[t] : phrase(rng, words, 1, 4));
    // 3,000 random pairings, which may repeat. They are drawn by Zipf rank for producers,
    // composers and musicians.
    for (int c = 0; c < 3000; ++c)
        composers.push_back(kFirstNames[rng.below(int(kFirstNames.size()))] + u' '
                            + kSurnames[rng.below(int(kSurnames.size()))]);
    const Zipf composerUse(int(composers.size()), 1.0);

    // Every insert up to the commit at the end of the loop belongs to this one transaction.
    Transaction tx(db);
    for (const QString &c : categoryNames)
        if (!db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"), {c}))
            return false;
    for (const QString &m : kMediumCodes)
        if (!db.exec(QStringLiteral("INSERT INTO Medium (Medium, Code) VALUES (?, ?)"),
                     {m + QStringLiteral(" medium"), m}))
            return false;

    // Artists: unique names, the first one the compilations' "Various Artists".
    const int artistCount = artists();
    std::vector<QString> artistNames;
    std::vector<int> artistCategory;
    QSet<QString> taken;
    // Artist IDs run from 1. Names are unique ignoring case: a clash gets the artist number
    // appended, and the loop draws again if even that is taken.
    for (int a = 1; a <= artistCount; ++a) {
        QString name;
        if (a == 1) {
            name = QStringLiteral("Various Artists");
        } else {
            do {
                name = rng.percent(60) ? kFirstNames[rng.below(int(kFirstNames.size()))] + u' '
                                             + kSurnames[rng.below(int(kSurnames.size()))]
                                       : QStringLiteral("The ") + phrase(rng, words, 1, 2) + u's';
                if (taken.contains(name.toLower()))
                    name += QStringLiteral(" %1").arg(a);
            } while (taken.contains(name.toLower()));
        }
        taken.insert(name.toLower());
        artistNames.push_back(name);
        // An index into categoryNames. Most of this artist's albums take it.
        artistCategory.push_back(categoryUse.draw(rng));
        if (!db.exec(QStringLiteral("INSERT INTO Artists (ID, Artist, Soundex, PrimaryRole, PrimaryCategory) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {a, name, SoundexCode(name), rng.percent(70) ? QStringLiteral("Band") : QStringLiteral("Singer"),
                      categoryNames[size_t(artistCategory.back())]}))
            return false;
    }

    // Each album's artist: the power-law counts, dealt out in a shuffled order, as a
    // collection is entered over the years.
    std::vector<int> owner;
    // The counts fall with rank, and their sum equals `albums`, so owner ends with exactly one
    // entry per album.
    const std::vector<int> perArtist = albumsPerArtist(albums, artistCount, biggestArtistAlbums());
    // The biggest artist is a real one, not the compilations.
    for (int a = 0; a < artistCount; ++a)
        owner.insert(owner.end(), size_t(perArtist[size_t(a)]), a == 0 ? 1 : a == 1 ? 0 : a);
    // A Fisher–Yates shuffle with the same generator, so the order is the same on every run.
    for (size_t i = owner.size(); i > 1; --i)
        std::swap(owner[i - 1], owner[size_t(rng.below(int(i)))]);

    qint64 trackId = 0;
    for (int album = 1; album <= albums; ++album) {
        const int artist = owner[size_t(album - 1)];
        const QString &artistName = artistNames[size_t(artist)];
        const QString title = rng.percent(5) ? kAlbumStandards[rng.below(int(kAlbumStandards.size()))]
                                             : phrase(rng, words, 1, 3);
        const Chart chart = rng.percent(10) ? chartEntry(rng, chartPositions) : Chart{};
        // Seven albums in ten keep the artist's own category.
        const QString category =
            categoryNames[size_t(rng.percent(70) ? artistCategory[size_t(artist)] : categoryUse.draw(rng))];
        // Release years 1950–2021. Purchase dates fall up to 2,999 days after 1 January of that
        // year, prices run from 1.00 to 20.99, and 80% have a replacement cost from 1.00 to 50.99.
        // Every hundredth album is flagged as lent, matching the Loans rows written below.
        const int year = 1950 + rng.below(72);
        if (!db.exec(
                QStringLiteral("INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, CatalogNumber, "
                               "Label, PurchaseDate, PurchasePrice, ReplacementCost, YearReleased, CountryReleased, "
                               "Location, Condition, Rating, Producer, Chart, ChartDate, ChartWeek, ChartYear, "
                               "Soundex, Loan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?)"),
                {album,
                 title,
                 artistName,
                 artist + 1,
                 category,
                 kMediumCodes[rng.below(int(kMediumCodes.size()))],
                 QStringLiteral("CAT %1").arg(rng.below(100000)),
                 labelNames[size_t(labelUse.draw(rng))],
                 QDate(year, 1, 1).addDays(rng.below(3000)).toString(Qt::ISODate),
                 1 + rng.below(2000) / 100.0,
                 rng.percent(80) ? QVariant(1 + rng.below(5000) / 100.0) : QVariant(),
                 year,
                 kCountries[rng.below(int(kCountries.size()))],
                 QStringLiteral("Shelf %1").arg(rng.below(400)),
                 kConditions[rng.below(int(kConditions.size()))],
                 kRatings[rng.below(int(kRatings.size()))],
                 composers[size_t(composerUse.draw(rng))],
                 chart.position,
                 chart.date,
                 chart.week,
                 chart.year,
                 SoundexCode(title),
                 album % 100 == 0 ? 1 : 0}))
            return false;
        // Titles that are not shared take two to four words from the flatter list, half of them
        // made up.
        for (int t = 1; t <= tracksPerAlbum; ++t) {
            const QString track = rng.percent(sharedTitlePercent) ? sharedTitles[size_t(standardUse.draw(rng))]
                                                                  : phrase(rng, rareWords, 2, 4, 50);
            // Tracks on a "Various Artists" album get a real artist, index 1 or higher. Side A
            // holds the first half of the tracks: with ten, tracks 1–5 are A and 6–10 are B.
            const QString trackArtist = artist == 0 ? artistNames[size_t(1 + rng.below(artistCount - 1))] : artistName;
            const Chart trackChart = rng.percent(7) ? chartEntry(rng, chartPositions) : Chart{};
            // 40% of tracks get a MusicBy, and three quarters of those a LyricsBy, so 30% have
            // both.
            const bool composed = rng.percent(40);
            ++trackId;
            if (!db.exec(
                    QStringLiteral("INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, RecordedAs, Position, "
                                   "Side, Minutes, Seconds, MusicBy, LyricsBy, Chart, ChartDate, ChartWeek, "
                                   "ChartYear, Soundex) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {trackId, album, title, track, trackArtist,
                     rng.percent(5) ? QVariant(artistNames[size_t(rng.below(artistCount))]) : QVariant(), t,
                     t <= tracksPerAlbum / 2 ? QStringLiteral("A") : QStringLiteral("B"), 2 + rng.below(5),
                     rng.below(60), composed ? QVariant(composers[size_t(composerUse.draw(rng))]) : QVariant(),
                     composed && rng.percent(75) ? QVariant(composers[size_t(composerUse.draw(rng))]) : QVariant(),
                     trackChart.position, trackChart.date, trackChart.week, trackChart.year, SoundexCode(track)}))
                return false;
            // Only the first track of each album gets a musician and a lyrics row.
            if (t == 1) {
                const QString musician = composers[size_t(composerUse.draw(rng))];
                if (!db.exec(
                        QStringLiteral("INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) "
                                       "VALUES (?, ?, ?, ?)"),
                        {trackId, musician, kInstruments[rng.below(int(kInstruments.size()))], SoundexCode(musician)})
                    || !db.exec(QStringLiteral("INSERT INTO Lyrics (Track, Lyrics) VALUES (?, 'la la la')"), {trackId}))
                    return false;
            }
        }
        // Each album gets one musician and one note.
        const QString musician = composers[size_t(composerUse.draw(rng))];
        if (!db.exec(
                QStringLiteral("INSERT INTO AlbumMusicians (AlbumID, Name, Instrument, Soundex) VALUES (?, ?, ?, ?)"),
                {album, musician, kInstruments[rng.below(int(kInstruments.size()))], SoundexCode(musician)})
            || !db.exec(QStringLiteral("INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded, LastUpdate) "
                                       "VALUES (?, 'Bought', 'A synthetic note.', '2001-02-03', '2001-02-03')"),
                        {album}))
            return false;
        // Every hundredth album gets a loan, and its LoanNotes row is keyed by the album number.
        if (album % 100 == 0
            && (!db.exec(QStringLiteral(
                             "INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (?, 'Borrower', '2020-01-01')"),
                         {album})
                || !db.exec(
                    QStringLiteral("INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (?, 'Lent', 'Back soon.')"),
                    {album})))
            return false;
    }
    // Indexes are added only after the data is in, and their result is not checked. The result of
    // write() is whether journal_mode could be set back to DELETE.
    if (!tx.commit())
        return false;
    // The indexes the program adds to every catalogue it opens.
    AddCatalogIndexes(db);
    // No ANALYZE: the program never runs one, so the engine plans here as it does on a
    // collector's own catalogue.
    return db.exec(QStringLiteral("PRAGMA journal_mode = DELETE")).ok();
}
