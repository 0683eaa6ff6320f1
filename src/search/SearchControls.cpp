/*
 * Factories that create the search windows' controls under the given names, placed in twips, with
 * text boxes and type-ahead lists 315 twips high. wrapWithin and captionEndingAt size labels from
 * their text and the room left, shrinking or moving them as needed. The remaining functions wire
 * Enter on buttons and boxes, and fill lists so that their first entry is chosen and its text
 * shown.
 */
#include "SearchControls.h"

#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace SearchControls {

QLineEdit *textBox(QWidget *parent, const char *name, const QString &tip, int left, int top, int width, int maxLength)
{
    // Controls::takes receives the length limit and the tooltip; a maxLength of 0 is passed
    // through as is.
    return Controls::takes(Controls::make<QLineEdit>(parent, QString::fromLatin1(name), {left, top, width, 315}),
                           maxLength, tip);
}

TypeAheadCombo *typeAhead(QWidget *parent, const char *name, const QString &tip, int left, int top, int width)
{
    auto *c = Controls::make<TypeAheadCombo>(parent, QString::fromLatin1(name), {left, top, width, 315});
    c->setToolTip(tip);
    return c;
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &caption, int left, int top, int width,
              int height)
{
    auto *l = Controls::make<QLabel>(parent, objectName, {left, top, width, height}, caption);
    FitCaption(l);
    return l;
}

void wrapWithin(QLabel *label, int left, int top, int width, int height, int bottomLimit)
{
    label->setWordWrap(true);
    Form::place(label, left, top, width, height);
    // With word wrap on, heightForWidth gives the pixel height that the text needs at the placed
    // width.
    const int needed = label->heightForWidth(label->width());
    if (needed <= label->height())
        return;
    // More lines than the box was drawn for: it grows downwards, and up as far as it must
    // to stay clear of the control below.
    const int y = std::min(label->y(), Twips::toPx(bottomLimit) - needed);
    label->setGeometry(label->x(), std::max(0, y), label->width(), needed);
}

QLabel *captionEndingAt(QWidget *parent, const QString &objectName, const QString &caption, int right, int top)
{
    auto *l = Controls::make<QLabel>(parent, objectName, {}, caption);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A caption too long for the room left of its field, with the font in use, is set a
    // little smaller rather than cut at the frame's edge.
    const int room = Twips::toPx(right) - parent->contentsRect().left();
    QFont font = l->font();
    while (l->sizeHint().width() > room && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        l->setFont(font);
    }
    const int width = l->sizeHint().width();
    // Placed after any shrinking so that its right edge falls exactly at `right`.
    l->setGeometry(Twips::toPx(right) - width, Twips::toPx(top), width, l->sizeHint().height());
    return l;
}

void enterClicks(QAbstractButton *button)
{
    // The QPointer makes the handler do nothing once the button is gone.
    QPointer<QAbstractButton> b(button);
    ControlEvents::of(button)->KeyDown += [b](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (b && b->isEnabled())
            b->click();
        // Enter is consumed even on a disabled button, so it goes nowhere else; other keys return
        // false and pass on.
        return true;
    };
}

void enterGoesTo(QLineEdit *box, QWidget *target)
{
    QPointer<QWidget> t(target);
    // The target is looked up through a QPointer each time, so a destroyed target yields null
    // rather than a dangling pointer.
    EntryFields::enterMovesTo(box, [t]() -> QWidget * { return t; });
    EntryFields::discardEnter(box);
}

void fillInOrder(TypeAheadCombo *list, const QStringList &entries)
{
    list->clear();
    list->addItems(entries);
    selectFirst(list);
}

void selectFirst(TypeAheadCombo *list)
{
    // An empty list is left with nothing chosen.
    if (list->count() == 0)
        return;
    list->setCurrentIndex(0);
    // Setting the index alone does not restore edit text that the user had emptied, so the text is
    // written back as well.
    list->setEditText(list->itemText(0));
}

} // namespace SearchControls
