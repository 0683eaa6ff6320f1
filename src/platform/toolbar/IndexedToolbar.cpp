/*
 * A toolbar that keeps its buttons in a vector addressed by 1-based position, with a separate
 * display order (m_order) and a per-button removed flag set by the customise dialog. setButtons
 * makes one QAction per button, and rebuild adds them in m_order, showing each only while its spec
 * is visible and it is not removed. Customize and setCustomization change only the order and the
 * removed flags, so indexes, keys and the state of each entry stay put. The overflow arrow is
 * rewired to a menu of the buttons that do not fit. Mouse releases reach MouseUp from the filter
 * on each button widget and from the toolbar's own release handler.
 */
#include "IndexedToolbar.h"

#include "platform/forms/ModalReturn.h"
#include "platform/forms/Twips.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

IndexedToolbar::IndexedToolbar(const QString &name, QWidget *parent) : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
    // The toolkit's arrow for the buttons that do not fit would widen the toolbar over the
    // window, which a toolbar of fixed thickness cannot do: it drops them down instead.
    if (QToolButton *more = moreButton()) {
        // Every connection to the arrow's clicked signal is dropped so the toolkit's own expansion
        // no longer runs, and the arrow is made uncheckable so a click leaves no checked state
        // behind.
        disconnect(more, &QToolButton::clicked, nullptr, nullptr);
        more->setCheckable(false);
        connect(more, &QToolButton::clicked, this, &IndexedToolbar::showHiddenButtons);
    }
}

QToolButton *IndexedToolbar::moreButton() const
{
    return findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

QMenu *IndexedToolbar::hiddenButtonsMenu() const { return m_hiddenMenu; }

void IndexedToolbar::showHiddenButtons()
{
    QToolButton *more = moreButton();
    // m_hiddenMenu is a QPointer and the menu deletes itself on close, so a second click does
    // nothing only while the menu is open.
    if (!more || m_hiddenMenu)
        return;
    // The buttons shown on the toolbar whose place lies past its end, in their order, with
    // their pictures, tips and states; a separator between two of them stays (none: a
    // separator).
    QList<const Entry *> hidden;
    bool separate = false;
    for (int index : std::as_const(m_order)) {
        const Entry &e = m_buttons[size_t(index - 1)];
        const QWidget *w = widgetForAction(e.action);
        // A visible action whose widget the layout has hidden is one past the toolbar's end;
        // actions hidden by visibility or removal are skipped.
        if (!e.action->isVisible() || (w && !w->isHidden()))
            continue;
        if (e.spec.separator) {
            // A separator is only remembered when a hidden button precedes it, and is emitted
            // before the next hidden button, so leading, trailing and doubled separators vanish: A
            // | B C with only B and C hidden gives B, C without a separator.
            separate = !hidden.isEmpty();
            continue;
        }
        if (std::exchange(separate, false))
            hidden.append(nullptr);
        hidden.append(&e);
    }
    if (hidden.isEmpty())
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("hiddenButtons"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry *e : std::as_const(hidden)) {
        if (!e) {
            menu->addSeparator();
            continue;
        }
        QAction *item = menu->addAction(e->action->icon(), e->spec.toolTip.trimmed());
        item->setObjectName(e->spec.key);
        item->setEnabled(e->action->isEnabled());
        // The menu item triggers the toolbar's own action, so ButtonClick fires with the key as
        // for a click on the button.
        connect(item, &QAction::triggered, e->action, &QAction::trigger);
    }
    m_hiddenMenu = menu;
    // Beside the arrow, on the side of the window's inner area.
    const QSize size = menu->sizeHint();
    const QRect arrow(more->mapToGlobal(QPoint(0, 0)), more->size());
    QPoint at;
    // The menu opens above the arrow for a bottom toolbar, to its right for a left one, to its
    // left for a right one, and below it otherwise.
    switch (m_align) {
    case AlignBottom: at = arrow.topLeft() - QPoint(0, size.height()); break;
    case AlignLeft: at = arrow.topRight() + QPoint(1, 0); break;
    case AlignRight: at = arrow.topLeft() - QPoint(size.width(), 0); break;
    default: at = arrow.bottomLeft() + QPoint(0, 1); break;
    }
    menu->popup(at);
}

void IndexedToolbar::setButtons(const QList<Button> &buttons, const QList<QIcon> &images, QSize imageSize)
{
    // Everything is rebuilt from scratch: the previous actions, entries and order go, and button i
    // becomes position i + 1.
    clear();
    m_buttons.clear();
    m_order.clear();
    setIconSize(imageSize);
    for (int i = 0; i < buttons.size(); ++i) {
        Entry e;
        e.spec = buttons[i];
        e.action = new QAction(this);
        if (e.spec.separator) {
            e.action->setSeparator(true);
        } else {
            e.action->setObjectName(e.spec.key);
            e.action->setToolTip(e.spec.toolTip);
            e.action->setText(e.spec.key);
            // A picture number outside 1..images.size(), such as the 0 of a separator, leaves the
            // action without an icon.
            if (e.spec.image >= 1 && e.spec.image <= images.size())
                e.action->setIcon(images[e.spec.image - 1]);
            const QString key = e.spec.key;
            connect(e.action, &QAction::triggered, this, [this, key] { emit ButtonClick(key); });
        }
        e.action->setEnabled(e.spec.enabled);
        m_buttons.push_back(e);
        m_order.append(i + 1);
    }
    rebuild();
}

void IndexedToolbar::rebuild()
{
    // All actions are taken off and added again in m_order, and the filter and release attribute
    // are set on each button widget present after adding.
    for (QAction *a : actions())
        removeAction(a);
    for (int index : std::as_const(m_order)) {
        Entry &e = m_buttons[size_t(index - 1)];
        addAction(e.action);
        applyVisibility(e);
        if (QWidget *w = widgetForAction(e.action)) {
            // A release over a button is reported here once; it does not go on to the
            // toolbar, which would report it a second time.
            w->installEventFilter(this);
            w->setAttribute(Qt::WA_NoMousePropagation);
            if (auto *tb = qobject_cast<QToolButton *>(w))
                tb->setObjectName(e.spec.key);
        }
    }
}

void IndexedToolbar::applyVisibility(Entry &e) { e.action->setVisible(e.spec.visible && !e.removed); }

bool IndexedToolbar::isButtonVisible(int index) const
{
    // An index outside 1..buttonCount() answers false instead of reading past the vector.
    if (index < 1 || index > buttonCount())
        return false;
    // This is the spec flag, not the action's visibility, so a button the dialog removed still
    // reports true here.
    return m_buttons[size_t(index - 1)].spec.visible;
}

void IndexedToolbar::setButtonVisible(int index, bool visible)
{
    if (index < 1 || index > buttonCount())
        return;
    Entry &e = m_buttons[size_t(index - 1)];
    e.spec.visible = visible;
    applyVisibility(e);
}

int IndexedToolbar::indexOf(const QString &key) const
{
    // Separators carry no key and are skipped; with duplicate keys the first position wins.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (!m_buttons[i].spec.separator && m_buttons[i].spec.key == key)
            return int(i) + 1;
    return 0;
}

bool IndexedToolbar::isButtonEnabled(int index) const
{
    if (index < 1 || index > buttonCount())
        return false;
    return m_buttons[size_t(index - 1)].spec.enabled;
}

void IndexedToolbar::setButtonEnabled(int index, bool enabled)
{
    if (index < 1 || index > buttonCount())
        return;
    Entry &e = m_buttons[size_t(index - 1)];
    e.spec.enabled = enabled;
    e.action->setEnabled(enabled);
}

void IndexedToolbar::setAlign(int align)
{
    // Only 1 to 4 are accepted; anything else leaves the side unchanged.
    if (align < AlignTop || align > AlignRight)
        return;
    m_align = align;
    if (auto *main = qobject_cast<QMainWindow *>(parentWidget())) {
        static const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea,
                                                Qt::RightToolBarArea};
        // The shown state from before the move is put back after addToolBar re-docks the toolbar.
        const bool wasVisible = !isHidden();
        main->addToolBar(areas[align - 1], this); // moves it there
        setVisible(wasVisible);
    }
    applyThickness();
}

void IndexedToolbar::setThicknessTwips(int twips)
{
    m_thickness = twips;
    applyThickness();
}

void IndexedToolbar::applyThickness()
{
    const int px = Twips::toPx(m_thickness);
    // Only the cross axis is fixed; the other axis's limits are reset, or a fixed width left from
    // a side dock would stay on a top or bottom toolbar.
    if (m_align == AlignTop || m_align == AlignBottom) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(px);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(px);
    }
}

void IndexedToolbar::Refresh() { update(); }

void IndexedToolbar::setCustomization(const QList<int> &order, const QList<int> &removed)
{
    // Positions missing from the given order are appended in natural order so every button keeps a
    // place: order {3, 1} with four buttons becomes {3, 1, 2, 4}.
    QList<int> full = order;
    for (int i = 1; i <= buttonCount(); ++i)
        if (!full.contains(i))
            full.append(i);
    m_order = full;
    for (int i = 1; i <= buttonCount(); ++i)
        m_buttons[size_t(i - 1)].removed = removed.contains(i);
    rebuild();
}

void IndexedToolbar::Customize()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Customize Toolbar"));
    auto *list = new QListWidget(&dialog);
    // The removal test is a parameter so that Reset can list every button checked without touching
    // the entries.
    auto fill = [&](const QList<int> &order, auto removedOf) {
        list->clear();
        for (int index : order) {
            const Button &b = button(index);
            auto *item = new QListWidgetItem(b.separator ? QStringLiteral("— separator —") : b.toolTip.trimmed(), list);
            if (!b.separator)
                item->setIcon(m_buttons[size_t(index - 1)].action->icon());
            item->setData(Qt::UserRole, index);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(removedOf(index) ? Qt::Unchecked : Qt::Checked);
        }
    };
    fill(m_order, [this](int i) { return isRemoved(i); });
    auto *up = new QPushButton(QStringLiteral("Move &Up"), &dialog);
    auto *down = new QPushButton(QStringLiteral("Move &Down"), &dialog);
    auto *reset = new QPushButton(QStringLiteral("&Reset"), &dialog);
    // Moves the current row one place, doing nothing without a selection or at either end of the
    // list.
    auto move = [list](int delta) {
        const int row = list->currentRow();
        const int to = row + delta;
        if (row < 0 || to < 0 || to >= list->count())
            return;
        QListWidgetItem *item = list->takeItem(row);
        list->insertItem(to, item);
        list->setCurrentRow(to);
    };
    connect(up, &QPushButton::clicked, &dialog, [move] { move(-1); });
    connect(down, &QPushButton::clicked, &dialog, [move] { move(1); });
    // Reset only refills the list in natural order, all checked; nothing reaches the toolbar until
    // OK.
    connect(reset, &QPushButton::clicked, &dialog, [&] {
        QList<int> natural;
        for (int i = 1; i <= buttonCount(); ++i)
            natural.append(i);
        fill(natural, [](int) { return false; });
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addWidget(reset);
    side->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(list);
    row->addLayout(side);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Buttons shown on this toolbar, in order:"), &dialog));
    layout->addLayout(row);
    layout->addWidget(buttons);
    const ModalReturn back;
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<int> order, removed;
    for (int r = 0; r < list->count(); ++r) {
        // Each row carries its position in UserRole, so the order read back is one of positions,
        // whatever the rows were moved to.
        const int index = list->item(r)->data(Qt::UserRole).toInt();
        order.append(index);
        if (list->item(r)->checkState() == Qt::Unchecked)
            removed.append(index);
    }
    setCustomization(order, removed);
}

namespace {

// The number a released mouse button is reported with: 1 left, 2 right, 4 middle.
int buttonNumber(const QMouseEvent *event)
{
    switch (event->button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

bool IndexedToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // Releases of buttons other than left, right and middle map to 0 and are not reported; the
    // event still goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease)
        if (const int button = buttonNumber(static_cast<QMouseEvent *>(event)))
            emit MouseUp(button);
    return QToolBar::eventFilter(watched, event);
}

void IndexedToolbar::mouseReleaseEvent(QMouseEvent *event)
{
    if (const int button = buttonNumber(event))
        emit MouseUp(button);
    QToolBar::mouseReleaseEvent(event);
}
