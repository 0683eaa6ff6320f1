#include "SelectionCriteria.h"

#include "platform/db/DateText.h"
#include "platform/db/JetLike.h"
#include "shell/SharedRoutines.h"

#include <QRegularExpression>

void SqlCriteria::add(const QString &condition, const QVariantList &values)
{
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
    params += values;
}

QVariantMap SqlCriteria::toMap() const
{
    return {{QStringLiteral("where"), where}, {QStringLiteral("params"), params}};
}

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

Condition condition(const QString &op, const QString &from, const QString &to)
{
    if (TrimBlanks(from).isEmpty())
        return {};
    if (op == DateOperator::kBetween) {
        if (TrimBlanks(to).isEmpty())
            return {};
        return {QStringLiteral("ChartDate >= ? AND ChartDate < ?"), {firstDay(from, 0), firstDay(to, 1)}};
    }
    if (op == DateOperator::kEqual)
        return {QStringLiteral("ChartDate >= ? AND ChartDate < ?"), {firstDay(from, 0), firstDay(from, 1)}};
    if (op == DateOperator::kAfter)
        return {QStringLiteral("ChartDate >= ?"), {firstDay(from, 1)}};
    if (op == DateOperator::kBefore)
        return {QStringLiteral("ChartDate < ?"), {firstDay(from, 0)}};
    return {};
}

} // namespace ChartMonth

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

void addText(SqlCriteria &sql, const QString &field, const TextCriterion &c)
{
    const auto pattern = textPattern(c);
    if (!pattern)
        return;
    // A pattern that begins with plain characters finds its rows in a range of the field's
    // index; the pattern itself is then tested on the rows of that range alone.
    const JetCondition matching = jetLikeCondition(field, *pattern);
    sql.add(matching.sql, matching.values);
}

// A whole name from a list; "(none)" and an empty list text choose nothing.
void addChoice(SqlCriteria &sql, const QString &field, const QString &choice)
{
    if (choice == kNoChoice || TrimBlanks(choice).isEmpty())
        return;
    sql.add(QStringLiteral("%1 = ? COLLATE NOCASE").arg(field), {choice});
}

// The comparison an operator word stands for, given the words for "greater", "equal" and
// "smaller" in that order; empty for any other word (an emptied or partial list).
QString comparisonFor(const QString &op, const QString &greater, const QString &equal, const QString &smaller)
{
    if (op == greater)
        return QStringLiteral(">");
    if (op == equal)
        return QStringLiteral("=");
    if (op == smaller)
        return QStringLiteral("<");
    return QString();
}

void addPosition(SqlCriteria &sql, const PositionCriterion &c, const QString &greater, const QString &equal,
                 const QString &smaller)
{
    const QString digits = TrimBlanks(c.text);
    const QString comparison = comparisonFor(c.op, greater, equal, smaller);
    if (digits.isEmpty() || comparison.isEmpty())
        return;
    bool ok = false;
    const qint64 position = digits.toLongLong(&ok);
    // Text that is no number (pasted past the key filter) matches no album.
    sql.add(QStringLiteral("Chart %1 ?").arg(comparison), {ok ? QVariant(position) : QVariant()});
}

void addChartDate(SqlCriteria &sql, const ChartDateCriterion &c)
{
    const ChartMonth::Condition condition = ChartMonth::condition(c.op, c.from, c.to);
    if (!condition.sql.isEmpty())
        sql.add(condition.sql, condition.params);
}

} // namespace

SqlCriteria albumSelectionCriteria(const AlbumSelection &s)
{
    SqlCriteria sql;
    addText(sql, QStringLiteral("Title"), s.title);
    addText(sql, QStringLiteral("Artist"), s.artist);
    // Unlike the medium, a category of blanks still takes part (and matches nothing).
    if (s.category != kNoChoice && !s.category.isEmpty())
        sql.add(QStringLiteral("Category = ? COLLATE NOCASE"), {s.category});
    addChoice(sql, QStringLiteral("Medium"), s.medium);
    addText(sql, QStringLiteral("Label"), s.label);
    addText(sql, QStringLiteral("Producer"), s.producer);
    addText(sql, QStringLiteral("Engineer"), s.engineer);
    addText(sql, QStringLiteral("Location"), {s.location, TextOperator::kBeginsWith});
    if (s.onLoan)
        sql.add(QStringLiteral("Loan <> 0"));
    // A "lower" chart position is a greater number.
    addPosition(sql, s.position, QStringLiteral("Is lower than"), QStringLiteral("Is equal to"),
                QStringLiteral("Is higher than"));
    addChartDate(sql, s.chartDate);
    return sql;
}

SqlCriteria trackSelectionCriteria(const TrackSelection &s)
{
    SqlCriteria sql;
    addText(sql, QStringLiteral("Title"), s.title);
    addText(sql, QStringLiteral("Artist"), s.artist);
    addPosition(sql, s.position, QStringLiteral("Is greater than"), QStringLiteral("Is equal to"),
                QStringLiteral("Is less than"));
    addChartDate(sql, s.chartDate);
    return sql;
}

SqlCriteria artistSelectionCriteria(const ArtistSelection &s)
{
    SqlCriteria sql;
    addText(sql, QStringLiteral("Artist"), s.artist);
    addText(sql, QStringLiteral("PrimaryRole"), s.role);
    addChoice(sql, QStringLiteral("PrimaryCategory"), s.category);
    addText(sql, QStringLiteral("Definition"), s.definition);
    return sql;
}
