/*
 * Hands a request to the named window before it loads, then shows it when asked to.
 */
#include "WindowRequest.h"

#include "Asked.h"
#include "Form.h"

#include <QPointer>

Form *LoadWithRequest(const QString &window, const WindowRequest &request)
{
    Form *form = Served::windowFor(window);
    auto *served = dynamic_cast<RequestServed *>(form);
    if (!served)
        return Served::letGo(form);
    served->serveRequest(request);
    return Served::load(form);
}

Form *OpenWithRequest(const QString &window, const WindowRequest &request, bool modal)
{
    // A QPointer, so a window deleted while it is shown reads as null afterwards.
    const QPointer<Form> form = LoadWithRequest(window, request);
    if (!form)
        return nullptr;
    modal ? form->ShowModal() : form->Show();
    // A modal window is returned while it still exists; a modeless one only while it is still
    // loaded.
    return form && (modal || form->isLoaded()) ? form.data() : nullptr;
}
