#include "FocusStyle.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTextEdit>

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
    // A list or a text box of several lines shows its focus on its own frame: an empty list
    // has no entry to frame, and a text box would show no more than its cursor. A grid
    // shows its focus at its current cell, and on its frame while it has no row to show.
    const bool framesItsFocus = qobject_cast<const QListView *>(widget) || qobject_cast<const QTextEdit *>(widget)
                                || qobject_cast<const QPlainTextEdit *>(widget) || showsNoRow(widget);
    if (element == PE_Frame && framesItsFocus && showsKeyboardFocus(option))
        drawDottedFrame(painter, option->rect, option->palette.color(QPalette::WindowText));
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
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

void FocusStyle::install()
{
    if (!qApp || qobject_cast<FocusStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new FocusStyle(QStyleFactory::create(QApplication::style()->name())));
}
