#include "Keyboard.h"

#include "AccessKeys.h"
#include "Busy.h"
#include "FocusStyle.h"
#include "Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>

#include <utility>

namespace {

QMenuBar *menuBar()
{
    auto *main = qobject_cast<QMainWindow *>(Forms::runtime().mainWindow());
    return main ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
}

// The menu bar's own drop-down that `w` is, or nullptr.
QMenu *barMenu(QObject *w)
{
    auto *menu = qobject_cast<QMenu *>(w);
    QMenuBar *bar = menuBar();
    return menu && bar && bar->actions().contains(menu->menuAction()) ? menu : nullptr;
}

// A null character for any key but Alt and a letter or digit.
QChar accessKeyOf(const QKeyEvent *e)
{
    const bool alt = (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
    const int key = e->key();
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    return alt && letterOrDigit ? QChar(key) : QChar();
}

enum class WindowKey { None, Close, Next, Previous };

WindowKey windowKeyOf(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (e->key()) {
    case Qt::Key_F4: return ctrl ? WindowKey::Close : WindowKey::None;
    case Qt::Key_F6:
    case Qt::Key_Tab: return ctrl ? WindowKey::Next : ctrlShift ? WindowKey::Previous : WindowKey::None;
    case Qt::Key_Backtab: return ctrlShift ? WindowKey::Previous : WindowKey::None;
    default: return WindowKey::None;
    }
}

// The window keys reach the child windows only from the main window itself.
bool inMainWindow(const QWidget *w)
{
    return w->window() == Forms::runtime().mainWindow() && !QApplication::activePopupWidget()
           && Forms::runtime().mdiArea();
}

void windowKey(WindowKey key)
{
    QMdiArea *area = Forms::runtime().mdiArea();
    switch (key) {
    case WindowKey::Close:
        // As the close box: the window is asked first.
        if (QMdiSubWindow *sub = area->activeSubWindow())
            sub->close();
        break;
    case WindowKey::Next: area->activateNextSubWindow(); break;
    case WindowKey::Previous: area->activatePreviousSubWindow(); break;
    case WindowKey::None: break;
    }
}

// Alt and the key, pressed with the focus on `w`.
void accessKey(QWidget *w, QChar key)
{
    QMenuBar *bar = menuBar();
    if (QMenu *open = barMenu(w)) {
        AccessKeys::openMenu(bar, key, open->menuAction());
        return;
    }
    // The menu bar holding the keys (after Alt alone) goes on from its highlighted menu.
    if (w == bar) {
        AccessKeys::openMenu(bar, key, bar->activeAction());
        return;
    }
    if (QApplication::activePopupWidget())
        return;
    QWidget *top = w->window();
    if (top != Forms::runtime().mainWindow()) {
        AccessKeys::press(top, key);
        return;
    }
    QMdiArea *area = Forms::runtime().mdiArea();
    QMdiSubWindow *sub = area ? area->activeSubWindow() : nullptr;
    if (sub && sub->widget() && AccessKeys::press(sub->widget(), key))
        return;
    AccessKeys::openMenu(bar, key, nullptr);
}

// In tab order.
QList<QAbstractButton *> optionGroup(QRadioButton *option)
{
    QList<QAbstractButton *> group;
    QWidget *parent = option->parentWidget();
    if (!parent)
        return group;
    for (QWidget *w = parent->nextInFocusChain(); w && w != parent; w = w->nextInFocusChain()) {
        auto *o = qobject_cast<QRadioButton *>(w);
        if (o && o->parentWidget() == parent && o->group() == option->group() && (o->group() || o->autoExclusive()))
            group.append(o);
    }
    return group;
}

bool arrowInOptionGroup(QRadioButton *option, const QKeyEvent *e)
{
    const int step = Keyboard::arrowStep(e);
    if (!step)
        return false;
    QPointer<QAbstractButton> next = Keyboard::nextInGroup(optionGroup(option), option, step);
    if (!next)
        return false;
    next->setFocus(Qt::TabFocusReason);
    if (next && !next->isChecked())
        next->click();
    return true;
}

class KeyboardFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType()
            || (type != QEvent::KeyRelease && type != QEvent::ShortcutOverride && type != QEvent::KeyPress))
            return false;
        auto *w = static_cast<QWidget *>(watched);
        auto *e = static_cast<QKeyEvent *>(event);
        if (type == QEvent::KeyRelease)
            return altReleased(w, e);
        if (type == QEvent::KeyPress && altPressed(w, e))
            return true;
        if (type == QEvent::KeyPress && e->key() == Qt::Key_F10 && !(e->modifiers() & ~Qt::KeypadModifier)
            && (w->window() == Forms::runtime().mainWindow() || barMenu(w))) {
            menuBarKey(w);
            return true;
        }

        // Claiming the override keeps the toolkit's own shortcuts (its access keys among
        // them) out; the key then comes as a key press, which is handled and swallowed.
        const QChar key = accessKeyOf(e);
        const WindowKey wk = windowKeyOf(e);
        const bool ours = !key.isNull() || (wk != WindowKey::None && inMainWindow(w));
        if (type == QEvent::ShortcutOverride) {
            if (ours)
                e->accept();
            return ours;
        }
        if (!key.isNull()) {
            accessKey(w, key);
            return true;
        }
        if (ours) {
            windowKey(wk);
            return true;
        }
        if (auto *option = qobject_cast<QRadioButton *>(w))
            return arrowInOptionGroup(option, e);
        QMenu *menu = e->key() == Qt::Key_Escape ? barMenu(w) : nullptr;
        if (!menu)
            return false;
        menu->hide();
        // A bar left in its keyboard mode would keep the keys with nothing shown.
        if (QMenuBar *bar = menuBar(); bar && bar->hasFocus()) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &esc);
        }
        return true;
    }

private:
    // Alt goes down before the letter it is held with: on an open drop-down of the menu bar
    // the toolkit would close it at once, and the letter would then open the first menu
    // with it again instead of the next. Alt pressed and let go alone still closes it.
    bool altPressed(QWidget *w, const QKeyEvent *e)
    {
        if (m_passingAlt)
            return false;
        m_altOnMenu = e->key() == Qt::Key_Alt && barMenu(w);
        return m_altOnMenu;
    }

    bool altReleased(QWidget *w, const QKeyEvent *e)
    {
        if (e->key() != Qt::Key_Alt || !std::exchange(m_altOnMenu, false))
            return false;
        if (QMenu *menu = barMenu(w))
            passAlt(menu);
        return true;
    }

    void passAlt(QMenu *menu)
    {
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        m_passingAlt = true;
        QCoreApplication::sendEvent(menu, &alt);
        m_passingAlt = false;
    }

    // F10 does what Alt pressed and let go alone does: on the window, the menu bar takes the
    // keys at its first menu (and gives them back when it has them); on an open drop-down,
    // the drop-down closes and the keys go back to the window.
    void menuBarKey(QWidget *w)
    {
        if (QMenu *menu = barMenu(w)) {
            passAlt(menu);
            return;
        }
        if (QApplication::activePopupWidget())
            return;
        // The bar's own handling of Alt alone: Alt going down (which then holds Alt, as the
        // event reports of itself), then coming up.
        QWidget *main = Forms::runtime().mainWindow();
        QKeyEvent down(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(main, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(main, &up);
    }

    bool m_altOnMenu = false;
    bool m_passingAlt = false;
};

} // namespace

namespace Keyboard {

void install()
{
    static QPointer<KeyboardFilter> filter;
    if (!qApp)
        return;
    FocusStyle::install();
    if (!filter)
        filter = new KeyboardFilter(qApp);
    // Installed again, it moves ahead of the filters installed since (a new main window's
    // own handling of Ctrl+Tab among them).
    qApp->installEventFilter(filter);
    // The keys this filter swallows (access keys among them) are the user's actions too.
    WatchUserActions();
}

int arrowStep(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    default: return 0;
    }
}

QAbstractButton *nextInGroup(const QList<QAbstractButton *> &group, QAbstractButton *from, int step)
{
    const int n = int(group.size());
    const int at = int(group.indexOf(from));
    for (int i = 1; i < n; ++i) {
        QAbstractButton *next = group[((at + step * i) % n + n) % n];
        if (next->isVisible() && next->isEnabled())
            return next;
    }
    return nullptr;
}

} // namespace Keyboard
