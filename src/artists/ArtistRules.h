#pragma once

#include "platform/db/Result.h"

#include <QString>

class Database;

// The artist rules that need no window: how optional fields are stored, what deleting an
// artist says and does.
namespace ArtistRules {

// An optional field whose text is empty once trimmed is stored as one blank, never as an
// empty text or as no value; any other text is stored as it stands.
QString singleBlank(const QString &text);

// The questions and refusals of deleting an artist, lines joined with "\n".
QString deleteQuestion(const QString &name);
QString restrictedRefusal();
QString cascadingWarning();

// Deletes the artist's notes and the artist, and first, when withAlbums, each of the
// artist's albums with everything on it. All or nothing: the engine's error, with the
// catalogue as it was, when any step fails.
Outcome deleteArtist(const Database &db, qint64 artistId, bool withAlbums);

} // namespace ArtistRules
