#pragma once

#include "shell/frmDate.h"

#include <functional>

class Form;
class QLineEdit;
class QWidget;

// The calendar on a date field, which answers while the field is on, the window loaded and
// the entry it was opened in still going on (an entry begun since is another record's);
// nullptr when it could not open.
Form *openCalendarOn(Form *window, QLineEdit *field, QWidget *next, std::function<bool()> entering,
                     std::function<QString(const QDate &)> refusal = CalendarRequest::laterThanToday);
