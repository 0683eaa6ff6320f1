#pragma once

#include "shell/frmDate.h"

#include <functional>

class Form;
class QLineEdit;
class QWidget;

// The calendar opened on a date field of a window, which answers the date picked while the
// field is on, the window loaded and, as `entering` says, the entry it was opened in still
// going on (RecordDates::thisEntry; an entry begun since is another record's): the date is
// written into the field, the window comes to the front and the focus moves on to `next`.
// The calendar, or nullptr when it could not open.
Form *openCalendarOn(Form *window, QLineEdit *field, QWidget *next, std::function<bool()> entering,
                     std::function<QString(const QDate &)> refusal = CalendarRequest::laterThanToday);
