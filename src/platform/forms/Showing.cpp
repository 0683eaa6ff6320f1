#include "Showing.h"

#include "Form.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/TablesRead.h"

#include <algorithm>

Showing::Showing(Form &window, std::function<Outcome(const CatalogChanges &)> readAndShow, About about)
    : m_window(window), m_readAndShow(std::move(readAndShow)), m_about(std::move(about)), m_on(m_about.on)
{
    m_window.addShowing(*this);
}

Showing::~Showing() { m_window.removeShowing(*this); }

bool Showing::concerns(const CatalogChanges &changes) const
{
    // What hangs on another follows nothing while that one is off (a record not opened yet).
    if (!isOn())
        return false;
    // Not read to its end yet (or never read): nothing tells which tables it reads.
    if (changes.everything || !m_learnt)
        return true;
    const std::optional<Row> &row = m_about.row;
    const std::optional<qint64> id = row && row->id ? row->id() : std::nullopt;
    return std::any_of(m_tables.begin(), m_tables.end(), [&](const QString &table) {
        // The row it is about, in its own table; any row of every other table it read.
        if (id && table.compare(row->table, Qt::CaseInsensitive) == 0)
            return changes.touches(table, *id);
        return changes.touches(table);
    });
}

void Showing::turn(bool on, bool readNow)
{
    m_on = on;
    if (on && readNow && m_window.isLoaded())
        m_window.reread(*this); // with what hangs on it; told there
}

void Showing::learn(QStringList tables, bool readToItsEnd)
{
    // The row it is about is followed in its table even before a read has reached it (a
    // record not shown yet).
    if (m_about.row && !m_about.row->table.isEmpty())
        tables.prepend(m_about.row->table);
    for (const QString &table : std::as_const(tables))
        if (!m_tables.contains(table, Qt::CaseInsensitive))
            m_tables << table;
    m_read = true;
    m_learnt = m_learnt || readToItsEnd;
}

Outcome Showing::reread(Telling telling, const CatalogChanges &after)
{
    if (!isOn())
        return {};
    const TablesRead reading;
    const Outcome read = m_readAndShow(after);
    learn(reading.tables(), read.ok());
    m_unreadable = !read.ok();
    if (read.ok())
        ++m_shown;
    else if (m_about.whileUnreadable)
        m_about.whileUnreadable();
    m_window.showingRead(*this, read, telling);
    return read;
}

bool Showing::tellsItself(const DbError &error) const
{
    if (!m_about.tell)
        return false;
    m_about.tell(error);
    return true;
}
