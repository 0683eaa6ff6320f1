#pragma once

#include <QString>

// The messages of start-up, exactly as the user reads them; lines joined with "\n".
namespace StartupMessages {

QString iniUnreadable();                        // A
QString noIniNoCatalog();                       // B
QString catalogMoved(const QString &firstPath); // C
QString noIniNoQuiz();                          // D
QString quizMoved(const QString &quizPath);     // E
// A file that is there but cannot serve, with the reason (FileKinds::Checked::fault): a
// catalogue the program starts without (going on with the default one) or ends on, and a
// quiz file, with the question whether to go on without the quiz.
QString catalogUnusable(const QString &path, const QString &fault, bool goingOn);
QString quizUnusable(const QString &quizPath, const QString &fault);
// A file that another program holds: it is the user's still, so nothing is put back to its
// default. The catalogue's message tells either that this run works on the default
// catalogue in its place or, with none to work on, that the program ends; the quiz file's
// asks whether to go on without the quiz.
QString catalogInUse(const QString &path, bool goingOn);
QString quizInUse(const QString &quizPath);

} // namespace StartupMessages
