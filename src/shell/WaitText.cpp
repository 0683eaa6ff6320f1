#include "WaitText.h"

#include "CatalogIndexes.h"
#include "frmMain.h"

#include <QApplication>

WaitText::WaitText(const QString &text)
{
    if (frmMain *m = frmMain::instance()) {
        m_kept = m->statusText();
        m->setStatusText(text);
    }
    QApplication::processEvents();
}

WaitText::~WaitText()
{
    if (frmMain *m = frmMain::instance())
        m->setStatusText(m_kept);
    QApplication::processEvents();
}

void PrepareCatalog(const Database &db)
{
    if (!CatalogIndexesMissing(db))
        return;
    const WaitCursor wait;
    AddCatalogIndexes(db);
}
