#pragma once

#include "platform/db/Result.h"
#include "platform/forms/Showing.h"
#include "stores/NoteStore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class Form;
class ListBox;
class QAbstractButton;
class QListWidget;
class QWidget;

// The record notes hang on, handed to the notes window as a value: its key is an album's or
// artist's ID (for a loan, the lent album's), its name what the caption shows.
struct NoteOwner
{
    NoteStore::Owner kind = NoteStore::Owner::Album;
    QVariant key; // invalid: no record to hang notes on
    QString name;
};

// The notes window on one owner's notes, on the note a clicked line names (its row id, else
// its title as the line shows it).
struct NotesRequest
{
    static constexpr const char *kWindow = "frmNotes";
    NoteOwner owner;
    QVariant noteId = {};
    QString line = {};
};

// The notes list of an album, artist or loan window and its Notes button, read after the
// record it hangs on. Kept by the record shown, which goes before the window's controls:
// the list box is only used, never owned.
class NotesList : public QObject
{
    Q_OBJECT

public:
    using Owner = std::function<NoteOwner()>;
    NotesList(Form &window, ListBox *list, QAbstractButton *button, Owner owner, std::function<bool()> mayOpen,
              Showing &hangsOn);

    // Emptied before another owner's notes are read, so that a read that fails never leaves
    // one owner's notes beside another record.
    void clear();
    void clearForOtherOwner();
    void open() { openOn({}, {}); }
    Showing &showing() { return m_showing; }

private:
    struct Listed
    {
        QVariant owner;
        QList<NoteStore::Line> notes;
    };
    Result<Listed> readNotes() const;
    void showNotes(const Listed &listed);
    void openOn(const QVariant &noteId, const QString &line);

    Form &m_window;
    QPointer<ListBox> m_list;
    QVariant m_listed; // the owner whose notes the list holds
    Owner m_owner;
    std::function<bool()> m_mayOpen;
    Showing m_showing;
};

// On the button face, as nothing is typed in it.
ListBox *NotesListLook(ListBox *list, const QString &tip);

// The owner's notes in record order, every line carrying its note's row id; an invalid
// owner key lists nothing.
Result<QList<NoteStore::Line>> ReadNotesList(const Database &db, NoteStore::Owner owner, const QVariant &ownerKey);
void ShowNotesList(QListWidget *list, const QList<NoteStore::Line> &notes);
