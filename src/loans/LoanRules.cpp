/*
 * Completes and checks the loan register's two dates and builds its messages, returning a
 * DateLeave that tells the window to keep, rewrite or refuse a field. The loan date goes through
 * the shared FieldRules completion and check. The expected-back date has a forward-looking
 * completion of its own and is compared only with the loan date.
 */
#include "LoanRules.h"

#include "platform/db/DateText.h"
#include "platform/fields/FieldRules.h"
#include "platform/text/BidiText.h"

namespace LoanRules {

namespace {

// The text is left empty: a refused field is emptied by the window, not given a value.
DateLeave refuse(const QString &message) { return {DateLeave::Refuse, QString(), message}; }

} // namespace

DateLeave leaveLoanDate(const QString &trimmed, const QDate &today)
{
    const QString completed = FieldRules::completeDate(trimmed, today);
    QDate date;
    switch (FieldRules::checkDate(completed, today, &date)) {
    case FieldRules::DateVerdict::NotADate:
        return refuse(FieldRules::notADateMessage(QStringLiteral("Loan Date"), completed));
    case FieldRules::DateVerdict::AfterToday:
        return refuse(FieldRules::afterTodayMessage(QStringLiteral("Loan Date"), completed));
    case FieldRules::DateVerdict::Accepted: break;
    }
    // An accepted date is written back in short form, so the field shows the completed date rather
    // than what was typed.
    return {DateLeave::Write, DateText::toShort(date), QString()};
}

QString completeBackDate(const QString &s, const QDate &today)
{
    QString text = s;
    if (text.size() == 1)
        text.prepend(u'0');
    // Two characters are a day and get "/" plus this month and year; three are a day and its slash
    // and get only the month and year. Typing 5 when today is the 20th gives 05/ with this month,
    // a day already come, so it becomes the same day next month.
    if (text.size() == 2 || text.size() == 3) {
        text += (text.size() == 2 ? QStringLiteral("/") : QString()) + today.toString(QStringLiteral("MM/yyyy"));
        // A day this month lacks gives an invalid date here, so the text is returned as built and
        // leaveBackDate then refuses it.
        const QDate d = DateText::fromShort(text);
        // A day of this month that has come already means that day of next month.
        if (d.isValid() && d <= today)
            text = DateText::toShort(d.addMonths(1));
        return text;
    }
    // A day and month without their year: the completion every date field makes.
    return FieldRules::completeDate(text, today);
}

DateLeave leaveBackDate(const QString &trimmed, const QString &loanDateText, const QDate &today)
{
    const QString completed = completeBackDate(trimmed, today);
    const QDate date = DateText::fromShort(completed);
    if (!date.isValid())
        return refuse(FieldRules::notADateMessage(QStringLiteral("Expected Back Date"), completed));
    const QDate loanDate = DateText::fromShort(loanDateText);
    if (loanDate.isValid() && date < loanDate)
        return refuse(QStringLiteral("The date entered into the Expected Back Date field - \"%1\" - is earlier than\n"
                                     "the Loan Date - \"%2\".  Please re-enter a date that is not earlier than the "
                                     "Loan Date.")
                          .arg(completed, loanDateText));
    return {DateLeave::Write, DateText::toShort(date), QString()};
}

QString calendarBackDateRefusal(const QDate &picked, const QString &loanDateText)
{
    const QDate out = DateText::fromShort(loanDateText);
    if (out.isValid() && picked >= out)
        return {};
    return QStringLiteral("The Calendar Date - \"%1\" - is earlier than the Loan Date - \"%2\". \n"
                          "Please select a date that is not earlier than the Loan Date.")
        .arg(DateText::toShort(picked), loanDateText);
}

QString deleteQuestion(const QString &albumTitle, const QString &borrower)
{
    // Both names are substituted in one arg call, so a %2 inside the album title is not itself
    // replaced.
    return QStringLiteral("Do you wish to delete the Loan Record for the Album\n\"%1\" loaned to %2?")
        .arg(BidiText::isolated(albumTitle), BidiText::isolated(borrower));
}

} // namespace LoanRules
