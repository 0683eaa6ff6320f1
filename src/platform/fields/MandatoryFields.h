#pragma once

#include <QList>
#include <QString>

class QWidget;

// The fields a record cannot be saved without, checked one way in every window.
namespace Mandatory {

// A mandatory field: its control (a text box, a plain or rich text box, or an editable
// list) and the name the warning gives it.
struct Field
{
    QWidget *control = nullptr;
    QString name = {};
};

// Blank: nothing at all, or nothing but spaces. The one meaning of a field left blank.
bool isBlank(const QString &text);
// The text a field's control holds: a text box's text, a list's edit text.
QString textOf(const QWidget *control);
bool isBlank(const QWidget *control);

// The warning that a mandatory field has not been completed, naming it.
void warn(const QString &name);

// The first of the fields, in their order, that is blank; null when none is.
const Field *firstBlank(const QList<Field> &fields);

// Save's check: the first blank field is emptied of its blanks (a text box; a list keeps
// its items and its edit text), warned of by its name, and takes the focus. True when none
// is blank. `warning` false leaves the warning out (a window that only leads the focus
// back to a field not yet filled).
bool filled(const QList<Field> &fields, bool warning = true);

} // namespace Mandatory
