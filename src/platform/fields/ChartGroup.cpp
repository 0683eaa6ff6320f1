/*
 * Builds the chart boxes around a chart date field whose date owner is this group: it answers
 * whether a date is being entered from `entering`, and passes the rest to the window's owner.
 */
#include "ChartGroup.h"

#include <QString>

ChartGroup::ChartGroup(const Controls &chart, EntryFields::DateOwner &dates, std::function<bool()> entering)
    : m_dates(dates), m_entering(std::move(entering))
{
    m_boxes = new EntryFields::ChartBoxes(
        {new EntryFields::DateField(chart.date, *this, {QStringLiteral("Chart Date"), chart.after}), chart.dateCaption,
         chart.week, chart.weekCaption, chart.year, chart.yearCaption});
    m_boxes->followPosition(chart.position, chart.after, m_entering);
    m_boxes->followToggle(chart.toggle);
}
