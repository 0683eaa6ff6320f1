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

// The record that notes hang on, handed to the notes window as a value: which kind of
// owner, its key (an album's or artist's ID; for a loan, the lent album's ID) and the name
// the window's caption shows.
struct NoteOwner
{
    NoteStore::Owner kind = NoteStore::Owner::Album;
    QVariant key; // invalid: no record to hang notes on
    QString name;
};

// The notes window opened on the notes of one owner, on the note a clicked line names (its
// row id, else its title as the line shows it) when there is one.
struct NotesRequest
{
    static constexpr const char *kWindow = "frmNotes";
    NoteOwner owner;
    QVariant noteId = {};
    QString line = {};
};

// The notes list of an album, artist or loan window and its Notes button: the owner's notes
// one line each, every line carrying its note's row id, read as one of the window's
// showings after the record it hangs on, and the notes window opened for the owner, on the
// clicked line's note. Kept by the record shown (ShownRecord), which goes before the
// window's controls: the list box is only used, never owned.
class NotesList : public QObject
{
    Q_OBJECT

public:
    // Whose notes the list shows (the record shown, or none), and whether the notes window
    // may open now (a record shown, no entry open), as the window that shows them says.
    using Owner = std::function<NoteOwner()>;
    NotesList(Form &window, ListBox *list, QAbstractButton *button, Owner owner, std::function<bool()> mayOpen,
              Showing &hangsOn);

    // Nothing listed; and the list emptied before another owner's notes are read, so that
    // a read that fails never leaves one owner's notes beside another record.
    void clear();
    void clearForOtherOwner();
    // The notes window, modal, for the owner shown.
    void open() { openOn({}, {}); }
    // The list as one of the window's showings, read as the window reads it.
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

// The look of the notes list of an album or artist window (2415 by 1230 twips): on the
// button face, as nothing is typed in it.
ListBox *NotesListLook(ListBox *list, const QString &tip);

// A notes list (of an album, artist or loan window, or of the notes window itself): the
// owner's notes in record order, one line each, every line carrying its note's row id. An
// owner key that is not valid lists nothing.
Result<QList<NoteStore::Line>> ReadNotesList(const Database &db, NoteStore::Owner owner, const QVariant &ownerKey);
void ShowNotesList(QListWidget *list, const QList<NoteStore::Line> &notes);
