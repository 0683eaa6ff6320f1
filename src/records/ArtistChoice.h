#pragma once

#include <QVariant>

struct DbError;
class QComboBox;

// The ID of the recorded artist that an artist list names: found by the exact name, case
// ignored, never by a pattern. A name no artist has (pasted, or left after Delete) is
// refused with a warning and the focus goes back to the list; the ID is then invalid.
// A catalogue that cannot be read is no such refusal: the ID is invalid, nothing is said,
// and the engine's error is put in unreadable, for the caller's own failed-save message.
// A name found is put back into the list as the artist is recorded ("nina simone " becomes
// "Nina Simone"), so that the copy of the name a save stores is the artist's own.
QVariant RecordedArtistId(QComboBox *list, DbError *unreadable);
