#include "frmAlbumList.h"

#include "platform/forms/Controls.h"
#include "shell/WindowRoutines.h"
#include "platform/forms/Twips.h"
#include "shell/WindowRoutines.h"

#include <QListWidget>
#include <QPushButton>

frmAlbumList::frmAlbumList() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Albums"));
    setClientSizeTwips(4515, 4320);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QPalette face = List1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    List1->setPalette(face);
    place(List1, 150, 150, 4215, 3570);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", 2925, 3900, 1455, 360);
    setCancelButton(cmdClose);
    Controls::tabChain({List1, cmdClose});
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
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
