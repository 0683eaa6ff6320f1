#include "LoanWindows.h"

#include "CountGraphs.h"
#include "frmLoans.h"
#include "frmReports.h"
#include "frmValueAdjuster.h"

#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"

void RegisterLoanWindows()
{
    RegisterWindow<frmLoans>();
    RegisterWindow<frmValueAdjuster>();
    RegisterWindow<frmReports>();
    Forms::runtime().windows().registerCommand(QStringLiteral("mnuShowGraph_Click"), &CountGraphs::mnuShowGraph_Click);
}
