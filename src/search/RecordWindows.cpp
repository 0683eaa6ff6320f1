#include "RecordWindows.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"

namespace RecordWindows {

void positionOn(const QString &windowName, const QVariant &id)
{
    if (!id.isValid() || id.isNull())
        return;
    // Asked as any window may ask a record window to show a record.
    if (auto *records = qobject_cast<RecordWindow *>(Forms::runtime().find(windowName)))
        records->showRecord(id.toLongLong());
}

void emptyForm(const QString &windowName)
{
    if (auto *records = qobject_cast<RecordWindow *>(Forms::runtime().find(windowName)))
        records->emptyForm();
}

} // namespace RecordWindows
