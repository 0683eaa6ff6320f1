#include "TrackRecords.h"

#include "platform/db/DateText.h"
#include "platform/fields/ChartWeek.h"
#include "shell/SharedRoutines.h"

namespace TrackRecords {

namespace {

// A blank optional field is stored as NULL, anything else trimmed.
QVariant optional(const QString &text)
{
    const QString t = TrimBlanks(text);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

QString countText(qsizetype n, const QString &one, const QString &many)
{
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

Track shownTrack(const TrackStore::Track &stored)
{
    Track t;
    t.id = stored.id;
    t.artist = shownText(stored.artist);
    t.title = shownText(stored.title);
    t.recordedAs = shownText(stored.recordedAs);
    t.position = shownText(stored.position);
    t.side = shownText(stored.side);
    t.minutes = shownText(stored.minutes);
    t.seconds = shownText(stored.seconds);
    t.musicBy = shownText(stored.musicBy);
    t.lyricsBy = shownText(stored.lyricsBy);
    t.chart = shownText(stored.chart);
    t.chartDate = DateText::isoToShort(shownText(stored.chartDate));
    t.chartWeek = shownText(stored.chartWeek);
    t.chartYear = shownText(stored.chartYear);
    return t;
}

TrackStore::NewTrack storedTrack(const NewTrack &t)
{
    // The chart date goes in as ISO text; the save hands over a whole date or nothing.
    const auto iso = DateText::shortToIso(TrimBlanks(t.chartDate));
    const bool chartDate = iso && !iso->isEmpty();
    TrackStore::NewTrack s;
    s.chartDate = chartDate ? QVariant(*iso) : QVariant();
    s.chartWeek = chartDate ? optional(t.chartWeek) : QVariant();
    s.chartYear = chartDate ? optional(t.chartYear) : QVariant();
    s.artist = t.artist;
    s.soundex = SoundexCode(TrimBlanks(t.title));
    s.title = TrimBlanks(t.title);
    s.album = t.album;
    s.albumTitle = t.albumTitle;
    s.recordedAs = optional(t.recordedAs);
    s.position = optional(t.position);
    s.side = optional(t.side);
    s.minutes = optional(t.minutes);
    s.seconds = optional(t.seconds);
    s.musicBy = optional(t.musicBy);
    s.lyricsBy = optional(t.lyricsBy);
    s.chart = optional(t.chart);
    return s;
}

bool tooManySeconds(const QString &text) { return ChartWeek::leadingNumber(TrimBlanks(text)) > 59; }

QString lyricsHeading(const QString &title) { return u'\n' + title + QStringLiteral("\n\n"); }

} // namespace TrackRecords
