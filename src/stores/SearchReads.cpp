/*
 * Builds the reads and WHERE conditions behind the find lists, the sound-alike searches and the
 * selection dialogs. Each Rows value names a table, its filter and bound values, its order and
 * columns, and the orders Schema::orderedReads says the table can be read in without sorting.
 * Values are always bound through "?" placeholders and kept alongside the SQL, never put into it.
 * criteria() joins the conditions of a dialog's terms with AND.
 */
#include "SearchReads.h"

#include "LoanStore.h"
#include "Schema.h"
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
    // The three album lists share the album title; their break reaches the return below, which
    // also covers a value outside the enumeration.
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
        // Albums to lend take the not-on-loan condition and albums on loan the on-loan one; the
        // plain album list has an empty filter.
        const QString where = list == FindList::AlbumsToLend   ? LoanStore::notOnLoanCondition()
                              : list == FindList::AlbumsOnLoan ? LoanStore::onLoanCondition()
                                                               : QString();
        return {.table = Table::Albums,
                .where = where,
                .order = {{name}},
                .columns = StoreRows::list({AlbumCol::ID, AlbumCol::Title, AlbumCol::Artist, AlbumCol::Medium}),
                .indexes = Schema::orderedReads(Table::Albums)};
    }
    case FindList::Tracks:
        return {.table = Table::Tracks,
                .order = {{name}},
                .columns = StoreRows::list({TrackCol::ID, TrackCol::Title, TrackCol::Artist}),
                .indexes = Schema::orderedReads(Table::Tracks)};
    case FindList::Artists:
        return {.table = Table::Artists,
                .order = {{name}},
                .columns = StoreRows::list({ArtistCol::ID, ArtistCol::Artist, ArtistCol::AKA}),
                .indexes = Schema::orderedReads(Table::Artists)};
    }
    // Reached only for a value outside the enumeration: an empty read.
    return {};
}

Condition exactName(FindList list, const QString &text)
{
    // The first comparison uses the column's own collation; the second requires the same case as
    // well. For example, "abba" matches a stored "ABBA" under a NOCASE collation but fails COLLATE
    // BINARY.
    return {QStringLiteral("%1 = ? AND %1 = ? COLLATE BINARY").arg(nameOf(list)), {text, text}};
}

std::vector<Condition> nameBeginnings(FindList list, const QString &prefix)
{
    std::vector<Condition> beginnings;
    // The prefix is made literal before the trailing "*" is added, so its own wildcard characters
    // are not treated as patterns; each range condition becomes a separate Condition with its own
    // values.
    for (const JetCondition &range : jetLikeConditionsByRange(nameOf(list), literalPattern(prefix) + u'*'))
        beginnings.push_back({range.sql, range.values});
    return beginnings;
}

Rows soundAlike(SoundAlike kind, const QString &code)
{
    // The code is bound as the only parameter of each sound-alike read.
    const QString matches = QStringLiteral("%1 = ?");
    switch (kind) {
    case SoundAlike::Albums:
        return {.table = Table::Albums,
                .where = matches.arg(AlbumCol::Soundex),
                .params = {code},
                .order = {{AlbumCol::Title}},
                .columns = StoreRows::list(
                    {AlbumCol::ID, AlbumCol::Title, AlbumCol::Artist, AlbumCol::Medium, AlbumCol::Category}),
                .indexes = Schema::orderedReads(Table::Albums)};
    case SoundAlike::Artists:
        return {.table = Table::Artists,
                .where = matches.arg(ArtistCol::Soundex),
                .params = {code},
                .order = {{ArtistCol::Artist}},
                .columns = StoreRows::list({ArtistCol::ID, ArtistCol::Artist, ArtistCol::AKA, ArtistCol::PrimaryRole,
                                            ArtistCol::PrimaryCategory}),
                .indexes = Schema::orderedReads(Table::Artists)};
    // The aliases are needed because both tables have Title and Artist columns; the left join
    // keeps tracks whose album row is missing.
    case SoundAlike::Tracks: {
        // A track's album comes with it in the one query; a track whose album is missing
        // has empty album columns.
        const QString t = QStringLiteral("t");
        const QString a = QStringLiteral("a");
        return {
            .table = Table::Tracks,
            .alias = t,
            .where = matches.arg(of(t, TrackCol::Soundex)),
            .params = {code},
            .order = {{of(t, TrackCol::Title)}},
            .columns = StoreRows::list({of(t, TrackCol::Title), of(t, TrackCol::Artist), of(a, AlbumCol::Title),
                                        of(a, AlbumCol::Artist), of(t, TrackCol::RecordedAs), of(t, TrackCol::Album)}),
            .joins = QStringLiteral(" LEFT JOIN %1 %2 ON %3 = %4")
                         .arg(Table::Albums, a, of(a, AlbumCol::ID), of(t, TrackCol::Album)),
            .indexes = Schema::orderedReads(Table::Tracks)};
    }
    }
    return {};
}

// ---- the selection dialogs -------------------------------------------------------------------

namespace {

// A condition with its values.
JetCondition compared(const QString &table, const Term &t)
{
    // A plain comparison: the term's value is bound as the single parameter.
    const auto with = [&t](const char *op) {
        return JetCondition{QStringLiteral("%1 %2 ?").arg(t.column, QLatin1String(op)), {t.value}};
    };
    switch (t.match) {
    case Match::Pattern: return jetLikeCondition(t.column, t.value.toString());
    // Matching in order needs the table as well as the column, so it gets both.
    case Match::PatternInOrder: return jetLikeConditionInOrder(table, t.column, t.value.toString());
    // A whole match compares without regard to case, whatever the column's own collation.
    case Match::Whole: return {QStringLiteral("%1 = ? COLLATE NOCASE").arg(t.column), {t.value}};
    // On loan ignores the term's value and binds nothing.
    case Match::OnLoan: return {LoanStore::onLoanCondition(), {}};
    case Match::Greater: return with(">");
    case Match::Equal: return with("=");
    case Match::Smaller: return with("<");
    case Match::From: return with(">=");
    // Before uses the same "<" as Smaller, and From uses ">=".
    case Match::Before: return with("<");
    }
    // A value outside the enumeration gives an empty condition.
    return {};
}

} // namespace

SqlCriteria criteria(const QString &table, const QList<Term> &terms)
{
    SqlCriteria sql;
    for (const Term &t : terms) {
        const JetCondition condition = compared(table, t);
        // AND goes only between conditions, and the values are appended in placeholder order; no
        // terms give an empty filter and no values.
        sql.where += (sql.where.isEmpty() ? QString() : QStringLiteral(" AND ")) + condition.sql;
        sql.params += condition.values;
    }
    return sql;
}

} // namespace SearchReads
