#pragma once

#include <QFlags>
#include <QWidget>

// What a window offers on the main window's Data menu, File > Print and toolbar, and the
// state that decides which of those offers stand at the moment. A window implements it
// beside Form; the main window reads the offers of the window that reports and the state
// of the window in front, each time a window reports.
class RecordCommands
{
public:
    enum Command {
        First = 0x1,
        Previous = 0x2,
        Next = 0x4,
        Last = 0x8,
        Add = 0x10,
        Edit = 0x20,
        Delete = 0x40,
        Confirm = 0x80, // saves the entry in progress
        Cancel = 0x100, // drops it
        Notes = 0x200,
        Find = 0x400,
        Like = 0x800, // finds by sound
        Select = 0x1000,
        Sort = 0x2000,
        Print = 0x4000,
        // Not a command: the window's records belong to the album it shows (the track
        // window), so what it offers waits for an album, and Delete for a record chosen.
        ByAlbum = 0x8000,

        Moves = First | Previous | Next | Last,
        // Every record window starts an entry, ends it either way, and deletes.
        Entry = Add | Confirm | Cancel | Delete,
    };
    Q_DECLARE_FLAGS(Commands, Command)

    // The window's readings of itself. Where there is nothing to read (a grid, a designer,
    // no window in front) every reading counts as passed.
    struct State
    {
        bool browsing = true;   // a record shown that the commands act on: Delete is offered
        bool entering = true;   // an entry in progress: Confirm and Cancel are offered
        bool albumShown = true; // (ByAlbum) an album is shown to work in
        // Where no record is shown, what the window's own buttons still offer: the moves
        // and Find and Like (a record gone meanwhile), and Add; none of them while the file
        // cannot be read.
        bool moving = false;
        bool searching = false;
        bool adding = true;
    };

    virtual ~RecordCommands() = default;
    virtual Commands recordCommands() const = 0;
    virtual State recordState() const { return {}; }
    // As the main window's menu and toolbar send it and the window's own buttons click it;
    // a command the window does not carry out does nothing.
    virtual void carryOut(Command command) = 0;

    static void carryOut(QWidget *window, Command command)
    {
        if (auto *w = dynamic_cast<RecordCommands *>(window))
            w->carryOut(command);
    }

    static Commands commandsOf(const QWidget *window)
    {
        const auto *w = dynamic_cast<const RecordCommands *>(window);
        return w ? w->recordCommands() : Commands();
    }
    static State stateOf(const QWidget *window)
    {
        const auto *w = dynamic_cast<const RecordCommands *>(window);
        return w ? w->recordState() : State();
    }

protected:
    // Whether the window switched its control on: one inside a container that is off for
    // the moment still counts.
    static bool switchedOn(const QWidget *control) { return !control->testAttribute(Qt::WA_ForceDisabled); }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RecordCommands::Commands)
