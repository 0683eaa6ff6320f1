#include "ShellWindows.h"

#include "AppState.h"
#include "frmAbout.h"
#include "frmDate.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"

void RegisterShellWindows()
{
    // The windows show the catalogue open now, whichever file that is: the notice routing
    // asks the one answer the program keeps, as the grids and the reports do.
    Forms::runtime().notices().setFollowedFile([] { return App().CatalogPathAndName; });
    RegisterWindow<frmDate, CalendarRequest, DeskCalendarRequest>();
    RegisterWindow<frmAbout, AboutRequest>();
}
