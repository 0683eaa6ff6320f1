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
                       // One line of its own: the box wraps it, a break inside it would cut it twice.
                       QStringLiteral("It has no place for the Chart details of Albums and Tracks: until it is "
                                      "updated, the windows that show or record them (the Grids among them) cannot "
                                      "use it."),
                       QStringLiteral("To update it, use File > Update Database.")}
               .join(u'\n'),
           Vb::Exclamation | Vb::OKOnly);
}
