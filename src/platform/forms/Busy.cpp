#include "Busy.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/ProgressPulse.h"
#include "platform/db/Statement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include <memory>
#include <utility>
#include <vector>

namespace {

class UserActions : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                Database::newUserAction();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The user's input kept out of a job's nested loop: the window system's own is not taken
// from it there at all, and an input event posted meanwhile is held, then posted again, in
// the order it came, from the event loop once no job runs.
class HeldInput : public QObject
{
public:
    static HeldInput &instance()
    {
        static auto *held = new HeldInput;
        return *held;
    }
    void hold()
    {
        if (m_depth++ == 0)
            QCoreApplication::instance()->installEventFilter(this);
    }
    void letGo()
    {
        if (--m_depth > 0)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        if (!m_held.empty())
            QMetaObject::invokeMethod(this, &HeldInput::postAgain, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key's shortcut is looked for when the key itself comes: none is taken here.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (!event->isInputEvent())
            return false;
        m_held.emplace_back(watched, event->clone());
        return true;
    }

private:
    void postAgain()
    {
        if (m_depth > 0)
            return; // the job's end asks again
        for (auto &[target, event] : std::exchange(m_held, {}))
            if (target)
                QCoreApplication::postEvent(target, event.release());
    }

    int m_depth = 0;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

} // namespace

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

void WaitOncePerAction()
{
    WatchUserActions();
    // A new main window starts afresh, whatever the last action met.
    Database::waitOncePerUserAction();
}

void WatchUserActions()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    static QPointer<UserActions> actions;
    if (!actions)
        actions = new UserActions(qApp);
    qApp->installEventFilter(actions); // installed again, it moves ahead of the others
}

void KeepPainted()
{
    const ChangeNotices::Held notices;
    HeldInput &input = HeldInput::instance();
    input.hold();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    input.letGo();
}

LongRead::LongRead(const Database &shared) : m_shared(shared)
{
    // Without windows (a tool run without them) there is nothing to show or paint.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_cursor = std::make_unique<WaitCursor>();
    // Inside a transaction the shared connection sees rows that no other connection sees yet.
    if (!shared.isOpen() || shared.inTransaction())
        return;
    // A reader that cannot be opened leaves the read on the shared connection. The file
    // keeps its reader for the next long read.
    if (const Result<Database> reader = shared.takeReader(); reader.ok())
        m_reader = *reader;
    if (m_reader.isOpen())
        m_pulse = std::make_unique<ProgressPulse>(m_reader, KeepPainted);
}

LongRead::~LongRead()
{
    m_pulse.reset(); // the reader is kept without the windows' pulse
    if (m_reader.isOpen())
        m_shared.keepReader(std::move(m_reader));
}

Connection *LongRead::connectionFor(const QString &sql) const
{
    if (m_reader.isOpen() && Statement(m_reader.connection(), sql).isValid())
        return m_reader.connection();
    return m_shared.connection();
}
