#pragma once

#include "QuizRules.h"
#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

struct LayoutParts;

// What the quiz windows do to quiz files without a window: switching the current quiz
// file, recording a game in the top ten, and making a new quiz file with the structure of
// the current one. The statements are the quiz store's.
namespace QuizFiles {

// Makes the file the current quiz (QuizPathAndName and QuizDatabase). The file is opened
// and read through first: when it cannot be opened the box begins with firstLine, when it
// cannot be read (a damaged page, say) the box says so with the engine's words; either way
// the current quiz stays as it was (the box says it stays open, or that none is) and false
// is returned.
// Every quiz window follows the switch at once, through the notice that the whole quiz
// changed: the one that switched as the others. A quiz that lacks part of its layout is
// then told so, with the way to repair it.
bool switchQuiz(const QString &path,
                const QString &firstLine = QStringLiteral("The selected Quiz could not be opened."));
// The file the quiz windows follow: the current quiz, whichever file that is now.
QString currentQuiz();

// The current quiz could not be read for what the user asked: said with the engine's
// words, and then what follows of it (`then`, a line of its own when given). It names the
// quiz, never the catalogue, and a quiz that cannot be read is never shown as one without
// questions; with no quiz open it says so.
void tellUnreadable(const DbError &error, const QString &then = QString());
QString unreadableText(const DbError &error, const QString &then = QString());
// The same, for what reads or writes those parts of the quiz file `db`: a field or a table
// it lacks of them is named, with the way to repair it, in place of the engine's words.
void tellUnreadable(const DbError &error, const QString &then, const Database &db, const LayoutParts &used);
// What is said where a quiz is wanted and none is open.
QString noQuizOpen();

struct GameEntry
{
    QString name;
    int score = 0;
    int correct = 0;
    QDate date;
};
// Records a finished game on the top ten. The board as it stands is read and the game's
// effect decided on it; `askName` is called (once, before anything is written and while
// no write is pending) when the game enters the board. The entry and the rows it pushes
// out are then written together, only while the board still stands as it was read;
// should another game have been recorded meanwhile, the board is read and decided again
// (the name already given kept). Whether the game's entry is on the board; nothing changes
// on failure.
Result<bool> recordTopTen(const Database &db, GameEntry entry, const std::function<QString()> &askName);

// A new quiz's name: one to eight lower-case letters and digits, so that the file is
// always a plain file in the program's folder.
bool isNameCharacter(QChar c);
bool isValidName(const QString &name);
// Whether the folder holds a file (not a folder) of that name in any letter case.
bool fileExists(const QString &folder, const QString &fileName);

// Makes a new quiz file with the tables and indexes of the source file and no rows, and
// what the source lacks of the layout besides. On failure the new file is removed and the
// reason is returned; empty on success.
QString createLike(const Database &source, const QString &target);

} // namespace QuizFiles
