#include "InlayWindows.h"

#include "frmCDInlay.h"
#include "frmInlay.h"
#include "frmSidePicker.h"
#include "frmSpine.h"
#include "frmTrkInlay.h"
#include "platform/forms/Forms.h"

void RegisterInlayWindows()
{
    Forms &forms = Forms::runtime();
    forms.windows().registerFactory(QString::fromLatin1(frmInlay::kName), [] { return new frmInlay; });
    forms.windows().registerFactory(QString::fromLatin1(frmCDInlay::kName), [] { return new frmCDInlay; });
    forms.windows().registerFactory(QString::fromLatin1(frmTrkInlay::kName), [] { return new frmTrkInlay; });
    forms.windows().registerFactory(QString::fromLatin1(frmSidePicker::kName), [] { return new frmSidePicker; });
    forms.windows().registerFactory(QString::fromLatin1(frmSpine::kName), [] { return new frmSpine; });
}
