#include "SearchReads.h"

#include "LoanStore.h"
#include "StoreRows.h"
#include "Tables.h"

#include "platform/db/JetLike.h"

namespace SearchReads {

namespace {

namespace TrackCol = Column::Tracks;
namespace AlbumCol = Column::Albums;
namespace ArtistCol = Column::Artists;

// The column a find list is named and ordered by.
const QString &nameOf(FindList list)
{
    switch (list) {
    case FindList::Artists: return ArtistCol::Artist;
    case FindList::Tracks: return TrackCol::Title;
    case FindList::Albums:
    case FindList::AlbumsToLend:
    case FindList::AlbumsOnLoan: break;
    }
    return AlbumCol::Title;
}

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
        return {StoreRows::list({AlbumCol::ID, AlbumCol::Title, AlbumCol::Artist, AlbumCol::Medium}),
                Table::Albums,
                {},
                where,
                {{name}},
                {}};
    }
    case FindList::Tracks:
        return {
            StoreRows::list({TrackCol::ID, TrackCol::Title, TrackCol::Artist}), Table::Tracks, {}, {}, {{name}}, {}};
    case FindList::Artists:
        return {
            StoreRows::list({ArtistCol::ID, ArtistCol::Artist, ArtistCol::AKA}), Table::Artists, {}, {}, {{name}}, {}};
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
        return {
            StoreRows::list({AlbumCol::ID, AlbumCol::Title, AlbumCol::Artist, AlbumCol::Medium, AlbumCol::Category}),
            Table::Albums,
            {},
            matches.arg(AlbumCol::Soundex),
            {{AlbumCol::Title}},
            {code}};
    case SoundAlike::Artists:
        return {StoreRows::list({ArtistCol::ID, ArtistCol::Artist, ArtistCol::AKA, ArtistCol::PrimaryRole,
                                 ArtistCol::PrimaryCategory}),
                Table::Artists,
                {},
                matches.arg(ArtistCol::Soundex),
                {{ArtistCol::Artist}},
                {code}};
    case SoundAlike::Tracks: {
        // A track's album comes with it in the one query; a track whose album is missing
        // has empty album columns.
        const QString t = QStringLiteral("t");
        const QString a = QStringLiteral("a");
        return {StoreRows::list({of(t, TrackCol::Title), of(t, TrackCol::Artist), of(a, AlbumCol::Title),
                                 of(a, AlbumCol::Artist), of(t, TrackCol::RecordedAs), of(t, TrackCol::Album)}),
                Table::Tracks + u' ' + t,
                QStringLiteral(" LEFT JOIN %1 %2 ON %3 = %4")
                    .arg(Table::Albums, a, of(a, AlbumCol::ID), of(t, TrackCol::Album)),
                matches.arg(of(t, TrackCol::Soundex)),
                {{of(t, TrackCol::Title)}},
                {code}};
    }
    }
    return {};
}

// ---- the selection dialogs -------------------------------------------------------------------

namespace {

// The criteria built one condition at a time, in the order they are given.
class Builder
{
public:
    void add(const QString &condition, const QVariantList &values = {})
    {
        m_sql.where += (m_sql.where.isEmpty() ? QString() : QStringLiteral(" AND ")) + condition;
        m_sql.params += values;
    }
    explicit Builder(QString table) : m_table(std::move(table)) {}

    // A pattern that begins with plain characters finds its rows in a range of the column's
    // index (where it has one); the pattern itself is then tested on the rows of that range
    // alone.
    void matching(const QString &column, const std::optional<QString> &pattern)
    {
        if (!pattern)
            return;
        const JetCondition condition = jetLikeCondition(column, *pattern);
        add(condition.sql, condition.values);
    }
    // The same on a column of a large table with an index of its own, by which its grid may
    // order: its range is one the engine reads in the column's order, also where the
    // pattern's first letter has several spellings.
    void matchingIndexed(const QString &column, const std::optional<QString> &pattern)
    {
        if (!pattern)
            return;
        const JetCondition condition = jetLikeConditionInOrder(m_table, column, *pattern);
        add(condition.sql, condition.values);
    }
    void whole(const QString &column, const std::optional<QString> &name)
    {
        if (name)
            add(QStringLiteral("%1 = ? COLLATE NOCASE").arg(column), {*name});
    }
    void chart(const QString &column, const std::optional<ChartTerm> &term)
    {
        if (!term)
            return;
        const char *compare = term->compare == ChartTerm::Greater ? ">" : term->compare == ChartTerm::Equal ? "=" : "<";
        add(QStringLiteral("%1 %2 ?").arg(column, QLatin1String(compare)), {term->position});
    }
    void months(const QString &column, const MonthTerm &term)
    {
        if (term.from)
            add(QStringLiteral("%1 >= ?").arg(column), {*term.from});
        if (term.before)
            add(QStringLiteral("%1 < ?").arg(column), {*term.before});
    }
    SqlCriteria criteria() const { return m_sql; }

private:
    QString m_table;
    SqlCriteria m_sql;
};

} // namespace

SqlCriteria albumCriteria(const AlbumTerms &terms)
{
    Builder b(Table::Albums);
    b.matchingIndexed(AlbumCol::Title, terms.title);
    b.matchingIndexed(AlbumCol::Artist, terms.artist);
    b.whole(AlbumCol::Category, terms.category);
    b.whole(AlbumCol::Medium, terms.medium);
    b.matching(AlbumCol::Label, terms.label);
    b.matching(AlbumCol::Producer, terms.producer);
    b.matching(AlbumCol::Engineer, terms.engineer);
    b.matching(AlbumCol::Location, terms.location);
    if (terms.onLoan)
        b.add(LoanStore::onLoanCondition());
    b.chart(AlbumCol::Chart, terms.chart);
    b.months(AlbumCol::ChartDate, terms.chartDate);
    return b.criteria();
}

SqlCriteria trackCriteria(const TrackTerms &terms)
{
    Builder b(Table::Tracks);
    b.matchingIndexed(TrackCol::Title, terms.title);
    b.matchingIndexed(TrackCol::Artist, terms.artist);
    b.chart(TrackCol::Chart, terms.chart);
    b.months(TrackCol::ChartDate, terms.chartDate);
    return b.criteria();
}

SqlCriteria artistCriteria(const ArtistTerms &terms)
{
    Builder b(Table::Artists);
    b.matching(ArtistCol::Artist, terms.artist); // a table small enough to pass over
    b.matching(ArtistCol::PrimaryRole, terms.role);
    b.whole(ArtistCol::PrimaryCategory, terms.category);
    b.matching(ArtistCol::Definition, terms.definition);
    return b.criteria();
}

} // namespace SearchReads
