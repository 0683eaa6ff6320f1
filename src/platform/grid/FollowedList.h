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
// they fill (each put back on its record as they are shown again; the controls are made
// after the list is declared), what else keeps a place, the count, and whether the caption
// says so while what the window shows cannot be read.
struct FollowedListShows
{
    QList<FlexGrid **> grids = {};
    QList<QListWidget **> lists = {};
    QList<RowListBox **> rowLists = {}; // lists of a whole table, read as they come into view
    // A place that is neither a grid's nor a list's (an outline's, a starting track): kept
    // before the rows are shown again, it gives back what puts it back once they are (none:
    // nothing to put back).
    std::function<std::function<void()>()> keepPlace = {};
    // Writes the count once the rows are shown, every grid and list back in place.
    std::function<void()> counted = {};
    // What shows that the rows could not be read, where what stands must go (the tracks of
    // an album no longer chosen); none: what was shown stands.
    std::function<void()> whileUnreadable = {};
    bool captionNote = false;
};

// The grids and lists a window shows read whole (the reports it runs, a selection dialog's
// categories, the albums and tracks an inlay is chosen from, a grid's rows): one showing of
// the window, declared as a member of its own with a read and a show as every showing is.
// The read runs the store's query and returns the rows (or the grid's new rows to bind),
// touching no widget; the show fills the grids and lists (or swaps the rows in), touching no
// database. Each grid and list is put back on its record (or place), scrolled and chosen as
// before, and the count written again; the run time does the rest (Showing).
class FollowedList
{
public:
    using Shows = FollowedListShows;

    template<class Read, class Show>
    FollowedList(Form &window, Read read, Show show, Shows shows = {})
        : m_shows(std::move(shows)), m_readAndShow([read, show]() mutable -> Outcome {
              auto rows = read();
              if (!rows.ok())
                  return rows.error();
              show(*rows);
              return {};
          }),
          m_showing(
              window, std::move(read),
              [this, show = std::move(show)](const auto &rows) mutable { showInPlace([&] { show(rows); }); },
              Showing::About{.whileUnreadable = m_shows.whileUnreadable})
    {
        noteCaption(window);
    }
    FollowedList(const FollowedList &) = delete;
    FollowedList &operator=(const FollowedList &) = delete;

    // Reads the rows again now and shows them in place; told once when they cannot be read.
    Outcome reread() { return m_showing.reread(); }
    // The rows read and shown now, as the window loads, where it decides from them whether
    // it opens at all (a grid on a catalogue without rows closes): nothing stands yet to be
    // kept in place, and a read that fails is the window's to tell. They are not read a
    // second time as the window loads.
    Outcome readOwn() { return m_showing.readOwn(m_readAndShow); }
    // Rows the window reads for the list itself, outside its read (as the user chooses
    // whose rows it shows): the list follows the tables they were read from as well. What
    // `read` answers.
    template<class Read> auto readOwn(Read read) -> std::invoke_result_t<Read &>
    {
        return m_showing.readOwn(std::move(read));
    }
    bool isUnreadable() const { return m_showing.isUnreadable(); }

private:
    void noteCaption(Form &window) const;
    // The rows shown, every grid and list put back where it stood.
    void showInPlace(const std::function<void()> &show);

    Shows m_shows;
    std::function<Outcome()> m_readAndShow;
    Showing m_showing;
};
