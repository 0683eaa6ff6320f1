// The loan window's date fields (the field table makes them, and takes their typing only
// while a loan is added or edited): the dates go through the date key mask, are completed
// from today when left, and are checked against today and against each other; a
// double-click opens the calendar.

#include "frmLoans.h"

#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/MessageService.h"
#include "records/DateCalendar.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString today() { return DateText::toShort(DateText::today()); }

} // namespace

void frmLoans::wireFields()
{
    ControlEvents::of(txtOutDate)->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (!isEnter(key))
            return false;
        if (Mandatory::isBlank(txtOutDate))
            txtOutDate->setText(today());
        txtBackDate->setFocus(Qt::TabFocusReason);
        return true;
    };
    // The borrower named, the loan date is today unless typed: once the field's own guard
    // has let the focus in.
    ControlEvents::of(txtBackDate)->GotFocus += [this] {
        if (isEntering() && !Mandatory::isBlank(txtBorrower) && Mandatory::isBlank(txtOutDate))
            txtOutDate->setText(today());
    };

    // The date key mask of every date field; the loan dates have leave rules of their own.
    dates().opensCalendar = [this](QLineEdit *field, QWidget *next) { openLoanCalendar(field, next); };
    dates().clickedWhileBrowsing = [](QLineEdit *) {};
    new EntryFields::DateField(txtOutDate, dates(), {QStringLiteral("Loan Date"), txtBackDate, true});
    new EntryFields::DateField(txtBackDate, dates(), {QStringLiteral("Expected Back Date"), cmdConfirm, true});
    ControlEvents::of(txtOutDate)->LostFocus += [this] { txtOutDate_LostFocus(); };
    ControlEvents::of(txtBackDate)->LostFocus += [this] { txtBackDate_LostFocus(); };
}

bool frmLoans::applyLeave(QLineEdit *field, const LoanRules::DateLeave &leave)
{
    switch (leave.kind) {
    case LoanRules::DateLeave::Keep: return true;
    case LoanRules::DateLeave::Write: field->setText(leave.text); return true;
    case LoanRules::DateLeave::Refuse: break;
    }
    MsgBox(leave.message, Vb::Information | Vb::OKOnly);
    field->clear();
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmLoans::txtOutDate_LostFocus()
{
    if (!isEntering() || Mandatory::isBlank(txtBorrower))
        return;
    const QString s = txtOutDate->text().trimmed();
    if (s.isEmpty()) {
        txtOutDate->setText(today());
        return;
    }
    if (CalendarOpened) {
        // The calendar checked the date it wrote.
        CalendarOpened = false;
        return;
    }
    applyLeave(txtOutDate, LoanRules::leaveLoanDate(s, DateText::today()));
}

void frmLoans::txtBackDate_LostFocus()
{
    if (!isEntering() || Mandatory::isBlank(txtBorrower) || Mandatory::isBlank(txtOutDate))
        return;
    const QString s = txtBackDate->text().trimmed();
    if (s.isEmpty())
        return;
    if (CalendarOpened) {
        CalendarOpened = false;
        return;
    }
    applyLeave(txtBackDate, LoanRules::leaveBackDate(s, txtOutDate->text().trimmed(), DateText::today()));
}

bool frmLoans::settleDates()
{
    // Save may come from the menu or the toolbar while a date field still holds what was
    // typed, or after the calendar made a field skip its check: both dates are checked
    // now, so that a partial date, a date after today or a return before the loan is
    // never stored.
    const QString out = txtOutDate->text().trimmed();
    if (!out.isEmpty() && !applyLeave(txtOutDate, LoanRules::leaveLoanDate(out, DateText::today())))
        return false;
    const QString back = txtBackDate->text().trimmed();
    return back.isEmpty()
           || applyLeave(txtBackDate, LoanRules::leaveBackDate(back, txtOutDate->text().trimmed(), DateText::today()));
}

void frmLoans::openLoanCalendar(QLineEdit *field, QWidget *next)
{
    std::function<QString(const QDate &)> refusal = CalendarRequest::laterThanToday;
    if (field == txtBackDate)
        refusal = [this](const QDate &picked) {
            return LoanRules::calendarBackDateRefusal(picked, txtOutDate->text());
        };
    // The flag stays set only when the calendar comes.
    CalendarOpened = true;
    if (!openCalendarOn(
            this, field, next, [this] { return isEntering(); }, std::move(refusal)))
        CalendarOpened = false;
}
