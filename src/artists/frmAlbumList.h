#pragma once

#include "platform/forms/Form.h"

class QListWidget;
class QPushButton;

// The titles of the albums that stand in the way of a refused artist delete.
class frmAlbumList : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumList";
    frmAlbumList();

    QListWidget *List1 = nullptr;
    QPushButton *cmdClose = nullptr;

    // The designed size, which the window takes when it first opens.
    QSize sizeHint() const override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
};
