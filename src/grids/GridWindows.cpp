#include "GridWindows.h"

#include "frmAGrid.h"
#include "frmArtistGrid.h"
#include "frmCustomColumns.h"
#include "frmCustomGrid.h"
#include "frmCustomSort.h"
#include "frmTGrid.h"
#include "platform/forms/Forms.h"

namespace {

template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void RegisterGridWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmAGrid>(forms);
    registerWindow<frmArtistGrid>(forms);
    registerWindow<frmTGrid>(forms);
    registerWindow<frmCustomGrid>(forms);
    registerWindow<frmCustomSort>(forms);
    registerWindow<frmCustomColumns>(forms);
}
