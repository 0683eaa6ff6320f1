#pragma once

#include "platform/fields/ControlEvents.h"
#include "platform/forms/Controls.h"

#include <QPushButton>

// The command buttons of the quiz windows: named, captioned, with their tool tip, placed
// in twips (most are 1455 by 360).
inline QPushButton *quizButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                               const char *tip, int width = 1455)
{
    return Controls::button(parent, name, caption, QString::fromLatin1(tip), left, top, width);
}

// Enter on the button, once an Enter chain has brought the focus to it, presses it as
// Space does: the chain ends on the button that finishes the entry.
inline void enterPresses(QPushButton *button)
{
    ControlEvents::of(button)->KeyDown = [button](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        button->click();
        return true;
    };
}
