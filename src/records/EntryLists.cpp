#include "EntryLists.h"

#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "shell/AppState.h"
#include "stores/ArtistStore.h"
#include "stores/ListStore.h"

void EntryLists::add(TypeAheadCombo *list, QWidget *box, Choices choices, Opens opens)
{
    auto added = std::make_unique<List>(List{list, box, choices, opens, nullptr});
    // An artist chosen before another window renamed it is offered under its new name; a
    // name no artist has any more stays as typed, for Save to refuse.
    List *const shown = added.get();
    added->showing = std::make_unique<Showing>(
        m_window, [choices] { return read(choices); }, [shown](const Offered &offered) { refill(*shown, offered); },
        Showing::About{.on = false});
    m_lists.push_back(std::move(added));
}

Result<EntryLists::Offered> EntryLists::read(Choices choices)
{
    const Database &db = App().CatalogDatabase;
    if (choices == Choices::Artists) {
        // A list of artists that cannot be read stays as it was: Save checks the name.
        Result<QList<std::pair<qint64, QString>>> artists = ArtistStore(db).choices();
        return artists ? Offered{.keyed = std::move(artists).value()} : Offered{};
    }
    Result<QStringList> names = choices == Choices::Categories ? ListStore(db).categories()
                                                               : ListStore(db).mediumCodes();
    if (!names)
        return names.error();
    return Offered{.names = std::move(names).value()};
}

Outcome EntryLists::read()
{
    m_read.clear();
    for (const std::unique_ptr<List> &list : m_lists) {
        // Read as the list's own read, so that it follows the tables that read read.
        Result<Offered> read = list->showing->readOwn([&list] { return EntryLists::read(list->choices); });
        if (!read)
            return read.error();
        m_read << std::move(read).value();
    }
    return {};
}

void EntryLists::fill(bool editing)
{
    for (std::size_t i = 0; i < m_lists.size() && qsizetype(i) < m_read.size(); ++i) {
        fill(*m_lists[i], m_read.at(qsizetype(i)), editing);
        m_lists[i]->showing->turn(true, false);
    }
    m_read.clear();
}

void EntryLists::stop()
{
    for (const std::unique_ptr<List> &list : std::as_const(m_lists))
        list->showing->turn(false);
}

void EntryLists::fill(const List &list, const Offered &offered, bool editing)
{
    if (!list.list)
        return;
    if (offered.names)
        list.list->setEntries(*offered.names);
    else if (offered.keyed)
        list.list->setKeyedEntries(*offered.keyed, false);
    if (!editing || !list.box)
        return;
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

void EntryLists::refill(const List &list, const Offered &offered)
{
    if (!list.list)
        return;
    if (offered.names)
        list.list->refill(*offered.names);
    else if (offered.keyed)
        list.list->setKeyedEntries(*offered.keyed, true);
}
