#pragma once

#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <cmath>

// The words of a printed PDF file where they stand on its pages, as the system's own PDF
// reader finds them (pdftotext -bbox, from poppler-utils): a test reads the order of a
// printed line from the places of its words on the page, not from the order the file
// happens to hold them in.
struct PrintedWord
{
    QString text;
    QRectF box; // in points from the page's top left
};

// Every word of every page, in the reader's order; empty with the reason in *error when the
// file cannot be read.
inline QList<PrintedWord> printedWords(const QString &pdf, QString *error = nullptr)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("pdftotext (poppler-utils) could not read %1: %2")
                         .arg(pdf, reader.errorString() + QString::fromLocal8Bit(reader.readAllStandardError()));
        return {};
    }
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PrintedWord> words;
    const QString page = QString::fromUtf8(reader.readAllStandardOutput());
    for (auto m = word.globalMatch(page); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        QString text = w.captured(5);
        text.replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                   QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return words;
}

// The words that stand on the same printed line as the word, itself included.
inline QList<PrintedWord> wordsBeside(const QList<PrintedWord> &words, const PrintedWord &on)
{
    QList<PrintedWord> line;
    for (const PrintedWord &w : words)
        if (std::abs(w.box.center().y() - on.box.center().y()) < on.box.height() / 2)
            line.append(w);
    return line;
}
