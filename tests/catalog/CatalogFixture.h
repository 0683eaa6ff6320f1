#pragma once

#include "common/ModalDriver.h"
#include "common/ProgramFixture.h"

#include "catalog/FileListDialog.h"
#include "mainwindow/frmMain.h"
#include "platform/filelists/DirListBox.h"
#include "platform/filelists/FileListBox.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>

// A file's bytes, to show that nothing wrote to it.
inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A started program on Sample.mdb, whose modal dialogs a test drives from inside: the
// script runs once the dialog is up, and the dialog is closed afterwards unless the
// script closed or hid it.
struct CatalogFixture : ProgramFixture, ModalDriver
{
    CatalogFixture()
    {
        start();
        messages.clear();
    }
    ~CatalogFixture() { Forms::runtime().setModalHook({}); }

    QString catalogPath() const { return folder.file(QStringLiteral("Sample.mdb")); }

    // Clicks a file of the dialog's file list as the user would; false when it is not listed.
    static bool clickFile(FileListDialog *d, const QString &name, bool twice = false)
    {
        const QList<QListWidgetItem *> found = d->File1->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        const QPoint at = d->File1->visualItemRect(found.first()).center();
        // A double-click is a click followed by the second press, as the system sends it.
        QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(d->File1->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    static QStringList listed(const FileListBox *list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
};
