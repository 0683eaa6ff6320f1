#pragma once

#include "stores/TrackStore.h"

#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// The track records as the track windows show them, without a window: the texts of stored
// values and the grid rows (a track in the form is shown by its fields' table). What is
// read and written is the store's (TrackStore).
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

// The album's tracks as the grid lists them: title, artist, side, position, chart, chart
// date.
GridRows trackRows(const QList<TrackStore::Listed> &tracks);

// Seconds above 59 are refused when the field is left.
bool tooManySeconds(const QString &text);

// The text a new lyrics entry starts with: an empty line, the title, two line breaks.
QString lyricsHeading(const QString &title);

} // namespace TrackRecords
