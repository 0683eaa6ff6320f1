#pragma once

#include "platform/db/Database.h"

#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class Recordset;

// The track records without a window: what the track window lists, loads and stores, and
// the musicians and lyrics that hang on a track. Rows are found by their IDs.
namespace TrackRecords {

// A count label: empty for none, else a blank, the number and the word (" 1 Track",
// " 12 Tracks").
QString countText(qsizetype n, const QString &one, const QString &many);

// A stored value as a cell or a box shows it: numbers in decimal, NULL as empty text.
QString shownText(const QVariant &value);

// Rows for a grid, each with the ID (or row id) that identifies it.
struct GridRows
{
    std::vector<QStringList> cells;
    std::vector<QVariant> ids;
};

// The album's tracks in title order: title, artist, side, position, chart, chart date.
GridRows albumTracks(const Database &db, qint64 albumId);

// One track of an album as the track form shows it.
struct Track
{
    qint64 id = 0;
    QString artist, title, recordedAs, position, side, minutes, seconds, musicBy, lyricsBy;
    QString chart, chartDate, chartWeek, chartYear;
};
std::optional<Track> loadTrack(const Database &db, qint64 trackId, qint64 albumId);

// A new track as the form gives it: the texts as typed (trimmed here; a blank optional
// field is stored as NULL), the chart texts as the save derived them.
struct NewTrack
{
    QVariant album;
    QVariant albumTitle;
    QString artist; // stored as the list holds it
    QString title, recordedAs, position, side, minutes, seconds, musicBy, lyricsBy, chart;
    QString chartDate, chartWeek, chartYear;
};
// Adds the row through an updatable record set on Tracks; false with the record set's
// error, and then nothing is stored.
bool addTrack(Recordset &tracks, const NewTrack &track);

// Seconds above 59 are refused when the field is left.
bool tooManySeconds(const QString &text);

// The musicians of a track in name order (name, instruments), each with its row id.
GridRows trackMusicians(const Database &db, qint64 trackId);
// Adds one musician entry; false with the database's error.
bool addTrackMusician(const Database &db, qint64 trackId, const QString &name, const QString &instrument);
// Deletes the one entry the user chose, by its row id, and only from that track.
bool deleteTrackMusician(const Database &db, qint64 rowId, qint64 trackId);

// Whether the track is still in the catalogue; nothing when the catalogue could not be
// read (the error is the database's).
std::optional<bool> trackExists(const Database &db, qint64 trackId);

// The recorded artists' names in name order, as the artist list offers them.
QList<std::pair<qint64, QString>> artistChoices(const Database &db);

// An album as the windows that show its tracks head it: its title as stored, and its
// artist's name as the artist table has it now (the album's own copy when the artist is
// gone). Nothing when the catalogue could not be read; found is false when the album is
// not in it.
struct AlbumHeading
{
    bool found = false;
    QVariant title;
    QString artist;
};
std::optional<AlbumHeading> albumHeading(const Database &db, qint64 albumId);

// A track as the windows that hang on it head it: its title, and its album's heading.
struct TrackHeading
{
    bool found = false;
    QString title;
    AlbumHeading album;
};
std::optional<TrackHeading> trackHeading(const Database &db, qint64 trackId);

// The text a new lyrics entry starts with: an empty line, the title, two line breaks.
QString lyricsHeading(const QString &title);

} // namespace TrackRecords
