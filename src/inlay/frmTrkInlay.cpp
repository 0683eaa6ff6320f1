#include "frmTrkInlay.h"

#include "InlayRules.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/QueryRowSource.h"
#include "platform/grid/RowListBox.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"
#include "stores/TrackStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kIdRole = Qt::UserRole;

// An album's line, read from the chooser's rows: ID, title, artist.
QString albumLineOf(GridRowSource &rows, int row)
{
    return InlayRules::albumLine(rows.cell(row, 1), rows.cell(row, 2), rows.rowValue(row).toLongLong());
}

// The tracks' lines, numbered by their place in the album's list, each with its track.
void fillTracks(QListWidget *list, const QList<TrackStore::Titled> &tracks)
{
    list->clear();
    int place = 0;
    for (const TrackStore::Titled &track : tracks) {
        auto *item = new QListWidgetItem(InlayRules::trackLine(++place, track.title), list);
        item->setData(kIdRole, track.id);
    }
}

} // namespace

frmTrkInlay::frmTrkInlay() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Tracks Inlay Selector"));
    // A sizeable border that holds the width and lets the height only grow.
    setClientSizeTwips(7815, 4110);
    setMinimumSize(Twips::size(7815, 4110));
    setMaximumWidth(Twips::toPx(7815));

    Controls::make<&frmTrkInlay::lstAlbums>(this, {150, 150, 4590, 2790});
    lstAlbums->setToolTip(QStringLiteral(" Click to Select Album "));
    Controls::make<&frmTrkInlay::lstTracks, ListBox>(this, {4875, 150, 2790, 2790});
    lstTracks->setToolTip(QStringLiteral(" Click to Select Starting Track "));
    Controls::make<&frmTrkInlay::chkNumbers>(this, {525, 3300, 2040, 240}, QStringLiteral("Include Numbers"));
    chkNumbers->setToolTip(QStringLiteral(" Use to Include Track Numbers in Design "));
    chkNumbers->setChecked(true);
    Controls::make<&frmTrkInlay::Label1>(this, {525, 3750, 1140, 195}, QStringLiteral("Start from Track"));
    // The caption ends where its place ends, just before the number, however wide the
    // system's font: it grows to the left, where the window has room.
    if (const int need = Label1->sizeHint().width(); need > Label1->width()) {
        Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1->setGeometry(Label1->geometry().adjusted(Label1->width() - need, 0, 0, 0));
    }
    Controls::make<&frmTrkInlay::lblTrackNumber>(this, {1800, 3675, 540, 315});
    lblTrackNumber->setToolTip(QStringLiteral(" Starting Track to be Selected "));
    Controls::make<&frmTrkInlay::cmdOK>(this, {4500, 3675, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Accept Selected Tracks "));
    Controls::make<&frmTrkInlay::cmdCancel>(this, {6225, 3675, 1455, 360}, QStringLiteral("Cance&l"))
        ->setToolTip(QStringLiteral(" Use to Cancel Selection of Tracks "));
    setCancelButton(cmdCancel);
    setWindowMenus(WindowMenus::WhileOpen);
    Controls::tabChain({lstAlbums, lstTracks, chkNumbers, cmdOK, cmdCancel});

    // A list's Click comes with a mouse click and with every choice made by the keyboard's
    // arrows; the focus alone chooses nothing, and neither does the album chosen before,
    // chosen again where it stands once the lists were read again.
    connect(lstAlbums, &RowListBox::Click, this, &frmTrkInlay::lstAlbums_Click);
    connect(lstAlbums, &RowListBox::chosenChanged, this, [this] {
        if (chosenAlbum() != m_listedAlbum)
            lstAlbums_Click();
    });
    connect(lstTracks, &QListWidget::itemClicked, this, &frmTrkInlay::lstTracks_Click);
    connect(lstTracks, &QListWidget::itemSelectionChanged, this, &frmTrkInlay::lstTracks_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTrkInlay::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTrkInlay::cmdCancel_Click);
}

void frmTrkInlay::showReadState(bool readable)
{
    Form::showReadState(readable);
    cmdOK->setEnabled(readable);
}

void frmTrkInlay::Form_Load()
{
    CenterForm(this);
    // The load reads the albums itself: a chooser without albums closes.
    const Outcome albums = m_albums.readOwn();
    if (!albums || lstAlbums->count() == 0) {
        // A chooser without albums hands back no choice. One that cannot read them says
        // so, never "none": the catalogue may well hold albums.
        m_chosen.reset();
        if (albums)
            MsgBox(QStringLiteral("The database contains no Albums to view."), Vb::Information | Vb::OKOnly);
        else
            TellUnreadable(albums.error());
        Unload();
        return;
    }
}

Result<std::shared_ptr<QueryRowSource>> frmTrkInlay::readAlbums() const
{
    // The first screen of albums through the title's index; the rest counted once it is drawn.
    return QueryRowSource::open(database(), AlbumStore::listed(), {}, OrderedIds::Counting::Later);
}

void frmTrkInlay::showAlbums(const std::shared_ptr<QueryRowSource> &albums)
{
    // Filled without a word to the list's handler: the choice is put back afterwards.
    const QSignalBlocker quiet(lstAlbums);
    lstAlbums->setRows(albums, albumLineOf);
}

void frmTrkInlay::Form_Activate()
{
    // The dialog around the chooser keeps to the chooser's width and least height.
    if (QLayout *frame = host()->layout())
        frame->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

void frmTrkInlay::Form_QueryUnload(bool &, int unloadMode)
{
    if (unloadMode == FormControlMenu)
        m_chosen.reset();
}

QVariant frmTrkInlay::chosenAlbum() const { return lstAlbums->chosenValue(); }

void frmTrkInlay::lstAlbums_Click()
{
    if (!chosenAlbum().isValid())
        return;
    // A click lists the album's tracks afresh, from the first, the same album's too.
    m_listedAlbum.clear();
    (void)m_tracks.reread(); // told there when the tracks cannot be read
}

Result<frmTrkInlay::AlbumTracks> frmTrkInlay::readTracks() const
{
    // The album's tracks as they were added.
    const QVariant album = chosenAlbum();
    const Database &db = database();
    Result<QList<TrackStore::Titled>> tracks = album.isValid() ? TrackStore(db).titlesOf(album.toLongLong())
                                                               : QList<TrackStore::Titled>();
    if (!tracks)
        return tracks.error();
    // An album deleted meanwhile takes its tracks with it, even those left behind.
    const Result<bool> stored = album.isValid() ? AlbumStore(db).isStored(album.toLongLong()) : false;
    if (!stored.ok())
        return stored.error();
    return AlbumTracks{album, *stored, *stored ? std::move(tracks).value() : QList<TrackStore::Titled>()};
}

void frmTrkInlay::showTracks(const AlbumTracks &tracks)
{
    if (tracks.chosen != m_listedAlbum)
        lblTrackNumber->clear();
    // Filled without a word to the list's handler: the choice is put back afterwards.
    const QSignalBlocker quiet(lstTracks);
    fillTracks(lstTracks, tracks.titles);
    m_listedAlbum = tracks.stored ? tracks.chosen : QVariant();
}

void frmTrkInlay::dropTracksOfAnother()
{
    // A catalogue that cannot be read now lists no tracks to choose, never the tracks of
    // the album chosen before.
    if (chosenAlbum() == m_listedAlbum)
        return;
    lstTracks->clear();
    lblTrackNumber->clear();
    m_listedAlbum.clear();
}

std::function<void()> frmTrkInlay::keepStart()
{
    // The starting track stays the track chosen, wherever it now stands; one deleted
    // meanwhile leaves the start at its place, so that the tracks before it stay out.
    const QListWidgetItem *start = lstTracks->selectedItems().value(0);
    const int place = start ? lstTracks->row(start) + 1 : 0;
    return [this, album = m_listedAlbum, place] {
        if (lstTracks->count() == 0) {
            lblTrackNumber->clear();
            return;
        }
        const bool sameAlbum = album.isValid() && album == m_listedAlbum;
        if (sameAlbum && lstTracks->selectedItems().isEmpty() && place > 0)
            lstTracks->setCurrentRow(qMin(place, lstTracks->count()) - 1);
        if (sameAlbum && !lstTracks->selectedItems().isEmpty()) {
            lstTracks_Click();
            return;
        }
        if (!sameAlbum) { // the album's tracks listed afresh: from the first
            lstTracks->clearSelection();
            lstTracks->scrollToTop();
        }
        lblTrackNumber->setText(QStringLiteral("1"));
    };
}

void frmTrkInlay::lstTracks_Click()
{
    const QListWidgetItem *track = lstTracks->currentItem();
    if (track && track->isSelected())
        lblTrackNumber->setText(u' ' + QString::number(lstTracks->row(track) + 1));
}

void frmTrkInlay::cmdOK_Click()
{
    // What is handed back is read as stored now, even before the next look for other
    // programs' writes. An album deleted meanwhile hands back nothing: the list shows it
    // gone, and the user chooses again.
    const QVariant album = chosenAlbum();
    if (!m_albums.reread() || !m_tracks.reread() || (album.isValid() && !chosenAlbum().isValid()))
        return;
    QStringList lines;
    for (int i = 0; i < lstTracks->count(); ++i)
        lines << lstTracks->item(i)->text();
    const int start = InlayRules::roundHalfEven(InlayRules::leadingNumber(lblTrackNumber->text()).value_or(0));
    m_chosen = InlayRules::chosenTracks(lines, start, chkNumbers->isChecked());
    Hide();
}

void frmTrkInlay::cmdCancel_Click()
{
    m_chosen.reset();
    Unload();
}

QString InlayTrackText(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += entry + u'\n';
    return text;
}
