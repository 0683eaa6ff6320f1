/*
 * Keeps a window's type-ahead lists supplied from the database. add registers each list with its
 * source, read loads every source before an entry starts, and fill puts the entries in and turns
 * on the Showing watcher, whose refills then follow table changes until stop. Lists and read
 * results are paired by position, so the order of the add calls decides which data each list gets.
 */
#include "EntryLists.h"

#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Form.h"
#include "stores/ArtistStore.h"
#include "stores/ListStore.h"

EntryLists::EntryLists(Form &window)
    : m_window(window),
      // An artist chosen before another window renamed it is offered under its new name; a
      // name no artist has any more stays as typed, for Save to refuse.
      m_showing(
          window, [this] { return readAll(); }, [this](const QList<Offered> &offered) { refill(offered); },
          Showing::About{.on = false})
{}

// A list added after read has no matching result, and fill skips it because it stops at the
// shorter of the two lists.
void EntryLists::add(TypeAheadCombo *list, QWidget *box, Choices choices, Opens opens)
{
    m_lists << List{list, box, choices, opens};
}

// Artists come with their IDs as keyed entries; categories and medium codes come as plain names. A
// read error is passed back unchanged.
Result<EntryLists::Offered> EntryLists::read(Choices choices) const
{
    const Database &db = m_window.database();
    if (choices == Choices::Artists) {
        Result<QList<std::pair<qint64, QString>>> artists = ArtistStore(db).choices();
        if (!artists)
            return artists.error();
        return Offered{.keyed = std::move(artists).value()};
    }
    Result<QStringList> names = choices == Choices::Categories ? ListStore(db).categories()
                                                               : ListStore(db).mediumCodes();
    if (!names)
        return names.error();
    return Offered{.names = std::move(names).value()};
}

// Reads each list's source in add order; the first failure ends the read, so a partial set of
// results is never returned.
Result<QList<EntryLists::Offered>> EntryLists::readAll() const
{
    QList<Offered> offered;
    for (const List &list : m_lists) {
        Result<Offered> read = this->read(list.choices);
        if (!read)
            return read.error();
        offered << std::move(read).value();
    }
    return offered;
}

Outcome EntryLists::read()
{
    // Cleared first so that a failed read leaves nothing stale for fill to use.
    m_read.clear();
    // Read as the lists' own read, so that they follow the tables that read read.
    Result<QList<Offered>> read = m_showing.readOwn([this] { return readAll(); });
    if (!read)
        return read.error();
    m_read = std::move(read).value();
    return {};
}

void EntryLists::fill(bool editing)
{
    // After a failed read m_read is empty and no list is filled; it is cleared once used, so a
    // second fill without a read fills nothing.
    for (qsizetype i = 0; i < m_lists.size() && i < m_read.size(); ++i)
        fill(m_lists.at(i), m_read.at(i), editing);
    m_read.clear();
    // A window with no lists to choose from follows nothing for them.
    if (!m_lists.isEmpty())
        m_showing.turn(true, false);
}

void EntryLists::stop() { m_showing.turn(false); }

void EntryLists::fill(const List &list, const Offered &offered, bool editing)
{
    if (!list.list)
        return;
    if (offered.names)
        list.list->setEntries(*offered.names);
    else if (offered.keyed)
        list.list->setKeyedEntries(*offered.keyed, false);
    // For an add, or a list without a box, the list only gets its entries.
    if (!editing || !list.box)
        return;
    const QString shown = Mandatory::textOf(list.box);
    if (list.opens == Opens::Matching) {
        list.list->selectMatching(shown);
    } else if (Mandatory::isBlank(shown)) {
        list.list->setEditText(QString());
    } else {
        // The exact, case-sensitive match is selected, then the text is set back, so a value with
        // no exact entry (index -1) still shows as stored.
        list.list->setCurrentIndex(list.list->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
        list.list->setEditText(shown);
    }
}

void EntryLists::refill(const QList<Offered> &offered)
{
    // Called by the watcher with a fresh read; unlike fill, it never sets the edit text or the
    // selection itself.
    for (qsizetype i = 0; i < m_lists.size() && i < offered.size(); ++i) {
        const List &list = m_lists.at(i);
        if (!list.list)
            continue;
        if (offered.at(i).names)
            list.list->refill(*offered.at(i).names);
        else if (offered.at(i).keyed)
            list.list->setKeyedEntries(*offered.at(i).keyed, true);
    }
}
