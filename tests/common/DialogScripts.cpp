/*
 * Installs a modal hook that, for a window with a script, brings it up, counts the run, runs the
 * script, then may unload it.
 */
#include "DialogScripts.h"
#include "ModalDriver.h"

#include "platform/forms/Forms.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

DialogScripts::DialogScripts(AfterScript after)
{
    Forms::runtime().setModalHook([this, after](Form *f) {
        const auto it = scripts.find(f->name());
        if (it == scripts.end())
            return;
        // The guard tells whether the script destroyed the window.
        QPointer<Form> keep(f);
        bringUp(f);
        ++ran[f->name()];
        it->second(f);
        if (after == AfterScript::Unload && keep && keep->isLoaded() && keep->host()->isVisible())
            keep->Unload();
    });
}

DialogScripts::~DialogScripts() { Forms::runtime().setModalHook({}); }
