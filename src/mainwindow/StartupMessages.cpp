/*
 * Builds each start-up message as a list of lines joined by newlines, with empty strings giving
 * blank lines. The catalogue messages close on a shared solution text, and the quiz messages on a
 * shared question asking whether to go on without the quiz. A message for a file that is present
 * but cannot serve, or that another program holds, adds its path and reason and says the file was
 * left as it was.
 */
#include "StartupMessages.h"

#include <QStringList>

namespace StartupMessages {

namespace {

// Joins with '\n' and adds none at the end: {"a", "", "b"} gives "a\n\nb", and an empty list gives
// an empty string.
QString lines(const QStringList &l) { return l.join(u'\n'); }

const QStringList &catalogSolution()
{
    // Built once, on first use, and the returned reference stays valid for the rest of the run.
    // Its first two lines give the move-the-file way out and its last two the edit-the-settings
    // way; catalogUnusable takes only the last two.
    static const QStringList l{
        QStringLiteral("SOLUTION:   move the database file (name of the catalog plus the extension '.mdb') into the"),
        QStringLiteral("same directory as the program 'wyb.exe' and then start the program again..."),
        QStringLiteral("...OR... manually change the path in the .ini file (using a text editor such as notepad)"),
        QStringLiteral("to point to the correct location of the database file.")};
    return l;
}

const QStringList &quizQuestion()
{
    // Ends on a yes/no question, so each quiz message that closes with these lines fits a dialog
    // with Yes and No buttons.
    static const QStringList l{QStringLiteral("If you choose to continue without providing the solution described,"),
                               QStringLiteral("the Quiz and the QuizMaker will not be available."),
                               QStringLiteral("Do you wish to continue?")};
    return l;
}

} // namespace

QString iniUnreadable()
{
    return lines({QStringLiteral("There has been a critical error attempting to read the program's .ini file."),
                  QStringLiteral("If the program does not operate successfully, please contact Technical Support."),
                  QStringLiteral("See on-line help for Technical Support details.")});
}

QString noIniNoCatalog()
{
    // The empty string before the solution puts one blank line between the fault and the way out.
    return lines(QStringList{QStringLiteral("FATAL ERROR!  There was no .ini file for the program."),
                             QStringLiteral("A new .ini file was written but the database was not in the same "
                                            "directory as the program."),
                             QString()}
                 + catalogSolution());
}

QString catalogMoved(const QString &firstPath)
{
    // firstPath is shown exactly as given after "The path was "; an empty one leaves that line
    // ending there.
    return lines(
        QStringList{QStringLiteral("FATAL ERROR!  The path for the database stored in the .ini file was incorrect."),
                    QStringLiteral("The path was ") + firstPath,
                    QStringLiteral("The database must have been moved since the program was last run."),
                    QStringLiteral("A new .ini file was written but the database was not in the same "
                                   "directory as the program."),
                    QString()}
        + catalogSolution());
}

QString noIniNoQuiz()
{
    return lines(
        QStringList{QStringLiteral("CRITICAL ERROR!  There was no .ini file for the program."),
                    QStringLiteral("A new .ini file was written but the quiz database was not in the same "
                                   "directory as the program."),
                    QString(), QStringLiteral("SOLUTION:   move the quiz database file ('British.mdb') into the"),
                    QStringLiteral("same directory as the program 'wyb.exe' and then start the program again..."),
                    QStringLiteral("...OR... manually change the path in the .ini file (using a text editor "
                                   "such as notepad)"),
                    QStringLiteral("to point to the correct location of the database file."), QString()}
        + quizQuestion());
}

QString quizMoved(const QString &quizPath)
{
    return lines(
        QStringList{
            QStringLiteral("CRITICAL ERROR!  The path for the quiz database stored in the .ini file was incorrect."),
            QStringLiteral("The path was ") + quizPath,
            QStringLiteral("The quiz database must have been moved since the program was last run."), QString(),
            QStringLiteral("SOLUTION:   move the quiz database file (name of the quiz plus the extension "
                           "'.mdb') into the"),
            QStringLiteral("same directory as the program 'wyb.exe' and then start the program again..."),
            QStringLiteral("...OR... manually change the path in the .ini file (using a text editor such "
                           "as notepad)"),
            QStringLiteral("to point to the correct location of the quiz database file."), QString()}
        + quizQuestion());
}

// goingOn decides both the heading and the ending. When true, the "FATAL ERROR!" prefix is dropped
// and the message says that start-up goes on with the defaults. When false, it adds the
// replace-the-file way out, and mid(2) then skips the two move-the-file lines of catalogSolution
// and keeps the edit-the-settings pair.
QString catalogUnusable(const QString &path, const QString &fault, bool goingOn)
{
    const QString first = QStringLiteral("The database stored in the .ini file is NOT a SONDRILLA Catalog.");
    // fault stands on its own line right after the path; an empty fault leaves a blank line there.
    QStringList l{goingOn ? first : QStringLiteral("FATAL ERROR!  ") + first, QStringLiteral("The path was ") + path,
                  fault, QStringLiteral("The file has been left as it was."), QString()};
    if (goingOn)
        return lines(l << QStringLiteral("The program starts with the default settings and the default catalog."));
    return lines(l << QStringLiteral("SOLUTION:   replace the file with a copy of the catalog that is whole and then "
                                     "start the program again...")
                   << catalogSolution().mid(2));
}

QString catalogInUse(const QString &path, bool goingOn)
{
    const QString first = QStringLiteral("The database stored in the .ini file is in use by another program; try again "
                                         "when it is closed.");
    // Unlike catalogUnusable, no solution follows when the program ends: the message stops at the
    // left-as-it-was line, with no trailing blank line.
    QStringList l{goingOn ? first : QStringLiteral("FATAL ERROR!  ") + first, QStringLiteral("The path was ") + path,
                  QStringLiteral("The file has been left as it was.")};
    if (goingOn)
        l << QString()
          << QStringLiteral("The program starts with the default catalog for this run only, and with the settings "
                            "of the .ini file.");
    return lines(l);
}

QString quizInUse(const QString &quizPath)
{
    // The in-use text carries no fault line and goes straight from the path to the question.
    return lines(QStringList{QStringLiteral("CRITICAL ERROR!  The quiz database stored in the .ini file is in use by "
                                            "another program; try again when it is closed."),
                             QStringLiteral("The path was ") + quizPath,
                             QStringLiteral("The file has been left as it was."), QString()}
                 + quizQuestion());
}

QString quizUnusable(const QString &quizPath, const QString &fault)
{
    // As in catalogUnusable, the fault line follows the path; the blank strings before the
    // SOLUTION line and after the last line set the parts apart from the shared question.
    return lines(
        QStringList{QStringLiteral("CRITICAL ERROR!  The quiz database stored in the .ini file cannot be read "
                                   "as a quiz file."),
                    QStringLiteral("The path was ") + quizPath, fault,
                    QStringLiteral("The file has been left as it was."), QString(),
                    QStringLiteral("SOLUTION:   replace the file with a copy of the quiz database that is whole "
                                   "and then start the program again..."),
                    QStringLiteral("...OR... manually change the path in the .ini file (using a text editor "
                                   "such as notepad)"),
                    QStringLiteral("to point to the correct location of the quiz database file."), QString()}
        + quizQuestion());
}

} // namespace StartupMessages
