#include "MediaWindows.h"

#include "frmBMPViewer.h"
#include "frmCD.h"
#include "frmCalculator.h"
#include "frmMultimedia.h"
#include "frmVPlayer.h"
#include "frmWave.h"
#include "platform/forms/Asked.h"

void RegisterMediaWindows()
{
    RegisterWindow<frmMultimedia, MediaRequest>();
    RegisterWindow<frmBMPViewer, PictureRequest>();
    // The run's one kept video, handed to each player as it is made.
    RegisterWindow<frmVPlayer, VideoRequest, VideoPlayerRequest>(
        [video = std::make_shared<QString>()] { return new frmVPlayer(video); });
    RegisterWindow<frmWave, WaveRequest, WavePlayerRequest>();
    RegisterWindow<frmCD, CDPlayerRequest>();
    RegisterWindow<frmCalculator, CalculatorRequest>();
}
