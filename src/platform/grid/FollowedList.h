#pragma once

#include "platform/forms/ListFollower.h"

#include <QList>
#include <QStringList>

#include <functional>

class FlexGrid;
class QListWidget;

// One way for a window to follow the grids and lists it shows while other windows (or
// other programs) write to the catalogue. The window declares the tables its rows come
// from, its grids and lists, how their rows are read and how their count is written; on
// each notice that touches those tables the rows are read again, each grid and list back
// on its record (or place), scrolled and chosen as before, and the count written again. A
// catalogue that cannot be read is told once, as the window finds it cannot read, and is
// read again on each notice until it can be; the rows shown before stand meanwhile.
class FollowedList
{
public:
    struct Lists
    {
        Form *window;
        QStringList tables = {};
        QList<FlexGrid *> grids = {};
        QList<QListWidget *> lists = {};
        // Reads the rows again on the catalogue the windows show now; the engine's error
        // when it could not be read.
        std::function<Outcome()> read;
        // Writes the count once the rows were read (may be empty).
        std::function<void()> count = {};
        // What acts on the rows, on while they could be read (may be empty).
        std::function<void(bool readable)> offer = {};
        bool captionNote = false;
        // A place that is neither a grid's nor a list's (an outline's): kept before the
        // rows are read again, it gives back what puts it back once they could be read
        // (may be empty).
        std::function<std::function<void()>()> keepPlace = {};
    };

    // Declares the lists to the window, which follows them from now on.
    explicit FollowedList(Lists lists);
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

private:
    Outcome readInPlace();

    Lists m_lists;
    ListFollower m_follower;
};
