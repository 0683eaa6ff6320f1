#pragma once

#include "stores/Schema.h"

#include <QString>
#include <QTemporaryDir>

// Fresh copies of the shipped files in a temporary program folder, one per test.
class TestFolder
{
public:
    TestFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Copies a freshly built file (template.mdb, Sample.mdb, British.mdb) into the folder,
    // under another name if given; returns its path (empty on failure).
    QString copyShipped(const QString &name, const QString &as = QString()) const;
    // A catalogue, or a quiz file, made from the description of its layout (as the template
    // and the default quiz are, without the indexes a catalogue is given as it opens), at
    // that layout (an earlier one lacks what later ones brought), with a script run on it:
    // its rows, or what takes away parts of the layout; returns its path (empty on failure).
    QString makeCatalog(const QString &name, const QString &extraSql = QString(), int layout = Schema::current()) const;
    QString makeQuiz(const QString &name, const QString &extraSql = QString()) const;
    QString writeFile(const QString &name, const QByteArray &content) const;

    static QString stageDir();

private:
    QTemporaryDir m_dir;
};
