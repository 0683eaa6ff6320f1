#pragma once

#include "stores/Schema.h"

class Database;
struct DbError;
struct LayoutParts;
class QString;

// Said as a catalogue or a quiz file is opened, once, when it lacks tables, fields or
// indexes of the layout this version keeps, whether an earlier version made it without them
// (the chart details of albums and tracks) or another tool took them away: it names what it
// lacks, and the windows that read or write those fail on it. The user is pointed to File >
// Update Database (for a quiz, Quiz > Repair Quiz); nothing is added unasked. The indexes
// the opening makes itself are not told: the opening has added them, or the file cannot be
// written and works without them. A file whose layout cannot be read (none open) is not
// taken for one that lacks anything.
void TellIfOlderLayout(const Database &db, const QString &path, Schema::File file = Schema::File::Catalog);

// What a write refused because the file lacks a field it names says of it, in the words
// of the file named by `noun` ("Catalog", "Quiz"): "This Catalog lacks the field ChartYear."
// and how to add it. Empty when the error is another.
QString LackedFieldNote(const DbError &error, const QString &noun);

// What a file lacks of the parts of its layout that a window or a command reads and writes
// (`used`, of the file of its kind), told where it would stop the work and before it, in
// the words of a refused save: "This Catalog lacks the field Loan of the table Albums." and
// how to add it. Empty when it lacks none of them; when it lacks what makes a file one of
// its kind, which no update or repair gives; or when its layout cannot be read (the
// reading that then fails says why).
QString LackNote(const Database &db, const LayoutParts &used);
// Why a read or a write of those parts failed: what the file lacks of them, and how to add
// it, where a name the engine did not find is the failure and the file lacks any of them;
// otherwise the engine's words.
QString UnreadableBecause(const Database &db, const LayoutParts &used, const DbError &error);
// What the open catalogue, or quiz (the file named by its noun, "Catalog", "Quiz"), lacks of
// its layout, where a table or a field the engine did not find stopped a read: what every
// window that cannot read the file says in place of the engine's words (installed with
// InstallUnreadableExplanation). Empty where the read failed otherwise, or the file lacks
// nothing an update or a repair gives.
QString LackExplanation(const DbError &error, const QString &noun);
