#include "ShellWindows.h"

#include "frmAbout.h"
#include "frmDate.h"
#include "platform/forms/Forms.h"

void RegisterShellWindows()
{
    Forms &forms = Forms::runtime();
    forms.registerFactory(QString::fromLatin1(frmDate::kName), [] { return new frmDate; });
    forms.registerFactory(QString::fromLatin1(frmAbout::kName), [] { return new frmAbout; });
}
