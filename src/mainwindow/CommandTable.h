#pragma once

#include "platform/forms/MenuItem.h"
#include "platform/forms/RecordCommands.h"

// The commands the main window offers, and what it offers of each for the window that
// reports and the state of the window in front. A command is named by its value alone: its
// menu item is the one of the menu table that sends it (MenuTable::itemSending), its
// button the one of the toolbar that sends it (ToolbarButtons::keyOf).
namespace CommandTable {

using Command = RecordCommands::Command;
using Commands = RecordCommands::Commands;

struct Row
{
    Command command;
    MenuItem separator = MenuItem::None; // shown and hidden with the command's item; None: none
};

// In the order of the Data menu, then what stands elsewhere.
inline constexpr Row kRows[] = {
    {RecordCommands::First},  {RecordCommands::Previous},
    {RecordCommands::Next},   {RecordCommands::Last, MenuItem::LastSep},
    {RecordCommands::Add},    {RecordCommands::Edit},
    {RecordCommands::Delete}, {RecordCommands::Confirm},
    {RecordCommands::Cancel}, {RecordCommands::Find, MenuItem::FindSep},
    {RecordCommands::Like},   {RecordCommands::Select},
    {RecordCommands::Sort},   {RecordCommands::Notes},
    {RecordCommands::Print},
};

// The row of a command.
const Row &rowOf(Command command);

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
