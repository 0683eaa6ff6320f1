#include "DateCalendar.h"

#include "platform/db/DateText.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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
    // The date picked goes into the field, and the focus moves on in its window.
    auto write = [shown, box, next = QPointer<QWidget>(next)](const QDate &picked) {
        if (!box)
            return;
        box->setText(DateText::toShort(picked));
        if (!next || !shown)
            return;
        QMdiArea *area = Forms::runtime().mdiArea();
        if (auto *frame = qobject_cast<QMdiSubWindow *>(shown->host()); frame && area)
            area->setActiveSubWindow(frame);
        if (next->isEnabled())
            next->setFocus();
    };
    return Open(CalendarRequest{field, std::move(takes), std::move(refusal), std::move(write)});
}
