#pragma once

#include "platform/db/Database.h"
#include "stores/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ProgramFixture;
class QWidget;
class RecordWindow;

// A field of a record window as the user types into it during an add: the keys typed over
// it, and what the box then holds. A button named in its place is pressed on the way (the
// chart display's toggle). A box that stores in a column is typed as its column and its
// field say (`stores`: typedInto).
struct TypedField
{
    QString name;
    QString keys;
    QString holds;
    const Schema::Column *stores = nullptr;
};

// What the user types into the box of that field, and what it then holds: for a box that
// stores in a column, a text of the column's length; a number, amount or year of its
// length, the least of them its range takes (or, where its range holds none of that length,
// its lowest bound), with more digits after it where it fills the length.
TypedField typedInto(const TypedField &field, const QWidget *box);

// Every field a new record is typed into, as the window declares them in its field table
// and in the order Tab takes them, each with the most it takes: the entry fields and the
// boxes beside them, the lists chosen from aside left out (they take what is listed). A
// field added to a window is typed here with no line of its face.
QList<TypedField> typedFields(const RecordWindow &window);

// An edit typed over one field while another program stores another value there, and in a
// field the user leaves alone: what the window shows of each and what its Save says.
struct BothChanged
{
    QString field;          // the box typed over
    QString keys;           // what is typed there
    QString otherSql;       // the other program's write to the record, to that field and `left`
    QString named;          // the field's name in the messages
    QString theirs;         // what the other program stored in it, as the window shows it
    QString left = {};      // a box the user leaves alone (none: the window has but one)
    QString leftShows = {}; // what it shows once the other program's write is heard of
    QString storedSql = {}; // reads back what the next Save stores in the field typed over
    QString stored = {};    // and what that is
};

// One record window as the shared record-window checks drive it: how the user opens it
// on a small catalogue, the access keys of its commands, where the focus belongs, what a
// complete new record is typed as, and how another program deletes the record it shows.
struct RecordFace
{
    QString name = {};
    QString catalog = {}; // the rows of the catalogue it opens on
    // Opens the window as the user does, showing a record; nullptr when it did not open.
    std::function<RecordWindow *(ProgramFixture &)> open = {};
    QString count = {}; // SQL counting the window's records
    char add = 'A';
    char edit = 'E'; // 0: the window edits no record
    char save = 'S';
    char cancel = 'L';
    char remove = 'D';
    QString addField = {};  // the control that has the focus once an add starts
    QString editField = {}; // and once an edit starts
    // Types a complete new record, the focus in addField.
    std::function<void()> typeNew = {};
    QString afterAdd = {};   // the control that has the focus once an add is saved
    QString afterEntry = {}; // once an entry is cancelled, or an edit saved
    QString goneSql = {};    // deletes the record shown, as another program does; empty: nothing can
                             // (a list read whole is the record, and no row of it)
    QString goneAtSave = {}; // what Save says of an edit whose record has gone
    QString notAdded = {};   // what Cancel says of an add (empty: it says nothing)
    QString notEdited = {};  // and of an edit
    // A modal window cannot be opened first and checked after: it is opened as the user
    // opens it and the checks run while it is up (open is then empty). False when it did
    // not come up.
    std::function<bool(ProgramFixture &, const std::function<void(RecordWindow *)> &checks)> openModal = {};
    // Its commands are offered on the main window's Data menu and toolbar; a modal
    // window's, and a window's that only its own buttons act on, are its buttons alone.
    bool mainMenus = true;
    // Opens the window where an add can start, when `open` shows a record that takes none
    // (one lyrics text a track); none: `open` serves.
    std::function<RecordWindow *(ProgramFixture &)> openToAdd = {};
    QString afterEdit = {}; // the focus once an edit is cancelled, where it is not afterEntry
    // Where a new record hangs on another the window shows (a track on its album): SQL
    // deleting that one as another program does, and what Save of the add then says.
    // Empty: the window's records hang on nothing it shows.
    QString ownerGoneSql = {};
    QString ownerGoneAtSave = {};
    // The file that holds the window's records, where count runs; none: the catalogue. A
    // window on a file of its own hears no notice of the catalogue, and none of its records
    // goes while it shows it: the check of a record gone while browsing leaves it out.
    std::function<Database()> records = {};
    // It moves from record to record (First, Previous, Next, Last).
    bool moves = false;
    // What it still offers beside Close while it cannot read, or beside Add and Close while
    // it holds no record: commands on another file, a display's toggle.
    QStringList offeredUnreadable = {};
    // The rows of a catalogue where the window opens on no record of its own, an add
    // possible (an empty text where it needs no rows at all); none: it has no such face.
    std::optional<QString> emptyCatalog = {};
    // Esc presses Cancel during an entry; otherwise it does nothing then.
    bool escCancels = false;
    // Enter in its one box of many lines types a new line there (lyrics), never moving on.
    bool enterTypesLines = false;
    // Where Delete deletes an entry chosen beside the record (a track of the album, a
    // musician, a row of a list): the list or grid the user clicks, and its row; empty:
    // Delete deletes the record shown.
    QString chooseIn = {};
    int chooseRow = 0;
    // A window that edits its records: a field typed over that another program changes
    // too meanwhile (none: the window edits nothing).
    std::optional<BothChanged> bothChanged = {};
};

// The face of a window whose Delete deletes the entry chosen in that row of that list.
inline RecordFace choosing(RecordFace face, const char *list, int row)
{
    face.chooseIn = QString::fromLatin1(list);
    face.chooseRow = row;
    return face;
}

// The face of a window that moves from record to record.
inline RecordFace moving(RecordFace face)
{
    face.moves = true;
    return face;
}

namespace RecordFaces {
void add(const RecordFace &face);
const QList<RecordFace> &all();
} // namespace RecordFaces

#define SONDRILLA_RECORD_FACE(Name, ...) static const bool sondrillaFace##Name = (RecordFaces::add(__VA_ARGS__), true);
