#include "OutlineQueries.h"

#include "platform/db/Statement.h"
#include "platform/grid/QueryRowSource.h"
#include "platform/text/BidiText.h"
#include "shell/SharedRoutines.h"

#include <limits>

QString OutlineGroups::caption(int group)
{
    return group == kOthers ? QStringLiteral("Others") : QString(QChar(u'A' + group));
}

namespace {

// A column as an item shows it, by the grid cells' rule: NULL empty, a number as its
// digits. Read straight from the engine: a letter of a million tracks is tens of
// thousands of items.
QString textAt(const Statement &row, int i)
{
    switch (row.type(i)) {
    case Statement::Type::Null: return QString();
    case Statement::Type::Integer: return QString::number(row.integer(i));
    case Statement::Type::Real: return QString::number(row.realValue(i), 'g', 15);
    default: return QString::fromUtf8(row.utf8(i));
    }
}

OutlineItem makeAlbum(const Statement &row)
{
    // The title and the artist isolated: a right-to-left one would turn the line about.
    return {BidiText::isolated(textAt(row, 0)) + QLatin1String(" (Artist: ") + BidiText::isolated(textAt(row, 2))
                + QLatin1String(" - ID: ") + textAt(row, 1) + u')',
            row.value(1)};
}

OutlineItem makeById(const Statement &row) { return {textAt(row, 0), row.value(1)}; }

OutlineItem makeByName(const Statement &row)
{
    const QString name = textAt(row, 0);
    return {name, name};
}

// One parameter's detail rows, read whole: each pick's query joins tables, and the row
// source reads such a query in one pass.
Result<DetailRows> detailRows(const Database &db, const OutlineReads::Query &query)
{
    Result<std::shared_ptr<QueryRowSource>> rows = QueryRowSource::readWhole(db, query.sql, query.params);
    if (!rows)
        return rows.error();
    return DetailRows(*rows);
}

// Detail rows read as the grid draws them: the count and the ids in order at once, the
// rows a page at a time. For the picks that can bring tens of thousands of tracks.
Result<DetailRows> lazyRows(const Database &db, const OutlineReads::Parts &p, const QStringList &dateColumns = {})
{
    Result<std::shared_ptr<QueryRowSource>> rows = QueryRowSource::open(db,
                                                                        {.table = p.table,
                                                                         .alias = p.alias,
                                                                         .where = p.where,
                                                                         .params = p.params,
                                                                         .order = p.order,
                                                                         .columns = p.projection,
                                                                         .joins = p.joins},
                                                                        dateColumns);
    if (!rows)
        return rows.error();
    return DetailRows(*rows);
}

} // namespace

const ItemSource &albumItems()
{
    static const ItemSource s{OutlineReads::albums(), makeAlbum};
    return s;
}

const ItemSource &artistItems()
{
    static const ItemSource s{OutlineReads::artists(), makeById};
    return s;
}

const ItemSource &trackTitleItems()
{
    static const ItemSource s{OutlineReads::trackTitles(), makeByName};
    return s;
}

const ItemSource &musicianItems()
{
    static const ItemSource s{OutlineReads::musicians(), makeByName};
    return s;
}

Result<bool> hasAnyItem(const Database &db, const ItemSource &source) { return OutlineReads(db, source).hasAny(); }

Result<std::array<bool, OutlineGroups::kCount>> groupsWithItems(const Database &db, const ItemSource &source)
{
    return OutlineReads(db, source).groupsWithItems();
}

Result<int> groupOfItem(const Database &db, const ItemSource &source, const QVariant &item)
{
    return OutlineReads(db, source).groupOf(item);
}

GroupPages::GroupPages(const Database &db, const ItemSource &source, int group)
    : m_source(&source), m_pages(std::make_shared<OutlineReads::Pages>(db, source, group))
{}

QList<OutlineItem> GroupPages::operator()(int count)
{
    QList<OutlineItem> items;
    const Outcome read = m_pages->read(count,
                                       [this, &items](const Statement &row) { items.append(m_source->make(row)); });
    m_error = read.error();
    return items;
}

QList<OutlineItem> itemsOfGroup(const Database &db, const ItemSource &source, int group)
{
    return GroupPages(db, source, group)(std::numeric_limits<int>::max());
}

Result<DetailRows> albumTracks(const Database &db, const QVariant &albumId)
{
    return detailRows(db, OutlineReads::albumTracks(albumId));
}

Result<DetailRows> artistTracks(const Database &db, const QVariant &artistId)
{
    return lazyRows(db, OutlineReads::artistTracks(artistId));
}

Result<DetailRows> artistAlbums(const Database &db, const QVariant &artistId)
{
    return detailRows(db, OutlineReads::artistAlbums(artistId));
}

Result<DetailRows> titleTracks(const Database &db, const QString &title)
{
    return lazyRows(db, OutlineReads::titleTracks(TrimBlanks(title)), {OutlineReads::chartDateColumn()});
}

MusicianTracks musicianTracks(const Database &db, const QString &name)
{
    const QString musician = TrimBlanks(name);
    const Result<bool> recorded = OutlineReads(db, OutlineReads::musicians()).hasMusician(musician);
    if (!recorded.ok())
        return {MusicianTracks::Failed, {}, recorded.error().text};
    if (!*recorded)
        return {MusicianTracks::NoSuchMusician, {}, {}};
    Result<DetailRows> rows = detailRows(db, OutlineReads::musicianTracks(musician));
    if (!rows)
        return {MusicianTracks::Failed, {}, rows.error().text};
    return {MusicianTracks::Listed, std::move(rows).value(), {}};
}
