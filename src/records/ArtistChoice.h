#pragma once

#include "platform/db/Result.h"

#include <QVariant>

class Database;
class QComboBox;

// The ID of the recorded artist that an artist list names: found by the exact name, case
// ignored, never by a pattern. A name no artist has (pasted, or left after Delete) is
// refused with a warning and the focus goes back to the list; the ID is then invalid.
// A catalogue that cannot be read is no such refusal: nothing is said, and the engine's
// error is given back, for the save to fail with. A name found is put back into the list
// as the artist is recorded ("nina simone " becomes "Nina Simone"), so that the copy of the
// name a save stores is the artist's own.
Result<QVariant> RecordedArtistId(const Database &db, QComboBox *list);
