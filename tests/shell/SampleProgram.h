#pragma once

#include "common/ProgramFixture.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

// The program started on a copy of the shipped sample catalogue, quiz and reports, with the real
// windows of every part; every modal window that comes up is noted and closed at once,
// as a user closing it would. The windows still open at the end unload, newest first.
struct SampleProgram : ProgramFixture
{
    QStringList modals;

    SampleProgram()
    {
        for (const char *report : {"albums.rpt", "aandt.rpt", "artists.rpt", "tracks.rpt"})
            folder.copyShipped(QString::fromLatin1(report));
        start();
        messages.clear();
        Forms::runtime().setModalHook([this](Form *f) {
            modals << f->objectName();
            f->Unload();
        });
    }
    ~SampleProgram() { closeAll(); }

    QStringList loadedNames() const
    {
        QStringList names;
        for (Form *f : Forms::runtime().loadedForms())
            names << f->objectName();
        return names;
    }

    void closeAll()
    {
        QList<Form *> forms = Forms::runtime().loadedForms();
        for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
            QPointer<Form> f(*it);
            if (f && f->isLoaded())
                f->Unload();
        }
        QCoreApplication::processEvents();
    }
};
