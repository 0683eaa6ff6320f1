#include "ReferenceList.h"

#include "ListRules.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"
#include "records/CommandButtons.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ReferenceList::ReferenceList(const char *name, const Texts &texts, int buttonLeft, int closeTop)
    : RecordWindow(QString::fromLatin1(name),
                   {.name = QString::fromLatin1(texts.what),
                    .saysDroppedOnClose = false,
                    .refusedDelete = QStringLiteral("This ") + QString::fromLatin1(texts.what)
                                     + QStringLiteral(" could not be deleted.\n%1")}),
      m_texts(texts)
{
    using B = CommandButtons::Button<ReferenceList>;
    const B commands[] = {
        B::of<&ReferenceList::cmdAdd>("&Add", texts.addTip, buttonLeft, 150),
        B::of<&ReferenceList::cmdDelete>("&Delete", texts.deleteTip, buttonLeft, 600),
        B::of<&ReferenceList::cmdConfirm>("&Save", " Use to Confirm Current Update ", buttonLeft, 1050),
        B::of<&ReferenceList::cmdCancel>("Cance&l", " Use to Cancel Current Update ", buttonLeft, 1500),
        B::of<&ReferenceList::cmdClose>("&Close", " Use to Close this Screen ", buttonLeft, closeTop),
    };
    CommandButtons::make(this, commands);
    // Delete deletes the row chosen beside the list, which stays on show. The row asked
    // about is the one deleted (its delete made before the question, run once it is
    // answered): rows read again while the question is open put no other in its place.
    // During an add the row goes and the add goes on, with what is typed. Nothing changed
    // on a refusal: the list goes on showing what is stored (a catalogue that cannot be
    // written may not be readable either, so it is not read again). Either answer leaves
    // no row chosen: Delete waits for the next click.
    declareDelete(this, Deletion<ReferenceList, Remove>{.asked = &ReferenceList::rowAsked,
                                                        .question = &ReferenceList::deleteQuestion,
                                                        .remove = &ReferenceList::removeAsked,
                                                        .answered = &ReferenceList::deleteAnswered,
                                                        .when = &ReferenceList::deletable,
                                                        .removesShown = false});
}

std::optional<ReferenceList::Remove> ReferenceList::rowAsked() const
{
    return m_chosen ? std::optional(removeChosen()) : std::nullopt;
}

QString ReferenceList::deleteQuestion(const Remove &) const { return ListRules::deleteQuestion(chosenName()); }

RecordWindow::Removed ReferenceList::removeAsked(const Remove &remove) { return remove(); }

void ReferenceList::deleteAnswered(Answer) { forgetChosen(); }

RecordWindow::ControlGroups ReferenceList::listControls() const
{
    // After an add the list stays on show.
    return {.offered = Entry,
            .menuItem = m_texts.menuItem,
            .entry = {.shownAfter = {.added = Back::Began}, .deleteWhileEntering = true}};
}

RecordCommands::State ReferenceList::recordState() const
{
    State state = RecordWindow::recordState();
    // The Data menu's Delete acts on the row chosen, as the window's own Delete does.
    state.browsing = state.browsing && m_chosen;
    return state;
}

Result<RecordRead> ReferenceList::readRecord(const QVariant &)
{
    // The list itself is the record: a list that cannot be read is its rows' to say.
    return RecordRead{RecordState::Shown};
}

void ReferenceList::showListed(const QList<Listed> &rows)
{
    // Any change to the table, browsing or adding, reads the rows again, so that rows that
    // cannot be read are said so; an entry being typed stays.
    const PlaceKeeper place = m_list ? PlaceKeeper(m_list) : PlaceKeeper(m_grid);
    showRows(rows);
    // Rows never read before have no place to keep: they stand as they were shown. The
    // row chosen that has gone meanwhile is chosen no more: Delete goes off with it.
    if (m_listed && !(m_list ? place.restore(m_list) : place.restore(m_grid)))
        m_chosen = false;
    m_listed = true;
    // The rows read again after an add or a delete come back with the row highlighted
    // before, which is chosen no more.
    if (!m_chosen)
        clearHighlight();
    applyState();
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
    clearHighlight();
    applyState();
}

void ReferenceList::clearHighlight()
{
    // A row shows chosen exactly while Delete is offered for it.
    if (m_grid)
        m_grid->clearSelection();
    else if (m_list)
        m_list->clearSelection();
}

QWidget *ReferenceList::browseFocus() const { return cmdClose; }

bool ReferenceList::deletable() const { return m_chosen && shownState() == RecordState::Shown; }

Result<bool> ReferenceList::startEntry(Mode mode)
{
    // A stored row is never edited: a wrong one is deleted and added again.
    if (mode != Mode::Adding)
        return false;
    // The row chosen before is chosen no more: Delete waits for a click.
    m_chosen = false;
    clearHighlight();
    return true;
}

void ReferenceList::dropEntry()
{
    // The boxes of a new row are the list's only text boxes.
    for (QLineEdit *e : findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        e->clear();
}

Result<RecordWindow::Stored> ReferenceList::stored(const Result<QString> &refusal)
{
    if (!refusal)
        return refusal.error();
    if (!refusal->isEmpty()) {
        MsgBox(*refusal, Vb::Exclamation | Vb::OKOnly);
        return dropped();
    }
    dropEntry(); // every way out of an add empties its boxes
    return Stored{};
}
