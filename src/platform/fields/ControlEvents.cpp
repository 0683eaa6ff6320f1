#include "ControlEvents.h"

#include "platform/forms/Form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Focus that comes and goes with the active window, a pop-up or the menu bar is not a
// move between the window's own controls.
bool isWindowFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// The control Tab (forward) or Shift+Tab comes to after `from`, as the toolkit walks the
// tab order: within the window (or the child window) that holds it, one that is shown,
// enabled and takes the focus by Tab itself; nullptr when there is none but `from`.
QWidget *nextTabStop(QWidget *from, bool forward)
{
    QWidget *scope = from;
    while (scope->parentWidget() && !scope->isWindow() && scope->windowType() != Qt::SubWindow)
        scope = scope->parentWidget();
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled()
            && scope->isAncestorOf(w) && w->isVisibleTo(scope))
            return w;
    }
    return nullptr;
}

} // namespace

int keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    // Esc is a command, never a character: it presses the window's cancel button while that
    // is on, and does nothing in a field otherwise. A filter that refuses every character
    // but its own would refuse it with a message.
    case Qt::Key_Escape: return 0;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier))
        return 0;
    return text.at(0).unicode();
}

ControlEvents::ControlEvents(QWidget *control) : QObject(control), m_control(control)
{
    // A window closing for good stops its controls' rules before they are taken down.
    Form::setControlsStopper(&ControlEvents::stopWithin);
    control->installEventFilter(this);
}

ControlEvents *ControlEvents::existing(QWidget *control)
{
    return control->findChild<ControlEvents *>(QString(), Qt::FindDirectChildrenOnly);
}

ControlEvents *ControlEvents::of(QWidget *control)
{
    if (ControlEvents *events = existing(control))
        return events;
    return new ControlEvents(control);
}

void ControlEvents::setFocusQuietly(QWidget *control)
{
    if (!control)
        return;
    of(control)->skipNextGotFocus();
    control->setFocus(Qt::OtherFocusReason);
    if (!control->hasFocus())
        of(control)->m_skipGotFocus = false; // the move did not happen (window inactive)
}

void ControlEvents::handOn(QWidget *control, QWidget *to)
{
    // The controls the focus is being passed over now: when every control left to take it
    // passes it on (all the buttons of a window disabled at once), the walk would go round
    // for ever.
    static QList<const QWidget *> passing;
    const ControlEvents *events = control ? existing(control) : nullptr;
    const Qt::FocusReason reason = events ? events->m_gainReason : Qt::OtherFocusReason;
    const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    const auto passOn = [control](Qt::FocusReason way) {
        QWidget *next = nextTabStop(control, way != Qt::BacktabFocusReason);
        if (!next || passing.contains(next))
            return false;
        passing.append(control);
        next->setFocus(way);
        passing.removeOne(control);
        return true;
    };
    if (byTab && control->hasFocus() && passOn(reason))
        return;
    if (to && to->isEnabled() && to->isVisible()) {
        to->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The control meant to take the focus cannot (every button that could is off, as when
    // the record shown has gone): the focus goes on as Tab would take it, never staying
    // where no key may act and nothing shows it.
    if (control && control->hasFocus())
        passOn(Qt::TabFocusReason);
}

void ControlEvents::stopWithin(QWidget *window)
{
    if (!window)
        return;
    for (ControlEvents *events : window->findChildren<ControlEvents *>()) {
        events->m_stopped = true;
        if (QObject *control = events->parent())
            control->removeEventFilter(events);
    }
}

template<class Signature, class Call> void ControlEvents::run(const EventRules<Signature> &rules, Call call)
{
    const QPointer<ControlEvents> self(this);
    for (const auto &rule : rules.rules())
        if (!call(rule) || !self || m_stopped)
            return;
}

bool ControlEvents::eventFilter(QObject *, QEvent *event)
{
    if (m_stopped)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        const QPointer<ControlEvents> self(this);
        bool swallowed = false;
        run(KeyDown, [&](const auto &rule) {
            swallowed = rule(ke->key(), ke->modifiers());
            return !swallowed;
        });
        if (swallowed || !self)
            return true;
        int ascii = keyAscii(ke);
        if (ascii && !KeyPress.isEmpty()) {
            run(KeyPress, [&ascii](const auto &rule) {
                rule(ascii);
                return ascii != 0;
            });
            if (ascii == 0)
                return true;
        }
        return false;
    }
    case QEvent::FocusIn: {
        m_gainRefused = false;
        auto *fe = static_cast<QFocusEvent *>(event);
        if (isWindowFocusChange(fe->reason()))
            return false;
        if (m_skipGotFocus) {
            m_skipGotFocus = false;
            return false;
        }
        if (!GotFocus.isEmpty()) {
            const QPointer<ControlEvents> self(this);
            m_gainReason = fe->reason();
            run(GotFocus, [this](const auto &rule) {
                rule();
                return m_control && m_control->hasFocus();
            });
            if (!self)
                return true;
            m_gainReason = Qt::OtherFocusReason;
            // A rule that sent the focus on at once leaves the control without it: its own
            // handling of the focus (a text box starting its caret) must not run now, or
            // the caret would stay drawn in a box that has no focus.
            if (m_control && !m_control->hasFocus())
                return true;
        }
        return false;
    }
    case QEvent::FocusOut: {
        auto *fe = static_cast<QFocusEvent *>(event);
        if (isWindowFocusChange(fe->reason()))
            return false;
        // Focus moving between a combo box and its own line edit stays in the control.
        if (m_control && m_control->isAncestorOf(QApplication::focusWidget()))
            return false;
        if (!LostFocus.isEmpty()) {
            // While a control loses the focus, the focus widget is already the one it goes to.
            const QPointer<QWidget> to = QApplication::focusWidget();
            if (fe->reason() == Qt::MouseFocusReason && to && to != m_control)
                if (const ControlEvents *target = existing(to); target && target->m_takesUnchecked)
                    return false;
            const QPointer<ControlEvents> self(this);
            run(LostFocus, [](const auto &rule) {
                rule();
                return true;
            });
            if (!self)
                return false;
            // A rule kept the focus from getting there: a click that was to move it
            // there is void (its control learns it if it asks). The window's own focus
            // child tells, since a message box may still hold the application's focus.
            if (to && m_control && to != m_control && to->window()->focusWidget() != to)
                if (ControlEvents *target = existing(to))
                    target->m_gainRefused = true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        run(DblClick, [](const auto &rule) {
            rule();
            return true;
        });
        return false;
    default: return false;
    }
}
