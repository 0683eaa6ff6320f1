#include "CommandTable.h"

namespace CommandTable {

const Row &rowOf(Command command)
{
    for (const Row &row : kRows)
        if (row.command == command)
            return row;
    Q_UNREACHABLE();
}

const Row *rowOfButton(const QString &key)
{
    for (const Row &row : kRows)
        if (row.button && key == QLatin1String(row.button))
            return &row;
    return nullptr;
}

Offer offer(Command command, Commands has, const RecordCommands::State &state)
{
    if (!has.testFlag(command))
        return Offer::Hidden;
    if (has.testFlag(RecordCommands::ByAlbum)) {
        // Adding and looking for another album wait for an album shown and no entry open;
        // Delete is there only while a record is chosen.
        const bool ready = state.albumShown && !state.entering;
        switch (command) {
        case RecordCommands::Confirm:
        case RecordCommands::Cancel:
            return state.entering ? Offer::On : Offer::Off;
        case RecordCommands::Delete:
            return state.browsing ? Offer::On : Offer::Hidden;
        case RecordCommands::Find:
        case RecordCommands::Like:
            return ready ? Offer::On : (state.albumShown || state.entering) ? Offer::Off : Offer::Hidden;
        default:
            return ready ? Offer::On : Offer::Off;
        }
    }
    // A window that offers Delete is browsing; else one that offers Save is editing; else
    // it shows nothing and offers only Add.
    const bool editing = !state.browsing && state.entering;
    switch (command) {
    case RecordCommands::Add:
        return editing ? Offer::Off : Offer::On;
    case RecordCommands::Confirm:
    case RecordCommands::Cancel:
        return editing ? Offer::On : Offer::Off;
    default:
        return state.browsing ? Offer::On : editing ? Offer::Off : Offer::Hidden;
    }
}

} // namespace CommandTable
