#include "MusiciansWindow.h"

#include "shell/AppState.h"
#include "shell/MusicianEntries.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordFollower.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

bool ofAlbum(MusicianStore::Owner owner) { return owner == MusicianStore::Owner::Album; }
} // namespace

MusiciansWindow::MusiciansWindow(const char *name, const Face &face)
    : Form(QString::fromLatin1(name)), m_owner(face.owner),
      m_word(ofAlbum(face.owner) ? QStringLiteral("Album") : QStringLiteral("Track"))
{
    setCaption(face.caption);
    setFixedClientSizeTwips(7500, 5790);
    setHelpContextID(face.helpContextId);
    for (const Caption &c : face.labels) {
        QLabel *l = Controls::arrayLabel(this, int(Label.size()), QString::fromLatin1(c.text), c.place.left,
                                         c.place.top, c.place.width, c.place.height, true);
        FitCaption(l);
        Label.append(l);
    }
    lblAlbum = Controls::valueLabel(this, "lblAlbum", QStringLiteral(" Currently Displayed Album "), 1650, 225,
                                    face.headingWidth);
    lblArtist = Controls::valueLabel(this, "lblArtist", QStringLiteral(" Artist for Currently Displayed Album "), 1650,
                                     600, face.headingWidth);
    lblID = Controls::valueLabel(this, "lblID", QString(), 5250, 450, face.idWidth);
    lblID->hide();
    txtMusician = Controls::textBox(this, "txtMusician", 38, 1650, face.musicianTop, 3690, 315,
                                    QStringLiteral(" Currently Displayed Musician "));
    txtInstrument = Controls::textBox(this, "txtInstrument", 38, 1650, face.instrumentTop, 3690, 315,
                                      QStringLiteral(" Instruments for Currently Displayed Musician "));
    lblMusicians = new QLabel(QString::fromLatin1(face.countCaption), this);
    lblMusicians->setObjectName(QStringLiteral("lblMusicians"));
    lblMusicians->setAlignment(Qt::AlignRight | Qt::AlignTop);
    place(lblMusicians, face.count.left, face.count.top, face.count.width, face.count.height);
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    place(Grid1, face.grid.left, face.grid.top, face.grid.width, face.grid.height);
    cmdAdd = Controls::button(this, "cmdAdd", QStringLiteral("&Add"), QString::fromLatin1(face.addTip), 5850, 150);
    cmdDelete = Controls::button(this, "cmdDelete", QStringLiteral("&Delete"),
                                 QStringLiteral(" Use to Delete Currently Dsiplayed Musician "), 5850, 600);
    cmdConfirm = Controls::button(this, "cmdConfirm", QStringLiteral("&Save"),
                                  QStringLiteral(" Use to Confirm Current Update "), 5850, 1050);
    cmdCancel = Controls::button(this, "cmdCancel", QStringLiteral("Cance&l"),
                                 QStringLiteral(" Use to Cancel Current Update "), 5850, 1500);
    cmdClose = Controls::button(this, "cmdClose", QStringLiteral("&Close"), QStringLiteral(" Use to Close this Screen "),
                                5850, 5325);
    for (QPushButton *b : {cmdDelete, cmdConfirm, cmdCancel})
        b->setEnabled(false);
    setCancelButton(cmdClose);

    connect(cmdAdd, &QPushButton::clicked, this, &MusiciansWindow::AddNewRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &MusiciansWindow::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &MusiciansWindow::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &MusiciansWindow::CancelUpdate);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Grid1, &FlexGrid::Click, this, &MusiciansWindow::Grid1_Click);
    wireFields();

    // The record's own row; its musicians; and what its heading reads besides.
    followRow(ofAlbum(m_owner) ? Table::Albums : Table::Tracks, [this] { return recordId(); });
    followTables(QStringList{ofAlbum(m_owner) ? Table::AlbumMusicians : Table::TrackMusicians}
                 + face.headingTables);
}

void MusiciansWindow::wireFields()
{
    for (QLineEdit *e : {txtMusician, txtInstrument}) {
        EntryFields::discardEnter(e);
        EntryFields::trimOnLeave(e);
        connect(e, &QLineEdit::textChanged, this, &MusiciansWindow::boxChanged);
    }
    EntryFields::enterMovesTo(txtMusician, [this] { return txtInstrument; });
    EntryFields::enterMovesTo(txtInstrument, [this] { return cmdConfirm; });
    // Browsing, the boxes cannot be typed into: they only show the entry clicked.
    ControlEvents::of(txtMusician)->GotFocus = [this] {
        if (!m_adding)
            ControlEvents::handOn(txtMusician, cmdAdd);
    };
    ControlEvents::of(txtInstrument)->GotFocus = [this] {
        if (!m_adding)
            ControlEvents::handOn(txtInstrument, cmdAdd);
        else
            RequireText(txtMusician, QStringLiteral("Musician"));
    };
}

QVariant MusiciansWindow::recordId() const { return RecordFollower::idOf(lblID->text()); }

void MusiciansWindow::clearHeading()
{
    for (QLabel *l : {lblAlbum, lblArtist, lblID})
        l->clear();
}

void MusiciansWindow::Form_Load()
{
    CenterForm(this);
    m_adding = false;
    setLook(false);
    EnableMainMenus();
    ReportWindowState(this);
    // The record is the one its window shows now; it stays this window's record while it
    // is stored, wherever that window moves.
    takeRecordFromOpener();
    Show();
    serveRecord();
}

void MusiciansWindow::beforeShow()
{
    // Asked for again by the window it hangs on: a window whose record stands comes forward
    // with it, one whose record has gone serves the record shown there now. An entry being
    // typed keeps its window as it is: it was meant for the record that went.
    if (m_adding || recordId().isValid())
        return;
    takeRecordFromOpener();
    if (recordId().isValid())
        serveRecord();
}

void MusiciansWindow::serveRecord()
{
    ResetGrid();
    FillGrid();
    cmdAdd->setEnabled(recordId().isValid());
}

void MusiciansWindow::catalogChanged(const CatalogChanges &changes)
{
    const QVariant id = recordId();
    if (!id.isValid())
        return; // no record served: nothing of the catalogue is on show
    const std::optional<bool> stored = readHeading(id.toLongLong());
    if (!stored)
        return; // the catalogue cannot be read for now: what is shown stays
    if (!*stored) {
        showGone();
        return;
    }
    if (!changes.everything && !changes.touches(ofAlbum(m_owner) ? Table::AlbumMusicians : Table::TrackMusicians))
        return;
    // The entries as stored now, the one chosen still chosen while it is stored; one
    // deleted meanwhile leaves the boxes, or a Delete would find nothing to delete.
    const PlaceKeeper place(Grid1);
    FillGrid();
    if (!place.restore(Grid1))
        forgetChosen();
}

void MusiciansWindow::showGone()
{
    // Nothing of the record stays and nothing can be added to it or deleted from it, until
    // its window asks for this one again. An entry being typed stays; its Save is refused.
    clearHeading();
    ResetGrid();
    forgetChosen();
    if (!m_adding)
        cmdAdd->setEnabled(false);
}

void MusiciansWindow::forgetChosen()
{
    m_chosenRow = 0;
    if (m_adding)
        return;
    // Emptied quietly: the boxes' change rule would report the window's state, which the
    // run time reports once every window has followed the notice.
    const QSignalBlocker musician(txtMusician);
    const QSignalBlocker instrument(txtInstrument);
    txtMusician->clear();
    txtInstrument->clear();
    cmdDelete->setEnabled(false);
}

void MusiciansWindow::setLook(bool entry)
{
    for (QLineEdit *e : {txtMusician, txtInstrument})
        EntryFields::setEntryLook(e, entry);
}

void MusiciansWindow::ResetGrid()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Grid1->resetHeadings({QStringLiteral("Musician*"), QStringLiteral("Instrument(s)")}, {2750, 2750}, {left, left},
                         450);
    lblMusicians->clear();
}

void MusiciansWindow::FillGrid()
{
    const WaitCursor wait;
    const std::optional<QList<MusicianStore::Musician>> musicians =
        MusicianStore(App().CatalogDatabase, m_owner).musicians(lblID->text().toLongLong());
    // A catalogue that cannot be read leaves the grid as it was, until the next write.
    if (!musicians)
        return;
    ResetGrid();
    const MusicianEntries::Rows rows = MusicianEntries::rows(*musicians);
    lblMusicians->setText(MusicianEntries::countText(musicians->size()));
    FitCaption(lblMusicians);
    Grid1->addRows(rows.cells, rows.ids);
}

void MusiciansWindow::AddNewRecord()
{
    if (m_adding || !recordId().isValid())
        return;
    m_adding = true;
    BeginAddMode();
    txtMusician->setFocus(Qt::OtherFocusReason);
}

void MusiciansWindow::BeginAddMode()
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

void MusiciansWindow::EndAddMode()
{
    cmdAdd->setEnabled(recordId().isValid()); // none once the record has gone
    cmdClose->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    ReportWindowState(this);
    setLook(false);
    txtMusician->clear();
    txtInstrument->clear();
    m_chosenRow = 0;
}

void MusiciansWindow::reportFailure(const QString &done) const
{
    // A write the catalogue refused: said, with the engine's reason; what is stored stays.
    MsgBox(QStringLiteral("This Musician could not be %1.\n").arg(done) + App().CatalogDatabase.lastError().text,
           Vb::Exclamation | Vb::OKOnly);
}

void MusiciansWindow::ConfirmUpdate()
{
    if (!m_adding || !RequireText(txtMusician, QStringLiteral("Musician"))
        || !RequireText(txtInstrument, QStringLiteral("Instrument")))
        return;
    // An entry is only added to a record that is still in the catalogue: without one it
    // would belong to nothing. A catalogue that cannot be read is a failed save; the entry
    // stays either way.
    const QVariant id = recordId();
    const std::optional<bool> stored = id.isValid() ? readHeading(id.toLongLong()) : std::optional<bool>(false);
    if (stored && !*stored) {
        MsgBox(QStringLiteral("This %1 is no longer recorded in this Catalog.\nThe Musician has not been added.")
                   .arg(m_word),
               Vb::Exclamation | Vb::OKOnly);
        showGone();
        return;
    }
    if (!stored
        || !MusicianStore(App().CatalogDatabase, m_owner)
                .add(id.toLongLong(), MusicianEntries::entry(txtMusician->text(), txtInstrument->text()))) {
        reportFailure(QStringLiteral("saved"));
        return;
    }
    m_adding = false;
    EndAddMode();
    // The list as the notice brings it, the new entry at its place in name order, none
    // chosen: the boxes are empty.
    Grid1->chooseRow(0);
    followOwnWrite();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void MusiciansWindow::CancelUpdate()
{
    if (!m_adding)
        return;
    m_adding = false;
    EndAddMode();
}

void MusiciansWindow::DeleteRecord()
{
    if (m_adding)
        return;
    if (TrimBlanks(txtMusician->text()).isEmpty() || m_chosenRow == 0) {
        MsgBox(QStringLiteral("No Musician selected."), Vb::Information | Vb::OKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to delete this Musician (%1) from this %2?")
                   .arg(txtMusician->text(), m_word),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2)
        != Vb::Yes)
        return;
    // Exactly the entry chosen, by its row id and only of this record: of two identical
    // entries one goes, and no pattern can reach another.
    if (!MusicianStore(App().CatalogDatabase, m_owner).remove(m_chosenRow, lblID->text().toLongLong())) {
        // Nothing changed: the grid still shows what is stored, and the entry stays
        // chosen, to be deleted again.
        reportFailure(QStringLiteral("deleted"));
        return;
    }
    txtMusician->clear();
    txtInstrument->clear();
    m_chosenRow = 0;
    followOwnWrite();
}

void MusiciansWindow::Grid1_Click()
{
    if (m_adding) {
        // Nothing is copied while adding: the focus goes to the first box still blank.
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

void MusiciansWindow::boxChanged()
{
    if (m_adding)
        return;
    cmdDelete->setEnabled(!TrimBlanks(txtMusician->text()).isEmpty() && !TrimBlanks(txtInstrument->text()).isEmpty());
    ReportWindowState(this);
}
