/*
 * Opens a shared window for a caller, handing its tag over in CallerTag, and answers which tag a
 * date field compares with its calendar's.
 */
#include "SharedWindows.h"

#include "AppState.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <QApplication>

Form *OpenSharedWindow(const QString &window, const QString &tag, bool modal)
{
    if (!Forms::runtime().hasFactory(window) && !Forms::runtime().find(window))
        return nullptr;
    App().CallerTag = tag;
    Form *f = Forms::runtime().get(window);
    if (f)
        modal ? f->ShowModal() : f->Show();
    return f;
}

QString CalendarCallerTag(const QString &fieldTag)
{
    if (!App().CallerTag.isEmpty())
        return App().CallerTag;
    QWidget *calendar = Forms::runtime().find(QStringLiteral("frmDate"));
    QWidget *focus = QApplication::focusWidget();
    // With no pending tag, this is the field's tag only when the calendar is loaded and holds the
    // focus, or no widget does; otherwise it is empty.
    return calendar && (!focus || calendar->isAncestorOf(focus)) ? fieldTag : QString();
}
