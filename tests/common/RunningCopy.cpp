/*
 * Runs the built program as a process of its own, in a temporary folder with its own wyb.ini that
 * names the given catalogue and quiz file. Whether that copy has opened its files is judged only
 * from outside, by the marks it leaves on them. If the folder, the copy of the program or the
 * settings cannot be made, the constructor returns without starting anything, and hasOpened then
 * fails on waitForStarted.
 */
#include "RunningCopy.h"

#include "platform/db/InUseMark.h"

#include <QFile>
#include <QTest>

RunningCopy::RunningCopy(const QString &catalog, const QString &quiz) : m_catalog(catalog), m_quiz(quiz)
{
    const QString program = m_folder.filePath(QStringLiteral("wyb"));
    QFile settings(m_folder.filePath(QStringLiteral("wyb.ini")));
    if (!m_folder.isValid() || !QFile::copy(QStringLiteral(SONDRILLA_PROGRAM), program)
        || !settings.open(QIODevice::WriteOnly))
        return;
    settings.write("[Database]\ndbPathAndName=" + catalog.toUtf8() + "\nQuizdbPathAndName=" + quiz.toUtf8() + "\n");
    settings.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the copy run with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(m_folder.path());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, {});
}

bool RunningCopy::hasOpened()
{
    if (!m_process.waitForStarted(30000)) {
        QTest::qFail("the other copy of the program did not start", __FILE__, __LINE__);
        return false;
    }
    // Its start-up runs as it pleases the machine: waited for by what shows from outside.
    const bool opened = QTest::qWaitFor(
        [&] {
            // A copy that ends ends the wait early; the check below then counts it as not opened.
            return m_process.state() != QProcess::Running
                   || (InUseMark::isMarked(m_catalog) && InUseMark::isMarked(m_quiz));
        },
        60000);
    if (!opened || m_process.state() != QProcess::Running) {
        QTest::qFail("the other copy of the program did not come to have its files open", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void RunningCopy::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // kill ends the copy at once, without letting it shut down in an orderly way.
    m_process.kill();
    m_process.waitForFinished(30000);
}
