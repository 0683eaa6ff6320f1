/*
 * Computes the inlay windows' text and numbers without any window: album and track lines, the
 * chosen entries, the noise-reduction cycle, the font and size lists, the side marks' places and
 * half-even rounding. fontSizeList rounds with roundHalfEven, indexOfSize reads with
 * leadingNumber, and fontNameList combines familyName with sortedListBefore.
 */
#include "InlayRules.h"

#include "platform/text/BidiText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace InlayRules {

QString albumLine(const QVariant &title, const QVariant &artist, qint64 id)
{
    return BidiText::isolated(title.toString()) + QStringLiteral(" (Artist: ") + BidiText::isolated(artist.toString())
           + QStringLiteral(" - ID: ") + QString::number(id) + u')';
}

QString trackLine(int place, const QVariant &title)
{
    // The title as stored, with no marks of direction: the line becomes the text the user
    // edits, copies and prints in a designer, whose boxes lay each line out from the left.
    return u' ' + QString::number(place) + QStringLiteral(": ") + title.toString();
}

bool sortedListBefore(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

QStringList chosenTracks(const QStringList &lines, int start, bool withNumbers)
{
    QStringList entries;
    // A negative start is refused as well, since it would index before the list.
    if (start < 1)
        return entries;
    for (int i = start - 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (withNumbers) {
            entries << line;
        } else {
            const int colon = line.indexOf(u':');
            // The text after the colon keeps its leading blank: " 3: Song" gives " Song".
            entries << (colon < 0 ? line : line.mid(colon + 1));
        }
    }
    return entries;
}

int roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    // 2.7 rounds to 3 here; an exact half is settled below: 2.5 gives 2, 3.5 gives 4, -2.5 gives
    // -2.
    double whole = fraction > 0.5 ? down + 1 : down;
    if (fraction == 0.5)
        whole = std::fmod(down, 2.0) == 0 ? down : down + 1;
    return int(whole);
}

std::optional<double> leadingNumber(const QString &text)
{
    // Only spaces may come before the number, and a trailing dot is allowed: "8." reads 8 and
    // "-.5" reads -0.5.
    static const QRegularExpression number(QStringLiteral("^ *([-+]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

std::optional<QString> nextNoiseReduction(const QString &text)
{
    static const QStringList cycle{QStringLiteral("Dolby C"),
                                   QStringLiteral("Dolby B"),
                                   QStringLiteral("Dolby S"),
                                   QStringLiteral("NO NR"),
                                   QStringLiteral("No Noise Reduction"),
                                   QString()};
    // An empty text stands at the last place, so the next text wraps round: "No Noise Reduction"
    // gives empty, and empty gives "Dolby C".
    const int at = text.isEmpty() ? int(cycle.size()) - 1 : int(cycle.indexOf(text));
    if (at < 0)
        return std::nullopt;
    return cycle[(at + 1) % cycle.size()];
}

QStringList fontSizeList(const std::function<double(int requested)> &taken)
{
    QStringList list;
    const double first = taken(5);
    list << QString::number(first);
    // With sizes taken as asked: 5 is listed, 6 lies within 1 and is skipped, 7 is kept, then 9,
    // 11 and so on.
    int last = roundHalfEven(first);
    for (int n = 5; n <= 32; ++n) {
        const double size = taken(n);
        if (size < last - 1 || size > last + 1) {
            list << QString::number(size);
            last = roundHalfEven(size);
        }
    }
    return list;
}

QString familyName(const QString &systemName)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\[\\]]*\\]$"));
    return QString(systemName).remove(foundry);
}

QStringList fontNameList(const QStringList &systemNames)
{
    QStringList names;
    for (const QString &systemName : systemNames) {
        const QString name = familyName(systemName);
        // Only a name equal to the one just before it is dropped, and this happens before the
        // sort.
        if (names.isEmpty() || name != names.last())
            names << name;
    }
    // A stable sort, so names that differ only in case keep the system's order.
    std::stable_sort(names.begin(), names.end(), sortedListBefore);
    return names;
}

int indexOfSize(const QStringList &entries, double size)
{
    for (int i = 0; i < entries.size(); ++i) {
        const std::optional<double> n = leadingNumber(entries[i]);
        // The match is checked within a millionth rather than by exact equality.
        if (n && std::abs(*n - size) < 1e-6)
            return i;
    }
    return -1;
}

SideMarkPlaces sideMarkPlaces(bool marksAtLeft)
{
    // Each side's mark and note stand within that side's own list: side B's list lies
    // 2850 twips right of side A's, so its mark and note keep that distance too.
    constexpr int kSideDistance = 2850;
    if (marksAtLeft)
        return {84, 84 + kSideDistance, 484, 484 + kSideDistance};
    // At the right: the places the window opens with.
    return {2550, 5400, 150, 3075};
}

} // namespace InlayRules
