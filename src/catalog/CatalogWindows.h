#pragma once

// Makes the catalogue windows known by name to the window run time.
void RegisterCatalogWindows();
