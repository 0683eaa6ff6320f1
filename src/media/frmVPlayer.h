#pragma once

#include "platform/forms/Asked.h"

#include <memory>

class QFrame;
class QPushButton;

// The video player opened by the media window: the kind of media it serves and the file it
// shows, which a video's player plays.
struct VideoRequest
{
    static constexpr const char *kWindow = "frmVPlayer";
    QString kind;
    QString path;
};

// The player as the Tools menu opens it: as it is, the one open brought forward (the media
// window opens it on its file through VideoRequest).
struct VideoPlayerRequest
{
    static constexpr const char *kWindow = "frmVPlayer";
};

// The video player: plays one video inside its picture box, or full screen. Opened empty
// from the Tools menu, or by the media window for an album's or a track's video.
class frmVPlayer : public Form, public Serves<VideoRequest>
{
    Q_OBJECT

public:
    // The video the player plays, kept for the run: the player is unloaded when it closes,
    // and opened again from the menu it plays the video it had. Every player of the run is
    // made with the same one; only a player writes it.
    using KeptVideo = std::shared_ptr<QString>;

    static constexpr const char *kName = VideoRequest::kWindow;
    explicit frmVPlayer(KeptVideo video);

    QString playerTag() const { return m_playerTag; }
    QString videoFile() const { return *m_video; }
    // Before it loads: the media window's kind and its file. One open already keeps the
    // file it has, and is only brought forward.
    void serve(const VideoRequest &request) override
    {
        if (isLoaded())
            return;
        m_playerTag = request.kind;
        m_mediaPath = request.path;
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
