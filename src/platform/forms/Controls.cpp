#include "Controls.h"

#include "ElidedLabel.h"
#include "Form.h"

#include <QApplication>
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
            move(1, "cmdPrevious", "<", " Display Previous Record "),
            move(2, "cmdNext", ">", " Display Next Record "),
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

void tabChain(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace Controls
