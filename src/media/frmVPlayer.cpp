/*
 * Builds the video player window and plays the one video shared by every player of the run, either
 * inside its sunken picture frame or full screen. The media window's kind and path, given before
 * load, replace that shared video when the window loads. Open File changes it only when a file is
 * picked. Play greys out the buttons while the video plays, then turns them on again and hands the
 * focus back, unless the window closed meanwhile. A click on the picture frame plays the video
 * full screen.
 */
#include "frmVPlayer.h"

#include "MediaControls.h"
#include "PlayVideo.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowPlacement.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

frmVPlayer::frmVPlayer(KeptVideo video) : Form(QString::fromLatin1(kName)), m_video(std::move(video))
{
    setCaption(QStringLiteral(" Video Player"));
    setFixedClientSizeTwips(6225, 4980);
    setMinButton(false); // a fixed dialog border
    setAutoFillBackground(true);
    QPalette p = palette();
    // The window's background is the palette's disabled text colour, so it paints grey behind the
    // frame and buttons.
    p.setColor(QPalette::Window, p.color(QPalette::Disabled, QPalette::WindowText)); // the grey-text colour
    setPalette(p);

    Controls::make<&frmVPlayer::picAVI>(this, {720, 240, 4815, 3540});
    picAVI->setToolTip(QStringLiteral(" Click to Play Video Full-Screen "));
    picAVI->setFrameShape(QFrame::Panel);
    picAVI->setFrameShadow(QFrame::Sunken);
    picAVI->setAutoFillBackground(true);
    // The frame has no click signal of its own; eventFilter turns a left-button release over it
    // into a click.
    picAVI->installEventFilter(this);
    Controls::make<&frmVPlayer::cmdFile>(this, {2400, 3960, 1455, 375}, "&Open File...")
        ->setToolTip(" Use to Open a new Video File  ");
    Controls::make<&frmVPlayer::cmdFullScreen>(this, {4080, 3960, 1455, 375}, "&Full Screen")
        ->setToolTip(" Use to View Video Full Screen ");
    Controls::make<&frmVPlayer::cmdClose>(this, {4080, 4440, 1455, 375}, "&Close")
        ->setToolTip(" Use to Close this Screen ");
    Controls::make<&frmVPlayer::cmdPlay>(this, {720, 4440, 3135, 375}, "&Play >>");
    // Tab order runs through the frame, Open File, Full Screen, Close, then Play.
    setTabOrder(picAVI, cmdFile);
    setTabOrder(cmdFile, cmdFullScreen);
    setTabOrder(cmdFullScreen, cmdClose);
    setTabOrder(cmdClose, cmdPlay);
    setCancelButton(cmdClose);

    connect(cmdFile, &QPushButton::clicked, this, &frmVPlayer::cmdFile_Click);
    connect(cmdPlay, &QPushButton::clicked, this, &frmVPlayer::cmdPlay_Click);
    connect(cmdFullScreen, &QPushButton::clicked, this, &frmVPlayer::cmdFullScreen_Click);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
}

void frmVPlayer::Form_Load()
{
    CenterForm(this);
    // Only an album's or a track's video replaces the shared file; opened from the Tools menu the
    // tag is empty, and the player keeps the video it had.
    if (m_playerTag == QLatin1String("AlbumsVideo") || m_playerTag == QLatin1String("TracksVideo"))
        *m_video = m_mediaPath;
}

bool frmVPlayer::eventFilter(QObject *watched, QEvent *event)
{
    // A release outside the frame's rect counts as no click, so a press dragged off the frame does
    // not start full-screen play.
    if (watched == picAVI && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && picAVI->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        picAVI_Click();
        // Consumed here, so the release is not handled a second time.
        return true;
    }
    return Form::eventFilter(watched, event);
}

void frmVPlayer::cmdFile_Click()
{
    // Leaving the picker without a choice keeps the video the player had.
    if (const std::optional<QString> chosen = PickFile(Pickers::VideoPlayer))
        *m_video = *chosen;
}

void frmVPlayer::cmdPlay_Click()
{
    const QList<QPushButton *> buttons = {cmdPlay, cmdClose, cmdFile, cmdFullScreen};
    // The button that had the focus gets it back once the play is over: turned off, it
    // would hand the focus on to the window itself, where no control shows it.
    const QPointer<QWidget> focused = focusWidget();
    for (QPushButton *b : buttons)
        b->setEnabled(false);
    QPointer<frmVPlayer> self(this);
    PlayVideoInPicture(picAVI, *m_video);
    // The window may be destroyed during the play; touching its buttons afterwards would use freed
    // widgets.
    if (!self)
        return; // closed while it played
    for (QPushButton *b : buttons)
        b->setEnabled(true);
    // Focus goes back only to one of these four buttons, and only if that widget still exists.
    if (focused && buttons.contains(focused.data()))
        focused->setFocus(Qt::OtherFocusReason);
}

void frmVPlayer::cmdFullScreen_Click() { PlayVideoFullScreen(*m_video); }
