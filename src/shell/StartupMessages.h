#pragma once

#include <QString>

// The messages of start-up, exactly as the user reads them; lines joined with "\n".
namespace StartupMessages {

inline const QString kTitle = QStringLiteral("SONDRILLA");

QString iniUnreadable();                       // A
QString noIniNoCatalog();                      // B
QString catalogMoved(const QString &firstPath); // C
QString noIniNoQuiz();                         // D
QString quizMoved(const QString &quizPath);    // E

} // namespace StartupMessages
