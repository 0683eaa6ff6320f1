#include "frmTrackMusicians.h"

#include "TrackRecords.h"
#include "TrackWindows.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "shell/WindowRoutines.h"
#include "frmTracksEntry.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "shell/frmMain.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kTitle = QStringLiteral("SONDRILLA");
} // namespace

frmTrackMusicians::frmTrackMusicians() : Form(QString::fromLatin1(kName))
{
    followTables({Table::Tracks, Table::TrackMusicians, Table::Albums, Table::Artists});
    setCaption(QStringLiteral(" Musicians (on Track)"));
    setFixedClientSizeTwips(7620 - kBorderWidthTwips, 6195 - kBorderHeightTwips);
    setHelpContextID(29);
    buildControls();
    wireFields();
}

void frmTrackMusicians::buildControls()
{
    const char *const captions[] = {"Album", "Artist (Album)", "Track", "Musician", "Instrument(s)"};
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(QString::fromLatin1(captions[i]), this);
        l->setObjectName(QStringLiteral("Label_%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        place(l, 105, 225 + 375 * i, 1440, 195);
        Label.append(l);
    }
    lblAlbum = Controls::valueLabel(this, "lblAlbum", " Currently Displayed Album ", 1650, 225, 3900);
    lblArtist = Controls::valueLabel(this, "lblArtist", " Artist for Currently Displayed Album ", 1650, 600, 3900);
    lblTrack = Controls::valueLabel(this, "lblTrack", " Currently Displayed Track ", 1650, 975, 3900);
    for (QLabel *l : {lblAlbum, lblArtist, lblTrack})
        l->setTextFormat(Qt::PlainText); // titles and names as typed, never read as markup
    lblID = Controls::valueLabel(this, "lblID", nullptr, 5250, 450, 480);
    lblID->hide();
    auto box = [this](const char *name, int top, const char *tip) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(38);
        e->setToolTip(QString::fromLatin1(tip));
        place(e, 1650, top, 3690, 315);
        return e;
    };
    txtMusician = box("txtMusician", 1275, " Currently Displayed Musician ");
    txtInstrument = box("txtInstrument", 1650, " Instruments for Currently Displayed Musician ");
    lblMusicians = new QLabel(this);
    lblMusicians->setObjectName(QStringLiteral("lblMusicians"));
    lblMusicians->setAlignment(Qt::AlignRight | Qt::AlignTop);
    place(lblMusicians, 105, 2250, 1440, 195);
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    place(Grid1, 1650, 2250, 5640, 2940);

    cmdAdd = Controls::button(this, "cmdAdd", "&Add", " Use to Add a New Musician  ", 5850, 150);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", " Use to Delete Currently Dsiplayed Musician ", 5850, 600);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Save", " Use to Confirm Current Update ", 5850, 1050);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", 5850, 1500);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", 5850, 5325);
    for (QPushButton *b : {cmdDelete, cmdConfirm, cmdCancel})
        b->setEnabled(false);
    setCancelButton(cmdClose);
    Controls::tabChain(
        {txtMusician, txtInstrument, cmdAdd, cmdDelete, cmdConfirm, cmdCancel, cmdClose, Grid1});

    connect(cmdAdd, &QPushButton::clicked, this, &frmTrackMusicians::AddNewRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTrackMusicians::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmTrackMusicians::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTrackMusicians::CancelUpdate);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Grid1, &FlexGrid::Click, this, &frmTrackMusicians::Grid1_Click);
}

void frmTrackMusicians::wireFields()
{
    for (QLineEdit *e : {txtMusician, txtInstrument}) {
        EntryFields::discardEnter(e);
        EntryFields::trimOnLeave(e);
        connect(e, &QLineEdit::textChanged, this, &frmTrackMusicians::boxChanged);
    }
    EntryFields::enterMovesTo(txtMusician, [this] { return txtInstrument; });
    EntryFields::enterMovesTo(txtInstrument, [this] { return cmdConfirm; });
    ControlEvents::of(txtMusician)->GotFocus = [this] {
        if (!AddingMusician)
            ControlEvents::handOn(txtMusician, cmdAdd);
    };
    ControlEvents::of(txtInstrument)->GotFocus = [this] {
        if (!AddingMusician)
            ControlEvents::handOn(txtInstrument, cmdAdd);
        else
            RequireText(txtMusician, QStringLiteral("Musician"));
    };
}

void frmTrackMusicians::Form_Load()
{
    CenterForm(this);
    AddingMusician = false;
    setLook(false);
    if (frmMain *m = frmMain::instance())
        m->EnableMenus();
    ReportWindowState(this);
    // The track is the one the track window shows now; it is read once.
    if (auto *tracks =
            qobject_cast<frmTracksEntry *>(Forms::runtime().find(QString::fromLatin1(frmTracksEntry::kName)))) {
        lblTrack->setText(tracks->txtTrack->text());
        lblAlbum->setText(tracks->lblAlbum->text());
        lblArtist->setText(tracks->lblArtist->text());
        lblID->setText(tracks->lblTrackID->text());
    }
    Show();
    ResetGrid();
    FillGrid();
}

void frmTrackMusicians::setLook(bool entry)
{
    for (QLineEdit *e : {txtMusician, txtInstrument})
        EntryFields::setEntryLook(e, entry);
}

void frmTrackMusicians::ResetGrid()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Grid1->resetHeadings({"Musician*", "Instrument(s)"}, {2750, 2750}, {left, left}, 450);
    lblMusicians->clear();
}

void frmTrackMusicians::FillGrid()
{
    const WaitCursor wait;
    // A catalogue that cannot be read leaves the grid as it was, until the next write.
    const auto musicians =
        MusicianStore(App().CatalogDatabase, MusicianStore::Owner::Track).musicians(lblID->text().toLongLong());
    if (!musicians)
        return;
    ResetGrid();
    const TrackRecords::GridRows rows = TrackRecords::musicianRows(*musicians);
    lblMusicians->setText(TrackRecords::countText(qsizetype(rows.cells.size()), QStringLiteral("Musician"),
                                                  QStringLiteral("Musicians")));
    Grid1->addRows(rows.cells, rows.ids);
}

void frmTrackMusicians::AddNewRecord()
{
    if (AddingMusician)
        return;
    AddingMusician = true;
    BeginAddMode();
    txtMusician->setFocus(Qt::OtherFocusReason);
}

void frmTrackMusicians::BeginAddMode()
{
    for (QPushButton *b : {cmdAdd, cmdDelete, cmdClose})
        b->setEnabled(false);
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
    ReportWindowState(this);
    setLook(true);
    txtMusician->clear();
    txtInstrument->clear();
}

void frmTrackMusicians::EndAddMode()
{
    cmdAdd->setEnabled(!lblID->text().isEmpty()); // none once the track has gone
    cmdClose->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    ReportStateIfActive(this);
    setLook(false);
    txtMusician->clear();
    txtInstrument->clear();
    m_chosenRow = 0;
}

void frmTrackMusicians::ConfirmUpdate()
{
    if (!AddingMusician || !RequireText(txtMusician, QStringLiteral("Musician"))
        || !RequireText(txtInstrument, QStringLiteral("Instrument")))
        return;
    Database &db = App().CatalogDatabase;
    bool ok = false;
    const qint64 trackId = lblID->text().toLongLong(&ok);
    // An entry is only added to a track that is still in the catalogue: without one it
    // would belong to nothing. A catalogue that cannot be read is a failed save.
    const std::optional<bool> exists = ok ? TrackStore(db).isStored(trackId) : false;
    if (exists && !*exists) {
        MsgBox(QStringLiteral("This Track is no longer recorded in this Catalog.\nThe Musician has not been added."),
               Vb::Exclamation | Vb::OKOnly, kTitle);
        return;
    }
    if (!exists
        || !MusicianStore(db, MusicianStore::Owner::Track)
                .add(trackId, TrackRecords::musicianEntry(txtMusician->text(), txtInstrument->text()))) {
        MsgBox(QStringLiteral("This Musician could not be saved.\n") + db.lastError().text,
               Vb::Exclamation | Vb::OKOnly, kTitle);
        return;
    }
    AddingMusician = false;
    EndAddMode();
    FillGrid();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmTrackMusicians::CancelUpdate()
{
    if (!AddingMusician)
        return;
    AddingMusician = false;
    EndAddMode();
}

void frmTrackMusicians::DeleteRecord()
{
    if (TrimBlanks(txtMusician->text()).isEmpty()) {
        MsgBox(QStringLiteral("No Musician selected."), Vb::Information | Vb::OKOnly, kTitle);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to delete this Musician (%1) from this Track?")
                   .arg(txtMusician->text()),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2, kTitle)
        != Vb::Yes)
        return;
    // Exactly the entry that was clicked, by its row id: an entry recorded twice loses one
    // row, and no pattern character can reach another.
    Database &db = App().CatalogDatabase;
    if (!MusicianStore(db, MusicianStore::Owner::Track).remove(m_chosenRow, lblID->text().toLongLong())) {
        MsgBox(QStringLiteral("This Musician could not be deleted.\n") + db.lastError().text,
               Vb::Exclamation | Vb::OKOnly, kTitle);
        return;
    }
    txtMusician->clear();
    txtInstrument->clear();
    m_chosenRow = 0;
    FillGrid();
}

void frmTrackMusicians::Grid1_Click()
{
    if (AddingMusician) {
        if (TrimBlanks(txtMusician->text()).isEmpty()) {
            txtMusician->clear();
            txtMusician->setFocus(Qt::OtherFocusReason);
        } else if (TrimBlanks(txtInstrument->text()).isEmpty()) {
            txtInstrument->clear();
            txtInstrument->setFocus(Qt::OtherFocusReason);
        } else {
            cmdConfirm->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    const int row = Grid1->row();
    if (row < Grid1->fixedRows())
        return; // the headings name no musician
    txtMusician->setText(Grid1->textMatrix(row, 0));
    txtInstrument->setText(Grid1->textMatrix(row, 1));
    m_chosenRow = Grid1->rowData(row).toLongLong();
}

void frmTrackMusicians::boxChanged()
{
    if (AddingMusician)
        return;
    cmdDelete->setEnabled(!TrimBlanks(txtMusician->text()).isEmpty() && !TrimBlanks(txtInstrument->text()).isEmpty());
    ReportStateIfActive(this);
}

void frmTrackMusicians::catalogChanged(const CatalogChanges &changes)
{
    const Lookup<TrackStore::Heading> track =
        TrackAfterChanges(changes, lblID->text(), {Table::TrackMusicians, Table::Albums, Table::Artists});
    if (!track)
        return;
    if (!*track) {
        showNoTrack();
        return;
    }
    lblTrack->setText(TrackRecords::shownText((*track)->title));
    lblAlbum->setText(TrimBlanks((*track)->album.title.toString()));
    lblArtist->setText(TrimBlanks(TrackRecords::shownText((*track)->album.artist)));
    if (!changes.touches(Table::TrackMusicians))
        return;
    // The entries as stored now, on the one the user had chosen when it is still there;
    // one deleted meanwhile leaves the boxes (a Delete would find nothing to delete).
    const int top = Grid1->topRow();
    FillGrid();
    int chosen = 0;
    for (int r = Grid1->fixedRows(); m_chosenRow && r < Grid1->rows(); ++r)
        if (Grid1->rowData(r).toLongLong() == m_chosenRow)
            chosen = r;
    if (chosen)
        Grid1->setRow(chosen);
    if (top < Grid1->rows())
        Grid1->setTopRow(top);
    if (!chosen && m_chosenRow && !AddingMusician) {
        m_chosenRow = 0;
        txtMusician->clear();
        txtInstrument->clear();
    }
}

void frmTrackMusicians::showNoTrack()
{
    // The track has left the catalogue: nothing of it is shown and nothing can be added to
    // it. An entry being typed stays; its Save is refused.
    for (QLabel *l : {lblTrack, lblAlbum, lblArtist, lblID})
        l->clear();
    ResetGrid();
    m_chosenRow = 0;
    if (!AddingMusician) {
        txtMusician->clear();
        txtInstrument->clear();
        cmdAdd->setEnabled(false);
        cmdDelete->setEnabled(false);
    }
    ReportStateIfActive(this);
}
