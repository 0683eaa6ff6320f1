#include "WindowRequest.h"

#include "Form.h"
#include "Forms.h"

#include <QPointer>

Form *LoadWithRequest(const QString &window, const WindowRequest &request)
{
    Forms &forms = Forms::runtime();
    Form *form = forms.find(window);
    if (!form) {
        // Made, but not loaded: the request reaches it before its load handler runs.
        const Forms::Factory make = forms.windows().factory(window);
        form = make ? make() : nullptr;
    }
    auto *served = dynamic_cast<RequestServed *>(form);
    if (!served) {
        if (form && !form->isLoaded())
            form->deleteLater();
        return nullptr;
    }
    served->serveRequest(request);
    const QPointer<Form> loaded(form);
    form->Load();
    // Unloaded by its own load handler, it never comes up.
    return loaded && loaded->isLoaded() ? loaded.data() : nullptr;
}

Form *OpenWithRequest(const QString &window, const WindowRequest &request, bool modal)
{
    const QPointer<Form> form = LoadWithRequest(window, request);
    if (!form)
        return nullptr;
    modal ? form->ShowModal() : form->Show();
    return form && (modal || form->isLoaded()) ? form.data() : nullptr;
}
