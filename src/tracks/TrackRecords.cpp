/*
 * Turns stored track values into the texts the track windows show and builds the track grid's
 * rows; nothing here reads or writes the catalogue.
 */
#include "TrackRecords.h"

#include "platform/db/DateText.h"
#include "platform/fields/ChartWeek.h"
#include "shell/SharedRoutines.h"

namespace TrackRecords {

QString countText(qsizetype n, const QString &one, const QString &many)
{
    // A negative count gives empty text just as zero does.
    if (n <= 0)
        return QString();
    return QStringLiteral(" %1 %2").arg(n).arg(n == 1 ? one : many);
}

QString shownText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

GridRows trackRows(const QList<TrackStore::Listed> &tracks)
{
    GridRows rows;
    rows.cells.reserve(size_t(tracks.size()));
    rows.ids.reserve(size_t(tracks.size()));
    for (const TrackStore::Listed &t : tracks) {
        rows.cells.push_back({shownText(t.title), shownText(t.artist), shownText(t.side), shownText(t.position),
                              shownText(t.chart), DateText::isoToShort(shownText(t.chartDate))});
        rows.ids.push_back(t.id);
    }
    return rows;
}

// Trims blanks first, then takes the leading number: " 75" gives true and "59" gives false.
bool tooManySeconds(const QString &text) { return ChartWeek::leadingNumber(TrimBlanks(text)) > 59; }

QString lyricsHeading(const QString &title) { return u'\n' + title + QStringLiteral("\n\n"); }

} // namespace TrackRecords
