#pragma once

#include "platform/forms/Form.h"

#include <QDate>
#include <QPointer>

#include <functional>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QPushButton;

// What a date field asks of the calendar that picks its date: the field (its leave rule
// waits while the calendar serves it), whether its window still takes a date, and the
// field's rule for a picked date.
struct CalendarRequest
{
    QPointer<const QWidget> field;
    std::function<bool()> takesDate;               // the field's window adds or edits a record
    std::function<QString(const QDate &)> refusal; // empty: the date is taken
    // The rule of most date fields: no date later than today.
    static QString laterThanToday(const QDate &picked);
};

// The calendar: a desk calendar from Tools > Calendar, and the date picker of the date
// fields, each of which hands it a request and takes the date picked itself.
class frmDate : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDate";
    frmDate();

    // Opens the calendar on the field, or, already open, turns it to this field. OK hands
    // the date picked to `take` while the field's window takes a date and the opener is
    // still there. Without a field or a `take`, the desk calendar.
    static frmDate *open(CalendarRequest request = {}, const QObject *opener = nullptr,
                         std::function<void(const QDate &)> take = {});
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
    void serve(CalendarRequest request, const QObject *opener, std::function<void(const QDate &)> take);
    void showButtons();
    void moveToToday();
    void cmdOK_Click();
    void cmdToday_Click() { moveToToday(); }
    void cmdCancel_Click() { Unload(); }

    CalendarRequest m_request;
    QPointer<const QObject> m_opener;
    std::function<void(const QDate &)> m_take;
    bool m_picks = false; // served a field: OK hands the date to its opener
};
