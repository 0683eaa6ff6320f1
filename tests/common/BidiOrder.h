#pragma once

#include <QGlyphRun>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <functional>

// Where the parts of a composed line stand once the line is laid out (QTextLayout), so that
// a test sees the order a reader sees, not only the characters. Unless a direction is
// given the line takes its direction from its first letter, the hardest case: a line that
// keeps its order so keeps it in a window or on a page that lays it out from the left too.

// The left and right edges of a part of a line laid out on one line; an empty span when
// the part is not in the line.
struct VisualSpan
{
    qreal left = 0;
    qreal right = -1;
    bool isEmpty() const { return right < left; }
};

// The glyphs of the characters [start, start + length) of a line already laid out,
// wherever the line put them: their letters may run either way.
inline VisualSpan visualSpan(const QTextLine &laidOut, qsizetype start, qsizetype length)
{
    if (!laidOut.isValid() || start < 0 || length <= 0)
        return {};
    VisualSpan span{1e9, -1e9};
    for (const QGlyphRun &run : laidOut.glyphRuns(int(start), int(length)))
        for (const QPointF &at : run.positions()) {
            span.left = qMin(span.left, at.x());
            span.right = qMax(span.right, at.x());
        }
    return span;
}

inline VisualSpan visualSpan(const QString &line, const QString &part,
                             Qt::LayoutDirection direction = Qt::LayoutDirectionAuto)
{
    const qsizetype start = line.indexOf(part);
    if (start < 0 || part.isEmpty())
        return {};
    QTextLayout layout(line);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    layout.endLayout();
    return visualSpan(text, start, part.size());
}

// Whether the spans of the parts stand from left to right in the order given, none
// overlapping the next.
inline bool spansReadLeftToRight(const QStringList &parts, const std::function<VisualSpan(const QString &)> &spanOf,
                                 QString *why)
{
    VisualSpan before;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const VisualSpan span = spanOf(parts[i]);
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

// Whether the parts stand from left to right in the order given, none overlapping the next.
inline bool readsLeftToRight(const QString &line, const QStringList &parts, QString *why = nullptr,
                             Qt::LayoutDirection direction = Qt::LayoutDirectionAuto)
{
    return spansReadLeftToRight(
        parts, [&](const QString &part) { return visualSpan(line, part, direction); }, why);
}

// The same for the first line of a text block as its document laid it out (a text box's
// line, at the box's own direction and alignment).
inline bool readsLeftToRight(const QTextBlock &block, const QStringList &parts, QString *why = nullptr)
{
    const QTextLine first = block.layout() ? block.layout()->lineAt(0) : QTextLine();
    return spansReadLeftToRight(
        parts,
        [&](const QString &part) {
            const qsizetype start = block.text().indexOf(part);
            return start < 0 ? VisualSpan{} : visualSpan(first, start, part.size());
        },
        why);
}

// Whether a text holds any mark of direction (embeddings, overrides, isolates, the
// left-to-right and right-to-left marks).
inline bool holdsDirectionMarks(const QString &text)
{
    for (const QChar c : text)
        if (c == QChar(0x200E) || c == QChar(0x200F) || (c >= QChar(0x202A) && c <= QChar(0x202E))
            || (c >= QChar(0x2066) && c <= QChar(0x2069)))
            return true;
    return false;
}

// Whether the text stands in the line wrapped in FIRST STRONG ISOLATE ... POP DIRECTIONAL
// ISOLATE.
inline bool isolatedIn(const QString &line, const QString &text)
{
    return line.contains(QChar(0x2068) + text + QChar(0x2069));
}
