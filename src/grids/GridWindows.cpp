/*
 * Registers each of the six grid windows with the request type it answers, so a request of that
 * type reaches that window class.
 */
#include "GridWindows.h"

#include "frmAGrid.h"
#include "frmArtistGrid.h"
#include "frmCustomColumns.h"
#include "frmCustomGrid.h"
#include "frmCustomSort.h"
#include "frmTGrid.h"
#include "platform/forms/Asked.h"

void RegisterGridWindows()
{
    RegisterWindow<frmAGrid, AlbumGridRequest>();
    RegisterWindow<frmArtistGrid, ArtistGridRequest>();
    RegisterWindow<frmTGrid, TrackGridRequest>();
    RegisterWindow<frmCustomGrid, CustomGridRequest>();
    RegisterWindow<frmCustomSort, CustomSortRequest>();
    RegisterWindow<frmCustomColumns, CustomColumnsRequest>();
}
