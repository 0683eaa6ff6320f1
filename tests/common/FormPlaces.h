#pragma once

#include "platform/forms/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

// What a window's form declares, read off the window as it stands, so that a test holds the
// window to its form rather than to a copy of it: a field added to the form changes what
// the test expects with it.
namespace FormPlaces {

// The boxes and lists typed in, of the window itself (not of its frames), in the order they
// stand: line by line from the top, left to right along a line, a list after the box it
// stands in for.
inline QList<QWidget *> boxesInPlace(const QWidget *window)
{
    QList<QWidget *> boxes;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child)
            || qobject_cast<QPlainTextEdit *>(child) || qobject_cast<QTextEdit *>(child))
            boxes << child;
    const auto place = [](const QWidget *box) {
        return std::tuple{box->y(), box->x(), qobject_cast<const QComboBox *>(box) != nullptr};
    };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&place](const QWidget *a, const QWidget *b) { return place(a) < place(b); });
    return boxes;
}

// How far `control` stands below the window's last box on show, and how far that box stands
// below the one before it, in twips (none where it shows fewer than two): the same where the
// control stands on the line after the last box, whichever box the window declares last.
inline std::optional<std::pair<int, int>> belowTheLastBox(const QWidget *window, const QWidget *control)
{
    QList<QWidget *> shown;
    for (QWidget *box : boxesInPlace(window))
        if (box->isVisible())
            shown << box;
    if (shown.size() < 2)
        return std::nullopt;
    return std::pair{Twips::fromPx(control->y() - shown.last()->y()),
                     Twips::fromPx(shown.last()->y() - shown.at(shown.size() - 2)->y())};
}

inline QStringList namesOf(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *c : controls)
        names << c->objectName();
    return names;
}

// The twips between the control's foot and its window's inner foot.
inline int twipsUnder(const QWidget *control)
{
    return Twips::fromPx(control->parentWidget()->height() - control->geometry().bottom() - 1);
}

// The twips from one control's top down to another's.
inline int twipsDown(const QWidget *from, const QWidget *to) { return Twips::fromPx(to->y() - from->y()); }

} // namespace FormPlaces
