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

// The type-ahead lists an entry chooses from: a showing read afresh as an entry starts, and
// again while it lasts when their tables change (what was chosen or typed stays). Between
// entries they follow nothing.
class EntryLists
{
public:
    enum class Choices {
        Categories,  // the categories' names
        MediumCodes, // the media's codes
        Artists,     // the artists' names, each with its ID: a chosen name follows a rename
    };
    // How an edit opens the list on its box's value: on the entry equal to it whatever the
    // case; or as stored, kept as it is, since an edit never changes a field the user did not
    // touch.
    enum class Opens { Matching, AsStored };

    explicit EntryLists(Form &window);

    void add(TypeAheadCombo *list, QWidget *box, Choices choices, Opens opens);
    // For an entry about to start.
    Outcome read();
    // Empty for an add, on the value shown for an edit; from then on they follow their tables.
    void fill(bool editing);
    void stop();

private:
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
    Result<QList<Offered>> readAll() const;
    Result<Offered> read(Choices choices) const;
    void refill(const QList<Offered> &offered);
    static void fill(const List &list, const Offered &offered, bool editing);
    QList<Offered> m_read; // read for the entry about to start

    Form &m_window;
    QList<List> m_lists;
    Showing m_showing;
};
