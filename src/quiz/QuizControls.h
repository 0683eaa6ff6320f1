#pragma once

#include "platform/forms/Form.h"

#include <QPushButton>

// The command buttons of the quiz windows: named, captioned, with their tool tip, placed
// in twips (most are 1455 by 360).
inline QPushButton *quizButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                               const char *tip, int width = 1455)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    Form::place(b, left, top, width, 360);
    return b;
}
