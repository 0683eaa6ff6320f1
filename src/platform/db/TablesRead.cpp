#include "TablesRead.h"

namespace {

// The innermost that stands on this thread: a read aside, on a thread of its own, adds to
// none.
thread_local TablesRead *t_innermost = nullptr;

} // namespace

TablesRead::TablesRead() : m_outer(t_innermost) { t_innermost = this; }

TablesRead::~TablesRead() { t_innermost = m_outer; }

void TablesRead::add(const QStringList &tables)
{
    for (TablesRead *read = t_innermost; read; read = read->m_outer)
        for (const QString &table : tables)
            if (!read->m_tables.contains(table, Qt::CaseInsensitive))
                read->m_tables << table;
}
