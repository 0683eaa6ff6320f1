#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"

namespace {

// A reference list: the rows of one table, added and deleted, never edited. The record it
// shows is the list itself, which nothing can delete: a row deleted meanwhile only leaves
// the list (the lists' own tests follow that), so no gone record is checked here.
RecordFace referenceList(const char *name, const char *menuItem, const char *form, const char *table,
                         const char *addField, std::function<void()> typeNew, const char *notAdded)
{
    return RecordFace{
        .name = QString::fromLatin1(name),
        .catalog = QStringLiteral(R"(
            INSERT INTO Categories VALUES ('Jazz'), ('Blues');
            INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
        )"),
        .open =
            [menuItem, form](ProgramFixture &p) {
                p.trigger(QString::fromLatin1(menuItem));
                return qobject_cast<RecordWindow *>(Forms::runtime().find(QString::fromLatin1(form)));
            },
        .count = QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)),
        .add = 'A',
        .edit = 0,
        .save = 'S',
        .cancel = 'L',
        .addField = QString::fromLatin1(addField),
        .editField = {},
        .typeNew = std::move(typeNew),
        .afterAdd = QStringLiteral("cmdAdd"),
        .afterEntry = QStringLiteral("cmdAdd"),
        .goneSql = {},
        .goneAtSave = {},
        .notAdded = QString::fromLatin1(notAdded),
        .notEdited = {},
    };
}

} // namespace

SONDRILLA_RECORD_FACE(Categories,
                      choosing(referenceList(
                                   "categories", "mnuCategories", "frmCategory", "Categories", "txtCategory",
                                   [] { Keys::type(QStringLiteral("Bebop")); }, "Category has NOT been added!"),
                               "List1", 0))

SONDRILLA_RECORD_FACE(Media, choosing(referenceList(
                                          "media", "mnuMediums", "frmMedium", "Medium", "txtMedium",
                                          [] {
                                              Keys::type(QStringLiteral("Digital Audio Tape"));
                                              Keys::press(Qt::Key_Return);
                                              Keys::type(QStringLiteral("DAT"));
                                          },
                                          "Medium has NOT been added!"),
                                      "Grid1", 1))
