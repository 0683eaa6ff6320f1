/*
 * Sends keys and clicks to whichever window holds the keyboard. keyboardWidget picks that window,
 * and target() makes it active before handing out its handle. Each key helper asks target() again
 * for every event it sends, so a key that opens or closes a window sends the next event to the
 * window that has the keyboard then. The focus and tab-order helpers read the focus chain as it
 * stands, and the post helpers queue input for the event loop instead of delivering it at once.
 */
#include "Keys.h"

#include "platform/forms/Forms.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Keys {

namespace {

// The order matters: an open popup takes keys before a modal dialog, and a modal dialog before the
// focused window. The focused window counts only while it is visible, so a menu just hidden falls
// through to the main window.
QWidget *keyboardWidget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWindow *focused = QGuiApplication::focusWindow();
    if (focused && focused->isVisible())
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == focused)
                return w;
    return Forms::runtime().mainWindow();
}

} // namespace

QWindow *target()
{
    QWidget *w = keyboardWidget();
    if (!w)
        return nullptr;
    // While a popup is open, nothing is activated: the key goes to the popup as it stands.
    if (QGuiApplication::focusWindow() != w->windowHandle() && !QApplication::activePopupWidget()) {
        w->activateWindow();
        // A key sent to a window that never became active would go nowhere, and the test
        // would blame the program for it.
        if (!QTest::qWaitForWindowActive(w)) {
            // qFail records the failure in the running test; the null return makes the caller send
            // nothing.
            QTest::qFail("the window to type into never became active", __FILE__, __LINE__);
            return nullptr;
        }
    }
    return w->windowHandle();
}

void press(int key, Qt::KeyboardModifiers modifiers)
{
    if (QWindow *w = target())
        QTest::keyClick(w, Qt::Key(key), modifiers);
}

// As the platform sends it: Alt goes down first, to the window that has the keyboard (an
// open drop-down menu among them), which may close or open a window; then the letter, held
// with Alt, goes to the window that has the keyboard after that; then both come up. Qt's key
// codes for letters and digits are their capitals' character codes.
void alt(char letter)
{
    const QChar c = QChar::fromLatin1(letter);
    // For example, alt('f') sends the key Qt::Key_F with the text "f".
    const int key = c.toUpper().unicode();
    const QString text(c.toLower());
    // target() is asked before each of the four events, because the Alt press alone may open or
    // close a window.
    if (QWindow *w = target())
        QTest::simulateEvent(w, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    if (QWindow *w = target())
        QTest::simulateEvent(w, true, key, Qt::AltModifier, text, false);
    if (QWindow *w = target())
        QTest::simulateEvent(w, false, key, Qt::AltModifier, text, false);
    if (QWindow *w = target())
        QTest::simulateEvent(w, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
}

void altAlone()
{
    if (QWindow *w = target())
        QTest::simulateEvent(w, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    if (QWindow *w = target())
        QTest::simulateEvent(w, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
}

void type(const QString &text)
{
    // target() is asked for each character, so a character that opens a window sends the rest of
    // the text there.
    for (QChar c : text)
        if (QWindow *w = target())
            QTest::keyClick(w, c.toLatin1());
}

QWidget *focus()
{
    // Null when there is no window at all to type into.
    QWidget *w = keyboardWidget();
    return w ? w->focusWidget() : nullptr;
}

namespace {
void selectAll(QWidget *control)
{
    // The focus is set as a click sets it; End followed by Shift+Home then selects everything from
    // the end back to the start.
    control->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_End);
    press(Qt::Key_Home, Qt::ShiftModifier);
}
} // namespace

void typeOver(QWidget *control, const QString &text)
{
    selectAll(control);
    type(text);
}

void pasteOver(QWidget *control, const QString &text)
{
    selectAll(control);
    // The clipboard keeps this text afterwards; what it held before is replaced.
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

bool tabTo(const QWidget *target)
{
    // Up to 60 Tabs forward, then up to 60 Shift+Tabs back, stopping as soon as the target has the
    // focus: at most 120 presses before the answer is false.
    for (int i = 0; i < 60 && focus() != target; ++i)
        press(Qt::Key_Tab);
    for (int i = 0; i < 60 && focus() != target; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    return focus() == target;
}

QStringList tabOrder(const QWidget *from)
{
    QStringList names{from->objectName()};
    // Walks the ring once, stopping back at `from` or at a null link. Only siblings with the Tab
    // bit in their focus policy are kept; hidden or disabled ones stay in.
    for (const QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (w->parentWidget() == from->parentWidget() && (w->focusPolicy() & Qt::TabFocus))
            names << w->objectName();
    return names;
}

QStringList tabOrderIn(const QWidget *window, const QWidget *from)
{
    QStringList names{from->objectName()};
    for (const QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            names << w->objectName();
    return names;
}

void postClick(QWidget *control)
{
    // The centre is in the control's own coordinates, and the global point comes from mapToGlobal.
    // The press carries LeftButton as held, while the release carries no button.
    const QPointF centre = control->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            control, new QMouseEvent(type, centre, control->mapToGlobal(centre), Qt::LeftButton,
                                     type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // postEvent takes ownership of each event; the press is queued before the release.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(to, new QKeyEvent(type, key, modifiers, text));
}

} // namespace Keys
