#include "CatalogWindows.h"

#include "frmCreateDB.h"
#include "frmDBDestroy.h"
#include "frmDBPath.h"
#include "frmDBUpdate.h"
#include "frmOptions.h"
#include "platform/forms/Forms.h"

namespace {

template <typename T>
void registerWindow(Forms &forms)
{
    forms.registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void RegisterCatalogWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmDBPath>(forms);
    registerWindow<frmCreateDB>(forms);
    registerWindow<frmDBDestroy>(forms);
    registerWindow<frmDBUpdate>(forms);
    registerWindow<frmOptions>(forms);
}
