#include "LoanWindows.h"

#include "frmLoans.h"
#include "frmReports.h"
#include "frmValueAdjuster.h"

#include "platform/forms/Asked.h"

void RegisterLoanWindows()
{
    RegisterWindow<frmLoans>();
    RegisterWindow<frmValueAdjuster>();
    RegisterWindow<frmReports>();
}
