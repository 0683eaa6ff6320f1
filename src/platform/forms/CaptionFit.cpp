/*
 * Grows captions, check boxes, option buttons and text boxes, or moves the control after a
 * caption, so that text measured in the current font fits. Each function reads sizes from the font
 * and style and only ever widens or shifts a geometry, never shrinks one.
 */
#include "CaptionFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

void FitCaption(QWidget *caption)
{
    const QSize need = caption->sizeHint();
    QRect g = caption->geometry();
    if (need.width() > g.width()) {
        auto *label = qobject_cast<QLabel *>(caption);
        // A right-aligned label grows to the left, clamped at zero: right edge 99 and need 120
        // give left 0 and width 120, so the right edge then moves out to 119.
        if (label && (label->alignment() & Qt::AlignRight)) {
            const int right = g.right();
            g.setLeft(qMax(0, right + 1 - need.width()));
            g.setWidth(qMax(need.width(), g.width()));
        } else {
            g.setWidth(need.width());
        }
    }
    if (need.height() > g.height()) {
        // The centre is read before the height changes so that the caption grows evenly above and
        // below.
        const int centre = g.center().y();
        g.setHeight(need.height());
        g.moveCenter(QPoint(g.center().x(), centre));
    }
    caption->setGeometry(g);
}

void FitCaptions(QWidget *controls)
{
    for (QWidget *c : controls->findChildren<QWidget *>())
        if (qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c))
            FitCaption(c);
}

void KeepClearOfCaption(const QLabel *caption, QWidget *next)
{
    const QFontMetrics metrics = caption->fontMetrics();
    // A negative indent counts as zero; the text's advance gives where its last character ends.
    const int textEnd = caption->x() + caption->contentsMargins().left() + qMax(0, caption->indent())
                        + metrics.horizontalAdvance(caption->text());
    const int left = textEnd + metrics.horizontalAdvance(u' ');
    if (next->x() >= left)
        return;
    QRect g = next->geometry();
    g.setLeft(left);
    next->setGeometry(g);
}

void FitTextBox(QLineEdit *box, const QString &sample)
{
    // The text inside the frame keeps a margin of two pixels each side and room for the
    // cursor after its last character.
    const QMargins text = box->textMargins();
    // A 50-pixel sample with no text margins and a 2-pixel frame needs 50 + 1 + 4 + 0 + 4 = 59
    // pixels.
    const int need = box->fontMetrics().horizontalAdvance(sample) + 1 + 2 * 2 + text.left() + text.right()
                     + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    if (box->width() < need)
        box->resize(need, box->height());
}
