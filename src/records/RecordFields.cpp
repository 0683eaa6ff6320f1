#include "RecordFields.h"

#include "platform/forms/Form.h"

namespace RecordFields {

TypeAheadCombo *makeList(QWidget *window, const char *name, int left, int top, int width)
{
    auto *list = new TypeAheadCombo(window);
    list->setObjectName(QString::fromLatin1(name));
    Form::place(list, left, top, width, 315);
    list->hide();
    return list;
}

} // namespace RecordFields
