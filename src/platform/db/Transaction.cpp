#include "Transaction.h"

Transaction::Transaction(Database db) : m_db(std::move(db))
{
    if (!m_db.isOpen())
        return;
    int &depth = m_db.connection()->savepointDepth();
    m_name = QStringLiteral("sondrilla_sp%1").arg(depth + 1);
    m_changeMark = m_db.connection()->changeMark();
    if (m_db.exec(QStringLiteral("SAVEPOINT ") + m_name)) {
        ++depth;
        m_active = true;
    }
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    if (!m_db.exec(QStringLiteral("RELEASE ") + m_name))
        return false; // still active: the destructor rolls back
    m_active = false;
    --m_db.connection()->savepointDepth();
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Keep the error that made the caller give up, not the rollback's own result.
    const DbError cause = m_db.lastError();
    // Nothing is left to try when the engine refuses these (it rolls back a transaction it
    // cannot finish itself), and the caller is already giving up for the cause kept above.
    (void)m_db.exec(QStringLiteral("ROLLBACK TO ") + m_name);
    // What was written since the savepoint is gone again: no window is told of it.
    m_db.connection()->forgetChangesSince(m_changeMark);
    (void)m_db.exec(QStringLiteral("RELEASE ") + m_name);
    m_active = false;
    --m_db.connection()->savepointDepth();
    m_db.connection()->setError(cause);
}
