#include "OlderLayout.h"

#include "AppState.h"
#include "FileKinds.h"

#include "platform/forms/MessageService.h"
#include "stores/LayoutStore.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// How a file of each kind is brought up to its whole layout, as the messages say it.
struct Repair
{
    const char *done; // "until it is updated"
    const char *how;  // the command that does it
};

Repair repairOf(Schema::File file)
{
    return file == Schema::File::Quiz ? Repair{"repaired", "To repair it, use Quiz > Repair Quiz."}
                                      : Repair{"updated", "To update it, use File > Update Database."};
}

// "This Catalog lacks the field Soundex." and, on a line of its own, how to add it.
QString lackSentence(Schema::File file, const QString &lacked)
{
    return QStringLiteral("This %1 lacks %2.\n%3")
        .arg(FileKinds::noun(file), lacked, QLatin1String(repairOf(file).how));
}

// A table or a field the engine did not find: a lock, damage or a refused write is said as
// it is.
bool nameNotFound(const DbError &error)
{
    return error.number == DbError::TableNotFound || error.number == DbError::TooFewParameters;
}

} // namespace

void TellIfOlderLayout(const Database &db, const QString &path, Schema::File file)
{
    const Result<LayoutParts> missing = LayoutStore(db, file).missing();
    if (!missing)
        return;
    const LayoutParts told = missing->layout();
    if (told.isEmpty())
        return;
    LayoutParts places = told; // the tables and fields
    places.indexes.clear();
    LayoutParts indexes{file};
    indexes.indexes = told.indexes;
    const QString noun = FileKinds::noun(file);
    const Repair repair = repairOf(file);
    QStringList lines;
    // Only what later layouts brought is an earlier version's doing.
    lines << (told.since() > Schema::First
                  ? QStringLiteral("This %1 was created by an earlier version of SONDRILLA:").arg(noun)
                  : QStringLiteral("This %1 lacks part of what every SONDRILLA %1 holds:").arg(noun))
          << path << QString();
    if (!places.isEmpty()) {
        const bool one = places.tables.size() + places.columns.size() == 1;
        // One line of its own: the box wraps it, a break inside it would cut it twice.
        lines << QStringLiteral("It lacks %1: until it is %2, the windows that show or record %3 cannot use this %4.")
                     .arg(FileKinds::describe(places), QLatin1String(repair.done),
                          one ? QStringLiteral("it") : QStringLiteral("them"), noun);
    }
    if (!indexes.isEmpty())
        lines << QStringLiteral("It %1lacks %2.")
                     .arg(places.isEmpty() ? QString() : QStringLiteral("also "), FileKinds::describe(indexes));
    lines << QLatin1String(repair.how);
    MsgBox(lines.join(u'\n'), Vb::Exclamation | Vb::OKOnly);
}

QString LackedFieldNote(const DbError &error, const QString &noun)
{
    // The engine names the field alone where a statement reads or changes it, and its table
    // too where a row is added.
    static const QRegularExpression named(
        QStringLiteral("no such column: (?:(\\w+)\\.)?(\\w+)|table (\\w+) has no column named (\\w+)"));
    const QRegularExpressionMatch found = named.match(error.text);
    if (!found.hasMatch())
        return QString();
    const QString table = found.captured(1) + found.captured(3);
    const QString field = found.captured(2) + found.captured(4);
    const Schema::File file = noun == FileKinds::noun(Schema::File::Quiz) ? Schema::File::Quiz : Schema::File::Catalog;
    return lackSentence(file, QStringLiteral("the field %1%2")
                                  .arg(field, table.isEmpty() ? QString() : QStringLiteral(" of the table ") + table));
}

QString LackNote(const Database &db, const LayoutParts &used)
{
    const Result<LayoutParts> missing = LayoutStore(db, used.file).missing();
    if (!missing || !missing->essentials().isEmpty())
        return QString();
    const LayoutParts lacked = missing->touching(used);
    return lacked.isEmpty() ? QString() : lackSentence(used.file, FileKinds::describe(lacked));
}

QString UnreadableBecause(const Database &db, const LayoutParts &used, const DbError &error)
{
    const QString lacked = nameNotFound(error) ? LackNote(db, used) : QString();
    return lacked.isEmpty() ? UnreadableWhy(error, FileKinds::noun(used.file)) : lacked;
}

QString LackExplanation(const DbError &error, const QString &noun)
{
    if (!nameNotFound(error))
        return QString();
    // Which part of the layout the read wanted, the engine's error does not say: all that
    // the file lacks is named.
    const Schema::File file = noun == FileKinds::noun(Schema::File::Quiz) ? Schema::File::Quiz : Schema::File::Catalog;
    LayoutParts whole{file};
    for (const Schema::Table &table : Schema::tables(file))
        whole.tables << &table;
    return LackNote(file == Schema::File::Quiz ? App().QuizDatabase : App().CatalogDatabase, whole);
}
