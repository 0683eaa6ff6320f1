#pragma once

#include <QString>

// The rules of the reports window that need no window: the report list's texts, which
// template a row runs, and where the report window goes.
namespace ReportRun {

// The list's number of a row: at least three digits (001, 002 ... 1000).
QString listNumber(qint64 position);
// The width of the number column, in twips: wider once the numbers need five digits.
int numberColumnWidth(qint64 reports);

// Why a row's file name cannot name a template, as the user is told; empty when it can.
// The name comes from the catalogue, a file users pass around: an empty name, or one with
// a path separator or "..", could reach outside the program's folder.
QString fileNameFault(const QString &filename);

// The template a row names: the program's folder, the file name and ".rpt"; the row
// "albumandtracks" (exactly so) runs "aandt.rpt". Empty for a name with a fault.
QString templatePath(const QString &programFolder, const QString &filename);

// The report window's title: two blanks and the report's name in capitals.
QString windowTitle(const QString &reportName);

// Twips to pixels for the report window: to the nearest whole pixel, halves to even.
int pixels(double twips);

} // namespace ReportRun
