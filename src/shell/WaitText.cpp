#include "WaitText.h"

#include "CatalogIndexes.h"
#include "platform/forms/MainWindowPort.h"

#include <QApplication>

WaitText::WaitText(const QString &text)
{
    MainWindowPort &main = MainWindowPort::current();
    m_kept = main.statusText();
    main.setStatusText(text);
    QApplication::processEvents();
}

WaitText::~WaitText()
{
    MainWindowPort::current().setStatusText(m_kept);
    QApplication::processEvents();
}

void PrepareCatalog(const Database &db)
{
    if (!CatalogIndexesMissing(db))
        return;
    const WaitCursor wait;
    AddCatalogIndexes(db);
}
