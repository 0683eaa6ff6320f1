#include "ShellWindows.h"

#include "AppState.h"
#include "frmAbout.h"
#include "frmDate.h"
#include "platform/forms/Forms.h"

void RegisterShellWindows()
{
    Forms &forms = Forms::runtime();
    // The windows show the catalogue open now, whichever file that is: the notice routing
    // asks the one answer the program keeps, as the grids and the reports do.
    forms.notices().setFollowedFile([] { return App().CatalogPathAndName; });
    forms.windows().registerFactory(QString::fromLatin1(frmDate::kName), [] { return new frmDate; });
    forms.windows().registerFactory(QString::fromLatin1(frmAbout::kName), [] { return new frmAbout; });
}
