#pragma once

#include "common/ProgramFixture.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/toolbar/IndexedToolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

// The program started on a copy of the shipped sample catalogue (or on a catalogue of the
// rows given), quiz and reports, with the real windows of every part; every modal window
// that comes up is noted and closed at once, as a user closing it would. The windows still
// open at the end unload, newest first. The main window's Data menu, Select, Sort, Print
// and record buttons are read as the user sees them.
struct SampleProgram : ProgramFixture
{
    // The Data menu's items in menu order, read as: o shown and enabled, f shown and
    // disabled, h hidden, s a shown separator.
    inline static const QStringList kDataItems{"mnuFirst",   "mnuPrevious", "mnuNext",   "mnuLast",    "mnuLastSep",
                                               "mnuAdd",     "mnuEdit",     "mnuDelete", "mnuConfirm", "mnuCancel",
                                               "mnuFindSep", "mnuFind",     "mnuLike"};
    // The buttons the window state sets, in order; o enabled, f disabled.
    inline static const QList<int> kStateButtons{6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22};

    QStringList modals;

    explicit SampleProgram(const QString &catalogRows = QString())
    {
        for (const char *report : {"albums.rpt", "aandt.rpt", "artists.rpt", "tracks.rpt"})
            folder.copyShipped(QString::fromLatin1(report));
        useCatalog(catalogRows);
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

    QAction *item(const QString &name) const { return main()->menuItem(name); }
    bool dataShown() const { return item(QStringLiteral("mnuData"))->isVisible(); }
    QString dataMenu() const
    {
        QString s;
        for (const QString &name : kDataItems) {
            QAction *a = item(name);
            s += !a->isVisible() ? u'h' : a->isSeparator() ? u's' : a->isEnabled() ? u'o' : u'f';
        }
        return s;
    }
    // Select, Sort and File > Print, o enabled, f disabled.
    QString selectSortPrint() const
    {
        QString s;
        for (const char *name : {"mnuSelect", "mnuSort", "mnuPrint"})
            s += item(QString::fromLatin1(name))->isEnabled() ? u'o' : u'f';
        return s;
    }
    QString buttons(int variant, const QList<int> &which = kStateButtons) const
    {
        QString s;
        for (int k : which)
            s += main()->toolbar(variant)->isButtonEnabled(k) ? u'o' : u'f';
        return s;
    }
    // The same buttons on every variant.
    QString allButtons() const
    {
        const QString first = buttons(0);
        for (int i = 1; i < 4; ++i)
            if (buttons(i) != first)
                return QStringLiteral("variants differ: ") + first + u'/' + buttons(i);
        return first;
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
