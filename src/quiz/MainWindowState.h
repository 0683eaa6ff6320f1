#pragma once

#include "shell/frmMain.h"

// The main window's state procedures as the quiz windows call them; without a main
// window (a window tested on its own) they do nothing.
namespace MainWindowState {

inline void EnableMenus()
{
    if (frmMain *m = frmMain::instance())
        m->EnableMenus();
}

inline void DisableMenus()
{
    if (frmMain *m = frmMain::instance())
        m->DisableMenus();
}

inline void MenuCheck(QWidget *window, bool activating)
{
    if (frmMain *m = frmMain::instance())
        m->MenuCheck(window, activating);
}

inline void ToolbarCheck(QWidget *window, bool activating)
{
    if (frmMain *m = frmMain::instance())
        m->ToolbarCheck(window, activating);
}

} // namespace MainWindowState
