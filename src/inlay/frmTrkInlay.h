#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListFollower.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The track chooser of both inlay designers: an album of the open catalogue, the track to
// start from and whether the numbers go with the titles. OK hands the chosen lines back in
// App().InlayTracks with App().InlayTracksChosen set and hides the chooser; Cancel, the
// close box and an empty catalogue clear the flag and unload it.
class frmTrkInlay : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTrkInlay";
    frmTrkInlay();

    QListWidget *lstAlbums = nullptr;
    QListWidget *lstTracks = nullptr;
    QCheckBox *chkNumbers = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTrackNumber = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, int unloadMode) override;
    void Form_Unload(bool &cancel) override;

private:
    void lstAlbums_Click();
    // The tracks of the album chosen, listed; the engine's error when they could not be read.
    Outcome listTracks();
    void lstTracks_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Tracks that cannot be read offer no OK (it would hand back none as if the album had
    // none), and are read again until they can be.
    ListFollower m_tracks;
};

// The calling protocol of the designers. Shows a fresh chooser modally; true when it
// ended with OK, the chosen lines then waiting in App().InlayTracks.
bool ChooseInlayTracks();
// After the designer has read the lines: empties them and unloads the chooser.
void FinishInlayTracks();
// The chosen lines as a text box or a label holds them, each ended by a line break.
QString InlayTrackText(const QStringList &entries);
