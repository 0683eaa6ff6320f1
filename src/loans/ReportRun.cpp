#include "ReportRun.h"

#include "platform/forms/Twips.h"

#include <cmath>

namespace ReportRun {

QString listNumber(qint64 position) { return QStringLiteral("%1").arg(position, 3, 10, QLatin1Char('0')); }

int numberColumnWidth(qint64 reports) { return reports > 9999 ? 700 : 600; }

QString templatePath(const QString &programFolder, const QString &filename)
{
    const QString file = filename == QLatin1String("albumandtracks") ? QStringLiteral("aandt") : filename;
    return programFolder + u'/' + file + QStringLiteral(".rpt");
}

QString windowTitle(const QString &reportName) { return QStringLiteral("  ") + reportName.toUpper(); }

int pixels(double twips) { return int(std::nearbyint(twips / Twips::kPerPixel)); }

} // namespace ReportRun
