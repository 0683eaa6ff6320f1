/*
 * Reads, shows and opens the notes of the record a window shows. The constructor's Showing hangs
 * on the window's own Showing; it reads through readNotes and passes the result to showNotes,
 * which fills the list and records in m_listed whose notes it holds. clearForOtherOwner compares
 * that key with the current owner's, so lines left from another record are dropped. The free
 * functions read and fill such a list for any caller.
 */
#include "NotesList.h"

#include "platform/forms/Asked.h"
#include "platform/forms/ListBox.h"
#include "platform/text/BidiText.h"
#include "shell/SharedRoutines.h"

#include <QAbstractButton>
#include <QListWidget>

NotesList::NotesList(Form &window, ListBox *list, QAbstractButton *button, Owner owner, std::function<bool()> mayOpen,
                     Showing &hangsOn)
    : m_window(window), m_list(list), m_owner(std::move(owner)), m_mayOpen(std::move(mayOpen)),
      m_showing(
          window, [this] { return readNotes(); }, [this](const Listed &listed) { showNotes(listed); },
          {.hangsOn = &hangsOn})
{
    connect(button, &QAbstractButton::clicked, this, [this] { open(); });
    // A click on a line opens exactly that line's note.
    connect(list, &ListBox::Click, this, [this] {
        // A click that leaves no current line opens the window on no particular note, as the Notes
        // button does.
        if (QListWidgetItem *item = m_list->currentItem())
            openOn(item->data(Qt::UserRole), BidiText::plain(item->text()));
        else
            open();
    });
}

Result<NotesList::Listed> NotesList::readNotes() const
{
    const NoteOwner owner = m_owner();
    Result<QList<NoteStore::Line>> notes = ReadNotesList(m_window.database(), owner.kind, owner.key);
    if (!notes)
        return notes.error();
    // The key the notes were read for travels with them, so m_listed names the owner these lines
    // came from, even if the owner changes before they are shown.
    return Listed{owner.key, std::move(notes).value()};
}

void NotesList::showNotes(const Listed &listed)
{
    ShowNotesList(m_list, listed.notes);
    m_listed = listed.owner;
}

void NotesList::clear()
{
    m_list->clear();
    m_listed.clear();
}

void NotesList::clearForOtherOwner()
{
    // For the same owner the list is left as it stands.
    if (m_owner().key != m_listed)
        clear();
}

void NotesList::openOn(const QVariant &noteId, const QString &line)
{
    // Notes belong to a record that is stored and shown, never to one half entered.
    const NoteOwner owner = m_owner();
    // Nothing opens when m_mayOpen declines or the owner has no valid key.
    if (!m_mayOpen() || !owner.key.isValid())
        return;
    if (Form *window = LoadFor(NotesRequest{owner, noteId, line}))
        window->ShowModal();
}

Result<QList<NoteStore::Line>> ReadNotesList(const Database &db, NoteStore::Owner owner, const QVariant &ownerKey)
{
    if (!ownerKey.isValid())
        return QList<NoteStore::Line>();
    return NoteStore(db, owner).lines(ownerKey);
}

void ShowNotesList(QListWidget *list, const QList<NoteStore::Line> &notes)
{
    list->clear();
    for (const NoteStore::Line &note : notes) {
        auto *item = new QListWidgetItem(NotesListLine(note.dateAdded, note.title), list);
        // The click handler reads this row id back to open exactly this note.
        item->setData(Qt::UserRole, note.rowId);
    }
}

ListBox *NotesListLook(ListBox *list, const QString &tip)
{
    list->setToolTip(tip);
    QPalette face = list->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    list->setPalette(face);
    return list;
}
