#pragma once

#include "platform/db/Result.h"
#include "platform/forms/Showing.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <utility>

class Form;
class TypeAheadCombo;
class QWidget;

// The type-ahead lists an entry chooses from: one of the window's showings, read afresh
// from their tables of the catalogue as an entry starts, and read again while it lasts when
// another window or program changes those tables (what was chosen or typed stays). Between
// entries they are hidden, and follow nothing. A list that cannot be read is told as every
// read is, and starts no entry: nothing could be chosen from it.
class EntryLists
{
public:
    enum class Choices {
        Categories,  // the categories' names
        MediumCodes, // the media's codes
        Artists,     // the artists' names, each with its ID: a chosen name follows a rename
    };
    // How an edit opens the list on the value its box shows: on the entry equal to it
    // whatever the case; or as stored, a value in another case or no longer listed kept as
    // it is (a blank one empty), since an edit never changes a field the user did not touch.
    enum class Opens { Matching, AsStored };

    explicit EntryLists(Form &window);

    void add(TypeAheadCombo *list, QWidget *box, Choices choices, Opens opens);
    // Reads every list for an entry about to start; the engine's error when one could not
    // be read.
    Outcome read();
    // Fills the lists read: empty for an add, on the value shown for an edit. From then on
    // the lists follow their tables.
    void fill(bool editing);
    // The entry is over: the lists follow nothing until the next one.
    void stop();

private:
    // What a list offers: names, or (the artists) names with their IDs.
    struct Offered
    {
        std::optional<QStringList> names = {};
        std::optional<QList<std::pair<qint64, QString>>> keyed = {};
    };
    struct List
    {
        QPointer<TypeAheadCombo> list;
        QPointer<QWidget> box;
        Choices choices;
        Opens opens;
    };
    // Every list as stored now, in the order they were added.
    Result<QList<Offered>> readAll() const;
    Result<Offered> read(Choices choices) const;
    // Shows what was read again, what was chosen or typed kept.
    void refill(const QList<Offered> &offered);
    // Shows what was read as an entry starts.
    static void fill(const List &list, const Offered &offered, bool editing);
    QList<Offered> m_read; // read for the entry about to start

    Form &m_window;
    QList<List> m_lists;
    Showing m_showing;
};
