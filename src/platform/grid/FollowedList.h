#pragma once

#include "platform/forms/Showing.h"

#include <QList>

#include <functional>
#include <type_traits>

class FlexGrid;
class Form;
class QListWidget;
class RowListBox;

// Where a followed list's rows are shown: the window's members that hold the grids and lists
// they fill (each put back on its record as they are read again; the controls are made
// after the list is declared), and whether the caption says so while what the window shows
// cannot be read.
struct FollowedListShows
{
    QList<FlexGrid **> grids = {};
    QList<QListWidget **> lists = {};
    QList<RowListBox **> rowLists = {}; // lists of a whole table, read as they come into view
    bool captionNote = false;
};

// The grids and lists a window shows read whole (the reports it runs, a selection dialog's
// categories, the albums and tracks an inlay is chosen from, a grid's rows): one showing of
// the window whose refresh runs the store's query again and fills them in one pass, each
// grid and list back on its record (or place), scrolled and chosen as before, the count
// written again. The window declares the list once, as a member of its own: how it
// refreshes the rows (RowsReader), and the grids and lists they fill; the run time does
// the rest, as for everything a window shows (Showing).
class FollowedList
{
public:
    // The rows as the window refreshes them.
    class RowsReader
    {
    public:
        virtual ~RowsReader() = default;
        // Runs the query again on the catalogue the windows show now and fills the rows; the
        // engine's error when it could not be read (what was shown then stands).
        virtual Outcome refreshRows() = 0;
        // Writes the count once the rows were read.
        virtual void rowsCounted() {}
        // A place that is neither a grid's nor a list's (an outline's): kept before the
        // rows are read again, it gives back what puts it back once they could be read
        // (none: nothing to put back).
        virtual std::function<void()> keepPlace() { return {}; }
    };

    using Shows = FollowedListShows;

    FollowedList(Form &window, RowsReader &rows, Shows shows = {});
    // The list of a window that refreshes its rows itself.
    template<class Window>
    explicit FollowedList(Window &window, Shows shows = {})
        : FollowedList(static_cast<Form &>(window), static_cast<RowsReader &>(window), std::move(shows))
    {}
    FollowedList(const FollowedList &) = delete;
    FollowedList &operator=(const FollowedList &) = delete;

    // Reads the rows again now, in place; told once when they cannot be read.
    Outcome reread() { return m_showing.reread(); }
    // Rows the window reads for the list itself rather than through refreshRows: as it
    // loads, where it decides from them whether it opens at all (a grid or view on a
    // catalogue without rows closes), or as the user chooses whose rows it shows. The list
    // follows the tables they were read from as well, and is not read a second time as the
    // window loads. What `read` answers.
    template<class Read> auto readOwn(Read read) -> std::invoke_result_t<Read &>
    {
        return m_showing.readOwn(std::move(read));
    }
    bool isUnreadable() const { return m_showing.isUnreadable(); }

private:
    // The rows refreshed, every grid and list put back where it stood.
    Outcome refreshInPlace();

    RowsReader &m_rows;
    Shows m_shows;
    Showing m_showing;
};
