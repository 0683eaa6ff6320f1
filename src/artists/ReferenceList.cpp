#include "ReferenceList.h"

#include "ListRules.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The list is the window's one record, read whole: it names no row of its table (no row
// id is 0), so that a change to any of its rows reads it again as a change beside it.
const QVariant kWholeList = qint64(0);

} // namespace

ReferenceList::ReferenceList(const char *name, const Texts &texts, int buttonLeft, int closeTop)
    : RecordWindow(QString::fromLatin1(name), {.name = QString::fromLatin1(texts.what), .saysDroppedOnClose = false}),
      m_texts(texts)
{
    cmdAdd = Controls::button(this, "cmdAdd", "&Add", texts.addTip, buttonLeft, 150);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", texts.deleteTip, buttonLeft, 600);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Save", " Use to Confirm Current Update ", buttonLeft, 1050);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", buttonLeft, 1500);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", buttonLeft, closeTop);
    for (QPushButton *b : {cmdDelete, cmdConfirm, cmdCancel})
        b->setEnabled(false);
    setCancelButton(cmdClose);
    // Delete acts on the row chosen in the list, not on the list, and a row clicked while
    // adding may be deleted with the add still open.
    connect(cmdDelete, &QPushButton::clicked, this, &ReferenceList::deleteChosen);
}

void ReferenceList::declareRows(const QString &table, const QList<QLineEdit *> &fields, QListWidget *list,
                                std::function<Outcome()> fill)
{
    m_list = list;
    declareFields(table, fields, std::move(fill));
}

void ReferenceList::declareRows(const QString &table, const QList<QLineEdit *> &fields, FlexGrid *grid,
                                std::function<Outcome()> fill)
{
    m_grid = grid;
    declareFields(table, fields, std::move(fill));
}

void ReferenceList::declareFields(const QString &table, const QList<QLineEdit *> &fields, std::function<Outcome()> fill)
{
    m_fields = fields;
    m_fill = std::move(fill);
    for (QLineEdit *e : fields)
        EntryFields::setEntryLook(e, false);
    declareControls({.add = cmdAdd,
                     .confirm = cmdConfirm,
                     .cancel = cmdCancel,
                     .close = cmdClose,
                     .fields = QList<QWidget *>(fields.cbegin(), fields.cend()),
                     .menuItem = m_texts.menuItem});
    declareShown({.table = table,
                  .reads = {table},
                  .id = [] { return kWholeList; },
                  .reread = [this](const QVariant &) { return readRows(); }});
}

RecordCommands::State ReferenceList::recordState() const
{
    State state = RecordWindow::recordState();
    // The Data menu's Delete acts on the row chosen, as the window's own Delete does.
    state.browsing = state.browsing && m_chosen;
    return state;
}

void ReferenceList::Form_Load()
{
    CenterForm(this);
    // Read as every later read is: a catalogue that cannot be read now is said so, and
    // read again until it can.
    showAgain(kWholeList);
}

Result<RecordFollower::State> ReferenceList::readRows()
{
    const PlaceKeeper place = m_list ? PlaceKeeper(m_list) : PlaceKeeper(m_grid);
    if (const Outcome filled = m_fill(); !filled)
        return filled.error(); // what is shown stays, and the window says it cannot read
    // Rows never read before have no place to keep: they stand as the fill put them. The
    // row chosen that has gone meanwhile is chosen no more: Delete goes off with it.
    if (m_listed && !(m_list ? place.restore(m_list) : place.restore(m_grid)))
        m_chosen = false;
    m_listed = true;
    return RecordFollower::State::Shown;
}

void ReferenceList::followRows()
{
    // Read as the list is, so that rows that cannot be read are said so; an entry being
    // typed stays.
    showAgain(kWholeList);
}

void ReferenceList::rowClicked()
{
    // The row clicked is chosen while it still reads as listed, during an add too
    // (deletable at once: the add goes on). One that cannot be read, or reads otherwise
    // now, leaves the row chosen before chosen; the rows are then read again as stored.
    loadChosen(
        [this]() -> Result<bool> {
            const Result<bool> listed = chosenListed();
            if (!listed.ok() || !*listed)
                return listed;
            m_chosen = true;
            m_chosenRow = (m_list ? PlaceKeeper(m_list) : PlaceKeeper(m_grid)).id();
            applyState();
            return true;
        },
        [this] { backToChosen(); });
}

void ReferenceList::backToChosen()
{
    const QVariant chosen = m_chosen ? m_chosenRow : QVariant();
    if (m_grid) {
        const int row = m_grid->rowOfData(chosen);
        m_grid->chooseRow(row >= m_grid->fixedRows() ? row : 0);
    } else {
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
        for (int i = 0; chosen.isValid() && i < m_list->count(); ++i)
            if (m_list->item(i)->data(Qt::UserRole) == chosen)
                m_list->setCurrentRow(i);
    }
    m_chosen = chosen.isValid() && (m_grid ? m_grid->row() >= m_grid->fixedRows() : m_list->currentRow() >= 0);
    applyState();
}

void ReferenceList::forgetChosen()
{
    m_chosen = false;
    applyState();
}

void ReferenceList::stateApplied()
{
    const bool listed = shownState() == RecordFollower::State::Shown;
    cmdDelete->setEnabled(listed && m_chosen && (!isEntering() || isAdding()));
}

void ReferenceList::deleteChosen()
{
    if (!isAdding()) {
        DeleteRecord();
        return;
    }
    // During an add the row goes and the add goes on, with what is typed.
    if (cmdDelete->isEnabled() && deleteShown())
        followOwnWrite();
}

Result<bool> ReferenceList::startEntry(Mode mode)
{
    // A stored row is never edited: a wrong one is deleted and added again.
    if (mode != Mode::Adding)
        return false;
    // The row chosen before is chosen no more once the add ends: Delete waits for a click.
    m_chosen = false;
    return true;
}

void ReferenceList::dropEntry()
{
    for (QLineEdit *e : std::as_const(m_fields))
        e->clear();
}

Result<RecordWindow::Stored> ReferenceList::stored(const Outcome &added)
{
    if (!added)
        return added.error();
    dropEntry(); // every way out of an add empties its boxes
    return Stored{kWholeList};
}

RecordWindow::Stored ReferenceList::refused(const QString &why)
{
    MsgBox(why, Vb::Exclamation | Vb::OKOnly);
    return dropped();
}

bool ReferenceList::deleteShown()
{
    if (!m_chosen)
        return false;
    bool deleted = false;
    // The row asked about is the one deleted: rows read again while the question is open
    // put no other in its place.
    const std::function<Outcome()> removeAsked = removeChosen();
    if (MsgBox(ListRules::deleteQuestion(chosenName()), Vb::Question | Vb::YesNo | Vb::DefaultButton2) == Vb::Yes) {
        // Nothing changed on a refusal: the list goes on showing what is stored (a
        // catalogue that cannot be written may not be readable either, so it is not read
        // again).
        if (const Outcome removed = removeAsked(); !removed) {
            if (removed.error().number == DbError::RecordDeleted)
                sayDeleteFailed(removed.error());
            else
                MsgBox(QStringLiteral("This %1 could not be deleted.\n%2").arg(noun().name, removed.error().text),
                       Vb::Exclamation | Vb::OKOnly);
        } else {
            deleted = true;
        }
    }
    // Either answer leaves no row chosen: Delete waits for the next click.
    forgetChosen();
    return deleted;
}
