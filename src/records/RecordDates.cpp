/*
 * Answers a record window's date fields: set hooks win, else a calendar opens tied to this entry,
 * or the focus moves to the browse target.
 */
#include "RecordDates.h"

#include "DateCalendar.h"

#include <QWidget>

std::function<bool()> RecordDates::thisEntry() const
{
    // Copies the entry count now, so a later entryBegins makes this calendar's check answer false.
    return [this, entry = m_entry] { return m_entry == entry && m_entering(); };
}

bool RecordDates::calendarPicksDate(const QLineEdit *field) const
{
    return m_sharedCalendar.contains(field) ? !frmDate::servesAField() : frmDate::serves(field);
}

void RecordDates::openDateCalendar(QLineEdit *field, QWidget *next)
{
    if (opensCalendar)
        opensCalendar(field, next);
    else
        openCalendarOn(m_window, field, next, thisEntry());
}

void RecordDates::dateClickedWhileBrowsing(QLineEdit *field)
{
    if (clickedWhileBrowsing)
        clickedWhileBrowsing(field);
    else if (QWidget *to = m_browseFocus())
        to->setFocus(Qt::OtherFocusReason);
}
