#pragma once

#include "RecordFollower.h"

#include <QString>
#include <QStringList>

#include <functional>

class Form;

// A list a window reads whole from the catalogue to work from: the reports it runs, a
// selection dialog's categories and media, the tracks of the album chosen for an inlay.
// One that cannot be read is never shown as one without rows: the user is told once, the
// caption says that the catalogue cannot be read, the window offers nothing that acts on
// the list, and the list is read again on the next notice (the look for other writers
// included) or as the window comes to the front, until it can be. The telling is the
// record follower's, so that a list and a record say it alike.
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
        // The tables the list is read from, when the follower is to hear their notices for
        // the window: each reads the list again while it could not be read (none: the
        // window follows them itself).
        QStringList tables = {};
    };

    explicit ListFollower(List list);
    ListFollower(const ListFollower &) = delete;
    ListFollower &operator=(const ListFollower &) = delete;

    // Reads the list now.
    Outcome read();
    // Reads it again only while it could not be read: the window's notice or activation.
    void readAgain();
    bool isUnreadable() const { return m_follower.isUnreadable(); }

private:
    List m_list;
    RecordFollower m_follower;
};
