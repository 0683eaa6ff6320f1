#include "MediaWindows.h"

#include "frmBMPViewer.h"
#include "frmCD.h"
#include "frmCalculator.h"
#include "frmMultimedia.h"
#include "frmVPlayer.h"
#include "frmWave.h"
#include "platform/forms/Forms.h"

namespace {
template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}
} // namespace

void RegisterMediaWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmMultimedia>(forms);
    registerWindow<frmBMPViewer>(forms);
    // The run's one kept video, handed to each player as it is made.
    forms.windows().registerFactory(QString::fromLatin1(frmVPlayer::kName),
                                    [video = std::make_shared<QString>()] { return new frmVPlayer(video); });
    registerWindow<frmWave>(forms);
    registerWindow<frmCD>(forms);
    registerWindow<frmCalculator>(forms);
}
