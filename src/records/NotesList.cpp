#include "NotesList.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/Asked.h"
#include "platform/forms/ListBox.h"
#include "platform/text/BidiText.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"

#include <QAbstractButton>
#include <QListWidget>

NotesList::NotesList(ListBox *list, QAbstractButton *button, const Owner &owner) : m_list(list), m_owner(owner)
{
    connect(button, &QAbstractButton::clicked, this, [this] { open(); });
    // A click on a line opens exactly that line's note.
    connect(list, &ListBox::Click, this, [this] {
        if (QListWidgetItem *item = m_list->currentItem())
            openOn(item->data(Qt::UserRole), BidiText::plain(item->text()));
        else
            open();
    });
}

Outcome NotesList::fill()
{
    const NoteOwner owner = m_owner.notesOwner();
    const Outcome filled = FillNotesList(m_list, owner.kind, owner.key);
    if (filled)
        m_listed = owner.key;
    else if (owner.key != m_listed)
        clear(); // never another owner's notes beside the record shown
    return filled;
}

bool NotesList::touchedBy(const CatalogChanges &changes) const
{
    return changes.touches(NoteStore::table(m_owner.notesOwner().kind));
}

void NotesList::clear()
{
    m_list->clear();
    m_listed.clear();
}

void NotesList::openOn(const QVariant &noteId, const QString &line)
{
    // Notes belong to a record that is stored and shown, never to one half entered.
    const NoteOwner owner = m_owner.notesOwner();
    if (!m_owner.notesMayOpen() || !owner.key.isValid())
        return;
    if (Form *window = LoadFor(NotesRequest{owner, noteId, line}))
        window->ShowModal();
}

Outcome FillNotesList(QListWidget *list, NoteStore::Owner owner, const QVariant &ownerKey)
{
    if (!ownerKey.isValid()) {
        list->clear();
        return {};
    }
    const Result<QList<NoteStore::Line>> notes = NoteStore(App().CatalogDatabase, owner).lines(ownerKey);
    if (!notes)
        return notes.error();
    list->clear();
    for (const NoteStore::Line &note : *notes) {
        auto *item = new QListWidgetItem(NotesListLine(note.dateAdded, note.title), list);
        item->setData(Qt::UserRole, note.rowId);
    }
    return {};
}

ListBox *MakeNotesList(QWidget *window, const QString &tip, int left, int top)
{
    auto *list = new ListBox(window);
    list->setObjectName(QStringLiteral("lstNotes"));
    list->setToolTip(tip);
    QPalette face = list->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    list->setPalette(face);
    Form::place(list, left, top, 2415, 1230);
    return list;
}
