#pragma once

#include "platform/forms/Asked.h"

class MMControl;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class VolumeControl;

// The wave player opened by the media window: the kind of media it serves and the file it
// shows, which a sound sample's player opens with.
struct WaveRequest
{
    static constexpr const char *kWindow = "frmWave";
    QString kind;
    QString path;
};

// The player as the Tools menu opens it: as it is, the one open brought forward (the media
// window opens it on its file through WaveRequest).
struct WavePlayerRequest
{
    static constexpr const char *kWindow = "frmWave";
};

// The wave player: plays one wave file with the multimedia control's buttons and shows its
// length, and while it plays the time reached, with a progress bar. It and the CD player
// exclude each other through the main window's check marks.
class frmWave : public Form, public Serves<WaveRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = WaveRequest::kWindow;
    frmWave();

    QString playerTag() const { return m_playerTag; }
    // Before it loads: the media window's kind and its file. One open already keeps the
    // file it has, and is only brought forward.
    void serve(const WaveRequest &request) override
    {
        if (isLoaded())
            return;
        m_playerTag = request.kind;
        m_mediaPath = request.path;
    }
    double waveSeconds() const { return m_waveSeconds; }
    double playedMs() const { return m_playedMs; }

    MMControl *mciWave = nullptr;
    QFrame *Line1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QProgressBar *hsbWave = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblMins = nullptr;
    QLabel *lblSecs = nullptr;
    QLabel *lblMilliSec = nullptr;
    QGroupBox *Frame1 = nullptr;
    VolumeControl *VolumeControl1 = nullptr;
    QPushButton *cmdGetWave = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void openFile();
    void showLength();
    void showMinutesAndSeconds();
    void cmdGetWave_Click();
    void mciWave_PlayClick();
    void mciWave_PauseClick();
    void rewind();
    void mciWave_StatusUpdate();

    QString m_playerTag;
    QString m_mediaPath;
    double m_waveSeconds = 0;
    double m_playedMs = 0;
};
