#include "Controls.h"

#include "CaptionFit.h"
#include "ElidedLabel.h"
#include "Form.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Controls {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip, int left, int top,
                    int width, int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    Form::place(b, left, top, width, height);
    return b;
}

RecordMoves recordMoveButtons(QWidget *parent, int left, int top, int size)
{
    auto move = [&](int index, const char *name, const char *caption, const char *tip) {
        QPushButton *b = button(parent, name, QString::fromLatin1(caption), QString::fromLatin1(tip),
                                left + index * 525, top, size, size);
        QFont font = b->font();
        font.setPointSizeF(9.75);
        b->setFont(font);
        return b;
    };
    return {move(0, "cmdFirst", "<<", " Display First Record "),
            move(1, "cmdPrevious", "<", " Display Previous Record "), move(2, "cmdNext", ">", " Display Next Record "),
            move(3, "cmdLast", ">>", " Display Last Record ")};
}

QLineEdit *textBox(QWidget *parent, const char *name, int maxLength, int left, int top, int width, int height,
                   const QString &tip)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (!tip.isEmpty())
        e->setToolTip(tip);
    Form::place(e, left, top, width, height);
    return e;
}

QLabel *arrayLabel(QWidget *parent, int index, const QString &caption, int left, int top, int width, int height,
                   bool rightAligned)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("Label_%1").arg(index));
    l->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    Form::place(l, left, top, width, height);
    return l;
}

QLabel *valueLabel(QWidget *parent, const char *name, const QString &tip, int left, int top, int width)
{
    // A title such as "<b>Live</b>" shows as typed, never as markup; one longer than the
    // label shows its start and "…".
    auto *l = new ElidedLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        l->setToolTip(tip);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    l->setPalette(p);
    Form::place(l, left, top, width, 195);
    return l;
}

QLabel *caption(QWidget *parent, const char *text, int left, int top, int fieldLeft, const CaptionStyle &style,
                const char *name, int index, QList<QLabel *> &labels)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    if (name) {
        l->setObjectName(QString::fromLatin1(name));
    } else {
        if (index < 0)
            index = int(labels.size());
        while (labels.size() <= index)
            labels.append(nullptr);
        labels[index] = l;
        l->setObjectName(QStringLiteral("Label_%1").arg(index));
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
    const int width = left > 0 ? qMax(right - Twips::toPx(left), drawn.width()) : drawn.width();
    l->setGeometry(right - width, Twips::toPx(top), width, drawn.height());
    return l;
}

QLineEdit *fieldBox(QWidget *parent, const char *name, int maxLength, int left, int top, int width, const char *tip,
                    bool figures)
{
    QLineEdit *e = textBox(parent, name, maxLength, left, top, width, 315, QString::fromUtf8(tip));
    if (figures)
        e->setAlignment(Qt::AlignRight);
    return e;
}

void tabChain(const QList<QWidget *> &controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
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
    if (auto *list = qobject_cast<QComboBox *>(control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

} // namespace Controls
