#pragma once

#include "platform/db/Database.h"
#include "platform/db/RecordSource.h"
#include "platform/db/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

class Statement;

// What the outline views read: the items of each letter group, and the statements of each
// view's detail grid. Every value reaches a statement as a parameter.
//
// The letter groups: 0 to 25 for the keys whose initial (upper-cased) is "A" to "Z", 26 for
// every other key (a digit, a blank, a sign, a letter outside "A" to "Z", an empty key).
class OutlineReads
{
public:
    static constexpr int kOthers = 26;
    static constexpr int kGroups = 27;

    // Where a view's items come from: one table's key column, grouped by the key's initial
    // and read in key order. A group is a range of the key, so an index on the key serves it.
    struct Items
    {
        QString table;
        QString key;
        QStringList columns; // what an item is made from: the key first, then the tiebreak, if any
        QString tiebreak;    // the row ID that orders equal keys, or empty for distinct keys
        bool distinct;
    };
    static const Items &albums();      // title, ID, artist
    static const Items &artists();     // name, ID
    static const Items &trackTitles(); // each distinct title
    static const Items &musicians();   // each distinct musician's name

    OutlineReads(Database db, const Items &items) : m_db(std::move(db)), m_items(&items) {}

    // Each answer tells a catalogue that cannot be read (the engine's error) from one that
    // has nothing to show.
    [[nodiscard]] Result<bool> hasAny() const;
    // Which groups hold at least one item: one probe for each.
    [[nodiscard]] Result<std::array<bool, kGroups>> groupsWithItems() const;
    // The group an item (its value: an ID or a stored key) is listed under now; -1 when it
    // is no longer stored.
    [[nodiscard]] Result<int> groupOf(const QVariant &item) const;

    // One group's items in key order, a page at a time: each call hands the next rows to
    // `take`, at most `count`. A page starts with an index seek just past the last item
    // read, so a letter of seventy thousand titles costs no more to open than one of ten.
    // A range that cannot be read ends the reading with the engine's error.
    class Pages
    {
    public:
        Pages(Database db, const Items &items, int group);
        [[nodiscard]] Outcome read(int count, const std::function<void(const Statement &)> &take);

    private:
        struct Range
        {
            QString where;
            QVariantList params;
            bool nullKeys = false; // the keys that are no value: they sort by their tiebreak alone
        };
        friend class OutlineReads;
        static QList<Range> rangesOf(const Items &items, int group);

        Database m_db;
        const Items *m_items;
        QList<Range> m_ranges;
        int m_range = 0;
        QVariantList m_last; // the key and tiebreak of the last item read in the current range
    };

    // A detail grid's statement, read whole.
    struct Query
    {
        QString sql;
        QVariantList params;
    };
    // A detail grid's statement over one table, cut up so that its rows are read as they
    // are drawn: the columns, the table and its alias, joins that add columns only, the
    // condition, the order and the values.
    struct Parts
    {
        QString projection;
        QString table;
        QString alias;
        QString joins;
        QString where;
        QList<OrderTerm> order;
        QVariantList params;
    };

    // An album's tracks: title, the album's medium, the track's artist, in track order.
    static Query albumTracks(const QVariant &albumId);
    // The tracks credited to an artist (by the artist's trimmed name, letter case aside),
    // in title order: title, album title, medium, album artist. A track whose album is
    // gone keeps its row, with the album's cells empty.
    static Parts artistTracks(const QVariant &artistId);
    // Each album holding a track credited to the artist, once, in the order of its first
    // such track: title, medium, album artist.
    static Query artistAlbums(const QVariant &artistId);
    // The tracks bearing a title (as given), in track order: album title, medium, the
    // track's artist, chart position, chart date, album artist.
    static Parts titleTracks(const QString &title);
    // Whether the musician (by the name as given) has any track.
    [[nodiscard]] Result<bool> hasMusician(const QString &name) const;
    // The musician's tracks in track-title order: track, album, medium, album artist; one
    // row for each of the musician's rows whose track and album exist.
    static Query musicianTracks(const QString &name);
    // The chart-date column of titleTracks.
    static QString chartDateColumn();

private:
    [[nodiscard]] Result<bool> groupHolds(int group, const QString &also = QString(),
                                          const QVariantList &alsoParams = {}) const;

    Database m_db;
    const Items *m_items;
};
