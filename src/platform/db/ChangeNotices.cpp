/*
 * Keeps a record of what a group of writes changed in one database file, as rows or whole tables
 * per lower-cased table name, or as everything at once. It also joins and sends those records as
 * notices. A table marked whole drops its row list and takes no more rows. Everything outranks any
 * table. Notices posted for the same path join into one waiting entry. A single queued call sends
 * all waiting entries from the event loop, unless a hold is alive, in which case the last hold to
 * go schedules them.
 */
#include "ChangeNotices.h"

#include <QMetaObject>

bool CatalogChanges::touches(const QString &table) const { return everything || m_tables.contains(table.toLower()); }

bool CatalogChanges::touches(const QString &table, qint64 id) const
{
    if (everything)
        return true;
    auto it = m_tables.constFind(table.toLower());
    return it != m_tables.constEnd() && (it->whole || it->ids.contains(id));
}

bool CatalogChanges::wholeTable(const QString &table) const
{
    if (everything)
        return true;
    auto it = m_tables.constFind(table.toLower());
    return it != m_tables.constEnd() && it->whole;
}

QList<qint64> CatalogChanges::rows(const QString &table) const
{
    // An empty list here can also mean the whole table or everything changed, so callers check
    // wholeTable first.
    if (everything)
        return {};
    auto it = m_tables.constFind(table.toLower());
    return it == m_tables.constEnd() || it->whole ? QList<qint64>() : it->ids.values();
}

void CatalogChanges::addRow(const QString &table, qint64 id)
{
    // operator[] creates the table's entry, so a row is recorded even when the table was not
    // listed before.
    Table &t = m_tables[table.toLower()];
    if (!t.whole)
        t.ids.insert(id);
}

void CatalogChanges::addTable(const QString &table)
{
    Table &t = m_tables[table.toLower()];
    t.whole = true;
    t.ids.clear();
}

void CatalogChanges::merge(const CatalogChanges &other)
{
    // Two writers merged leave no single author: "the Value Adjuster" merged with an unnamed write
    // gives an empty name.
    if (by != other.by)
        by.clear();
    if (other.everything) {
        everything = true;
        m_tables.clear();
    }
    if (everything)
        return;
    for (auto it = other.m_tables.constBegin(); it != other.m_tables.constEnd(); ++it) {
        if (it->whole) {
            addTable(it.key());
            continue;
        }
        Table &t = m_tables[it.key()];
        if (!t.whole)
            t.ids.unite(it->ids);
    }
}

ChangeNotices &ChangeNotices::instance()
{
    // Never destroyed: a connection closing at the program's end may still post to it.
    static auto *notices = new ChangeNotices;
    return *notices;
}

void ChangeNotices::post(const CatalogChanges &posted)
{
    if (posted.isEmpty())
        return;
    CatalogChanges changes = posted;
    // The author is stamped when posted, so a WrittenBy alive at that moment names the notice.
    if (!changes.everything && changes.by.isEmpty())
        changes.by = m_author;
    bool joined = false;
    for (CatalogChanges &waiting : m_waiting) {
        if (waiting.path == changes.path) {
            waiting.merge(changes);
            joined = true;
            break;
        }
    }
    if (!joined)
        m_waiting << changes;
    schedule();
}

void ChangeNotices::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // m_scheduled keeps this to one queued call, however many posts come before it runs.
    QMetaObject::invokeMethod(this, &ChangeNotices::deliverPending, Qt::QueuedConnection);
}

void ChangeNotices::letGo()
{
    if (--m_held == 0 && !m_waiting.isEmpty())
        schedule();
}

void ChangeNotices::announceEverything(const QString &path)
{
    CatalogChanges all;
    all.path = path;
    all.everything = true;
    post(all);
}

void ChangeNotices::deliverPending()
{
    // Cleared first, so a post made by a listener during delivery schedules a new round.
    m_scheduled = false;
    // What is waiting is kept, and letGo schedules it when the hold count falls to zero.
    if (m_held > 0)
        return; // sent once the last hold goes
    // A listener that writes posts a new notice: it goes out in a later round.
    const QList<CatalogChanges> batch = std::exchange(m_waiting, {});
    for (const CatalogChanges &changes : batch)
        emit changed(changes);
}
