#include "SearchControls.h"

#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace SearchControls {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip, int left,
                    int top, int width, int height)
{
    QPushButton *b = Controls::button(parent, name, caption, tip, left, top, width, height);
    enterClicks(b);
    return b;
}

QLineEdit *textBox(QWidget *parent, const char *name, const QString &tip, int left, int top, int width, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(tip);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    Form::place(e, left, top, width, 315);
    return e;
}

TypeAheadCombo *typeAhead(QWidget *parent, const char *name, const QString &tip, int left, int top, int width)
{
    auto *c = new TypeAheadCombo(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(tip);
    Form::place(c, left, top, width, 315);
    return c;
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &caption, int left, int top, int width,
              int height)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(objectName);
    Form::place(l, left, top, width, height);
    if (l->width() < l->sizeHint().width())
        l->resize(l->sizeHint().width(), l->height()); // the whole caption, whatever the font
    return l;
}

QLabel *captionEndingAt(QWidget *parent, const QString &objectName, const QString &caption, int right, int top)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int width = l->sizeHint().width();
    l->setGeometry(Twips::toPx(right) - width, Twips::toPx(top), width, l->sizeHint().height());
    return l;
}

void enterClicks(QAbstractButton *button)
{
    QPointer<QAbstractButton> b(button);
    ControlEvents *events = ControlEvents::of(button);
    const auto previous = events->KeyDown;
    events->KeyDown = [b, previous](int key, Qt::KeyboardModifiers mods) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (b && b->isEnabled())
                b->click();
            return true;
        }
        return previous ? previous(key, mods) : false;
    };
}

void enterGoesTo(QLineEdit *box, QWidget *target)
{
    QPointer<QWidget> t(target);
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
    if (list->count() == 0)
        return;
    list->setCurrentIndex(0);
    list->setEditText(list->itemText(0));
}

} // namespace SearchControls
