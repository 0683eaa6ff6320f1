/*
 * Carries out an answering dialog's answer and cancel, which both only hide the dialog, and the
 * helpers behind the request templates. windowFor gives either the loaded window of a registered
 * name or a new one from its factory, made but not loaded. letGo deletes a new window that served
 * nothing. load, show and showModal each run one step and report whether the window survived it.
 */
#include "Asked.h"

#include "Controls.h"
#include "Forms.h"

#include <QAbstractButton>

void AnsweringDialog::setCancelButton(QAbstractButton *button, CancelCaption caption)
{
    // Kept so that cancelled() can relabel this button; a click on it cancels the dialog.
    m_cancelButton = button;
    m_cancelCaption = caption;
    Form::setCancelButton(button);
    connect(button, &QAbstractButton::clicked, this, &AnsweringDialog::cancelled);
}

void AnsweringDialog::answered()
{
    m_cancelled = false;
    Hide();
}

void AnsweringDialog::cancelled()
{
    m_cancelled = true;
    if (m_cancelButton && m_cancelCaption == CancelCaption::Cancelled)
        m_cancelButton->setText(kCancelled);
    Hide();
}

void AnsweringDialog::Form_Activate()
{
    // Once, when the dialog first comes up: later activations keep the user's place.
    if (m_firstFocus)
        Controls::tabInto(m_firstFocus);
    m_firstFocus = nullptr;
}

void AnsweringDialog::Form_QueryUnload(bool &cancel, int unloadMode)
{
    // Only the user's close box cancels; the opener's own unload must proceed.
    if (unloadMode != FormControlMenu)
        return;
    // Refusing the unload keeps the dialog loaded, so the modal show returns and the opener reads
    // the cancel and then unloads the dialog itself.
    cancel = true;
    cancelled();
}

namespace Served {

Form *windowFor(const QString &name, bool afresh, bool newEach)
{
    Forms &forms = Forms::runtime();
    // With newEach nothing is looked up, so a new window is always made; afresh, a loaded window
    // whose Unload returns false is served as it stands.
    if (Form *loaded = newEach ? nullptr : forms.find(name); loaded && (!afresh || !loaded->Unload()))
        return loaded;
    // Made, but not loaded: the request reaches it before its load handler runs.
    const Forms::Factory make = forms.windows().factory(name);
    return make ? make() : nullptr;
}

Form *loaded(const QString &name) { return Forms::runtime().find(name); }

void registerWindow(const char *name, std::function<Form *()> make)
{
    Forms::runtime().windows().registerFactory(QString::fromLatin1(name), std::move(make));
}

Form *letGo(Form *unserved)
{
    // A window that is already loaded stays; only one never loaded is deleted, and the deletion is
    // deferred.
    if (unserved && !unserved->isLoaded())
        unserved->deleteLater();
    return nullptr;
}

static Form *loadedAfter(Form *form, void (Form::*step)())
{
    // The step may unload and delete the form; the QPointer is then null rather than dangling.
    const QPointer<Form> kept(form);
    (form->*step)();
    return kept && kept->isLoaded() ? kept.data() : nullptr;
}

Form *load(Form *form) { return loadedAfter(form, &Form::Load); }

Form *show(Form *form) { return loadedAfter(form, &Form::Show); }

bool showModal(Form *form) { return loadedAfter(form, &Form::ShowModal); }

} // namespace Served
