#pragma once

#include <QString>

// The artist rules that need no window: how optional fields are stored, what deleting an
// artist says.
namespace ArtistRules {

// An optional field whose text is empty once trimmed is stored as one blank, never as an
// empty text or as no value; any other text is stored as it stands.
QString singleBlank(const QString &text);

// The questions and refusals of deleting an artist, lines joined with "\n".
QString deleteQuestion(const QString &name);
QString restrictedRefusal();
QString cascadingWarning();

} // namespace ArtistRules
