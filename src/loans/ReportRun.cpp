/*
 * Helpers for the reports window that need no window: list numbering, number-column width,
 * file-name checks, template paths, titles and twips-to-pixels conversion.
 */
#include "ReportRun.h"

#include "platform/forms/Twips.h"

#include <cmath>

namespace ReportRun {

// Zero-padded to a width of three: 7 gives 007, while 1234 stays 1234.
QString listNumber(qint64 position) { return QStringLiteral("%1").arg(position, 3, 10, QLatin1Char('0')); }

int numberColumnWidth(qint64 reports) { return reports > 9999 ? 700 : 600; }

QString fileNameFault(const QString &filename)
{
    QString fault;
    // Only the first fault found is named, and the closing explanation is added only when there is
    // one.
    if (filename.trimmed().isEmpty())
        fault = QStringLiteral("This report cannot be run: the catalogue gives it no file name.");
    else if (filename.contains(u'/') || filename.contains(u'\\'))
        fault = QStringLiteral("This report cannot be run: its file name \"%1\" holds a path separator.").arg(filename);
    else if (filename.contains(QLatin1String("..")))
        fault = QStringLiteral("This report cannot be run: its file name \"%1\" holds \"..\".").arg(filename);
    if (fault.isEmpty())
        return fault;
    return fault
           + QStringLiteral("\nA report's file name names a template in the program's folder: it may not be "
                            "empty or hold \"/\", \"\\\" or \"..\".");
}

QString templatePath(const QString &programFolder, const QString &filename)
{
    if (!fileNameFault(filename).isEmpty())
        return QString();
    // The name is checked first, so the special case and the path are built only from a name
    // without separators or "..".
    const QString file = filename == QLatin1String("albumandtracks") ? QStringLiteral("aandt") : filename;
    return programFolder + u'/' + file + QStringLiteral(".rpt");
}

QString windowTitle(const QString &reportName) { return QStringLiteral("  ") + reportName.toUpper(); }

int pixels(double twips) { return int(std::nearbyint(twips / Twips::kPerPixel)); }

} // namespace ReportRun
