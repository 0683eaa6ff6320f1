#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// The rules of one event of a control, run in the order they were added. A rule is only
// ever added (`events->LostFocus += rule`): no caller can take away or replace a rule that
// another has given the control, so a field's kind, its window and its record window each
// add theirs and all of them hold.
template<class Signature> class EventRules
{
public:
    using Rule = std::function<Signature>;
    EventRules &operator+=(Rule rule)
    {
        if (rule)
            m_rules.append(std::move(rule));
        return *this;
    }
    bool isEmpty() const { return m_rules.isEmpty(); }
    // A copy to run from: a rule may add another while the event is being handled.
    QList<Rule> rules() const { return m_rules; }

private:
    QList<Rule> m_rules;
};

// The events of a control as the entry windows handle them, each a list of rules:
//   KeyDown  a key (Qt::Key) with its modifiers; a rule returns true to swallow it, and
//            the rules after it do not see it;
//   KeyPress a character code (8 Backspace, 13 Enter); a rule sets it to 0 to discard it,
//            and the rules after it do not see it;
//   GotFocus for a real change of focus between the window's controls; a rule that sends
//            the focus on (a field that cannot be typed in while browsing, a mandatory
//            field before it still blank) ends it: the rules after it are for a control
//            that keeps the focus;
//   LostFocus and DblClick, every rule.
// A focus that returns from a message box, another window or a pop-up is no gain of focus
// (and its leaving no loss): the rules run once per move between controls.
class ControlEvents : public QObject
{
    Q_OBJECT

public:
    // The events of that control, created on first use.
    static ControlEvents *of(QWidget *control);

    EventRules<bool(int key, Qt::KeyboardModifiers modifiers)> KeyDown;
    EventRules<void(int &keyAscii)> KeyPress;
    EventRules<void()> GotFocus;
    EventRules<void()> LostFocus;
    EventRules<void()> DblClick;

    // The next gain of focus, made by the program itself, does not count.
    void skipNextGotFocus() { m_skipGotFocus = true; }
    // Moves the focus to the control without running its GotFocus rules.
    static void setFocusQuietly(QWidget *control);
    // For a GotFocus rule of a control that does not keep the focus (a field locked while
    // a record is only shown): gained by a click or by the program, the focus goes to
    // `to`; reached by Tab or Shift+Tab, it goes on past the control the way it was going,
    // to the next control that takes it. Sent back to one place, the keys could never get
    // past the control to those after it. When `to` cannot take it (disabled or hidden),
    // the focus goes on to the next control in the tab order that can.
    static void handOn(QWidget *control, QWidget *to);
    // A window that closes for good: no event of its controls reaches their handlers any
    // more, whatever happens to the controls while they are taken down.
    static void stopWithin(QWidget *window);

    // A click that brings the focus to this control (Cancel, which throws away what was
    // typed) leaves the control the focus comes from unchecked: its LostFocus rules do not
    // run. Tab to it still leaves that control by its rules.
    void leaveUncheckedWhenClicked() { m_takesUnchecked = true; }

    // Whether the focus last came towards this control from a field whose LostFocus rule
    // would not let it go (a refused value: the field took the focus back, or sent it
    // elsewhere): the click that made that move must not act. Answered once; the next real
    // gain of the focus forgets it.
    bool takeRefusedGain() { return std::exchange(m_gainRefused, false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget *control);
    // Runs each rule in turn through `call`, which says whether the event goes on to the
    // next; and only while the control's events still reach their handlers: a rule may
    // close the window for good, or take the control down.
    template<class Signature, class Call> void run(const EventRules<Signature> &rules, Call call);
    static ControlEvents *existing(QWidget *control);
    QPointer<QWidget> m_control;
    bool m_skipGotFocus = false;
    bool m_stopped = false;
    bool m_gainRefused = false;
    bool m_takesUnchecked = false;
    Qt::FocusReason m_gainReason = Qt::OtherFocusReason;
};

// Character code of a key event as the key handlers see it: the typed character, 8 for
// Backspace, 13 for Enter; 0 when the key types nothing (Esc among them).
int keyAscii(const QKeyEvent *event);
