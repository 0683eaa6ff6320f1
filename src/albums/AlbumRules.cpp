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
bool isEmpty(const Result<bool> &hasRows) { return !hasRows || !*hasRows; }
} // namespace

Missing missingChoices(const Database &db)
{
    const ListStore lists(db);
    return {isEmpty(lists.hasMedia()), isEmpty(lists.hasCategories()), isEmpty(ArtistStore(db).hasArtists())};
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
