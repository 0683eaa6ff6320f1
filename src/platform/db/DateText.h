#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

// The one place where dates change form. Stored dates are ISO text (YYYY-MM-DD) so that
// SQL compares and sorts them; windows show and accept the day-first short date
// dd/MM/yyyy. Typed two-digit years fall in 1930-2029.
namespace DateText {

inline constexpr int kPivotYear = 1930; // two-digit years map to 1930..2029

QString toIso(const QDate &date);
QDate fromIso(const QString &iso);
// The same for stored text as the engine hands it (UTF-8), read without a copy.
QDate fromIso(QByteArrayView iso);

QString toShort(const QDate &date);
// A whole day-first date with "/", "-" or "." between day, month and year (a one- or
// two-digit year or a four-digit year); anything else gives an invalid date.
QDate fromShort(const QString &text);

// Stored text to shown text: a stored ISO date becomes dd/MM/yyyy; NULL or empty stays
// empty; any other stored text is shown as it is.
QString isoToShort(const QString &stored);
// Shown text to stored text: a whole date becomes ISO and an empty text an empty one;
// anything else gives nothing, and callers must not store it as a date.
std::optional<QString> shortToIso(const QString &shown);

int expandYear(int twoDigitYear);

// Today, as the date rules see it; tests inject a fixed day.
QDate today();
void setToday(const QDate &date); // an invalid date returns to the system clock

} // namespace DateText
