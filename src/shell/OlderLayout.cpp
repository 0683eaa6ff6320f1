#include "OlderLayout.h"

#include "platform/forms/MessageService.h"
#include "stores/LayoutStore.h"

#include <QStringList>

void TellIfOlderLayout(const Database &db, const QString &path)
{
    const Result<QList<int>> missing = LayoutStore(db).missingLayouts();
    if (!missing || missing->isEmpty())
        return;
    MsgBox(QStringList{QStringLiteral("This Catalog was created by an earlier version of SONDRILLA:"), path, QString(),
                       QStringLiteral("Until it is updated, the Chart details of its Albums and Tracks cannot be "
                                      "recorded."),
                       QStringLiteral("To update it, use File > Update Database.")}
               .join(u'\n'),
           Vb::Exclamation | Vb::OKOnly);
}
