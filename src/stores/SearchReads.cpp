#include "SearchReads.h"

#include "LoanStore.h"
#include "StoreRows.h"
#include "Tables.h"

#include "platform/db/JetLike.h"

namespace SearchReads {

namespace {

// The columns the searches read; Albums, Tracks and Artists share the first ones.
namespace Col {
const QString ID = QStringLiteral("ID");
const QString Title = QStringLiteral("Title");
const QString Artist = QStringLiteral("Artist");
const QString Album = QStringLiteral("Album");
const QString AKA = QStringLiteral("AKA");
const QString Medium = QStringLiteral("Medium");
const QString Category = QStringLiteral("Category");
const QString Label = QStringLiteral("Label");
const QString Producer = QStringLiteral("Producer");
const QString Engineer = QStringLiteral("Engineer");
const QString Location = QStringLiteral("Location");
const QString Chart = QStringLiteral("Chart");
const QString ChartDate = QStringLiteral("ChartDate");
const QString RecordedAs = QStringLiteral("RecordedAs");
const QString PrimaryRole = QStringLiteral("PrimaryRole");
const QString PrimaryCategory = QStringLiteral("PrimaryCategory");
const QString Definition = QStringLiteral("Definition");
const QString Soundex = QStringLiteral("Soundex");
} // namespace Col

// The column a find list is named and ordered by.
const QString &nameOf(FindList list) { return list == FindList::Artists ? Col::Artist : Col::Title; }

// A column of the table under its alias ("t.Title").
QString of(const QString &alias, const QString &column) { return alias + u'.' + column; }

} // namespace

Rows findList(FindList list)
{
    const QString &name = nameOf(list);
    switch (list) {
    case FindList::Albums:
    case FindList::AlbumsToLend:
    case FindList::AlbumsOnLoan: {
        const QString where = list == FindList::AlbumsToLend   ? LoanStore::notOnLoanCondition()
                              : list == FindList::AlbumsOnLoan ? LoanStore::onLoanCondition()
                                                               : QString();
        return {StoreRows::list({Col::ID, Col::Title, Col::Artist, Col::Medium}), Table::Albums, {}, where, {name}, {}};
    }
    case FindList::Tracks:
        return {StoreRows::list({Col::ID, Col::Title, Col::Artist}), Table::Tracks, {}, {}, {name}, {}};
    case FindList::Artists:
        return {StoreRows::list({Col::ID, Col::Artist, Col::AKA}), Table::Artists, {}, {}, {name}, {}};
    }
    return {};
}

Condition exactName(FindList list, const QString &text)
{
    return {QStringLiteral("%1 = ? AND %1 = ? COLLATE BINARY").arg(nameOf(list)), {text, text}};
}

std::vector<Condition> nameBeginnings(FindList list, const QString &prefix)
{
    std::vector<Condition> beginnings;
    for (const JetCondition &range : jetLikeConditionsByRange(nameOf(list), literalPattern(prefix) + u'*'))
        beginnings.push_back({range.sql, range.values});
    return beginnings;
}

Rows soundAlike(SoundAlike kind, const QString &code)
{
    const QString matches = QStringLiteral("%1 = ?");
    switch (kind) {
    case SoundAlike::Albums:
        return {StoreRows::list({Col::ID, Col::Title, Col::Artist, Col::Medium, Col::Category}),
                Table::Albums,
                {},
                matches.arg(Col::Soundex),
                {Col::Title},
                {code}};
    case SoundAlike::Artists:
        return {StoreRows::list({Col::ID, Col::Artist, Col::AKA, Col::PrimaryRole, Col::PrimaryCategory}),
                Table::Artists,
                {},
                matches.arg(Col::Soundex),
                {Col::Artist},
                {code}};
    case SoundAlike::Tracks: {
        // A track's album comes with it in the one query; a track whose album is missing
        // has empty album columns.
        const QString t = QStringLiteral("t");
        const QString a = QStringLiteral("a");
        return {StoreRows::list({of(t, Col::Title), of(t, Col::Artist), of(a, Col::Title), of(a, Col::Artist),
                                 of(t, Col::RecordedAs), of(t, Col::Album)}),
                Table::Tracks + u' ' + t,
                QStringLiteral(" LEFT JOIN %1 %2 ON %3 = %4").arg(Table::Albums, a, of(a, Col::ID), of(t, Col::Album)),
                matches.arg(of(t, Col::Soundex)),
                {of(t, Col::Title)},
                {code}};
    }
    }
    return {};
}

// ---- the selection dialogs -------------------------------------------------------------------

QVariantMap SqlCriteria::toMap() const
{
    return {{QStringLiteral("where"), where}, {QStringLiteral("params"), params}};
}

namespace {

// The criteria built one condition at a time, in the order they are given.
class Builder
{
public:
    void add(const QString &condition, const QVariantList &values = {})
    {
        m_sql.where += (m_sql.where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
        m_sql.params += values;
    }
    // A pattern that begins with plain characters finds its rows in a range of the column's
    // index; the pattern itself is then tested on the rows of that range alone.
    void matching(const QString &column, const std::optional<QString> &pattern)
    {
        if (!pattern)
            return;
        const JetCondition condition = jetLikeCondition(column, *pattern);
        add(condition.sql, condition.values);
    }
    void whole(const QString &column, const std::optional<QString> &name)
    {
        if (name)
            add(QStringLiteral("%1 = ? COLLATE NOCASE").arg(column), {*name});
    }
    void chart(const std::optional<ChartTerm> &term)
    {
        if (!term)
            return;
        const char *compare = term->compare == ChartTerm::Greater ? ">" : term->compare == ChartTerm::Equal ? "=" : "<";
        add(QStringLiteral("%1 %2 ?").arg(Col::Chart, QLatin1String(compare)), {term->position});
    }
    void months(const MonthTerm &term)
    {
        if (term.from)
            add(QStringLiteral("%1 >= ?").arg(Col::ChartDate), {*term.from});
        if (term.before)
            add(QStringLiteral("%1 < ?").arg(Col::ChartDate), {*term.before});
    }
    SqlCriteria criteria() const { return m_sql; }

private:
    SqlCriteria m_sql;
};

} // namespace

SqlCriteria albumCriteria(const AlbumTerms &terms)
{
    Builder b;
    b.matching(Col::Title, terms.title);
    b.matching(Col::Artist, terms.artist);
    b.whole(Col::Category, terms.category);
    b.whole(Col::Medium, terms.medium);
    b.matching(Col::Label, terms.label);
    b.matching(Col::Producer, terms.producer);
    b.matching(Col::Engineer, terms.engineer);
    b.matching(Col::Location, terms.location);
    if (terms.onLoan)
        b.add(LoanStore::onLoanCondition());
    b.chart(terms.chart);
    b.months(terms.chartDate);
    return b.criteria();
}

SqlCriteria trackCriteria(const TrackTerms &terms)
{
    Builder b;
    b.matching(Col::Title, terms.title);
    b.matching(Col::Artist, terms.artist);
    b.chart(terms.chart);
    b.months(terms.chartDate);
    return b.criteria();
}

SqlCriteria artistCriteria(const ArtistTerms &terms)
{
    Builder b;
    b.matching(Col::Artist, terms.artist);
    b.matching(Col::PrimaryRole, terms.role);
    b.whole(Col::PrimaryCategory, terms.category);
    b.matching(Col::Definition, terms.definition);
    return b.criteria();
}

} // namespace SearchReads
