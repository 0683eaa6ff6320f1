#pragma once

// Makes every window of the program known by name to the window run time.
void RegisterAllWindows();

// The program's name and icon, as its message boxes and the desktop show them. The name is
// given as the application's name alone: a display name the desktop would add after every
// window title that does not already end with it.
void NameTheProgram();
