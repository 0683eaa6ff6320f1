#pragma once

#include "platform/forms/Asked.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>

#include <functional>

class QCalendarWidget;
class QFrame;
class QPushButton;

// What a date field asks of the calendar that picks its date: the field (its leave rule
// waits while the calendar serves it) and where the focus goes once the date is in, whether
// its window still takes a date, and the field's rule for a picked date. Without a field,
// the desk calendar.
struct CalendarRequest
{
    static constexpr const char *kWindow = "frmDate";
    QPointer<QLineEdit> field = {};
    QPointer<QWidget> next = {};
    std::function<bool()> takesDate = {};               // the field's window adds or edits a record
    std::function<QString(const QDate &)> refusal = {}; // empty: the date is taken
    // The rule of most date fields: no date later than today.
    static QString laterThanToday(const QDate &picked);
};

// The calendar: a desk calendar from Tools > Calendar, and the date picker of the date
// fields, each of which hands it a request; OK writes the date picked into the field.
class frmDate : public Form, public Serves<CalendarRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = CalendarRequest::kWindow;
    frmDate();

    // Opened on the field, or, already open, turned to this field. OK writes the date
    // picked into the field while its window takes a date, brings that window to the front
    // and moves the focus on.
    void serve(const CalendarRequest &request) override;
    // Whether the calendar serves the field while it holds the focus (or nothing does):
    // the field's leave rule waits while the focus leaves it for its calendar.
    static bool serves(const QWidget *field);
    // Whether it serves any field so.
    static bool servesAField() { return serves(nullptr); }

    QCalendarWidget *Calendar1 = nullptr;
    QFrame *fraButtons = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdToday = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void showButtons();
    void moveToToday();
    void cmdOK_Click();
    void takeDate(const QDate &picked);
    void cmdToday_Click() { moveToToday(); }
    void cmdCancel_Click() { Unload(); }

    CalendarRequest m_request;
    bool m_picks = false; // served a field: OK writes the date into it
};
