/*
 * Switches the main window's menus on or off; without a main window, nothing happens.
 */
#include "WindowMenus.h"

#include "shell/frmMain.h"

void showWindowMenus(bool show)
{
    frmMain *main = frmMain::instance();
    if (!main)
        return;
    if (show)
        main->EnableMenus();
    else
        main->DisableMenus();
}
