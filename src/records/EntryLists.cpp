#include "EntryLists.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "shell/AppState.h"
#include "stores/ArtistStore.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

void EntryLists::add(TypeAheadCombo *list, QWidget *box, Choices choices, Opens opens)
{
    m_lists.append({list, box, choices, opens});
}

Outcome EntryLists::readInto(List &list) const
{
    list.names.reset();
    list.keyed.reset();
    const Database &db = App().CatalogDatabase;
    if (list.choices == Choices::Artists) {
        if (auto artists = ArtistStore(db).choices())
            list.keyed = std::move(artists).value();
        return {};
    }
    Result<QStringList> names = list.choices == Choices::Categories ? ListStore(db).categories()
                                                                    : ListStore(db).mediumCodes();
    if (!names)
        return names.error();
    list.names = std::move(names).value();
    return {};
}

Outcome EntryLists::read()
{
    for (List &list : m_lists)
        if (const Outcome read = readInto(list); !read)
            return read;
    return {};
}

void EntryLists::fill(bool editing)
{
    for (List &list : m_lists) {
        if (!list.list)
            continue;
        if (list.names)
            list.list->setEntries(*list.names);
        else if (list.keyed)
            list.list->setKeyedEntries(*list.keyed, false);
        if (!editing || !list.box)
            continue;
        const QString shown = Mandatory::textOf(list.box);
        if (list.opens == Opens::Matching) {
            list.list->selectMatching(shown);
        } else if (Mandatory::isBlank(shown)) {
            list.list->setEditText(QString());
        } else {
            list.list->setCurrentIndex(list.list->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
            list.list->setEditText(shown);
        }
    }
}

const QString &EntryLists::tableOf(Choices choices)
{
    return choices == Choices::Categories    ? Table::Categories
           : choices == Choices::MediumCodes ? Table::Medium
                                             : Table::Artists;
}

QStringList EntryLists::tables() const
{
    QStringList tables;
    for (const List &list : m_lists)
        if (!tables.contains(tableOf(list.choices)))
            tables << tableOf(list.choices);
    return tables;
}

void EntryLists::refresh(const CatalogChanges &changes)
{
    for (List &list : m_lists) {
        if (!list.list || !changes.touches(tableOf(list.choices)) || !readInto(list).ok())
            continue;
        // An artist chosen before another window renamed it is offered under its new name;
        // a name no artist has any more stays as typed, for Save to refuse.
        if (list.names)
            list.list->refill(*list.names);
        else if (list.keyed)
            list.list->setKeyedEntries(*list.keyed, true);
    }
}
