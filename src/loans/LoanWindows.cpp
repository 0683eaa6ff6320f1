#include "LoanWindows.h"

#include "CountGraphs.h"
#include "frmLoans.h"
#include "frmReports.h"
#include "frmValueAdjuster.h"

#include "platform/forms/Forms.h"

namespace {

template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void RegisterLoanWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmLoans>(forms);
    registerWindow<frmValueAdjuster>(forms);
    registerWindow<frmReports>(forms);
    forms.windows().registerCommand(QStringLiteral("mnuShowGraph_Click"), &CountGraphs::mnuShowGraph_Click);
}
