#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the custom grid decides without a window: its query, the sort text its sort dialog
// builds from up to three keys, and the column list its column chooser builds.
namespace CustomGrid {

inline const QString kDefaultColumns = QStringLiteral(
    "Select Artist, AlbumTitle As Album, Title As Track, RecordedAs As Credit, Chart, ChartDate, ChartWeek as Week, "
    "ChartYear as Year, Position, Side, Minutes as Mins, Seconds as Secs, MusicBy as Music, LyricsBy as Lyrics, "
    "Video, Sound FROM Tracks");
inline const QString kFirstOrder = QStringLiteral(" ORDER By Artist, AlbumTitle, Title");
inline const QString kNone = QStringLiteral("None");

// The entries of the first key's list, and of the second and third keys' lists (with None).
QStringList firstKeys();
QStringList laterKeys();

struct SortChoice
{
    QString key;
    bool ascending = true;
};

// The sort text: the first key's " ORDER BY field", then ", field" for each later key that
// counts (not None, not a key already named before it), " Desc" where descending. A key
// that names no entry (an emptied list) adds nothing; when the first adds nothing, the
// first later key opens the text instead, so that the query stays valid.
QString sortText(const std::array<SortChoice, 3> &keys);

// A box of the column chooser: its caption and what it adds to the column list.
struct ColumnBox
{
    QString caption;
    QString fragment;
    int left, top, width;
};
const QList<ColumnBox> &columnBoxes();

// "SELECT Title" and the fragment of every ticked box, in the boxes' order, then " FROM Tracks".
QString columnsSql(const QList<bool> &ticked);

} // namespace CustomGrid
