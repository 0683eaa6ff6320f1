#include "AlbumRules.h"

#include "stores/ArtistStore.h"
#include "stores/ListStore.h"

#include <optional>

namespace AlbumRules {

QString deleteQuestion(const QString &title, const QString &artist)
{
    const bool various = artist == QLatin1String("various");
    return QStringLiteral("Are you sure you want to delete \n\"%1\" by %2%3")
        .arg(title, artist, various ? QStringLiteral(" artists?") : QStringLiteral("?"));
}

namespace {
// A table that is not there holds nothing to choose; one that cannot be read now (another
// program's lock, a damaged file) is not known to be empty.
Result<bool> isEmpty(const Result<bool> &hasRows)
{
    if (hasRows.ok())
        return !*hasRows;
    if (hasRows.error().number == DbError::TableNotFound)
        return true;
    return hasRows.error();
}
} // namespace

Result<Missing> missingChoices(const Database &db)
{
    const ListStore lists(db);
    const Result<bool> medium = isEmpty(lists.hasMedia());
    const Result<bool> category = isEmpty(lists.hasCategories());
    const Result<bool> artist = isEmpty(ArtistStore(db).hasArtists());
    for (const Result<bool> *read : {&medium, &category, &artist})
        if (!read->ok())
            return read->error();
    return Missing{*medium, *category, *artist};
}

QString addRefusal(const Missing &missing)
{
    const int empty = int(missing.medium) + int(missing.category) + int(missing.artist);
    if (empty == 0)
        return {};
    if (empty == 1) {
        const QString what = missing.medium     ? QStringLiteral("Medium")
                             : missing.category ? QStringLiteral("Category")
                                                : QStringLiteral("Artist");
        return QStringLiteral("There must be at least one %1 before you are able to add Albums.").arg(what);
    }
    // One line for each table, in this order; the last of them has no full stop.
    QString text = QStringLiteral("New Albums may not be added because...");
    if (missing.medium)
        text += QStringLiteral("\nThere must be at least one Medium.");
    if (missing.category)
        text += QStringLiteral("\nThere must be at least one Category.");
    if (missing.artist)
        text += QStringLiteral("\nThere must be at least one Artist");
    return text;
}

} // namespace AlbumRules
