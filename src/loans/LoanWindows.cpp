#include "LoanWindows.h"

#include "platform/forms/Forms.h"

void RegisterLoanWindows() {}
