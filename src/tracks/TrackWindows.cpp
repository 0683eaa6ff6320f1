#include "TrackWindows.h"

#include "frmLyrics.h"
#include "frmTrackMusicians.h"
#include "frmTracksEntry.h"
#include "platform/forms/Forms.h"

void RegisterTrackWindows()
{
    Forms &forms = Forms::runtime();
    forms.windows().registerFactory(QString::fromLatin1(frmTracksEntry::kName), [] { return new frmTracksEntry; });
    forms.windows().registerFactory(QString::fromLatin1(frmTrackMusicians::kName),
                                    [] { return new frmTrackMusicians; });
    forms.windows().registerFactory(QString::fromLatin1(frmLyrics::kName), [] { return new frmLyrics; });
}
