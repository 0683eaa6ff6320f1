/*
 * Holds the four report rows that are added to an empty report list, built on the first call and
 * shared by reference with every later caller.
 */
#include "CatalogUpgrade.h"

namespace CatalogUpgrade {

const QList<ListStore::Report> &standardReports()
{
    // A function-local static is built once, even with concurrent first calls; each row gives four
    // strings in the order of ListStore::Report's members.
    static const QList<ListStore::Report> reports{
        {QStringLiteral("1"), QStringLiteral("Albums - All"), QStringLiteral("General Albums Report - All Albums"),
         QStringLiteral("albums")},
        {QStringLiteral("2"), QStringLiteral("Albums With Tracks"), QStringLiteral("General Albums (all) with Tracks"),
         QStringLiteral("albumandtracks")},
        {QStringLiteral("3"), QStringLiteral("Artists"), QStringLiteral("General Artists Report (All Artists)"),
         QStringLiteral("artists")},
        {QStringLiteral("4"), QStringLiteral("Tracks"), QStringLiteral("General Tracks Report - (All Tracks)"),
         QStringLiteral("tracks")},
    };
    return reports;
}

} // namespace CatalogUpgrade
