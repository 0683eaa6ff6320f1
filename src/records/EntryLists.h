#pragma once

#include "platform/db/Result.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <utility>

class CatalogChanges;
class TypeAheadCombo;
class QWidget;

// The type-ahead lists an entry chooses from, each filled afresh from its table of the
// catalogue as an entry starts, and refilled while it lasts when another window or program
// changes that table: what was chosen or typed stays.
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

    void add(TypeAheadCombo *list, QWidget *box, Choices choices, Opens opens);
    // Reads every list for an entry about to start; the engine's error when one it cannot
    // start without could not be read (a list of artists that cannot be read stays as it
    // was: Save checks the name).
    Outcome read();
    // Fills the lists read: empty for an add, on the value shown for an edit.
    void fill(bool editing);
    void refresh(const CatalogChanges &changes);
    // The tables the lists are read from, whose changes they follow.
    QStringList tables() const;

private:
    static const QString &tableOf(Choices choices);
    struct List
    {
        QPointer<TypeAheadCombo> list;
        QPointer<QWidget> box;
        Choices choices;
        Opens opens;
        std::optional<QStringList> names = {};
        std::optional<QList<std::pair<qint64, QString>>> keyed = {};
    };
    Outcome readInto(List &list) const;
    QList<List> m_lists;
};
