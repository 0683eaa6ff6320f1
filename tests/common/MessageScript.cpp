/*
 * Answers the program's boxes in a test. The constructor installs the script as the program's
 * message service, and the destructor installs null in its place. Each box is recorded first, then
 * the test's callback runs, then a real modal window opens when one is asked for, and finally the
 * box is answered from the queue.
 */
#include "MessageScript.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

void runAsModalWindow(const MessageBoxRequest &request)
{
    // The box is parented to the active window, so it stands over that window as a real box does.
    QMessageBox box(QApplication::activeWindow());
    box.setText(request.text);
    // The zero timer fires inside the box's own exec loop; the QPointer turns null if the box goes
    // away meanwhile.
    QTimer::singleShot(0, &box, [window = QPointer<QMessageBox>(&box)] {
        if (window && QTest::qWaitForWindowActive(window))
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        if (window && window->isVisible())
            window->reject(); // never left open: the test would hang in its event loop
    });
    box.exec();
}

} // namespace

MessageScript::MessageScript() { MessageService::install(this); }

MessageScript::~MessageScript() { MessageService::install(nullptr); }

int MessageScript::msgBox(const MessageBoxRequest &request)
{
    shown.append(request);
    if (whileShown)
        whileShown(request);
    if (modalWindows)
        runAsModalWindow(request);
    // Answers are taken in the order the test queued them.
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    unexpected.append(request.text);
    // The fallback depends on the button set: YesNo and YesNoCancel give Yes, and RetryCancel
    // gives Retry.
    switch (request.buttons()) {
    case Vb::OKCancel: return Vb::OK;
    case Vb::AbortRetryIgnore: return Vb::Abort;
    case Vb::YesNoCancel:
    case Vb::YesNo: return Vb::Yes;
    case Vb::RetryCancel: return Vb::Retry;
    default: return Vb::OK;
    }
}

QString MessageScript::inputBox(const InputBoxRequest &request)
{
    asked.append(request);
    if (whileAsked)
        whileAsked(request);
    if (!m_typed.isEmpty())
        return m_typed.takeFirst();
    unexpected.append(request.prompt);
    return QString();
}

QStringList MessageScript::texts() const
{
    QStringList t;
    for (const auto &r : shown)
        t << r.text;
    return t;
}

bool MessageScript::toldUnreadable(const QString &table) const
{
    // The flags must match exactly, with no other bits set; an empty table name matches any text.
    return shown.size() == 1 && shown[0].text.startsWith(QStringLiteral("The Catalog could not be read:\n"))
           && shown[0].text.contains(table) && shown[0].flags == (Vb::Exclamation | Vb::OKOnly);
}

void MessageScript::clear()
{
    shown.clear();
    asked.clear();
    unexpected.clear();
    // Answers and typed texts that were never used are dropped too.
    m_answers.clear();
    m_typed.clear();
}
