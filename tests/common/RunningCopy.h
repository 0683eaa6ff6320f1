#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The real program running as a process of its own, from a program folder of its own whose
// settings name the catalogue and the quiz file it opens: another copy of the program
// working on the test's files, idle once started. It ends (killed, as a copy that is shut
// down or dies lets go of everything) by stop() or when the test lets go of it.
class RunningCopy
{
public:
    RunningCopy(const QString &catalog, const QString &quiz);
    ~RunningCopy() { stop(); }
    RunningCopy(const RunningCopy &) = delete;
    RunningCopy &operator=(const RunningCopy &) = delete;

    // Whether the copy started and has, as seen from this process, its catalogue and quiz
    // file open (waited for, while it starts up); the test fails saying why when not.
    bool hasOpened();
    void stop();

private:
    QTemporaryDir m_folder;
    QString m_catalog;
    QString m_quiz;
    QProcess m_process;
};
