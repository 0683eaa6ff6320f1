#include "FocusStyle.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>

namespace {

bool showsKeyboardFocus(const QStyleOption *option)
{
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

void drawDottedFrame(QPainter *painter, const QRect &rect, const QColor &colour)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(colour, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// A table every row of which is hidden (a grid of headings alone keeps them in rows it
// hides) or that has none: nothing in it can show the focus.
bool showsNoRow(const QWidget *widget)
{
    const auto *table = qobject_cast<const QTableView *>(widget);
    if (!table || !table->model())
        return false;
    const int rows = table->model()->rowCount();
    for (int r = 0; r < rows; ++r)
        if (!table->isRowHidden(r))
            return false;
    return true;
}

} // namespace

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameFocusRect && (option->state & State_KeyboardFocusChange))
        drawDottedFrame(painter, option->rect, option->palette.color(QPalette::WindowText));
    // A list, a text box of several lines or an area that scrolls what it holds (the
    // graphs) shows its focus on its own frame: an empty list has no entry to frame, a text
    // box would show no more than its cursor, and the area nothing at all. A grid or an
    // outline shows its focus at its current item, a grid on its frame while it has no row
    // to show.
    const bool scrolls = qobject_cast<const QAbstractScrollArea *>(widget)
                         && !qobject_cast<const QAbstractItemView *>(widget);
    const bool framesItsFocus = scrolls || qobject_cast<const QListView *>(widget) || showsNoRow(widget);
    if (element == PE_Frame && framesItsFocus && showsKeyboardFocus(option))
        drawDottedFrame(painter, option->rect, option->palette.color(QPalette::WindowText));
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    // The menu title the keys stand on in the menu bar (after Alt alone or F10) shows as a
    // title pressed with the mouse shows; the toolkit's style draws it as any other.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)
        && !(option->state & State_Sunken)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // The toolkit shows a push button's focus only as a tint of its outline.
    if (element == CE_PushButton && showsKeyboardFocus(option))
        drawDottedFrame(painter, subElementRect(SE_PushButtonFocusRect, option, widget).adjusted(1, 1, -1, -1),
                        option->palette.color(QPalette::ButtonText));
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A picture button (the outline views' letters) shows its focus no more than a push
    // button does.
    if (control == CC_ToolButton && showsKeyboardFocus(option))
        drawDottedFrame(painter, option->rect.adjusted(3, 3, -3, -3), option->palette.color(QPalette::ButtonText));
}

int FocusStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FocusStyle::install()
{
    if (!qApp || qobject_cast<FocusStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new FocusStyle(QStyleFactory::create(QApplication::style()->name())));
}
