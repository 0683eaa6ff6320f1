#include "RecordFields.h"

#include "platform/forms/Form.h"

#include <QSet>
#include <QtGlobal>

namespace RecordFields {

TypeAheadCombo *makeList(QWidget *window, const char *name, int left, int top, int width)
{
    auto *list = new TypeAheadCombo(window);
    list->setObjectName(QString::fromLatin1(name));
    Form::place(list, left, top, width, 315);
    list->hide();
    return list;
}

void refuseRow(const QWidget *window, int row, const char *why)
{
    qFatal("%s, field row %d: %s", qPrintable(window->objectName()), row, why);
}

void checkRows(const QWidget *window, const QList<Placed> &placed, const QList<int> &rows)
{
    QSet<const QWidget *> controls;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &p = placed.at(i);
        if (!p.control)
            refuseRow(window, rows.at(i), "its control is not made");
        if (controls.contains(p.control))
            refuseRow(window, rows.at(i), "its control has a Tab place already");
        controls.insert(p.control);
        if (p.ownCalendar && p.kind != Kind::Date)
            refuseRow(window, rows.at(i), "a calendar on a field that is not a Date");
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &p = placed.at(i);
        if (p.enterTo && !controls.contains(p.enterTo))
            refuseRow(window, rows.at(i), "Enter goes to a control outside the table");
        if (p.movesOnTo && !controls.contains(p.movesOnTo))
            refuseRow(window, rows.at(i), "a whole value moves on to a control outside the table");
    }
}

} // namespace RecordFields
