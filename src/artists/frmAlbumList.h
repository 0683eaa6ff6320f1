#pragma once

#include "platform/forms/Form.h"
#include "platform/grid/FollowedList.h"

#include <optional>

class QListWidget;
class QPushButton;

// The titles of the albums that stand in the way of a refused artist delete.
class frmAlbumList : public Form, public FollowedList::RowsReader
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumList";
    frmAlbumList();

    QListWidget *List1 = nullptr;
    QPushButton *cmdClose = nullptr;

    // Lists the titles of the artist's albums, and keeps them as stored while it is open.
    void showAlbumsOf(qint64 artistId);

    // The designed size, which the window takes when it first opens.
    QSize sizeHint() const override;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Outcome fillTitles();
    Outcome readRows() override { return fillTitles(); }
    qint64 m_artistId = 0;
    std::optional<FollowedList> m_titles;
};
