/*
 * Checks a window's mandatory fields in one way: textOf reads the text of a line edit, rich or
 * plain text box, or combo box; isBlank counts empty or spaces-only text as blank; firstBlank
 * walks the fields in their given order; and filled clears, warns about and focuses the first
 * blank one. A control of any other kind reads as an empty string, so it always counts as blank.
 */
#include "MandatoryFields.h"

#include "platform/forms/MessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace Mandatory {

bool isBlank(const QString &text)
{
    // Only the space character counts, so a tab or line break makes the text not blank; all_of
    // over an empty range is true, so "" is blank.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

QString textOf(const QWidget *control)
{
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return QString();
}

bool isBlank(const QWidget *control) { return isBlank(textOf(control)); }

void warn(const QString &name)
{
    // %1 takes the field's name: a field named Title gives "...returned to the Title Field."
    MsgBox(QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                          "The cursor is being returned to the %1 Field.")
               .arg(name),
           Vb::Exclamation | Vb::OKOnly);
}

const Field *firstBlank(const QList<Field> &fields)
{
    for (const Field &field : fields)
        if (isBlank(field.control))
            return &field;
    return nullptr;
}

bool filled(const QList<Field> &fields, bool warning)
{
    const Field *blank = firstBlank(fields);
    if (!blank)
        return true;
    // Only the text boxes are emptied, so "   " becomes ""; a combo box keeps its items and its
    // edit text.
    if (auto *line = qobject_cast<QLineEdit *>(blank->control))
        line->clear();
    else if (auto *rich = qobject_cast<QTextEdit *>(blank->control))
        rich->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(blank->control))
        plain->clear();
    if (warning)
        warn(blank->name);
    // The focus moves even when warning is false, so the window still leads the user back to the
    // field.
    blank->control->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace Mandatory
