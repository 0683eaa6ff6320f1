#pragma once

#include <QDate>
#include <QString>

// Chart weeks: seven-day blocks counted from 1 January (week n begins on 1 January plus
// 7 x (n - 1) days; the 53rd ends on 31 December). A chart date is stored as the first
// day of its chart week, with the week number and the two-digit year beside it.
namespace ChartWeek {

// The first day of the chart week that holds the date, counted in the date's own year.
QDate firstDayOf(const QDate &date);
int weekOf(const QDate &date);
// The first day of chart week `week` (1 to 53) of the year a one- or two-digit year text
// names (1930-2029); an invalid date when the text is no year.
QDate firstDayOfWeek(int week, const QString &yearText);

struct Texts
{
    QString date; // dd/MM/yyyy
    QString week; // no leading zero
    QString year; // two digits
};
Texts textsOf(const QDate &firstDay);

// The number that the leading digits of a text form ("05" -> 5, "" -> 0).
int leadingNumber(const QString &text);

// What a save makes of an entry window's chart boxes. The shown display counts: the date
// display reads the date, the week display the week and year, and the other form is
// derived from it. A display left empty empties all three, so that the three never
// disagree; a week and year that give a date after today are refused as that date would
// be. A refusal names the box to empty and focus, with its message.
struct Entry
{
    enum Box { None, Date, Week, Year };
    Box refused = None;
    QString message;
    Texts texts; // all empty: no chart date
};
Entry checkEntry(bool weekDisplay, const QString &dateText, const QString &weekText, const QString &yearText);

} // namespace ChartWeek
