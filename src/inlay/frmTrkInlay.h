#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListFollower.h"

#include <QStringList>

#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The track chooser of both inlay designers: an album of the open catalogue, the track to
// start from and whether the numbers go with the titles. OK keeps the chosen lines for the
// designer that showed it and hides the chooser; Cancel, the close box and an empty
// catalogue hand back no choice and unload it.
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

    // The lines chosen with OK; nothing when no choice was made.
    const std::optional<QStringList> &chosen() const { return m_chosen; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, int unloadMode) override;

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
    std::optional<QStringList> m_chosen;
};

// The calling protocol of the designers. Shows a fresh chooser modally: the lines chosen
// when it ended with OK, nothing otherwise.
std::optional<QStringList> ChooseInlayTracks();
// After the designer has laid out the lines: unloads the chooser.
void FinishInlayTracks();
// The chosen lines as a text box or a label holds them, each ended by a line break.
QString InlayTrackText(const QStringList &entries);
