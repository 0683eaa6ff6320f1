#pragma once

// What the Tools and Help menus open of the folder's windows.

// The About box.
struct AboutRequest
{
    static constexpr const char *kWindow = "frmAbout";
};

// The desk calendar: the calendar as it is, brought forward when open, a date field's
// picker as well (a date field's request makes it a picker for that field).
struct DeskCalendarRequest
{
    static constexpr const char *kWindow = "frmDate";
};
