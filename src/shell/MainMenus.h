#pragma once

// A main-window menu item enabled again (a window that disabled it unloads).
void EnableMainMenuItem(const char *item);
