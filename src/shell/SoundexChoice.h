#pragma once

#include <QString>

#include <optional>

// The sound-alike search for the tag; the ID its label (lblID, or another) shows when the
// user chose a record, nothing when the search was cancelled or closed.
std::optional<qint64> ChooseBySoundex(const QString &tag, const QString &idLabel = QStringLiteral("lblID"));
