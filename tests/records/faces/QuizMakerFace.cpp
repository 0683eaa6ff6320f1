/*
 * Sets up the quiz editor for the shared record tests. Its questions live in App().QuizDatabase
 * and not in the catalogue. So the catalogue script is empty, records points the counts at the
 * quiz database, and open rewrites the Quiz table before the editor opens. No gone case is given,
 * since goneSql and goneAtSave are empty. With edit 0 and no editField, only adds and deletes are
 * exercised.
 */
#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "platform/forms/Forms.h"
#include "quiz/frmQuizMaker.h"
#include "shell/AppState.h"

// The quiz editor adds and deletes questions of the quiz file and never edits one.
SONDRILLA_RECORD_FACE(QuizMaker, RecordFace{
                                     .name = QStringLiteral("quiz editor"),
                                     .catalog = QStringLiteral(""),
                                     .open = [](ProgramFixture &p) -> RecordWindow * {
                                         // The quiz the program opened at start holds the editor's two questions alone.
                                         if (!App().QuizDatabase.execScript(QStringLiteral(R"(
                DELETE FROM Quiz;
                INSERT INTO Quiz (ID, Question, Answer1, Answer2, Answer3, Answer4, Winner, Used) VALUES
                    (1, 'Which bird sings at night?', 'Nightingale', 'Robin', 'Crow', 'Gull', 1, 0),
                    (2, 'How many strings has a cello?', 'Three', 'Four', 'Five', 'Six', 2, 0);
            )")))
                                             return nullptr;
                                         // The menu is triggered only once the Quiz table holds
                                         // its two questions, so the editor loads exactly those. A
                                         // failed script has already returned nullptr, and then no
                                         // window is opened.
                                         p.trigger(QStringLiteral("mnuQuizMaker"));
                                         // This is null when no frmQuizMaker is loaded under that
                                         // name.
                                         return qobject_cast<frmQuizMaker *>(
                                             Forms::runtime().find(QStringLiteral("frmQuizMaker")));
                                     },
                                     .count = QStringLiteral("SELECT count(*) FROM Quiz"),
                                     .add = 'A',
                                     .edit = 0,
                                     .save = 'C',
                                     .cancel = 'L',
                                     .addField = QStringLiteral("txtQuestion"),
                                     .editField = {},
                                     .typeNew =
                                         [] {
                                             // Five texts are typed in all: the question first,
                                             // then four answers.
                                             Keys::type(QStringLiteral("Who wrote the Goldberg Variations?"));
                                             // The loop runs four times, and each answer follows a
                                             // Return, so the answers fill the four fields after
                                             // the question in this order.
                                             for (const char *answer : {"Handel", "Bach", "Haydn", "Purcell"}) {
                                                 Keys::press(Qt::Key_Return);
                                                 Keys::type(QString::fromLatin1(answer));
                                             }
                                         },
                                     .afterAdd = QStringLiteral("cmdAdd"),
                                     .afterEntry = QStringLiteral("cmdAdd"),
                                     .goneSql = {},
                                     .goneAtSave = {},
                                     .notAdded = QStringLiteral("Question has NOT been added!"),
                                     .notEdited = {},
                                     .records = [] { return App().QuizDatabase; },
                                     .moves = true,
                                     // Another quiz file may be opened, made or destroyed.
                                     .offeredUnreadable = {QStringLiteral("cmdOpen"), QStringLiteral("cmdNew"),
                                                           QStringLiteral("cmdDestroy")},
                                 })
