/*
 * Finds which of the medium, category and artist tables hold no row, and words the refusal.
 * refusal counts the empty tables: one gets a single sentence naming it, several get a heading
 * with one line each.
 */
#include "NewAlbumRule.h"

#include "stores/ArtistStore.h"
#include "stores/ListStore.h"

#include <optional>

namespace NewAlbumRule {

namespace {
// A missing answer counts as empty, the same as false.
bool isEmpty(const std::optional<bool> &hasRows) { return !hasRows.value_or(false); }
} // namespace

Missing missing(const Database &db)
{
    const ListStore lists(db);
    return {isEmpty(lists.hasMedia()), isEmpty(lists.hasCategories()), isEmpty(ArtistStore(db).hasArtists())};
}

QString refusal(const Missing &missing)
{
    // Example: medium and artist empty gives 2, so the heading is followed by the Medium and
    // Artist lines.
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

} // namespace NewAlbumRule
