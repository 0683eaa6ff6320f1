/*
 * Runs the CD player window. The constructor lays out the multimedia control and five read-out
 * labels and routes the control's status updates to MMControl1_StatusUpdate. Form_Load fixes and
 * centres the window, then points the control at the CD drive and opens it. After that, each
 * status update rewrites the labels from the control's mode, track, track count and track length.
 * Unloading clears the Tools menu check.
 */
#include "frmCD.h"

#include "MediaControls.h"
#include "PlayerReadouts.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/media/MMControl.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmCD::frmCD() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" CD Player"));
    Controls::make<&frmCD::MMControl1>(this, {225, 300, 6150, 690})->setToolTip(" CD Player Control ");
    lineLook(Controls::make<&frmCD::Line1>(this, lineUnder(225, 1125, 6300)));
    readout(Controls::make<&frmCD::lblTrack>(this, {450, 1425, 1740, 315}), " Current Track Selected ");
    readout(Controls::make<&frmCD::lblTracks>(this, {2400, 1425, 1740, 315}), " Total Number of Tracks on CD ");
    readout(Controls::make<&frmCD::lblStatus>(this, {4350, 1425, 1740, 315}), " Current Status of CD ");
    readout(Controls::make<&frmCD::lblMins>(this, {450, 2025, 1740, 315}), " Total Minutes for Selected Track ");
    readout(Controls::make<&frmCD::lblSecs>(this, {2400, 2025, 1740, 315}), " Total Seconds for Selected Track ");
    Controls::make<&frmCD::cmdClose>(this, {4650, 2000, 1455, 375}, "&Close")->setToolTip(" Use to Close this Screen ");
    setCancelButton(cmdClose);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
    connect(MMControl1, &MMControl::StatusUpdate, this, &frmCD::MMControl1_StatusUpdate);
}

void frmCD::Form_Load()
{
    // The fixed frame holds the window at its size.
    setFixedClientSizeTwips(6645 - kBorderWidthTwips, 3045 - kBorderHeightTwips);
    CenterForm(this);
    // The device type is set before the Open command, which acts on it.
    MMControl1->setDeviceType(QStringLiteral("CDAudio"));
    // Without a drive or a disc the open fails quietly; the read-outs say what the
    // control reports.
    MMControl1->setCommand(QStringLiteral("Open"));
}

void frmCD::Form_Unload(bool &)
{
    setMenuCheck(MenuItem::CDPlayer, false); // the wave player may open again
}

void frmCD::MMControl1_StatusUpdate()
{
    const int mode = MMControl1->mode();
    // A mode CdReadout does not know leaves the previous status text in place.
    lblStatus->setText(CdReadout::status(mode, lblStatus->text()));
    // With the drive open there is no disc to describe, so every other read-out shows a dash.
    if (mode == MciMode::Open) {
        for (QLabel *l : {lblTrack, lblTracks, lblMins, lblSecs})
            l->setText(QStringLiteral("-"));
        return;
    }
    lblTrack->setText(CdReadout::track(MMControl1->track()));
    lblTracks->setText(CdReadout::tracks(MMControl1->tracks()));
    const auto length = qint32(MMControl1->trackLength());
    // The packed length holds minutes in its lowest byte and seconds in the next; frames are not
    // shown.
    lblMins->setText(CdReadout::minutes(ExtractTimeByte(length, 1)));
    lblSecs->setText(CdReadout::seconds(ExtractTimeByte(length, 2)));
}
