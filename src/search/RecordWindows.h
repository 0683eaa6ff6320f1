#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What the find window and the duplicate-album chooser do to the record windows they
// serve, reached by name: nothing happens when the window is not open.
namespace RecordWindows {

// Asks the record window to show the record with that ID; a missing row leaves it where it
// was.
void positionOn(const QString &windowName, const QVariant &id);
// Empties the window's named text boxes and labels, in the order given.
void emptyControls(const QString &windowName, const QStringList &controlNames);

// The track window's fields of the track shown, emptied once it has moved to an album.
const QStringList &trackFields();

} // namespace RecordWindows
