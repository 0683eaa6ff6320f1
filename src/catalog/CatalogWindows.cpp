#include "CatalogWindows.h"

#include "CatalogRequests.h"
#include "frmCreateDB.h"
#include "frmDBDestroy.h"
#include "frmDBPath.h"
#include "frmDBUpdate.h"
#include "frmOptions.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Asked.h"

namespace {

// The shared file picker is the catalogue chooser asked for the opener's kind of file.
std::optional<QString> pickWithChooser(const PickerKind &kind) { return Ask(CatalogPathRequest{&kind}); }

} // namespace

void RegisterCatalogWindows()
{
    RegisterWindow<frmDBPath, CatalogPathRequest>();
    RegisterWindow<frmCreateDB, NewCatalogRequest>();
    RegisterWindow<frmDBDestroy, DestroyRequest>();
    RegisterWindow<frmDBUpdate, CatalogUpdateRequest>();
    RegisterWindow<frmOptions, OptionsRequest>();
    installFilePicker(pickWithChooser);
}
