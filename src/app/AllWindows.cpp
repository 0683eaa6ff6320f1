#include "AllWindows.h"

#include "albums/AlbumWindows.h"
#include "catalog/CatalogWindows.h"
#include "shell/ShellWindows.h"

void RegisterAllWindows()
{
    RegisterShellWindows();
    RegisterCatalogWindows();
    RegisterAlbumWindows();
}
