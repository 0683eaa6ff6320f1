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

QList<SearchReads::Term> span(const QString &column, const QString &op, const QString &from, const QString &to)
{
    const auto between = [&column](const QVariant &first, const QVariant &before) {
        return QList<SearchReads::Term>{{column, SearchReads::Match::From, first},
                                        {column, SearchReads::Match::Before, before}};
    };
    if (TrimBlanks(from).isEmpty())
        return {};
    if (op == DateOperator::kBetween) {
        if (TrimBlanks(to).isEmpty())
            return {};
        return between(firstDay(from, 0), firstDay(to, 1));
    }
    if (op == DateOperator::kEqual)
        return between(firstDay(from, 0), firstDay(from, 1));
    if (op == DateOperator::kAfter)
        return {{column, SearchReads::Match::From, firstDay(from, 1)}};
    if (op == DateOperator::kBefore)
        return {{column, SearchReads::Match::Before, firstDay(from, 0)}};
    return {};
}

} // namespace ChartMonth

using namespace SearchReads;

namespace {

// The wildcard pattern of typed text and its operator, or nothing when it does not take part.
std::optional<QString> textPattern(const QString &text, const QString &op)
{
    const QString value = TrimBlanks(text);
    if (value.isEmpty())
        return std::nullopt;
    if (op == TextOperator::kBeginsWith)
        return value + u'*';
    if (op == TextOperator::kContains)
        return u'*' + value + u'*';
    if (op == TextOperator::kEndsWith)
        return u'*' + value;
    return std::nullopt;
}

// The comparison an operator word stands for, given the words for "greater", "equal" and
// "smaller" in that order; none for any other word (an emptied or partial list).
std::optional<Term> position(const Given &g)
{
    const QString digits = TrimBlanks(g.text);
    if (digits.isEmpty() || g.operators.size() != 3)
        return std::nullopt;
    Term term{g.column, Match::Equal, QVariant()};
    if (g.op == g.operators[0])
        term.match = Match::Greater;
    else if (g.op == g.operators[2])
        term.match = Match::Smaller;
    else if (g.op != g.operators[1])
        return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // Text that is no number (pasted past the key filter) matches no record.
    if (ok)
        term.value = number;
    return term;
}

// The terms of one criterion: none when it takes no part.
QList<Term> termsOf(const Given &g)
{
    const auto pattern = [&g](const std::optional<QString> &p, Match match) {
        return p ? QList<Term>{{g.column, match, *p}} : QList<Term>{};
    };
    switch (g.reading) {
    case Reading::Text: return pattern(textPattern(g.text, g.op), Match::Pattern);
    case Reading::TextInOrder: return pattern(textPattern(g.text, g.op), Match::PatternInOrder);
    case Reading::BeginsWith: return pattern(textPattern(g.text, TextOperator::kBeginsWith), Match::Pattern);
    case Reading::Choice:
        if (g.text == kNoChoice || TrimBlanks(g.text).isEmpty())
            return {};
        return {{g.column, Match::Whole, g.text}};
    case Reading::ChoiceOrBlanks:
        if (g.text == kNoChoice || g.text.isEmpty())
            return {};
        return {{g.column, Match::Whole, g.text}};
    case Reading::Flag: return g.ticked ? QList<Term>{{g.column, Match::OnLoan}} : QList<Term>{};
    case Reading::Position: {
        const std::optional<Term> term = position(g);
        return term ? QList<Term>{*term} : QList<Term>{};
    }
    case Reading::Months: return ChartMonth::span(g.column, g.op, g.text, g.to);
    }
    return {};
}

} // namespace

SqlCriteria selectionCriteria(const QString &table, const QList<Given> &given)
{
    QList<Term> terms;
    for (const Given &g : given)
        terms += termsOf(g);
    return criteria(table, terms);
}
