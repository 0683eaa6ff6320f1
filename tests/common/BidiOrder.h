#pragma once

#include <QGlyphRun>
#include <QString>
#include <QStringList>
#include <QTextLayout>

// Where the parts of a composed line stand once the line is laid out as the windows, the
// report pages and the printer lay it out (QTextLayout, direction taken from the text), so
// that a test sees the order a reader sees, not only the characters.

// The left and right edges of a part of a line laid out on one line; an empty span when
// the part is not in the line.
struct VisualSpan
{
    qreal left = 0;
    qreal right = -1;
    bool isEmpty() const { return right < left; }
};

inline VisualSpan visualSpan(const QString &line, const QString &part)
{
    const qsizetype start = line.indexOf(part);
    if (start < 0 || part.isEmpty())
        return {};
    QTextLayout layout(line);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    layout.endLayout();
    if (!text.isValid())
        return {};
    // The glyphs of the part, wherever the line put them: its letters may run either way.
    VisualSpan span{1e9, -1e9};
    for (const QGlyphRun &run : text.glyphRuns(int(start), int(part.size())))
        for (const QPointF &at : run.positions()) {
            span.left = qMin(span.left, at.x());
            span.right = qMax(span.right, at.x());
        }
    return span;
}

// Whether the parts stand from left to right in the order given, none overlapping the next.
inline bool readsLeftToRight(const QString &line, const QStringList &parts, QString *why = nullptr)
{
    VisualSpan before;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const VisualSpan span = visualSpan(line, parts[i]);
        if (span.isEmpty()) {
            if (why)
                *why = QStringLiteral("\"%1\" is not in the line").arg(parts[i]);
            return false;
        }
        if (i > 0 && span.left <= before.right) {
            if (why)
                *why = QStringLiteral("\"%1\" (x %2) stands before \"%3\" (x %4)")
                           .arg(parts[i])
                           .arg(span.left)
                           .arg(parts[i - 1])
                           .arg(before.left);
            return false;
        }
        before = span;
    }
    return true;
}

// Whether the text stands in the line wrapped in FIRST STRONG ISOLATE ... POP DIRECTIONAL
// ISOLATE.
inline bool isolatedIn(const QString &line, const QString &text)
{
    return line.contains(QChar(0x2068) + text + QChar(0x2069));
}
