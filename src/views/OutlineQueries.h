#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"
#include "platform/grid/GridRowSource.h"
#include "platform/outline/Outline.h"
#include "stores/OutlineReads.h"

#include <array>
#include <memory>

class Statement;

// What the outline views make of what their read class reads: the items of each letter
// group as the outline lists them, and the rows of each view's detail grid.

namespace OutlineGroups {
inline constexpr int kOthers = OutlineReads::kOthers;
inline constexpr int kCount = OutlineReads::kGroups;
// "A" to "Z", then "Others".
QString caption(int group);
} // namespace OutlineGroups

// Where a view's items come from, and how a row read becomes an item.
struct ItemSource : OutlineReads::Items
{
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
// most `count`; a page cut short because the catalogue could not be read leaves the
// engine's error in error().
class GroupPages
{
public:
    GroupPages(const Database &db, const ItemSource &source, int group);
    QList<OutlineItem> operator()(int count);
    DbError error() const { return m_error; }

private:
    const ItemSource *m_source;
    DbError m_error;
    std::shared_ptr<OutlineReads::Pages> m_pages; // shared: the outline copies its page reader
};
// One group's items in key order, all of them.
QList<OutlineItem> itemsOfGroup(const Database &db, const ItemSource &source, int group);

// The rows of a detail grid, without the row number, for the grid to read as it draws
// them. The reads below give the engine's error when the catalogue could not be read.
using DetailRows = std::shared_ptr<GridRowSource>;

// An album's tracks: title, the album's medium, the track's artist.
Result<DetailRows> albumTracks(const Database &db, const QVariant &albumId);
// The tracks credited to an artist (by the artist's trimmed name, letter case aside), in
// title order: title, album title, medium, album artist. A track whose album is gone
// keeps its row, with the album's cells empty.
Result<DetailRows> artistTracks(const Database &db, const QVariant &artistId);
// Each album holding a track credited to the artist, once, in the order of its first
// such track: title, medium, album artist.
Result<DetailRows> artistAlbums(const Database &db, const QVariant &artistId);
// The tracks bearing a title (trimmed, letter case aside), in track order: album title,
// medium, the track's artist, chart position, chart date (shown form), album artist.
Result<DetailRows> titleTracks(const Database &db, const QString &title);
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
