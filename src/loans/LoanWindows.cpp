/*
 * Registers the three loans-folder windows, each with the request type that names the window it
 * opens.
 */
#include "LoanWindows.h"

#include "frmLoans.h"
#include "frmReports.h"
#include "frmValueAdjuster.h"

#include "platform/forms/Asked.h"

void RegisterLoanWindows()
{
    RegisterWindow<frmLoans, LoansRequest>();
    RegisterWindow<frmValueAdjuster, ValueAdjusterRequest>();
    RegisterWindow<frmReports, ReportsRequest>();
}
