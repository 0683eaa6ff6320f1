#include "CommandTable.h"

namespace CommandTable {

const Row &rowOf(Command command)
{
    for (const Row &row : kRows)
        if (row.command == command)
            return row;
    Q_UNREACHABLE();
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
        case RecordCommands::Cancel: return state.entering ? Offer::On : Offer::Off;
        case RecordCommands::Delete: return state.browsing ? Offer::On : Offer::Hidden;
        case RecordCommands::Find:
        case RecordCommands::Like:
            return ready || state.searching               ? Offer::On
                   : (state.albumShown || state.entering) ? Offer::Off
                                                          : Offer::Hidden;
        case RecordCommands::Add: return ready && state.adding ? Offer::On : Offer::Off;
        default: return ready || state.moving ? Offer::On : Offer::Off;
        }
    }
    // A window that offers Delete is browsing; else one that offers Save is editing; else
    // it shows no record and offers what its own buttons still do.
    const bool editing = !state.browsing && state.entering;
    const auto shownOr = [&](bool still) {
        return state.browsing || still ? Offer::On : editing ? Offer::Off : Offer::Hidden;
    };
    switch (command) {
    case RecordCommands::Add: return editing || !state.adding ? Offer::Off : Offer::On;
    case RecordCommands::Confirm:
    case RecordCommands::Cancel: return editing ? Offer::On : Offer::Off;
    case RecordCommands::First:
    case RecordCommands::Previous:
    case RecordCommands::Next:
    case RecordCommands::Last: return shownOr(state.moving);
    case RecordCommands::Find:
    case RecordCommands::Like: return shownOr(state.searching);
    default: return shownOr(false);
    }
}

} // namespace CommandTable
