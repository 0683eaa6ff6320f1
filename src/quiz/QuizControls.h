#pragma once

#include "platform/forms/Controls.h"

#include <QPushButton>

// The command buttons of the quiz windows: named, captioned, with their tool tip, placed
// in twips (most are 1455 by 360).
inline QPushButton *quizButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                               const char *tip, int width = 1455)
{
    return Controls::button(parent, name, caption, QString::fromLatin1(tip), left, top, width);
}
