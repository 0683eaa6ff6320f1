#pragma once

#include <QDate>
#include <QString>

// The rules of the loans register that need no window: the completion and checks of the
// loan date and the expected-back date, and the texts the register shows.
namespace LoanRules {

// What leaving a date field that holds text comes to: the field keeps what it holds,
// is given a settled date, or the text is refused (the field is emptied and keeps the
// focus) with a message.
struct DateLeave
{
    enum Kind { Keep, Write, Refuse };
    Kind kind = Keep;
    QString text;    // Write: the date as the field shows it
    QString message; // Refuse
};

// The loan date: completed from today as every date field is (a day still to come this
// month means last month), then refused when it is no date or lies after today.
DateLeave leaveLoanDate(const QString &trimmed, const QDate &today);

// The expected-back date completed from today, looking forward: a lone digit becomes a
// day, a day gets this month and year and moves on a month when that date is today or
// already past (a day the next month lacks becomes its last day); a day and month get
// this year. Anything else is returned as it is.
QString completeBackDate(const QString &trimmed, const QDate &today);

// The expected-back date: completed forward, refused when it is no date or lies before
// the loan date (the same day passes; there is no check against today). A loan date that
// is no date gives nothing to compare with.
DateLeave leaveBackDate(const QString &trimmed, const QString &loanDateText, const QDate &today);

// A return date picked in the calendar: refused when it lies before the loan date as
// the loan date field shows it (the same day passes, a later one too, whatever today is);
// with no loan date every pick is refused. Empty when the date is taken.
QString calendarBackDateRefusal(const QDate &picked, const QString &loanDateText);

QString deleteQuestion(const QString &albumTitle, const QString &borrower);

} // namespace LoanRules
