#include "frmAlbumMusicians.h"

#include "frmAlbumEntry.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "shell/frmMain.h"
#include "stores/AlbumStore.h"
#include "stores/MusicianStore.h"
#include "stores/Tables.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kTitle = QStringLiteral("SONDRILLA");

// A write the catalogue refused: said, with the engine's reason; what is stored stays.
void reportFailure(const QString &done, const DbError &error)
{
    MsgBox(QStringLiteral("This Musician could not be %1.\n").arg(done) + error.text, Vb::Exclamation | Vb::OKOnly,
           kTitle);
}
} // namespace

frmAlbumMusicians::frmAlbumMusicians() : Form(QString::fromLatin1(kName))
{
    followTables({Table::Albums, Table::Artists, Table::AlbumMusicians});
    setCaption(QStringLiteral(" Musicians (on Album)"));
    setFixedClientSizeTwips(7500, 5790);
    auto label = [this](const char *caption, int l, int t, int w, int h) {
        auto *lab = new QLabel(QString::fromLatin1(caption), this);
        lab->setObjectName(QStringLiteral("Label_%1").arg(Label.size()));
        place(lab, l, t, w, h);
        lab->setAlignment(Qt::AlignRight | Qt::AlignTop);
        FitCaption(lab);
        Label.append(lab);
        return lab;
    };
    auto highlighted = [this](const char *name, int l, int t, const char *tip) {
        auto *lab = new QLabel(this);
        lab->setObjectName(QString::fromLatin1(name));
        if (tip)
            lab->setToolTip(QString::fromLatin1(tip));
        QPalette p = lab->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        lab->setPalette(p);
        place(lab, l, t, 5400, 195);
        return lab;
    };
    label("Album", 1065, 225, 435, 195);
    lblAlbum = highlighted("lblAlbum", 1650, 225, " Currently Displayed Album ");
    label("Artist (Album)", 600, 600, 915, 195);
    lblArtist = highlighted("lblArtist", 1650, 600, " Artist for Currently Displayed Album ");
    lblID = highlighted("lblID", 5250, 450, nullptr);
    lblID->hide();
    label("Musician", 885, 1050, 630, 195);
    txtMusician = new QLineEdit(this);
    txtMusician->setObjectName(QStringLiteral("txtMusician"));
    txtMusician->setMaxLength(38);
    txtMusician->setToolTip(QStringLiteral(" Currently Displayed Musician "));
    place(txtMusician, 1650, 1050, 3690, 315);
    label("Instrument(s)", 615, 1500, 900, 195);
    txtInstrument = new QLineEdit(this);
    txtInstrument->setObjectName(QStringLiteral("txtInstrument"));
    txtInstrument->setMaxLength(38);
    txtInstrument->setToolTip(QStringLiteral(" Instruments for Currently Displayed Musician "));
    place(txtInstrument, 1650, 1425, 3690, 315);
    lblMusicians = new QLabel(QStringLiteral("Musicians"), this);
    lblMusicians->setObjectName(QStringLiteral("lblMusicians"));
    place(lblMusicians, 810, 2250, 705, 195);
    lblMusicians->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    place(Grid1, 1650, 2025, 5640, 3165);
    auto button = [this](const char *name, const char *caption, int top, const char *tip) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        place(b, 5850, top, 1455, 360);
        return b;
    };
    cmdAdd = button("cmdAdd", "&Add", 150, " Use to Add a New Musician ");
    cmdDelete = button("cmdDelete", "&Delete", 600, " Use to Delete Currently Dsiplayed Musician ");
    cmdConfirm = button("cmdConfirm", "&Save", 1050, " Use to Confirm Current Update ");
    cmdCancel = button("cmdCancel", "Cance&l", 1500, " Use to Cancel Current Update ");
    cmdClose = button("cmdClose", "&Close", 5325, " Use to Close this Screen ");
    cmdDelete->setEnabled(false);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    setCancelButton(cmdClose);
    setTabOrder(txtMusician, txtInstrument);
    setTabOrder(txtInstrument, lblMusicians);
    setTabOrder(lblMusicians, cmdClose);
    setTabOrder(cmdClose, cmdAdd);
    setTabOrder(cmdAdd, cmdDelete);
    setTabOrder(cmdDelete, cmdConfirm);
    setTabOrder(cmdConfirm, cmdCancel);
    setTabOrder(cmdCancel, Grid1);

    connect(cmdAdd, &QPushButton::clicked, this, &frmAlbumMusicians::AddNewRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAlbumMusicians::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmAlbumMusicians::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAlbumMusicians::CancelUpdate);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Grid1, &FlexGrid::Click, this, &frmAlbumMusicians::Grid1_Click);
    connect(txtMusician, &QLineEdit::textChanged, this, &frmAlbumMusicians::textChanged);
    connect(txtInstrument, &QLineEdit::textChanged, this, &frmAlbumMusicians::textChanged);

    for (QLineEdit *e : {txtMusician, txtInstrument}) {
        EntryFields::discardEnter(e);
        EntryFields::trimOnLeave(e);
    }
    EntryFields::enterMovesTo(txtMusician, [this] { return txtInstrument; });
    EntryFields::enterMovesTo(txtInstrument, [this] { return cmdConfirm; });
    ControlEvents::of(txtMusician)->GotFocus = [this] {
        if (!Adding)
            ControlEvents::handOn(txtMusician, cmdAdd);
    };
    ControlEvents::of(txtInstrument)->GotFocus = [this] {
        if (!Adding) {
            ControlEvents::handOn(txtInstrument, cmdAdd);
        } else if (txtMusician->text().trimmed().isEmpty()) {
            txtMusician->clear();
            MandatoryFieldMessage(QStringLiteral("Musician"));
            txtMusician->setFocus(Qt::OtherFocusReason);
        }
    };
}

void frmAlbumMusicians::reportState()
{
    ReportWindowState(this);
}

void frmAlbumMusicians::Form_Load()
{
    CenterForm(this);
    Adding = false;
    setLook(false);
    if (frmMain *m = frmMain::instance())
        m->EnableMenus();
    reportState();
    // The album is the one the album window shows now; it is read once.
    if (auto *album = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QString::fromLatin1(frmAlbumEntry::kName)))) {
        // Plain labels show "&" as it is; only the blanks around go.
        lblAlbum->setText(TrimBlanks(album->txtTitle->text()));
        lblArtist->setText(TrimBlanks(album->txtArtist->text()));
        lblID->setText(album->lblID->text());
    }
    Show();
    SetGridHeadings();
    LoadMusicians();
}

bool frmAlbumMusicians::showAlbum()
{
    // The artist by the album's link, as the album window shows it; the album's own copy
    // of the name where the artist is gone.
    const Lookup<AlbumStore::Heading> heading = AlbumStore(App().CatalogDatabase).heading(lblID->text().toLongLong());
    if (!heading)
        return true; // unread is not gone: what is shown stays
    if (!*heading) {
        lblAlbum->clear();
        lblArtist->clear();
        return false;
    }
    lblAlbum->setText(TrimBlanks((*heading)->title.toString()));
    lblArtist->setText(TrimBlanks((*heading)->artist.toString()));
    return true;
}

void frmAlbumMusicians::catalogChanged(const CatalogChanges &changes)
{
    const qint64 album = lblID->text().toLongLong();
    bool there = true;
    if (changes.everything || changes.touches(Table::Albums, album) || changes.touches(Table::Artists))
        there = showAlbum();
    if (Adding)
        return; // what is typed stays; Save finds out whether the album is still there
    if (!changes.everything && !changes.touches(Table::AlbumMusicians) && there)
        return;
    // The musicians as stored now, the one chosen kept chosen while it is there.
    const qint64 chosen = m_selectedRow;
    LoadMusicians();
    bool kept = false;
    for (int row = Grid1->fixedRows(); chosen && row < Grid1->rows(); ++row)
        if (Grid1->rowData(row).toLongLong() == chosen) {
            Grid1->setRow(row);
            kept = true;
        }
    if (!kept) {
        txtMusician->clear();
        txtInstrument->clear();
        m_selectedRow = 0;
    }
    // A gone album takes no more musicians.
    cmdAdd->setEnabled(there);
    if (!there)
        cmdDelete->setEnabled(false);
    reportState();
}

void frmAlbumMusicians::setLook(bool entry)
{
    for (QLineEdit *e : {txtMusician, txtInstrument}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(entry ? QPalette::HighlightedText : QPalette::Button));
        e->setPalette(p);
        e->setCursor(entry ? Qt::IBeamCursor : Qt::ArrowCursor);
    }
}

void frmAlbumMusicians::SetGridHeadings()
{
    Grid1->setRows(1);
    Grid1->setCols(2);
    Grid1->setColWidthTwips(0, 2750);
    Grid1->setColWidthTwips(1, 2750);
    Grid1->setRowHeightTwips(0, 450);
    Grid1->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    Grid1->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    Grid1->setTextMatrix(0, 0, QStringLiteral("Musician*"));
    Grid1->setTextMatrix(0, 1, QStringLiteral("Instrument(s)"));
    Grid1->setRow(0);
    Grid1->setCol(1);
    lblMusicians->clear();
}

void frmAlbumMusicians::LoadMusicians()
{
    const WaitCursor wait;
    const std::optional<QList<MusicianStore::Musician>> musicians =
        MusicianStore(App().CatalogDatabase, MusicianStore::Owner::Album).musicians(lblID->text().toLongLong());
    // A catalogue that cannot be read leaves the grid as it was, until the next write.
    if (!musicians)
        return;
    SetGridHeadings();
    if (!musicians->isEmpty()) {
        const qsizetype n = musicians->size();
        lblMusicians->setText(QStringLiteral(" %1%2").arg(n).arg(n <= 1 ? QStringLiteral(" Musician")
                                                                         : QStringLiteral(" Musicians")));
        FitCaption(lblMusicians);
        std::vector<QStringList> rows;
        std::vector<QVariant> ids;
        rows.reserve(size_t(n));
        for (const MusicianStore::Musician &m : *musicians) {
            rows.push_back({m.name, m.instrument});
            ids.push_back(m.rowId);
        }
        Grid1->addRows(rows, ids);
    }
}

void frmAlbumMusicians::AddNewRecord()
{
    Adding = true;
    EnterAddMode();
    txtMusician->setFocus(Qt::OtherFocusReason);
}

void frmAlbumMusicians::EnterAddMode()
{
    cmdAdd->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdClose->setEnabled(false);
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
    reportState();
    setLook(true);
    txtMusician->clear();
    txtInstrument->clear();
}

void frmAlbumMusicians::LeaveAddMode()
{
    cmdAdd->setEnabled(true);
    cmdClose->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    reportState();
    setLook(false);
    txtMusician->clear();
    txtInstrument->clear();
    m_selectedRow = 0;
}

void frmAlbumMusicians::ConfirmUpdate()
{
    const QString name = txtMusician->text().trimmed();
    const QString instrument = txtInstrument->text().trimmed();
    if (name.isEmpty()) {
        txtMusician->clear();
        MandatoryFieldMessage(QStringLiteral("Musician"));
        txtMusician->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (instrument.isEmpty()) {
        txtInstrument->clear();
        MandatoryFieldMessage(QStringLiteral("Instrument"));
        txtInstrument->setFocus(Qt::OtherFocusReason);
        return;
    }
    Database &db = App().CatalogDatabase;
    const qint64 albumId = lblID->text().toLongLong();
    // A musician is only added to an album that is still in the catalogue; a catalogue
    // that cannot be read is a failed save, and the entry stays.
    const std::optional<bool> albumThere = AlbumStore(db).isStored(albumId);
    if (!albumThere) {
        reportFailure(QStringLiteral("saved"), db.lastError());
        return;
    }
    if (!*albumThere) {
        MsgBox(QStringLiteral("This Album is no longer recorded in this Catalog.\nThe Musician has not been added."),
               Vb::Exclamation | Vb::OKOnly, kTitle);
        Adding = false;
        LeaveAddMode();
        return;
    }
    if (!MusicianStore(db, MusicianStore::Owner::Album).add(albumId, {name, instrument, SoundexCode(name)})) {
        reportFailure(QStringLiteral("saved"), db.lastError());
        return;
    }
    Adding = false;
    LeaveAddMode();
    LoadMusicians();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmAlbumMusicians::CancelUpdate()
{
    Adding = false;
    LeaveAddMode();
}

void frmAlbumMusicians::DeleteRecord()
{
    if (txtMusician->text().trimmed().isEmpty() || m_selectedRow == 0) {
        MsgBox(QStringLiteral("No Musician selected."), Vb::Information | Vb::OKOnly, kTitle);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to delete this Musician (%1) from this Album?")
                   .arg(txtMusician->text()),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2, kTitle)
        != Vb::Yes)
        return;
    // Exactly the row that was chosen, found by its row id: no pattern can reach another.
    Database &db = App().CatalogDatabase;
    if (!MusicianStore(db, MusicianStore::Owner::Album).remove(m_selectedRow, lblID->text().toLongLong())) {
        // Nothing changed: the grid still shows what is stored, and the musician stays
        // chosen, to be deleted again.
        reportFailure(QStringLiteral("deleted"), db.lastError());
        return;
    }
    txtMusician->clear();
    txtInstrument->clear();
    m_selectedRow = 0;
    LoadMusicians();
}

void frmAlbumMusicians::Grid1_Click()
{
    if (!Adding) {
        if (Grid1->row() < Grid1->fixedRows())
            return; // the heading row names no musician
        txtMusician->setText(Grid1->textMatrix(Grid1->row(), 0));
        txtInstrument->setText(Grid1->textMatrix(Grid1->row(), 1));
        m_selectedRow = Grid1->rowData(Grid1->row()).toLongLong();
        return;
    }
    if (txtMusician->text().trimmed().isEmpty()) {
        txtMusician->clear();
        txtMusician->setFocus(Qt::OtherFocusReason);
    } else if (txtInstrument->text().trimmed().isEmpty()) {
        txtInstrument->clear();
        txtInstrument->setFocus(Qt::OtherFocusReason);
    } else {
        cmdConfirm->setFocus(Qt::OtherFocusReason);
    }
}

void frmAlbumMusicians::textChanged()
{
    if (Adding)
        return;
    cmdDelete->setEnabled(!txtMusician->text().trimmed().isEmpty() && !txtInstrument->text().trimmed().isEmpty());
    reportState();
}
