#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// The events of a control as the entry windows handle them:
//   KeyDown  a key (Qt::Key) with its modifiers; return true to swallow it;
//   KeyPress a character code (8 Backspace, 13 Enter); set it to 0 to discard it;
//   GotFocus and LostFocus, for a real change of focus between the window's controls;
//   DblClick.
// A focus that returns from a message box, another window or a pop-up is no gain of focus
// (and its leaving no loss): the rules run once per move between controls.
class ControlEvents : public QObject
{
    Q_OBJECT

public:
    // The events of that control, created on first use.
    static ControlEvents *of(QWidget *control);

    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> KeyDown;
    std::function<void(int &keyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> DblClick;

    // The next gain of focus, made by the program itself, does not count.
    void skipNextGotFocus() { m_skipGotFocus = true; }
    // Moves the focus to the control without running its GotFocus rule.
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

    // Whether the focus last came towards this control from a field whose LostFocus rule
    // would not let it go (a refused value: the field took the focus back, or sent it
    // elsewhere): the click that made that move must not act. Answered once; the next real
    // gain of the focus forgets it.
    bool takeRefusedGain() { return std::exchange(m_gainRefused, false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget *control);
    static ControlEvents *existing(QWidget *control);
    QPointer<QWidget> m_control;
    bool m_skipGotFocus = false;
    bool m_stopped = false;
    bool m_gainRefused = false;
    Qt::FocusReason m_gainReason = Qt::OtherFocusReason;
};

// Character code of a key event as the key handlers see it: the typed character, 8 for
// Backspace, 13 for Enter; 0 when the key types nothing.
int keyAscii(const QKeyEvent *event);
