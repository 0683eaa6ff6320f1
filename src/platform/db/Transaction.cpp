#include "Transaction.h"

Transaction::Transaction(Database db, Lock lock) : m_db(std::move(db))
{
    if (!m_db.isOpen()) {
        m_openError = DbError::make(DbError::ObjectNotSet);
        return;
    }
    int &depth = m_db.connection()->savepointDepth();
    m_name = QStringLiteral("sondrilla_sp%1").arg(depth + 1);
    m_changeMark = m_db.connection()->changeMark();
    m_begun = lock == Lock::AtStart && depth == 0 && !m_db.inTransaction();
    const Outcome opened(
        m_db.exec(m_begun ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + m_name));
    if (opened) {
        ++depth;
        m_active = true;
    } else {
        m_openError = opened.error();
    }
}

Outcome Transaction::opened() const
{
    if (m_active || !m_openError.isError())
        return {};
    return m_openError;
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

Outcome Transaction::commit()
{
    if (!m_active)
        return m_openError.isError() ? m_openError : DbError::make(DbError::General);
    if (const Outcome released(m_db.exec(m_begun ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_name));
        !released)
        return released; // still active: the destructor rolls back
    m_active = false;
    --m_db.connection()->savepointDepth();
    return {};
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Nothing is left to try when the engine refuses these (it rolls back a transaction it
    // cannot finish itself), and the caller is already giving up for the cause kept above.
    (void)m_db.exec(m_begun ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO ") + m_name);
    // What was written since the savepoint is gone again: no window is told of it.
    m_db.connection()->forgetChangesSince(m_changeMark);
    if (!m_begun)
        (void)m_db.exec(QStringLiteral("RELEASE ") + m_name);
    m_active = false;
    --m_db.connection()->savepointDepth();
}
