#pragma once

#include "RecordFollower.h"

#include <QString>

#include <functional>

class Form;

// A list a window reads whole from the catalogue to work from: the reports it runs, a
// selection dialog's categories and media, the albums and tracks an inlay is chosen from.
// One that cannot be read is never shown as one without rows: the user is told once, the
// caption says that the catalogue cannot be read, and the window offers nothing that acts
// on the list until it has been read again. The telling is the record follower's, so that
// a list and a record say it alike.
class ListFollower
{
public:
    struct List
    {
        Form *window;
        // Fills the list; the engine's error when it could not be read (the list then
        // keeps nothing that could pass for rows).
        std::function<Outcome()> read;
        // What acts on the list, on while it could be read (may be empty).
        std::function<void(bool readable)> offer;
        // Whether the caption says that the list cannot be read; a grid keeps its count
        // caption, and the rows it showed stand until they can be read again.
        bool captionNote = true;
    };

    explicit ListFollower(List list);
    ListFollower(const ListFollower &) = delete;
    ListFollower &operator=(const ListFollower &) = delete;

    // Reads the list now.
    Outcome read();
    bool isUnreadable() const { return m_follower.isUnreadable(); }

private:
    List m_list;
    RecordFollower m_follower;
};
