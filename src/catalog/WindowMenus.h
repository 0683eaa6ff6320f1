#pragma once

// The catalogue dialogs show the main window's Window-menu arrangement items while they
// are loaded or active and hide them when they unload (nothing happens without a main
// window).
void showWindowMenus(bool show);
