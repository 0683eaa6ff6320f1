#pragma once

#include "platform/forms/Asked.h"

#include <QDate>
#include <QPointer>

#include <functional>

class QCalendarWidget;
class QFrame;
class QPushButton;

// What a date field asks of the calendar that picks its date: the field it picks for (its
// leave rule waits while the calendar serves it), whether its window still takes a date, the
// field's rule for a picked date, and its owner's answer to the date picked: the owner
// writes it into the field and moves on. Without a field, the desk calendar.
struct CalendarRequest
{
    static constexpr const char *kWindow = "frmDate";
    QPointer<const QWidget> field = {};
    std::function<bool()> takesDate = {};               // the field's window adds or edits a record
    std::function<QString(const QDate &)> refusal = {}; // empty: the date is taken
    std::function<void(const QDate &)> picked = {};     // the date taken, handed to the owner
    // The rule of most date fields: no date later than today.
    static QString laterThanToday(const QDate &picked);
};

// The desk calendar: the calendar as it is, brought forward when open, a date field's
// picker as well (a date field's request makes it a picker for that field).
struct DeskCalendarRequest
{
    static constexpr const char *kWindow = "frmDate";
};

// The calendar: a desk calendar from Tools > Calendar, and the date picker of the date
// fields, each of which hands it a request; OK answers the date picked to the field's owner.
class frmDate : public Form, public Serves<CalendarRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = CalendarRequest::kWindow;
    frmDate();

    // Opened on the field, or, already open, turned to this field. OK answers the date
    // picked while the field's window takes a date, and closes the calendar.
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
    void cmdToday_Click() { moveToToday(); }
    void cmdCancel_Click() { Unload(); }

    CalendarRequest m_request;
    bool m_picks = false; // served a field: OK answers its date
};
