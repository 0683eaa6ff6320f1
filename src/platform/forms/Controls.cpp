/*
 * Makes the parts of a record window in one way. Each control is named and, when a position is
 * given, placed in twips. Labels and text boxes get the looks the windows share, captions are laid
 * out beside their fields, and the tab order is set in one pass.
 */
#include "Controls.h"

#include "CaptionFit.h"
#include "Form.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Controls {

void settle(QObject *control, const QString &name, const Where &where)
{
    control->setObjectName(name);
    // A Where that is all zero leaves the control where it is, to be placed later. An object that
    // is not a widget is only named.
    if (auto *widget = qobject_cast<QWidget *>(control);
        widget && (where.left || where.top || where.width || where.height))
        Form::place(widget, where.left, where.top, where.width, where.height);
}

QLabel *showsValue(QLabel *label, const QString &tip)
{
    if (!tip.isEmpty())
        label->setToolTip(tip);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    label->setPalette(p);
    return label;
}

QLineEdit *takes(QLineEdit *box, int maxLength, const QString &tip)
{
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setToolTip(tip);
    return box;
}

QLabel *caption(QWidget *parent, const char *text, int left, int top, int fieldLeft, const CaptionStyle &style,
                const char *name, int index, QList<QLabel *> &labels)
{
    // An unnamed caption with no index takes the next free slot: with three captions listed it is
    // named Label_3.
    if (!name && index < 0)
        index = int(labels.size());
    auto *l = make<QLabel>(parent, name ? QString::fromLatin1(name) : QStringLiteral("Label_%1").arg(index), {},
                           QString::fromUtf8(text));
    if (!name) {
        // Null slots fill the list up to the index, so captions can be made in any order.
        labels.resize(qMax(labels.size(), qsizetype(index) + 1));
        labels[index] = l;
    }
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    if (style.place == CaptionStyle::InColumn) {
        Form::place(l, left, top, style.width, style.height);
        if (style.fit)
            FitCaption(l);
        return l;
    }
    // However wide the font draws the caption, it ends just before its field.
    const QSize drawn = l->sizeHint();
    const int right = Twips::toPx(fieldLeft) - 4;
    // With fieldLeft at 200 px, the right edge is 196. With left at 100 px, the width is the
    // larger of 96 and the drawn width, so a longer text reaches further left.
    const int width = left > 0 ? qMax(right - Twips::toPx(left), drawn.width()) : drawn.width();
    l->setGeometry(right - width, Twips::toPx(top), width, drawn.height());
    return l;
}

void tabChain(const QList<QWidget *> &controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        // A control that Tab skips never becomes previous, so the controls on either side of it
        // are linked to each other.
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void tabInto(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    // Only an editable combo box has a line edit whose text can be selected.
    if (auto *list = qobject_cast<QComboBox *>(control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

} // namespace Controls
