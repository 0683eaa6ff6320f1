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
};

// In the order of the Data menu, then what stands elsewhere.
inline constexpr Row kRows[] = {
    {RecordCommands::First, "mnuFirst", nullptr, "First"},
    {RecordCommands::Previous, "mnuPrevious", nullptr, "Previous"},
    {RecordCommands::Next, "mnuNext", nullptr, "Next"},
    {RecordCommands::Last, "mnuLast", "mnuLastSep", "Last"},
    {RecordCommands::Add, "mnuAdd", nullptr, "Add New"},
    {RecordCommands::Edit, "mnuEdit", nullptr, "Edit Record"},
    {RecordCommands::Delete, "mnuDelete", nullptr, "Delete Record"},
    {RecordCommands::Confirm, "mnuConfirm", nullptr, "Save Record"},
    {RecordCommands::Cancel, "mnuCancel", nullptr, "Cancel Update"},
    {RecordCommands::Find, "mnuFind", "mnuFindSep", "Find"},
    {RecordCommands::Like, "mnuLike", nullptr, "Soundex"},
    {RecordCommands::Select, "mnuSelect", nullptr, "Select"},
    {RecordCommands::Sort, "mnuSort", nullptr, nullptr},
    {RecordCommands::Notes, nullptr, nullptr, "Notes"},
    {RecordCommands::Print, "mnuPrint", nullptr, "Print"},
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
