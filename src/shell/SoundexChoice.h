#pragma once

#include <QString>

#include <optional>

// The sound-alike search for the tag; the ID of the record the user chose (for a track, its
// album's), handed back by the search; nothing when it was cancelled or closed.
std::optional<qint64> ChooseBySoundex(const QString &tag);
