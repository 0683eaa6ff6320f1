#include "frmAlbumList.h"

#include "platform/forms/Controls.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"

#include <QListWidget>
#include <QPushButton>

frmAlbumList::frmAlbumList() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Albums"));
    setClientSizeTwips(4515, 4320);
    Controls::make<&frmAlbumList::List1, ListBox>(this, {});
    QPalette face = List1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    List1->setPalette(face);
    place(List1, 150, 150, 4215, 3570);
    Controls::make<&frmAlbumList::cmdClose>(this, {2925, 3900, 1455, 360}, "&Close")
        ->setToolTip(" Use to Close this Screen ");
    setCancelButton(cmdClose);
    Controls::tabChain({List1, cmdClose});
    setCloseButton(cmdClose);
}

QSize frmAlbumList::sizeHint() const { return Twips::size(4515, 4320); }

void frmAlbumList::Form_Load()
{
    resizeTwips(4635, 4725);
    CenterForm(this);
}

void frmAlbumList::Form_Resize()
{
    if (isMinimized())
        return;
    // The list takes the window less its margins; Close stays under it.
    const int listWidth = widthTwips() - 420;
    const int listHeight = heightTwips() - 1125;
    place(List1, 150, 150, qMax(0, listWidth), qMax(0, listHeight));
    place(cmdClose, 2925, qMax(0, listHeight) + 285, 1455, 360);
}

void frmAlbumList::serve(const AlbumListRequest &request)
{
    if (request.artist != m_artistId)
        List1->clear(); // another artist's titles never stay listed for this one
    m_artistId = request.artist;
    if (isLoaded())
        (void)m_titles.reread(); // one that cannot be read is told there
}

Result<QList<AlbumStore::Titled>> frmAlbumList::readTitles() const
{
    // A catalogue that cannot be read leaves the list as it was, until it can be read.
    return AlbumStore(database()).albumsBy(m_artistId);
}

void frmAlbumList::showTitles(const QList<AlbumStore::Titled> &albums)
{
    List1->clear();
    for (const AlbumStore::Titled &album : albums)
        (new QListWidgetItem(album.title, List1))->setData(Qt::UserRole, album.id);
}
