#pragma once

#include "platform/forms/Asked.h"

#include <QPixmap>

class QLabel;
class QPushButton;

// The picture loader: a picture from a file (any format Qt reads, Windows bitmaps among
// them), or an empty picture when the file is missing or holds no picture.
QPixmap LoadPicture(const QString &path);

// The picture viewer opened on a picture.
struct PictureRequest
{
    static constexpr const char *kWindow = "frmBMPViewer";
    QPixmap picture;
};

// The picture viewer: shows a photo at its own size, the window fitted to it with a
// minimum size and the Close button in the bottom right corner.
class frmBMPViewer : public Form, public Serves<PictureRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = PictureRequest::kWindow;
    frmBMPViewer();

    // Picture1's picture: the box takes the picture's size and the window fits itself to
    // it. An empty picture (one that could not be loaded) leaves the box as it was.
    void setPicture(const QPixmap &picture);
    void serve(const PictureRequest &request) override { setPicture(request.picture); }

    QLabel *Picture1 = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override { fitToPicture(); }
    void Form_Resize() override { keepLayout(); }
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToPicture();
    void keepLayout();
    void setOuterSize(int width, int height);
};
