#include "frmWave.h"

#include "MediaControls.h"
#include "PlayerReadouts.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/media/MMControl.h"
#include "platform/media/VolumeControl.h"
#include "shell/SharedRoutines.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kStatusIntervalMs = 500;
// Counted per status event while the file plays: more than the interval, so the bar is
// full a little before the file ends.
constexpr double kPlayedPerEventMs = 600;

// A read-out ends on its box, a pixel short of the box's right edge.
void setReadout(QLabel *readout, const QLabel *box, const QString &text)
{
    fitReadout(readout, text, box->geometry().right());
}

} // namespace

frmWave::frmWave() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Wave Player"));
    Controls::make<&frmWave::mciWave>(this, {150, 150, 5505, 690})->setToolTip(" Wave Player Control ");
    lineLook(Controls::make<&frmWave::Line1>(this, lineUnder(150, 975, 5625)));

    Controls::make<&frmWave::Frame2>(this, {150, 1125, 5490, 1215}, QStringLiteral(" Duration "));
    Controls::make<&frmWave::hsbWave>(this, {225, 300, 5115, 315, Frame2});
    hsbWave->setRange(0, 100);
    hsbWave->setValue(0);
    hsbWave->setTextVisible(false);
    // Each read-out lies over its box, which carries the box's tooltip.
    readout(Controls::make<&frmWave::Label2>(this, {225, 750, 1665, 325, Frame2}), " Minutes for Selected Track ");
    readout(Controls::make<&frmWave::Label1>(this, {1950, 750, 1665, 325, Frame2}), " Seconds for Selected Track ");
    readout(Controls::make<&frmWave::Label3>(this, {3675, 750, 1650, 325, Frame2}),
            "  Total Seconds for Selected Track ");
    // The read-outs size themselves to their text, from their own corner inside the box.
    readout(Controls::make<&frmWave::lblMins>(this, {1095, 790, 0, 0, Frame2}), " Total Minutes for Selected Track ");
    readout(Controls::make<&frmWave::lblSecs>(this, {2805, 790, 0, 0, Frame2}), " Total Seconds for Selected Track ");
    readout(Controls::make<&frmWave::lblMilliSec>(this, {4485, 790, 0, 0, Frame2}), nullptr);

    Controls::make<&frmWave::Frame1>(this, {150, 2400, 5490, 1140}, QStringLiteral(" Volume "));
    Controls::make<&frmWave::VolumeControl1>(this, {150, 375, 5265, 465, Frame1});
    VolumeControl1->setToolTip(QStringLiteral(" Slide to Right to Increase Volume "));

    Controls::make<&frmWave::cmdGetWave>(this, {2550, 3675, 1455, 360}, "&Get Wav...")
        ->setToolTip(" Use to Select .wav File ");
    Controls::make<&frmWave::cmdClose>(this, {4200, 3675, 1455, 360}, "&Close")
        ->setToolTip(" Use to Close this Screen ");
    setCancelButton(cmdClose);

    connect(cmdGetWave, &QPushButton::clicked, this, &frmWave::cmdGetWave_Click);
    setCloseButton(cmdClose);
    connect(mciWave, &MMControl::PlayClick, this, &frmWave::mciWave_PlayClick);
    connect(mciWave, &MMControl::PauseClick, this, &frmWave::mciWave_PauseClick);
    connect(mciWave, &MMControl::PrevClick, this, &frmWave::rewind);
    connect(mciWave, &MMControl::StopClick, this, &frmWave::rewind);
    connect(mciWave, &MMControl::StatusUpdate, this, &frmWave::mciWave_StatusUpdate);
}

void frmWave::Form_Load()
{
    // The fixed frame holds the window at its size.
    setFixedClientSizeTwips(5880 - kBorderWidthTwips, 4515 - kBorderHeightTwips);
    CenterForm(this);
    setMenuCheck(MenuItem::WavePlayer, true); // whoever opened it
    mciWave->setWait(true);
    VolumeControl1->setLevel(15000);
    if (m_playerTag == QLatin1String("AlbumsSound") || m_playerTag == QLatin1String("TracksSound")) {
        mciWave->setCommand(QStringLiteral("Close"));
        mciWave->setFileName(TrimBlanks(m_mediaPath));
    }
    openFile();
}

void frmWave::Form_Unload(bool &)
{
    mciWave->setCommand(QStringLiteral("Close"));
    setMenuCheck(MenuItem::WavePlayer, false); // the CD player may open again
}

void frmWave::openFile()
{
    // A file that does not open leaves the length at 0: the read-outs show the empty state
    // and the control's buttons act on nothing; no message, and no second try.
    mciWave->setCommand(QStringLiteral("Open"));
    mciWave->setTimeFormat(MciTimeFormat::Milliseconds);
    showLength();
    hsbWave->setValue(0);
    m_playedMs = 0;
    mciWave->setUpdateInterval(kStatusIntervalMs);
}

void frmWave::showLength()
{
    m_waveSeconds = double(mciWave->length()) / 1000;
    setReadout(lblMilliSec, Label3, QString::number(qint64(m_waveSeconds)));
    showMinutesAndSeconds();
}

void frmWave::showMinutesAndSeconds()
{
    const WaveReadout::Texts t = WaveReadout::minutesAndSeconds(lblMilliSec->text().toLongLong());
    setReadout(lblMins, Label2, t.minutes);
    setReadout(lblSecs, Label1, t.seconds);
}

void frmWave::cmdGetWave_Click()
{
    // Leaving the picker without a choice keeps the file that is open.
    const std::optional<QString> chosen = PickFile(Pickers::Wave);
    if (!chosen)
        return;
    mciWave->setCommand(QStringLiteral("Close"));
    mciWave->setFileName(*chosen);
    openFile();
}

void frmWave::mciWave_PlayClick()
{
    mciWave->setUpdateInterval(kStatusIntervalMs);
    cmdGetWave->setEnabled(false);
}

void frmWave::mciWave_PauseClick()
{
    mciWave->setUpdateInterval(0);
    cmdGetWave->setEnabled(true);
}

void frmWave::rewind()
{
    mciWave->setUpdateInterval(kStatusIntervalMs);
    hsbWave->setValue(0);
    m_playedMs = 0;
    showLength();
    mciWave->setCommand(QStringLiteral("Prev"));
    cmdGetWave->setEnabled(true);
}

void frmWave::mciWave_StatusUpdate()
{
    if (mciWave->mode() != MciMode::Play) {
        hsbWave->setValue(hsbWave->minimum());
        mciWave->setUpdateInterval(0); // quiet until the next Play, Prev, Stop or file
        return;
    }
    m_playedMs += kPlayedPerEventMs;
    int percent = 0;
    if (WaveReadout::progressPercent(m_playedMs, double(mciWave->length()), hsbWave->maximum(), &percent))
        hsbWave->setValue(percent);
    setReadout(lblMilliSec, Label3, QString::number(mciWave->position() / 1000));
    showMinutesAndSeconds();
}
