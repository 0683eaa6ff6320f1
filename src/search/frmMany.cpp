#include "frmMany.h"

#include "SearchControls.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MessageService.h"
#include "platform/text/BidiText.h"
#include "shell/SharedRoutines.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The whole number nearest to half the sum, a half going to the even neighbour.
int halfToEven(int sum)
{
    const int floor = sum >= 0 ? sum / 2 : (sum - 1) / 2;
    if (sum % 2 == 0)
        return floor;
    return floor % 2 == 0 ? floor : floor + 1;
}
} // namespace

int FindAlbumEntry(const QStringList &lines, const QString &target)
{
    const QString wanted = TrimBlanks(target);
    int low = 0;
    int high = int(lines.size()) - 1;
    while (high >= low) {
        const int mid = halfToEven(low + high);
        const int order = wanted.compare(lines[mid].left(wanted.size()), Qt::CaseInsensitive);
        if (order > 0)
            low = mid + 1;
        else if (order < 0)
            high = mid - 1;
        else
            return mid;
    }
    return -1;
}

frmMany::frmMany() : AnsweringDialog(QString::fromLatin1(kName))
{
    using namespace SearchControls;
    setCaption(QStringLiteral(" Duplicate Appearances"));
    setFixedClientSizeTwips(4620, 4425);
    lblTrack = label(this, QStringLiteral("lblTrack"), QString(), 150, 150, 4290, 315);
    lblTrack->setToolTip(QStringLiteral(" Duplicated Track "));
    Label1 = label(this, QStringLiteral("Label1"),
                   QStringLiteral("The Selected Track (shown above) appears on all the Albums shown below.  Please "
                                  "select the required Album."),
                   300, 675, 3990, 465);
    wrapWithin(Label1, 300, 675, 3990, 465, 1275 - 15);
    Controls::takes(Controls::make<&frmMany::txtAlbum>(this, {150, 1275, 4290, 315}), 0,
                    QStringLiteral(" Selected Album "));
    Controls::make<&frmMany::lstAlbums, ListBox>(this, {150, 1650, 4290, 1815});
    lstAlbums->setToolTip(QStringLiteral(" Click to Select Album "));
    lblAlbumNumber = label(this, QStringLiteral("lblAlbumNumber"), QStringLiteral("No. of Albums: "), 225, 3600, 0);
    lblAlbumNumber->setToolTip(QStringLiteral(" Total Number of Albums in List "));
    Controls::make<&frmMany::cmdOK>(this, {1350, 3975, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Accept Selected Track "));
    SearchControls::enterClicks(cmdOK);
    Controls::make<&frmMany::cmdCancel>(this, {3000, 3975, 1455, 360}, QStringLiteral("&Cance&l"))
        ->setToolTip(QStringLiteral(" Use to Cancel Track Selection "));
    SearchControls::enterClicks(cmdCancel);
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    setCancelButton(cmdCancel);

    connect(txtAlbum, &QLineEdit::textChanged, this, &frmMany::txtAlbum_Change);
    ControlEvents::of(txtAlbum)->KeyDown += [this](int key, Qt::KeyboardModifiers) { return txtAlbum_KeyDown(key); };
    EntryFields::discardEnter(txtAlbum);
    connect(lstAlbums, &QListWidget::itemDoubleClicked, this, &frmMany::lstAlbums_DblClick);
    // OK can be pressed while a line is chosen.
    connect(lstAlbums, &QListWidget::currentRowChanged, this, [this](int row) { cmdOK->setEnabled(row >= 0); });
    // A line the user chooses in the list, by the arrows or a click, is the choice: its text
    // goes into the box, and Enter in the list presses OK.
    connect(lstAlbums, &QListWidget::itemSelectionChanged, this, [this] {
        QListWidgetItem *item = lstAlbums->currentItem();
        if (item && item->isSelected() && lstAlbums->hasFocus())
            chooseLine(item);
    });
    ControlEvents::of(lstAlbums)->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        cmdOK_Click();
        return true;
    };
    connect(cmdOK, &QPushButton::clicked, this, &frmMany::cmdOK_Click);
    Controls::tabChain({txtAlbum, lstAlbums, cmdCancel, cmdOK});
}

void frmMany::addAlbum(const QString &title, const QVariant &albumId)
{
    const QString rest = QStringLiteral("   (AlbumID: ") + albumId.toString() + u')';
    const QString line = title + rest;
    int at = lstAlbums->count();
    while (at > 0 && line.compare(lineAt(at - 1), Qt::CaseInsensitive) < 0)
        --at;
    // Shown with the title isolated, so that a right-to-left title stays before its ID; the
    // list sorts, searches and copies the line as it reads.
    auto *item = new QListWidgetItem(BidiText::isolated(title) + rest);
    item->setData(Qt::UserRole, albumId);
    lstAlbums->insertItem(at, item);
}

void frmMany::serve(const AlbumOfTrackRequest &request)
{
    if (isLoaded())
        return;
    lblTrack->setText(request.track);
    for (const TrackStore::AlbumOfTrack &album : request.albums)
        addAlbum(album.title.toString(), album.albumId);
    lblAlbumNumber->setText(lblAlbumNumber->text() + u' ' + QString::number(lstAlbums->count()));
    lblAlbumNumber->adjustSize();
}

void frmMany::beforeShow()
{
    // Leaving without a choice is always possible, by Esc as by the button.
    cmdCancel->setEnabled(true);
}

void frmMany::Form_Activate()
{
    txtAlbum->setFocus(Qt::OtherFocusReason); // it comes up once: the find window unloads after it
}

QStringList frmMany::lines() const
{
    QStringList all;
    for (int i = 0; i < lstAlbums->count(); ++i)
        all << lineAt(i);
    return all;
}

QString frmMany::lineAt(int row) const { return BidiText::plain(lstAlbums->item(row)->text()); }

void frmMany::txtAlbum_Change()
{
    const int found = FindAlbumEntry(lines(), txtAlbum->text());
    if (found >= 0)
        lstAlbums->setCurrentRow(found);
}

bool frmMany::txtAlbum_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (TrimBlanks(txtAlbum->text()).isEmpty()) {
        MsgBox(QStringLiteral("You must enter the name of the Album to be selected."), Vb::Information | Vb::OKOnly);
        txtAlbum->clear();
    } else {
        cmdOK_Click();
    }
    return true;
}

void frmMany::chooseLine(QListWidgetItem *item)
{
    if (m_choosing)
        return;
    m_choosing = true;
    txtAlbum->setText(BidiText::plain(item->text()));
    // The search may stop at another line that begins with this one's whole text (a title
    // holding "(AlbumID: ..."): the line chosen stays the choice.
    lstAlbums->setCurrentItem(item);
    m_choosing = false;
}

void frmMany::lstAlbums_DblClick()
{
    if (QListWidgetItem *item = lstAlbums->currentItem())
        chooseLine(item);
    cmdOK_Click();
}

void frmMany::cmdOK_Click()
{
    if (TrimBlanks(txtAlbum->text()).isEmpty()) {
        MsgBox(QStringLiteral("You must enter the name of the album to be located."), Vb::Information | Vb::OKOnly);
        txtAlbum->clear();
        txtAlbum->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The line carries its album's ID: the choice never depends on reading the text back.
    // An album gone meanwhile is none.
    m_album.reset();
    if (QListWidgetItem *item = lstAlbums->currentItem())
        if (const QVariant id = item->data(Qt::UserRole); !id.isNull())
            m_album = id.toLongLong();
    answered();
}
