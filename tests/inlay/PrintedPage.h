#pragma once

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <cmath>
#include <functional>

// A page of a printed PDF file as a reader sees it: rendered by the system's own PDF
// renderer (pdftoppm, from poppler-utils) at 300 dots to the inch, so that a test measures
// the printed page itself, in millimetres, and not the window it came from.
class PrintedPage
{
public:
    static constexpr int kDotsPerInch = 300;

    // Renders the first page; error() says what went wrong when the image is null.
    explicit PrintedPage(const QString &pdf)
    {
        const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/page-")
                             + QFileInfo(pdf).completeBaseName();
        QProcess renderer;
        renderer.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDotsPerInch),
                                                    QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
        if (!renderer.waitForFinished(60000) || renderer.exitStatus() != QProcess::NormalExit
            || renderer.exitCode() != 0) {
            m_error = QStringLiteral("pdftoppm (poppler-utils) could not render %1: %2")
                          .arg(pdf, renderer.errorString() + QString::fromLocal8Bit(renderer.readAllStandardError()));
            return;
        }
        m_image = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        if (m_image.isNull())
            m_error = QStringLiteral("no page image for %1").arg(pdf);
    }

    const QImage &image() const { return m_image; }
    QString error() const { return m_error; }

    static double mm(int dots) { return dots * 25.4 / kDotsPerInch; }
    static double mmOfTwips(int twips) { return twips * 25.4 / 1440; }

    // Whether a dot is of that colour (the renderer's smoothing blends the edges of areas).
    static bool near(QRgb dot, const QColor &colour, int tolerance = 40)
    {
        return std::abs(qRed(dot) - colour.red()) + std::abs(qGreen(dot) - colour.green())
                   + std::abs(qBlue(dot) - colour.blue())
               <= tolerance;
    }

    // The smallest rectangle that holds every dot of the area (or of the page) that passes.
    QRect areaOf(const std::function<bool(QRgb)> &passes, const QRect &within = QRect()) const
    {
        const QRect r = within.isNull() ? m_image.rect() : within.intersected(m_image.rect());
        QRect found;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                if (passes(line[x]))
                    found |= QRect(x, y, 1, 1);
        }
        return found;
    }
    QRect areaOf(const QColor &colour, const QRect &within = QRect()) const
    {
        return areaOf([colour](QRgb dot) { return near(dot, colour); }, within);
    }
    QRect areaOf(const QList<QColor> &colours, const QRect &within = QRect()) const
    {
        return areaOf(
            [&colours](QRgb dot) {
                for (const QColor &c : colours)
                    if (near(dot, c))
                        return true;
                return false;
            },
            within);
    }
    // A dot of none of these colours: a line, a border or text drawn on them (a border is
    // drawn in a darker shade of its box's colour).
    static bool ink(QRgb dot, const QList<QColor> &grounds)
    {
        for (const QColor &c : grounds)
            if (near(dot, c, 60))
                return false;
        return true;
    }
    QRect inkOf(const QList<QColor> &grounds, const QRect &within) const
    {
        return areaOf([&grounds](QRgb dot) { return ink(dot, grounds); }, within);
    }

private:
    QImage m_image;
    QString m_error;
};

// A printed area against its design size in twips: equal to half a millimetre.
inline bool printedAt(const QRect &area, int widthTwips, int heightTwips, QString *why = nullptr)
{
    const double w = PrintedPage::mm(area.width()), h = PrintedPage::mm(area.height());
    const double dw = PrintedPage::mmOfTwips(widthTwips), dh = PrintedPage::mmOfTwips(heightTwips);
    const bool ok = std::abs(w - dw) <= 0.5 && std::abs(h - dh) <= 0.5;
    if (why)
        *why = QStringLiteral("printed %1 x %2 mm, designed %3 x %4 mm")
                   .arg(w, 0, 'f', 2)
                   .arg(h, 0, 'f', 2)
                   .arg(dw, 0, 'f', 2)
                   .arg(dh, 0, 'f', 2);
    return ok;
}
