#include "OlderLayout.h"

#include "FileKinds.h"

#include "platform/forms/MessageService.h"
#include "stores/LayoutStore.h"

#include <QStringList>

void TellIfOlderLayout(const Database &db, const QString &path)
{
    const Result<LayoutParts> missing = LayoutStore(db).missing();
    if (!missing)
        return;
    // The indexes the opening makes itself are no lack: it has made them, or works without.
    LayoutParts told = *missing;
    told.indexes.removeIf([](const Schema::Index *index) { return index->built != Schema::Built::WithTable; });
    if (told.isEmpty())
        return;
    LayoutParts places = told; // the tables and fields
    places.indexes.clear();
    LayoutParts indexes;
    indexes.indexes = told.indexes;
    QStringList lines;
    // Only what later layouts brought is an earlier version's doing.
    lines << (told.since() > Schema::First
                  ? QStringLiteral("This Catalog was created by an earlier version of SONDRILLA:")
                  : QStringLiteral("This Catalog lacks part of what every SONDRILLA Catalog holds:"))
          << path << QString();
    if (!places.isEmpty()) {
        const bool one = places.tables.size() + places.columns.size() == 1;
        // One line of its own: the box wraps it, a break inside it would cut it twice.
        lines << QStringLiteral(
                     "It lacks %1: until it is updated, the windows that show or record %2 cannot use this Catalog.")
                     .arg(FileKinds::describe(places), one ? QStringLiteral("it") : QStringLiteral("them"));
    }
    if (!indexes.isEmpty())
        lines << QStringLiteral("It %1lacks %2.")
                     .arg(places.isEmpty() ? QString() : QStringLiteral("also "), FileKinds::describe(indexes));
    lines << QStringLiteral("To update it, use File > Update Database.");
    MsgBox(lines.join(u'\n'), Vb::Exclamation | Vb::OKOnly);
}
