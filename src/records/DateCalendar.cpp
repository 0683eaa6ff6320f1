#include "DateCalendar.h"

#include "platform/forms/Asked.h"

#include <QLineEdit>
#include <QPointer>

Form *openCalendarOn(Form *window, QLineEdit *field, QWidget *next, std::function<bool()> entering,
                     std::function<QString(const QDate &)> refusal)
{
    const QPointer<Form> shown(window);
    const QPointer<QLineEdit> box(field);
    // Never loaded again for a date, nor written into a field shut since.
    auto takes = [shown, box, entering = std::move(entering)] {
        return shown && shown->isLoaded() && box && box->isEnabled() && (!entering || entering());
    };
    return Open(CalendarRequest{field, next, std::move(takes), std::move(refusal)});
}
