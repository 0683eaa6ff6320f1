#pragma once

#include "platform/forms/Form.h"

class MMControl;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class VolumeControl;

// The wave player: plays one wave file with the multimedia control's buttons and shows its
// length, and while it plays the time reached, with a progress bar. It and the CD player
// exclude each other through the main window's check marks.
class frmWave : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmWave";
    frmWave();

    QString playerTag() const { return m_playerTag; }
    // Before it loads: the media window's kind and the file it shows, which a sound sample's
    // player opens with.
    void openFor(const QString &kind, const QString &path)
    {
        m_playerTag = kind;
        m_mediaPath = path;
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
