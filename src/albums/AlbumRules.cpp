#include "AlbumRules.h"

namespace AlbumRules {

QString deleteQuestion(const QString &title, const QString &artist)
{
    const bool various = artist == QLatin1String("various");
    return QStringLiteral("Are you sure you want to delete \n\"%1\" by %2%3")
        .arg(title, artist, various ? QStringLiteral(" artists?") : QStringLiteral("?"));
}

} // namespace AlbumRules
