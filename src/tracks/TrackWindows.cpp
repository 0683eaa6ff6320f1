#include "TrackWindows.h"

#include "frmLyrics.h"
#include "frmTrackMusicians.h"
#include "frmTracksEntry.h"
#include "platform/forms/Forms.h"
#include "platform/db/ChangeNotices.h"
#include "shell/AppState.h"
#include "shell/WindowRoutines.h"
#include "stores/Tables.h"

#include <algorithm>

void RegisterTrackWindows()
{
    Forms &forms = Forms::runtime();
    forms.registerFactory(QString::fromLatin1(frmTracksEntry::kName), [] { return new frmTracksEntry; });
    forms.registerFactory(QString::fromLatin1(frmTrackMusicians::kName), [] { return new frmTrackMusicians; });
    forms.registerFactory(QString::fromLatin1(frmLyrics::kName), [] { return new frmLyrics; });
}

void ReportStateIfActive(Form *window)
{
    if (Forms::runtime().activeChild() == window)
        ReportWindowState(window);
}

Lookup<TrackStore::Heading> TrackAfterChanges(const CatalogChanges &changes, const QString &trackId,
                                              const QStringList &tables)
{
    bool ok = false;
    const qint64 id = trackId.toLongLong(&ok);
    if (!ok || changes.path != App().CatalogDatabase.path())
        return std::nullopt;
    const bool concerned = changes.touches(Table::Tracks, id)
                           || std::any_of(tables.begin(), tables.end(),
                                          [&](const QString &table) { return changes.touches(table); });
    if (!concerned)
        return std::nullopt;
    return TrackStore(App().CatalogDatabase).heading(id);
}
