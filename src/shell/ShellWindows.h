#pragma once

// Makes the shell's own windows known by name to the window run time.
void RegisterShellWindows();
