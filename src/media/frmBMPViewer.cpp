#include "frmBMPViewer.h"

#include "MediaControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kMinWidth = 3900;
constexpr int kMinHeight = 3330;

} // namespace

QPixmap LoadPicture(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // a bitmap is a bitmap whatever its name
    return QPixmap::fromImage(reader.read());
}

frmBMPViewer::frmBMPViewer() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Graphic Viewer"));
    setFixedClientSizeTwips(3780, 4050);
    Controls::make<&frmBMPViewer::Picture1>(this, {50, 0, 3690, 3465});
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Controls::make<&frmBMPViewer::cmdClose>(this, {2250, 3600, 1455, 360}, "&Close")
        ->setToolTip(" Use to Close this Screen ");
    setTabOrder(cmdClose, Picture1);
    setCancelButton(cmdClose);
    setCloseButton(cmdClose);
}

void frmBMPViewer::setPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return;
    Picture1->setPixmap(picture);
    Picture1->resize(picture.size());
    fitToPicture(); // Picture1_Change
}

void frmBMPViewer::Form_Unload(bool &)
{
    Picture1->clear(); // releases the picture
}

bool frmBMPViewer::eventFilter(QObject *watched, QEvent *event)
{
    // The close box of the dialog around the viewer unloads it, as Close and Esc do; the
    // run time's own filter would only swallow the close.
    if (event->type() == QEvent::Close && watched != this && watched == host()) {
        event->ignore();
        Unload(FormControlMenu);
        return true;
    }
    return Form::eventFilter(watched, event);
}

void frmBMPViewer::fitToPicture()
{
    setOuterSize(Twips::fromPx(Picture1->width()) + 120, Twips::fromPx(Picture1->height()) + 960);
}

void frmBMPViewer::setOuterSize(int width, int height)
{
    setFixedClientSizeTwips(width - kBorderWidthTwips, height - kBorderHeightTwips);
    // Run now, not when the window is next shown: the dialog around it takes its size
    // from the window's final size.
    keepLayout();
}

void frmBMPViewer::keepLayout()
{
    if (isMinimized())
        return;
    if (widthTwips() < kMinWidth || heightTwips() < kMinHeight) {
        setOuterSize(qMax(widthTwips(), kMinWidth), qMax(heightTwips(), kMinHeight));
        return;
    }
    place(cmdClose, widthTwips() - 1650, heightTwips() - 855, 1455, 360);
}
