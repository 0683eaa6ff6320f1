#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"
#include "platform/grid/GridRowSource.h"
#include "platform/outline/Outline.h"

#include <array>
#include <memory>

// What the outline views read, without a window: the items of each letter group and the
// rows of each view's detail grid. Every value reaches the SQL as a parameter.

// The letter groups: 0 to 25 for the keys whose initial (upper-cased) is "A" to "Z", 26 for
// every other key (a digit, a blank, a sign, a letter outside "A" to "Z", an empty key).
namespace OutlineGroups {
inline constexpr int kOthers = 26;
inline constexpr int kCount = 27;
// "A" to "Z", then "Others".
QString caption(int group);
} // namespace OutlineGroups

// Where a view's items come from: one table's key column, grouped by the key's initial and
// read in key order. A group is a range of the key, so an index on the key serves it.
struct ItemSource
{
    QString table; // one of the catalogue's tables (stores/Tables.h)
    const char *key;
    const char *columns;  // what an item is made from: the key first, then the tiebreak, if any
    const char *tiebreak; // the row ID that orders equal keys, or nullptr for distinct keys
    bool distinct;
    OutlineItem (*make)(const Statement &row);
};

const ItemSource &albumItems();      // "Title (Artist: X - ID: n)", the album's ID
const ItemSource &artistItems();     // the artist's name, the artist's ID
const ItemSource &trackTitleItems(); // each distinct title, the title
const ItemSource &musicianItems();   // each distinct musician's name, the name

// Each answer below tells a catalogue that cannot be read (the engine's error) from one
// that has nothing to show.
// The view has anything to show.
Result<bool> hasAnyItem(const Database &db, const ItemSource &source);
// Which groups hold at least one item: one probe for each.
Result<std::array<bool, OutlineGroups::kCount>> groupsWithItems(const Database &db, const ItemSource &source);
// The group an item (its value: an ID or a stored key) is listed under now; -1 when it is
// no longer stored.
Result<int> groupOfItem(const Database &db, const ItemSource &source, const QVariant &item);
// One group's items in key order, a page at a time: each call gives the next ones, at
// most `count`. A page starts with an index seek just past the last item read, so a letter
// of seventy thousand titles costs no more to open than one of ten.
class GroupPages
{
public:
    GroupPages(const Database &db, const ItemSource &source, int group);
    QList<OutlineItem> operator()(int count);

    // A stretch of the key that an index search reads in order.
    struct Range
    {
        QString where;
        QVariantList params;
        bool nullKeys = false; // the keys that are no value: they sort by their tiebreak alone
    };

private:
    Database m_db;
    const ItemSource *m_source;
    QList<Range> m_ranges;
    int m_range = 0;
    QVariantList m_last; // the key and tiebreak of the last item read in the current range
};
// One group's items in key order, all of them.
QList<OutlineItem> itemsOfGroup(const Database &db, const ItemSource &source, int group);

// The rows of a detail grid, without the row number, for the grid to read as it draws
// them; nullptr when the catalogue could not be read.
using DetailRows = std::shared_ptr<GridRowSource>;

// An album's tracks: title, the album's medium, the track's artist.
DetailRows albumTracks(const Database &db, const QVariant &albumId);
// The tracks credited to an artist (by the artist's trimmed name, letter case aside), in
// title order: title, album title, medium, album artist. A track whose album is gone
// keeps its row, with the album's cells empty.
DetailRows artistTracks(const Database &db, const QVariant &artistId);
// Each album holding a track credited to the artist, once, in the order of its first
// such track: title, medium, album artist.
DetailRows artistAlbums(const Database &db, const QVariant &artistId);
// The tracks bearing a title (trimmed, letter case aside), in track order: album title,
// medium, the track's artist, chart position, chart date (shown form), album artist.
DetailRows titleTracks(const Database &db, const QString &title);
// A musician's tracks (by the trimmed name, letter case aside), in track-title order:
// track, album, medium, album artist; one row for each of the musician's TrackMusicians
// rows whose track and album exist. NoSuchMusician when the name has no such row.
struct MusicianTracks
{
    enum Outcome { Listed, NoSuchMusician, Failed };
    Outcome outcome;
    DetailRows rows;
    QString why; // the engine's reason, when Failed
};
MusicianTracks musicianTracks(const Database &db, const QString &name);
