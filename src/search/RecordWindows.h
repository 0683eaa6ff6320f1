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
// Asks the record window to empty its form, as it is once moved to another record.
void emptyForm(const QString &windowName);

} // namespace RecordWindows
