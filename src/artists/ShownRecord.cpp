#include "ShownRecord.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "shell/AppState.h"

namespace ShownRecord {

bool reread(DataControl &data, const QVariant &id)
{
    // Another catalogue may have been opened in place of the one the record set was read
    // from: the window follows the catalogue open now.
    data.setDatabaseName(App().CatalogPathAndName);
    data.Refresh();
    return id.isValid() && data.findFirst(QStringLiteral("ID = ?"), {id});
}

bool needsReread(const CatalogChanges &changes, const QString &table, const QVariant &shown, bool gone)
{
    if (changes.everything)
        return true;
    if (gone)
        return false;
    return shown.isValid() ? changes.touches(table, shown.toLongLong()) : changes.touches(table);
}

QVariant shownId(const QString &label)
{
    bool ok = false;
    const qint64 id = label.toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}

void refill(TypeAheadCombo &list, const QStringList &entries)
{
    const QString text = list.currentText();
    list.setEntries(entries);
    list.selectMatching(text);
}

} // namespace ShownRecord
