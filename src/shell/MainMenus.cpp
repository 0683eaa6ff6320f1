/*
 * Enables a named main-window menu action when both exist.
 */
#include "MainMenus.h"

#include "frmMain.h"

#include <QAction>

void EnableMainMenuItem(const char *item)
{
    if (frmMain *m = frmMain::instance())
        if (QAction *a = m->menuItem(QString::fromLatin1(item)))
            a->setEnabled(true);
}
