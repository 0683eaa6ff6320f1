#pragma once

#include "platform/forms/RecordCommands.h"

// Where each command stands on the main window, and what the main window offers of it for
// the window that reports and the state of the window in front.
namespace CommandTable {

using Command = RecordCommands::Command;
using Commands = RecordCommands::Commands;

struct Row
{
    Command command;
    const char *item;      // its menu item; nullptr: none
    const char *separator; // shown and hidden with the item; nullptr: none
    const char *button;    // the key of its toolbar button; nullptr: none
    const char *method;    // the public method of the window in front that carries it out
};

// In the order of the Data menu, then what stands elsewhere.
inline constexpr Row kRows[] = {
    {RecordCommands::First, "mnuFirst", nullptr, "First", "MoveFirst"},
    {RecordCommands::Previous, "mnuPrevious", nullptr, "Previous", "MovePrevious"},
    {RecordCommands::Next, "mnuNext", nullptr, "Next", "MoveNext"},
    {RecordCommands::Last, "mnuLast", "mnuLastSep", "Last", "MoveLast"},
    {RecordCommands::Add, "mnuAdd", nullptr, "Add New", "AddNewRecord"},
    {RecordCommands::Edit, "mnuEdit", nullptr, "Edit Record", "EditRecord"},
    {RecordCommands::Delete, "mnuDelete", nullptr, "Delete Record", "DeleteRecord"},
    {RecordCommands::Confirm, "mnuConfirm", nullptr, "Save Record", "ConfirmUpdate"},
    {RecordCommands::Cancel, "mnuCancel", nullptr, "Cancel Update", "CancelUpdate"},
    {RecordCommands::Find, "mnuFind", "mnuFindSep", "Find", "FindRecord"},
    {RecordCommands::Like, "mnuLike", nullptr, "Soundex", "Soundex"},
    {RecordCommands::Select, "mnuSelect", nullptr, "Select", "SelectRecords"},
    {RecordCommands::Sort, "mnuSort", nullptr, nullptr, "SortRecords"},
    {RecordCommands::Notes, nullptr, nullptr, "Notes", "ShowNotes"},
    {RecordCommands::Print, "mnuPrint", nullptr, "Print", "PrintInlay"},
};

// The row of a command, and of a toolbar button's key (nullptr: a button of no command).
const Row &rowOf(Command command);
const Row *rowOfButton(const QString &key);

// The commands of a record: offered or not by the state of the window in front. The
// others (a grid's Select and Sort, a designer's Print) are on while their window is.
inline constexpr Commands kRecordCommands = RecordCommands::Moves | RecordCommands::Entry | RecordCommands::Edit
                                            | RecordCommands::Notes | RecordCommands::Find | RecordCommands::Like;
// A grid's Data menu: set together, so that a grid without Select greys it.
inline constexpr Commands kGridCommands = RecordCommands::Select | RecordCommands::Sort;

enum class Offer {
    Hidden, // item hidden, button off
    Off,    // item shown greyed, button off
    On,
};

// The offer of one of the record commands of a window with these commands, in that state.
Offer offer(Command command, Commands has, const RecordCommands::State &state);

} // namespace CommandTable
