#include "WaitText.h"

#include "CatalogIndexes.h"
#include "platform/forms/MainWindowPort.h"

WaitText::WaitText(const QString &text)
{
    MainWindowPort &main = MainWindowPort::current();
    m_kept = main.statusText();
    main.setStatusText(text);
    // Painted, not served: a click or a key that came before the load waits for its end.
    main.paintStatusNow();
}

WaitText::~WaitText()
{
    MainWindowPort &main = MainWindowPort::current();
    main.setStatusText(m_kept);
    main.paintStatusNow();
}

void PrepareCatalog(const Database &db)
{
    if (!CatalogIndexesMissing(db))
        return;
    const WaitCursor wait;
    AddCatalogIndexes(db);
}
