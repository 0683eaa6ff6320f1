#pragma once

#include "platform/forms/Asked.h"
#include "platform/grid/FollowedList.h"
#include "stores/AlbumStore.h"

class QListWidget;
class QPushButton;

// The album list opened on the artist whose albums stand in the way of its delete.
struct AlbumListRequest
{
    static constexpr const char *kWindow = "frmAlbumList";
    qint64 artist = 0;
};

// The titles of the albums that stand in the way of a refused artist delete.
class frmAlbumList : public Form, public Serves<AlbumListRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = AlbumListRequest::kWindow;
    frmAlbumList();

    QListWidget *List1 = nullptr;
    QPushButton *cmdClose = nullptr;

    // Lists the titles of the artist's albums, and keeps them as stored while it is open.
    void serve(const AlbumListRequest &request) override;

    // The designed size, which the window takes when it first opens.
    QSize sizeHint() const override;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Result<QList<AlbumStore::Titled>> readTitles() const;
    void showTitles(const QList<AlbumStore::Titled> &albums);
    qint64 m_artistId = 0;
    // Any album may be added to the artist, retitled, moved to another or deleted: the list
    // shows the artist's albums as they are now (none once the artist is gone), the album
    // chosen still chosen, under its title now, while it is the artist's.
    FollowedList m_titles{*this,
                          [this] { return readTitles(); },
                          [this](const QList<AlbumStore::Titled> &albums) { showTitles(albums); },
                          {.lists = {&List1}}};
};
