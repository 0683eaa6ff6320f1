#include "Busy.h"

#include "platform/db/ProgressPulse.h"
#include "platform/db/Statement.h"

#include <QApplication>
#include <QThread>

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void ShowLockWaits()
{
    // The engine waits inside one call, up to its full patience: without the hourglass the
    // program looks hung for all that time. No events are let through meanwhile: a timer's
    // work could use the very connection that is waiting.
    Database::setLockWaitNotice([](bool waiting) {
        // A reader that counts on a thread of its own has no pointer to show.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())
            || QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void KeepPainted() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

LongRead::LongRead(const Database &shared) : m_shared(shared)
{
    // Without windows (a tool run without them) there is nothing to show or paint.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_cursor = std::make_unique<WaitCursor>();
    // Inside a transaction the shared connection sees rows that no other connection sees yet.
    if (!shared.isOpen() || shared.inTransaction())
        return;
    // A reader that cannot be opened leaves the read on the shared connection.
    if (const Result<Database> reader = Database::openReader(shared.path()); reader.ok())
        m_reader = *reader;
    if (m_reader.isOpen())
        m_pulse = std::make_unique<ProgressPulse>(m_reader, KeepPainted);
}

LongRead::~LongRead() = default;

Connection *LongRead::connectionFor(const QString &sql) const
{
    if (m_reader.isOpen() && Statement(m_reader.connection(), sql).isValid())
        return m_reader.connection();
    return m_shared.connection();
}
