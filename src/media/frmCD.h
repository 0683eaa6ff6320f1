#pragma once

#include "platform/forms/Form.h"

class MMControl;
class QFrame;
class QLabel;
class QPushButton;

// The player as the Tools menu opens it: as it is, the one open brought forward.
struct CDPlayerRequest
{
    static constexpr const char *kWindow = "frmCD";
};

// The CD player: the multimedia control on the CD drive, with read-outs of the drive's
// state, the current track, the number of tracks and the current track's length. Opened
// and closed by the main window's Tools menu toggle.
class frmCD : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCD";
    frmCD();

    MMControl *MMControl1 = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *lblTrack = nullptr;
    QLabel *lblTracks = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblMins = nullptr;
    QLabel *lblSecs = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void MMControl1_StatusUpdate();
};
