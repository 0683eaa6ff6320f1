#pragma once

// Makes every window of the program known by name to the window run time.
void RegisterAllWindows();
