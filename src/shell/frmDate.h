#pragma once

#include "platform/forms/Form.h"

#include <QDate>
#include <QPointer>

#include <functional>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QPushButton;

// What a date field hands the calendar that picks its date: the field, the control that
// gets the focus after it, whether its window still takes a date, and the field's rule
// for a picked date. The tag names the field to its own leave rule, which waits while the
// calendar serves it.
struct CalendarRequest
{
    QString tag;
    QPointer<QLineEdit> field;
    QPointer<QWidget> next;
    std::function<bool()> takesDate;               // the window adds or edits a record
    std::function<QString(const QDate &)> refusal; // empty: the date is taken
    // The rule of most date fields: no date later than today.
    static QString laterThanToday(const QDate &picked);
};

// The calendar: a desk calendar from Tools > Calendar, and the date picker of the date
// fields, each of which hands it a request.
class frmDate : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDate";
    frmDate();

    // Opens the calendar on the field, or, already open, turns it to this field.
    static frmDate *open(CalendarRequest request);
    // The tag of the field the calendar serves while it holds the focus (or nothing does):
    // the field's leave rule waits while the focus leaves it for its calendar.
    static QString servedTag();

    QString tag() const { return m_request.tag; }
    QCalendarWidget *Calendar1 = nullptr;
    QFrame *fraButtons = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdToday = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void serve(CalendarRequest request);
    void showButtons();
    void moveToToday();
    void cmdOK_Click();
    void cmdToday_Click() { moveToToday(); }
    void cmdCancel_Click() { Unload(); }

    CalendarRequest m_request;
    bool m_picks = false; // served a field: OK writes into it
};
