#pragma once

#include "stores/NoteStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class CatalogChanges;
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
// one line each, every line carrying its note's row id, and the notes window opened for
// the owner, on the clicked line's note. Kept by the record shown (ShownRecord), which goes
// before the window's controls: the list box is only used, never owned.
class NotesList : public QObject
{
    Q_OBJECT

public:
    // Whose notes the list shows, as the window that shows them says.
    class Owner
    {
    public:
        virtual ~Owner() = default;
        // The record shown, or none.
        virtual NoteOwner notesOwner() const = 0;
        // Whether the notes window may open now (a record shown, no entry open).
        virtual bool notesMayOpen() const = 0;
    };

    NotesList(ListBox *list, QAbstractButton *button, const Owner &owner);

    // The owner's notes as stored now; none without an owner. A catalogue that cannot be
    // read gives the error, and leaves the list as it was while it lists the same owner's
    // notes (the window then keeps what it showed, whole), never another owner's.
    Outcome fill();
    void clear();
    // Whether a change touches the notes of the kind of owner listed.
    bool touchedBy(const CatalogChanges &changes) const;
    // The notes window, modal, for the owner shown.
    void open() { openOn({}, {}); }

private:
    void openOn(const QVariant &noteId, const QString &line);

    QPointer<ListBox> m_list;
    QVariant m_listed; // the owner whose notes the list holds
    const Owner &m_owner;
};

// The notes list of an album or artist window, at its place (in twips): 2415 by 1230, on
// the button face, as nothing is typed in it.
ListBox *MakeNotesList(QWidget *window, const QString &tip, int left, int top);

// A notes list (of an album, artist or loan window, or of the notes window itself): the
// owner's notes in record order, one line each, every line carrying its note's row id.
// An owner key that is not valid lists nothing; a catalogue that cannot be read leaves the
// list as it was and gives the error.
Outcome FillNotesList(QListWidget *list, NoteStore::Owner owner, const QVariant &ownerKey);
