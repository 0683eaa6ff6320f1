#pragma once

// What the folder's windows are opened for from the menus: each as it is, the one open
// brought forward.

struct LoansRequest
{
    static constexpr const char *kWindow = "frmLoans";
};

struct ReportsRequest
{
    static constexpr const char *kWindow = "frmReports";
};

struct ValueAdjusterRequest
{
    static constexpr const char *kWindow = "frmValueAdjuster";
};
