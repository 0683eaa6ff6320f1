#include "AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>

namespace AccessKeys {

namespace {

// The caption's access key, in capitals; a null character when it has none. A caption
// that marks two letters ("&Cance&l") answers to the last one: the second mark was added
// to set it apart from a neighbour that has the first letter ("&Close").
QChar of(const QString &caption)
{
    QChar key;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i; // an ampersand shown as such
            continue;
        }
        key = caption[i + 1].toUpper();
    }
    return key.isSpace() ? QChar() : key;
}

// A place that answers to an access key: a control, or one tab of a tab bar.
struct Target
{
    QPointer<QWidget> control;
    int tab = -1;
};

bool canTakeFocus(const QWidget *w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }

QWidget *nextFocusable(QWidget *scope, QWidget *from)
{
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (scope->isAncestorOf(w) && canTakeFocus(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

QString captionOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->buddy() ? l->text() : QString();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

void giveFocus(QWidget *w)
{
    if (canTakeFocus(w))
        w->setFocus(Qt::ShortcutFocusReason);
}

void act(const Target &target)
{
    QPointer<QWidget> w = target.control;
    if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        tabs->setCurrentIndex(target.tab);
        giveFocus(tabs);
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // A push button is pressed where the focus stands; an option or a check box takes
        // the focus as it is chosen.
        if (button->isCheckable())
            giveFocus(button);
        if (button && button->isEnabled() && button->isVisible())
            button->click();
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QWidget *buddy = label->buddy();
        if (auto *b = qobject_cast<QAbstractButton *>(buddy))
            return act({b, -1});
        giveFocus(buddy);
        return;
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->isCheckable()) {
            giveFocus(box);
            box->setChecked(!box->isChecked());
        } else if (QWidget *first = nextFocusable(box, box)) {
            giveFocus(first);
        }
    }
}

// -1 when none holds the focus.
int focusedTarget(const QList<Target> &found)
{
    QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < found.size(); ++i) {
        const Target &t = found[i];
        if (!t.control)
            continue;
        if (auto *tabs = qobject_cast<QTabBar *>(t.control.data())) {
            if (tabs == focus && tabs->currentIndex() == t.tab)
                return i;
        } else if (t.control == focus || t.control->isAncestorOf(focus)) {
            return i;
        }
    }
    return -1;
}

// The visible, enabled places inside `scope` whose caption carries the key, in tab order.
QList<Target> targets(QWidget *scope, QChar key)
{
    QList<Target> found;
    if (!scope || key.isNull())
        return found;
    key = key.toUpper();
    auto consider = [&](QWidget *w) {
        if (!w->isVisible() || !w->isEnabled())
            return;
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i) && of(tabs->tabText(i)) == key)
                    found.append({tabs, i});
            return;
        }
        if (of(captionOf(w)) == key)
            found.append({w, -1});
    };
    consider(scope);
    for (QWidget *w = scope->nextInFocusChain(); w && w != scope; w = w->nextInFocusChain())
        if (scope->isAncestorOf(w))
            consider(w);
    return found;
}

} // namespace

bool press(QWidget *scope, QChar key)
{
    const QList<Target> found = targets(scope, key);
    if (found.isEmpty())
        return false;
    if (found.size() == 1) {
        act(found.first());
        return true;
    }
    // Several places share the key: the focus moves on to the next, and nothing is pressed.
    const Target &next = found[(focusedTarget(found) + 1) % found.size()];
    if (auto *tabs = qobject_cast<QTabBar *>(next.control.data()))
        tabs->setCurrentIndex(next.tab);
    if (auto *label = qobject_cast<QLabel *>(next.control.data()))
        giveFocus(label->buddy());
    else
        giveFocus(next.control);
    return true;
}

bool openMenu(QMenuBar *bar, QChar key, QAction *open)
{
    if (!bar || key.isNull())
        return false;
    QList<QAction *> menus;
    for (QAction *a : bar->actions())
        if (a->menu() && a->isVisible() && a->isEnabled() && of(a->text()) == key.toUpper())
            menus.append(a);
    if (menus.isEmpty())
        return false;
    QAction *next = menus[(menus.indexOf(open) + 1) % menus.size()];
    if (next == open)
        return true;
    bar->setActiveAction(next);
    // Opened from the keyboard, the menu shows its first item highlighted.
    QMenu *menu = next->menu();
    for (QAction *item : menu->actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu->setActiveAction(item);
            break;
        }
    }
    return true;
}

} // namespace AccessKeys
