#include "MusiciansWindow.h"

#include "CommandButtons.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Busy.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/ElidedLabel.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"
#include "shell/MusicianEntries.h"
#include "stores/Schema.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

bool ofAlbum(MusicianStore::Owner owner) { return owner == MusicianStore::Owner::Album; }
int typedLength(MusicianStore::Owner owner, const QString &column)
{
    const Schema::Column *described = Schema::column(ofAlbum(owner) ? Table::AlbumMusicians : Table::TrackMusicians,
                                                     column);
    Q_ASSERT(described);
    return described->length;
}
} // namespace

void MusiciansWindow::makeCaption(const Caption &c, int top)
{
    QLabel *l = Controls::make<&MusiciansWindow::Label>(
        this, int(Label.size()), {c.place.left, top, c.place.width, c.place.height}, QString::fromLatin1(c.text));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    FitCaption(l);
}

MusiciansWindow::MusiciansWindow(const char *name, const Face &face)
    : RecordWindow(QString::fromLatin1(name),
                   // Cancel, and a close, drop the entry without a word.
                   {.name = QStringLiteral("Musician"),
                    .owner = ofAlbum(face.owner) ? QStringLiteral("Album") : QStringLiteral("Track"),
                    .saysCancelled = false,
                    .saysDroppedOnClose = false}),
      m_face(face)
{
    setCaption(face.caption);
    setHelpContextID(face.helpContextId);
    for (const Caption &c : face.labels)
        makeCaption(c, c.place.top);
    Controls::showsValue(
        Controls::make<&MusiciansWindow::lblAlbum, ElidedLabel>(this, {1650, 225, face.headingWidth, 195}),
        QStringLiteral(" Currently Displayed Album "));
    Controls::showsValue(
        Controls::make<&MusiciansWindow::lblArtist, ElidedLabel>(this, {1650, 600, face.headingWidth, 195}),
        QStringLiteral(" Artist for Currently Displayed Album "));
    Controls::showsValue(Controls::make<&MusiciansWindow::lblID, ElidedLabel>(this, {5250, 450, face.idWidth, 195}),
                         {});
    lblID->hide();
    // Made before the list so that the window's first focus looks at them.
    Controls::takes(Controls::make<&MusiciansWindow::txtMusician>(this, {1650, 0, 3690, 315}),
                    typedLength(face.owner, Column::Musicians::Name), QStringLiteral(" Currently Displayed Musician "));
    Controls::takes(Controls::make<&MusiciansWindow::txtInstrument>(this, {1650, 0, 3690, 315}),
                    typedLength(face.owner, Column::Musicians::Instrument),
                    QStringLiteral(" Instruments for Currently Displayed Musician "));
    Controls::make<&MusiciansWindow::lblMusicians>(this, {}, QString::fromLatin1(face.countCaption))
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Controls::make<&MusiciansWindow::Grid1>(this, {});
    using B = CommandButtons::Button<MusiciansWindow>;
    const B commands[] = {
        B::of<&MusiciansWindow::cmdAdd>("&Add", face.addTip, 5850, 150),
        B::of<&MusiciansWindow::cmdDelete>("&Delete", " Use to Delete Currently Dsiplayed Musician ", 5850, 600),
        B::of<&MusiciansWindow::cmdConfirm>("&Save", " Use to Confirm Current Update ", 5850, 1050),
        B::of<&MusiciansWindow::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 5850, 1500),
        B::of<&MusiciansWindow::cmdClose>("&Close", " Use to Close this Screen ", 5850, 0), // fieldsDeclared
    };
    CommandButtons::make(this, commands);

    connect(Grid1, &FlexGrid::Click, this, &MusiciansWindow::Grid1_Click);
    for (QLineEdit *e : {txtMusician, txtInstrument})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!isEntering())
                showDeletable();
        });

    m_heading = new DataControl(this, QStringLiteral("Data1"));
    declareShown({.table = ofAlbum(m_face.owner) ? Table::Albums : Table::Tracks, .data = m_heading});
    // Delete deletes exactly the entry chosen, by its row id, only of this record and while
    // it reads as listed: of two identical entries one goes, and no pattern can reach
    // another.
    declareDelete(this, Deletion<MusiciansWindow, MusicianStore::Musician>{.asked = &MusiciansWindow::chosenEntry,
                                                                           .question = &MusiciansWindow::deleteQuestion,
                                                                           .remove = &MusiciansWindow::removeChosen,
                                                                           .answered = &MusiciansWindow::deleteAnswered,
                                                                           .when = &MusiciansWindow::deletable,
                                                                           .removesShown = false});
}

QString MusiciansWindow::deleteQuestion(const MusicianStore::Musician &) const
{
    return QStringLiteral("Are you sure you want to delete this Musician (%1) from this %2?")
        .arg(txtMusician->text(), noun().owner);
}

RecordWindow::Removed MusiciansWindow::removeChosen(const MusicianStore::Musician &asked)
{
    return MusicianStore(database(), m_face.owner).remove(m_record.toLongLong(), asked);
}

void MusiciansWindow::deleteAnswered(Answer answer)
{
    if (answer == Answer::Deleted)
        forgetChosen();
}

void MusiciansWindow::fieldsDeclared()
{
    for (qsizetype i = 0; i < m_face.boxCaptions.size() && i < 2; ++i) {
        const Caption &c = m_face.boxCaptions.at(i);
        makeCaption(c, Twips::fromPx((i == 0 ? txtMusician : txtInstrument)->y()) + c.place.top);
    }
    const Controls::Where &grid = m_face.grid;
    const Controls::Where &count = m_face.count;
    const int gridTop = fieldsEnd() + 225; // the list stands 225 twips under the last box's line
    place(lblMusicians, count.left, gridTop + count.top, count.width, count.height);
    place(Grid1, grid.left, gridTop, grid.width, grid.height);
    RecordFields::standAt(cmdClose, gridTop + grid.height + 135);
    setFixedClientSizeTwips(7500, gridTop + grid.height + 600);
    // The heading's labels are known once the face has made its own.
    const QList<QLabel *> labels = headingLabels();
    for (qsizetype i = 0; i < labels.size(); ++i)
        m_heading->bind(labels.at(i), QString::number(i));
    m_heading->bind(lblID, QStringLiteral("ID"), DataControl::Kind::Number);
}

void MusiciansWindow::Form_Load()
{
    // The record served stays this window's while it is stored, wherever its window moves.
    lblID->setText(m_record.isValid() ? QString::number(m_record.toLongLong()) : QString());
    ResetGrid();
}

void MusiciansWindow::serveRecord(std::optional<qint64> record)
{
    if (isLoaded() && (isEntering() || shownState() == RecordState::Shown || !record))
        return;
    m_record = record ? QVariant(*record) : QVariant();
    if (isLoaded())
        reread(m_record);
}

Result<RecordRead> MusiciansWindow::readRecord(const QVariant &)
{
    if (!m_record.isValid())
        return RecordRead{RecordState::Empty}; // no record served: nothing of the catalogue is on show
    const Lookup<QStringList> heading = readHeading(m_record.toLongLong());
    if (!heading)
        return heading.error(); // what is shown stays, and the window says it cannot read
    if (!*heading)
        return RecordRead{RecordState::Gone, m_record};
    RowRead row{m_record, {{QStringLiteral("ID"), m_record}}};
    for (qsizetype i = 0; i < (*heading)->size(); ++i)
        row.values << std::pair{QString::number(i), QVariant((*heading)->at(i))};
    return RecordRead{RecordState::Shown, m_record, row};
}

void MusiciansWindow::stateApplied()
{
    // An entry being typed stays; its Save is refused.
    if (shownState() != RecordState::Gone)
        return;
    ResetGrid();
    forgetChosen();
}

Result<std::optional<QList<MusicianStore::Musician>>> MusiciansWindow::readMusicians() const
{
    using Listed = std::optional<QList<MusicianStore::Musician>>;
    if (!m_record.isValid() || shownState() == RecordState::Gone)
        return Listed(QList<MusicianStore::Musician>());
    // During an entry the record stays as it was shown: whether it has gone is read here.
    if (isEntering()) {
        const Lookup<QStringList> heading = readHeading(m_record.toLongLong());
        if (!heading)
            return heading.error();
        if (!*heading)
            return Listed();
    }
    const WaitCursor wait;
    Result<QList<MusicianStore::Musician>> musicians =
        MusicianStore(database(), m_face.owner).musicians(m_record.toLongLong());
    if (!musicians)
        return musicians.error();
    return Listed(std::move(musicians).value());
}

void MusiciansWindow::showMusicians(const std::optional<QList<MusicianStore::Musician>> &listed)
{
    if (shownState() == RecordState::Gone)
        return; // nothing of it stays on show
    if (!listed) {
        // Gone during an entry: nothing of the record stays, what is typed does.
        for (QLabel *l : headingLabels())
            l->clear();
        lblID->clear();
        ResetGrid();
        forgetChosen();
        return;
    }
    const QList<MusicianStore::Musician> &musicians = *listed;
    // One deleted meanwhile leaves the boxes, or a Delete would find nothing to delete.
    const PlaceKeeper place(Grid1);
    ResetGrid();
    const MusicianEntries::Rows rows = MusicianEntries::rows(musicians);
    lblMusicians->setText(MusicianEntries::countText(musicians.size()));
    FitCaption(lblMusicians);
    Grid1->addRows(rows.cells, rows.ids);
    place.restore(Grid1);
    const int row = Grid1->rowOfData(m_chosen.rowId);
    if (row < Grid1->fixedRows()) {
        forgetChosen();
    } else if (Grid1->textMatrix(row, 0) != m_chosen.name) {
        // SQLite gives a deleted entry's row id to the next one added: an entry of another
        // musician under that id is not the one chosen, and none is chosen in its place.
        forgetChosen();
        Grid1->chooseRow(0);
    } else {
        showChosen(row);
    }
}

void MusiciansWindow::forgetChosen(bool typed)
{
    m_chosen = {};
    if (isEntering() && !typed)
        return;
    // Emptied quietly: the boxes' change rule would report the window's state, which the
    // run time reports once every window has followed the notice.
    const QSignalBlocker musician(txtMusician);
    const QSignalBlocker instrument(txtInstrument);
    txtMusician->clear();
    txtInstrument->clear();
    showDeletable();
}

void MusiciansWindow::showChosen(int row)
{
    m_chosen = {Grid1->rowData(row).toLongLong(), Grid1->textMatrix(row, 0), Grid1->textMatrix(row, 1)};
    // Quietly, as forgetChosen empties them.
    const QSignalBlocker musician(txtMusician);
    const QSignalBlocker instrument(txtInstrument);
    txtMusician->setText(m_chosen.name);
    txtInstrument->setText(m_chosen.instrument);
    showDeletable();
}

void MusiciansWindow::showDeletable() { cmdDelete->setEnabled(!isEntering() && deletable()); }

bool MusiciansWindow::deletable() const
{
    return showsRecord() && !Mandatory::isBlank(txtMusician) && !Mandatory::isBlank(txtInstrument);
}

void MusiciansWindow::ResetGrid()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Grid1->resetHeadings({QStringLiteral("Musician*"), QStringLiteral("Instrument(s)")}, {2750, 2750}, {left, left},
                         450);
    lblMusicians->clear();
}

Result<bool> MusiciansWindow::startEntry(Mode mode)
{
    // An entry is never edited: a wrong one is deleted and added again.
    if (mode != Mode::Adding)
        return false;
    forgetChosen(true);
    return true;
}

Result<RecordWindow::Stored> MusiciansWindow::store(const ColumnValues &)
{
    // An entry added to a record no longer stored would belong to nothing.
    const Outcome added = m_record.isValid()
                              ? MusicianStore(database(), m_face.owner)
                                    .addToStored(m_record.toLongLong(),
                                                 MusicianEntries::entry(txtMusician->text(), txtInstrument->text()))
                              : Outcome(DbError::make(DbError::RecordDeleted));
    if (!added && added.error().number == DbError::RecordDeleted)
        return ownerGone();
    if (!added)
        return added.error();
    // The list comes with the notice, none chosen.
    forgetChosen(true);
    Grid1->chooseRow(0);
    return Stored{m_record};
}

std::optional<MusicianStore::Musician> MusiciansWindow::chosenEntry() const
{
    if (Mandatory::isBlank(txtMusician) || m_chosen.rowId == 0) {
        MsgBox(QStringLiteral("No Musician selected."), Vb::Information | Vb::OKOnly);
        return std::nullopt;
    }
    return m_chosen;
}

void MusiciansWindow::Grid1_Click()
{
    if (isEntering()) {
        // Nothing is copied while adding: the focus goes to the first box still blank.
        if (Mandatory::filled({{txtMusician}, {txtInstrument}}, false))
            cmdConfirm->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Grid1->row() < Grid1->fixedRows())
        return; // the headings name no musician
    loadChosen(
        [this]() -> Result<bool> {
            const int clicked = Grid1->row();
            const QVariant chosen = Grid1->rowData(clicked);
            const auto musicians = readMusicians();
            if (!musicians)
                return musicians.error();
            m_chosen = {chosen.toLongLong(), Grid1->textMatrix(clicked, 0), Grid1->textMatrix(clicked, 1)};
            showMusicians(*musicians);
            const int row = Grid1->rowOfData(chosen.toLongLong());
            if (row < Grid1->fixedRows())
                return false;
            showChosen(row);
            return true;
        },
        [this] {
            const int row = Grid1->rowOfData(m_chosen.rowId);
            Grid1->chooseRow(row >= Grid1->fixedRows() ? row : 0);
        });
}
