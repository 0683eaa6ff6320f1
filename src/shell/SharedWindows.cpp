#include "SharedWindows.h"

#include "AppState.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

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

Form *ShowLoadingWithTag(const QString &window, const QString &tag)
{
    if (Form *loaded = Forms::runtime().find(window)) {
        // A window that serves the tag it is shown with reads it as it comes forward;
        // one that does not leaves it, and it is not kept for a later opening.
        App().CallerTag = tag;
        loaded->Show();
        if (App().CallerTag == tag)
            App().CallerTag.clear();
        return loaded;
    }
    Form *f = OpenSharedWindow(window, tag, false);
    if (App().CallerTag == tag)
        App().CallerTag.clear(); // the window did not load
    return f;
}
