#pragma once

#include "platform/db/TablesRead.h"
#include "platform/forms/Follower.h"

#include <QList>
#include <QScopeGuard>

#include <functional>
#include <type_traits>

class FlexGrid;
class Form;
class QListWidget;
class RowListBox;

// Where a followed list's rows are shown: the window's members that hold the grids and lists
// they fill (each put back on its record as they are read again; the controls are made
// after the list is declared), and whether the caption says so while a list of the window
// cannot be read.
struct FollowedListShows
{
    QList<FlexGrid **> grids = {};
    QList<QListWidget **> lists = {};
    QList<RowListBox **> rowLists = {}; // lists of a whole table, read as they come into view
    bool captionNote = false;
};

// One way for a window to follow the grids and lists it shows while other windows (or
// other programs) write to the catalogue: the reports it runs, a selection dialog's
// categories, the albums and tracks an inlay is chosen from, a grid's rows. The window
// declares the list once, as a member of its own: how it reads and shows the rows
// (RowsReader), and the grids and lists they fill. The list follows the tables its reads
// read (TablesRead), whatever the store's query joins or counts; the window run time reads it
// as the window loads, again on each notice that touches those tables, each grid and list
// back on its record (or place), scrolled and chosen as before, the count written again,
// and, while it cannot be read, each time the window comes to the front. A catalogue that
// cannot be read is told once, as the window finds it cannot read, the caption may say so,
// and it is read again on each notice until it can be; the rows shown before stand
// meanwhile, and what acts on them stays off.
class FollowedList : private Follower::Reader
{
public:
    // The rows as the window reads and shows them.
    class RowsReader
    {
    public:
        virtual ~RowsReader() = default;
        // Reads the rows again on the catalogue the windows show now; the engine's error
        // when it could not be read.
        virtual Outcome readRows() = 0;
        // Writes the count once the rows were read.
        virtual void rowsCounted() {}
        // What acts on the rows, on while they could be read.
        virtual void offerRows(bool) {}
        // A place that is neither a grid's nor a list's (an outline's): kept before the
        // rows are read again, it gives back what puts it back once they could be read
        // (none: nothing to put back).
        virtual std::function<void()> keepPlace() { return {}; }
    };

    using Shows = FollowedListShows;

    FollowedList(Form &window, RowsReader &rows, Shows shows = {});
    // The list of a window that reads its rows itself.
    template<class Window>
    explicit FollowedList(Window &window, Shows shows = {})
        : FollowedList(static_cast<Form &>(window), static_cast<RowsReader &>(window), std::move(shows))
    {}
    ~FollowedList() override;
    FollowedList(const FollowedList &) = delete;
    FollowedList &operator=(const FollowedList &) = delete;

    // Reads the rows again now, in place; told once when they cannot be read.
    Outcome follow();
    // Rows the window reads for the list itself rather than through readRows: as it loads,
    // where it decides from them whether it opens at all (a grid or view on a catalogue
    // without rows closes), or as the user chooses whose rows it shows. The list follows
    // the tables they were read from as well, and is not read a second time as the window
    // loads. What `read` answers.
    template<class Read> auto readOwn(Read read) -> std::invoke_result_t<Read &>
    {
        const TablesRead reading;
        // Once the read is over, whatever it answers: the guard goes before `reading` does.
        const auto readOver = qScopeGuard([this, &reading] { m_follower.ownRead(reading.tables()); });
        return read();
    }
    bool isUnreadable() const { return m_follower.isUnreadable(); }

private:
    Result<Follower::State> readFollowed(const QVariant &id) override;
    void showState(Follower::State state) override;
    void tellUnreadable(const DbError &error) override;

    Form &m_window;
    RowsReader &m_rows;
    Shows m_shows;
    Follower m_follower;
};
