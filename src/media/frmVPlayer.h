#pragma once

#include "platform/forms/Form.h"

#include <memory>

class QFrame;
class QPushButton;

// The video player: plays one video inside its picture box, or full screen. Opened empty
// from the Tools menu, or by the media window for an album's or a track's video.
class frmVPlayer : public Form
{
    Q_OBJECT

public:
    // The video the player plays, kept for the run: the player is unloaded when it closes,
    // and opened again from the menu it plays the video it had. Every player of the run is
    // made with the same one; only a player writes it.
    using KeptVideo = std::shared_ptr<QString>;

    static constexpr const char *kName = "frmVPlayer";
    explicit frmVPlayer(KeptVideo video);

    QString playerTag() const { return m_playerTag; }
    QString videoFile() const { return *m_video; }
    // Before it loads: the media window's kind and the file it shows, which a video's player
    // plays.
    void openFor(const QString &kind, const QString &path)
    {
        m_playerTag = kind;
        m_mediaPath = path;
    }

    QFrame *picAVI = nullptr;
    QPushButton *cmdFile = nullptr;
    QPushButton *cmdFullScreen = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdPlay = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdFile_Click();
    void cmdPlay_Click();
    void cmdFullScreen_Click();
    void picAVI_Click() { cmdFullScreen_Click(); }

    KeptVideo m_video;
    QString m_playerTag;
    QString m_mediaPath;
};
