#include "DateCalendar.h"

#include "platform/db/DateText.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

frmDate *openCalendarOn(Form *window, QLineEdit *field, QWidget *next, std::function<bool()> entering,
                        std::function<QString(const QDate &)> refusal)
{
    const QPointer<Form> shown(window);
    const QPointer<QLineEdit> box(field);
    const QPointer<QWidget> then(next);
    // Never loaded again for a date, nor written into a field shut since.
    auto takes = [shown, box, entering = std::move(entering)] {
        return shown && shown->isLoaded() && box && box->isEnabled() && (!entering || entering());
    };
    return frmDate::open({field, std::move(takes), std::move(refusal)}, window,
                         [shown, box, then](const QDate &picked) {
                             box->setText(DateText::toShort(picked));
                             if (!then)
                                 return;
                             if (auto *sub = qobject_cast<QMdiSubWindow *>(shown->host()))
                                 if (QMdiArea *area = Forms::runtime().mdiArea())
                                     area->setActiveSubWindow(sub);
                             if (then->isEnabled())
                                 then->setFocus();
                         });
}
