#include "SelectionCriteria.h"

#include "platform/db/DateText.h"
#include "shell/SharedRoutines.h"

#include <QRegularExpression>

namespace ChartMonth {

QDate toDate(const QString &text)
{
    static const QRegularExpression monthYear(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})$"));
    const QRegularExpressionMatch m = monthYear.match(TrimBlanks(text));
    if (!m.hasMatch())
        return {};
    return QDate(DateText::expandYear(m.captured(2).toInt()), m.captured(1).toInt(), 1);
}

std::optional<QString> toIso(const QString &text)
{
    const QDate date = toDate(text);
    if (!date.isValid())
        return std::nullopt;
    return DateText::toIso(date);
}

namespace {

// The first day of the month the text names, or of the month after it; null when the text
// is no month. Bounds are compared as ISO text, so a stored date with a time of day still
// falls inside its own day's month.
QVariant firstDay(const QString &text, int monthsLater)
{
    const QDate date = toDate(text);
    return date.isValid() ? QVariant(DateText::toIso(date.addMonths(monthsLater))) : QVariant();
}

} // namespace

SearchReads::MonthTerm span(const QString &op, const QString &from, const QString &to)
{
    if (TrimBlanks(from).isEmpty())
        return {};
    if (op == DateOperator::kBetween) {
        if (TrimBlanks(to).isEmpty())
            return {};
        return {firstDay(from, 0), firstDay(to, 1)};
    }
    if (op == DateOperator::kEqual)
        return {firstDay(from, 0), firstDay(from, 1)};
    if (op == DateOperator::kAfter)
        return {firstDay(from, 1), std::nullopt};
    if (op == DateOperator::kBefore)
        return {std::nullopt, firstDay(from, 0)};
    return {};
}

} // namespace ChartMonth

using namespace SearchReads;

namespace {

// The wildcard pattern of a text criterion, or nothing when it does not take part.
std::optional<QString> textPattern(const TextCriterion &c)
{
    const QString value = TrimBlanks(c.text);
    if (value.isEmpty())
        return std::nullopt;
    if (c.op == TextOperator::kBeginsWith)
        return value + u'*';
    if (c.op == TextOperator::kContains)
        return u'*' + value + u'*';
    if (c.op == TextOperator::kEndsWith)
        return u'*' + value;
    return std::nullopt;
}

// A whole name from a list; "(none)" and an empty list text choose nothing.
std::optional<QString> choice(const QString &name)
{
    if (name == kNoChoice || TrimBlanks(name).isEmpty())
        return std::nullopt;
    return name;
}

// The comparison an operator word stands for, given the words for "greater", "equal" and
// "smaller" in that order; none for any other word (an emptied or partial list).
std::optional<ChartTerm> position(const PositionCriterion &c, const QString &greater, const QString &equal,
                                  const QString &smaller)
{
    const QString digits = TrimBlanks(c.text);
    if (digits.isEmpty())
        return std::nullopt;
    ChartTerm term{ChartTerm::Equal, QVariant()};
    if (c.op == greater)
        term.compare = ChartTerm::Greater;
    else if (c.op == smaller)
        term.compare = ChartTerm::Smaller;
    else if (c.op != equal)
        return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // Text that is no number (pasted past the key filter) matches no record.
    if (ok)
        term.position = number;
    return term;
}

MonthTerm months(const ChartDateCriterion &c) { return ChartMonth::span(c.op, c.from, c.to); }

} // namespace

SqlCriteria albumSelectionCriteria(const AlbumSelection &s)
{
    AlbumTerms terms;
    terms.title = textPattern(s.title);
    terms.artist = textPattern(s.artist);
    // Unlike the medium, a category of blanks still takes part (and matches nothing).
    if (s.category != kNoChoice && !s.category.isEmpty())
        terms.category = s.category;
    terms.medium = choice(s.medium);
    terms.label = textPattern(s.label);
    terms.producer = textPattern(s.producer);
    terms.engineer = textPattern(s.engineer);
    terms.location = textPattern({s.location, TextOperator::kBeginsWith});
    terms.onLoan = s.onLoan;
    // A "lower" chart position is a greater number.
    terms.chart = position(s.position, QStringLiteral("Is lower than"), QStringLiteral("Is equal to"),
                           QStringLiteral("Is higher than"));
    terms.chartDate = months(s.chartDate);
    return albumCriteria(terms);
}

SqlCriteria trackSelectionCriteria(const TrackSelection &s)
{
    TrackTerms terms;
    terms.title = textPattern(s.title);
    terms.artist = textPattern(s.artist);
    terms.chart = position(s.position, QStringLiteral("Is greater than"), QStringLiteral("Is equal to"),
                           QStringLiteral("Is less than"));
    terms.chartDate = months(s.chartDate);
    return trackCriteria(terms);
}

SqlCriteria artistSelectionCriteria(const ArtistSelection &s)
{
    ArtistTerms terms;
    terms.artist = textPattern(s.artist);
    terms.role = textPattern(s.role);
    terms.category = choice(s.category);
    terms.definition = textPattern(s.definition);
    return artistCriteria(terms);
}
