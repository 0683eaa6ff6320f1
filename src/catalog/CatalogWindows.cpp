#include "CatalogWindows.h"

#include "frmCreateDB.h"
#include "frmDBDestroy.h"
#include "frmDBPath.h"
#include "frmDBUpdate.h"
#include "frmOptions.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"

namespace {

template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

// The shared file picker is the catalogue chooser asked for the opener's kind of file.
std::optional<QString> pickWithChooser(const PickerKind &kind) { return Ask(CatalogPathRequest{&kind}); }

} // namespace

void RegisterCatalogWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmDBPath>(forms);
    registerWindow<frmCreateDB>(forms);
    registerWindow<frmDBDestroy>(forms);
    registerWindow<frmDBUpdate>(forms);
    registerWindow<frmOptions>(forms);
    installFilePicker(pickWithChooser);
}
