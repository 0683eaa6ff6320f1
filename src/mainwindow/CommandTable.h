#pragma once

#include "platform/forms/MenuItem.h"
#include "platform/forms/RecordCommands.h"

// Where each command stands on the main window, and what the main window offers of it for
// the window that reports and the state of the window in front. Its menu item is the one of
// the menu table that sends it (MenuTable::itemSending).
namespace CommandTable {

using Command = RecordCommands::Command;
using Commands = RecordCommands::Commands;

struct Row
{
    Command command;
    MenuItem separator; // shown and hidden with the command's item; None: none
    const char *button; // the key of its toolbar button; nullptr: none
};

// In the order of the Data menu, then what stands elsewhere.
inline constexpr Row kRows[] = {
    {RecordCommands::First, MenuItem::None, "First"},
    {RecordCommands::Previous, MenuItem::None, "Previous"},
    {RecordCommands::Next, MenuItem::None, "Next"},
    {RecordCommands::Last, MenuItem::LastSep, "Last"},
    {RecordCommands::Add, MenuItem::None, "Add New"},
    {RecordCommands::Edit, MenuItem::None, "Edit Record"},
    {RecordCommands::Delete, MenuItem::None, "Delete Record"},
    {RecordCommands::Confirm, MenuItem::None, "Save Record"},
    {RecordCommands::Cancel, MenuItem::None, "Cancel Update"},
    {RecordCommands::Find, MenuItem::FindSep, "Find"},
    {RecordCommands::Like, MenuItem::None, "Soundex"},
    {RecordCommands::Select, MenuItem::None, "Select"},
    {RecordCommands::Sort, MenuItem::None, nullptr},
    {RecordCommands::Notes, MenuItem::None, "Notes"},
    {RecordCommands::Print, MenuItem::None, "Print"},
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
