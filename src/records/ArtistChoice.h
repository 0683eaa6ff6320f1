#pragma once

#include "platform/db/Result.h"

#include <QVariant>

class Database;
class QComboBox;

// The ID of the artist a list names, found by the exact name, case ignored, never by a
// pattern. A name no artist has (pasted, or left after Delete) is refused with a warning
// and an invalid ID; a catalogue that cannot be read gives its error, for the save to fail
// with. A name found is put back as recorded, so that the copy a save stores is the
// artist's own.
Result<QVariant> RecordedArtistId(const Database &db, QComboBox *list);
