#include "Keys.h"

#include "platform/forms/Forms.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Keys {

namespace {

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
    if (QGuiApplication::focusWindow() != w->windowHandle() && !QApplication::activePopupWidget()) {
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 500);
    }
    return w->windowHandle();
}

void press(int key, Qt::KeyboardModifiers modifiers)
{
    if (QWindow *w = target())
        QTest::keyClick(w, Qt::Key(key), modifiers);
}

// Qt's key codes for letters and digits are their capitals' character codes.
void alt(char letter) { press(QChar::fromLatin1(letter).toUpper().unicode(), Qt::AltModifier); }

void type(const QString &text)
{
    for (QChar c : text)
        if (QWindow *w = target())
            QTest::keyClick(w, c.toLatin1());
}

QWidget *focus()
{
    QWidget *w = keyboardWidget();
    return w ? w->focusWidget() : nullptr;
}

namespace {
void selectAll(QWidget *control)
{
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
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

bool tabTo(const QWidget *target)
{
    for (int i = 0; i < 60 && focus() != target; ++i)
        press(Qt::Key_Tab);
    for (int i = 0; i < 60 && focus() != target; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    return focus() == target;
}

} // namespace Keys
