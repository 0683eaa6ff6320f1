#include "RecordDates.h"

#include "DateCalendar.h"

#include <QWidget>

bool RecordDates::entersDate(const QLineEdit *) const { return m_entering(); }

bool RecordDates::calendarPicksDate(const QLineEdit *field) const
{
    return m_sharedCalendar.contains(field) ? !frmDate::servesAField() : frmDate::serves(field);
}

void RecordDates::openDateCalendar(QLineEdit *field, QWidget *next)
{
    if (opensCalendar)
        opensCalendar(field, next);
    else
        openCalendarOn(m_window, field, next, m_entering);
}

void RecordDates::dateClickedWhileBrowsing(QLineEdit *field)
{
    if (clickedWhileBrowsing)
        clickedWhileBrowsing(field);
    else if (QWidget *to = m_browseFocus())
        to->setFocus(Qt::OtherFocusReason);
}
