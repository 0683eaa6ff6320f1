#pragma once

#include <QString>

// The album rules that need no window. Whether albums may be added at all is asked by the
// main window before the album window opens, so that rule stands below both, in
// shell/NewAlbumRule.h.
namespace AlbumRules {

// The question before an album and everything on it is deleted. An album by the artist
// "various" (exactly so, lower case) is asked about as one by various artists.
QString deleteQuestion(const QString &title, const QString &artist);

} // namespace AlbumRules
