#pragma once

#include "platform/forms/Follower.h"

#include <QList>
#include <QStringList>

#include <functional>

class FlexGrid;
class Form;
class QListWidget;
class RowListBox;

// One way for a window to follow the grids and lists it shows while other windows (or
// other programs) write to the catalogue: the reports it runs, a selection dialog's
// categories, the albums and tracks an inlay is chosen from, a grid's rows. The window
// names the tables its rows come from and its grids and lists, reads their rows and writes
// their count (RowsReader), and puts the follower in its subscription; on each notice
// that touches those tables the rows are read again, each grid and list back on its record
// (or place), scrolled and chosen as before, and the count written again. A catalogue that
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

    struct Lists
    {
        Form *window;
        QStringList tables = {};
        QList<FlexGrid *> grids = {};
        QList<QListWidget *> lists = {};
        QList<RowListBox *> rowLists = {}; // lists of a whole table, read as they come into view
        bool captionNote = false;
    };

    FollowedList(RowsReader &rows, Lists lists);
    FollowedList(const FollowedList &) = delete;
    FollowedList &operator=(const FollowedList &) = delete;

    // Reads the rows again now, in place; told once when they cannot be read.
    Outcome follow();
    // Reads them again only while they could not be read: as the window comes to the front.
    void readAgain()
    {
        if (isUnreadable())
            (void)follow();
    }
    bool isUnreadable() const { return m_follower.isUnreadable(); }
    // What the window puts in its subscription.
    Follower &follower() { return m_follower; }

private:
    Result<Follower::State> readAgain(const QVariant &id) override;
    void showState(Follower::State state) override;
    void tellUnreadable(const DbError &error) override;

    RowsReader &m_rows;
    Lists m_lists;
    Follower m_follower;
};
