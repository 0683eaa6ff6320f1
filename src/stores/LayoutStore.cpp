#include "LayoutStore.h"

#include "StoreRows.h"
#include "Tables.h"

#include "platform/db/Transaction.h"

#include <array>

namespace {

struct Field
{
    const QString &name;
    const char *type;
};

// Each probe's fields, in the order they are added, declared as the template declares them
// so that an upgraded catalogue compares and sorts its chart positions exactly as a new one
// does.
struct ChartProbe
{
    const QString &table;
    Field fields[2];
};
const std::array<ChartProbe, 4> &chartProbes()
{
    namespace Album = Column::Albums;
    namespace Track = Column::Tracks;
    static const std::array<ChartProbe, 4> probes{{
        {Table::Albums, {{Album::Chart, "NUMERIC"}, {Album::ChartDate, "TEXT"}}},
        {Table::Albums, {{Album::ChartWeek, "NUMERIC"}, {Album::ChartYear, "TEXT"}}},
        {Table::Tracks, {{Track::Chart, "NUMERIC"}, {Track::ChartDate, "TEXT"}}},
        {Table::Tracks, {{Track::ChartWeek, "NUMERIC"}, {Track::ChartYear, "TEXT"}}},
    }};
    return probes;
}

// "SELECT a, b FROM t": whether the engine finds the table and its fields.
QString probeSql(const ChartProbe &probe)
{
    return QStringLiteral("SELECT %1, %2 FROM %3").arg(probe.fields[0].name, probe.fields[1].name, probe.table);
}

QString workTableProbe()
{
    return QStringLiteral("SELECT %1 FROM %2").arg(Column::wtblMusicians::Track, Table::wtblMusicians);
}

QString makeWorkTable()
{
    namespace Col = Column::wtblMusicians;
    return QStringLiteral("CREATE TABLE %1 (%2 TEXT COLLATE NOCASE, %3 TEXT COLLATE NOCASE, "
                          "%4 TEXT COLLATE NOCASE, %5 TEXT COLLATE NOCASE)")
        .arg(Table::wtblMusicians, Col::Track, Col::Album, Col::Medium, Col::Artist);
}

// Whether the probe's table and fields are there; the engine's error when the layout could
// not be read at all (another program's lock, a damaged file).
Result<bool> opens(const Database &db, const QString &sql)
{
    const Result<QStringList> columns = db.columnsOf(sql);
    if (columns)
        return true;
    const int why = columns.error().number;
    if (why == DbError::TableNotFound || why == DbError::TooFewParameters)
        return false;
    return columns.error();
}

bool probeOpens(const Database &db, const QString &sql) { return opens(db, sql).value_or(false); }

// Adds whichever fields of a failed probe are missing: one that is there keeps its
// definition.
Outcome addChartFields(const Database &db, const ChartProbe &probe)
{
    const Result<QStringList> present = db.columnsOf(QStringLiteral("SELECT * FROM ") + probe.table);
    if (!present)
        return present.error();
    for (const Field &field : probe.fields) {
        if (present->contains(field.name, Qt::CaseInsensitive))
            continue;
        if (const Outcome added = StoreRows::run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                                         .arg(probe.table, field.name, QLatin1String(field.type)));
            !added)
            return added;
    }
    return {};
}

} // namespace

bool LayoutStore::isCurrent() const
{
    for (const ChartProbe &probe : chartProbes())
        if (!probeOpens(m_db, probeSql(probe)))
            return false;
    return probeOpens(m_db, workTableProbe()) && ListStore(m_db).hasReports().value_or(false);
}

Result<LayoutStore::Upgrade> LayoutStore::upgrade(const QList<ListStore::Report> &reports) const
{
    if (isCurrent())
        return Upgrade::NotNeeded;
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened.error();
    for (const ChartProbe &probe : chartProbes())
        if (!probeOpens(m_db, probeSql(probe)))
            if (const Outcome added = addChartFields(m_db, probe); !added)
                return added.error();
    if (!probeOpens(m_db, workTableProbe()))
        if (const Outcome made = StoreRows::run(m_db, makeWorkTable()); !made)
            return made.error();
    // A catalogue without a report list gets one: the reports window expects it.
    const ListStore lists(m_db);
    if (!lists.hasReports().value_or(false))
        if (const Outcome added = lists.addReports(reports); !added)
            return added.error();
    if (!isCurrent())
        return DbError::make(DbError::General, QStringLiteral("The added fields and tables could not be read back."));
    if (const Outcome committed = transaction.commit(); !committed)
        return committed.error();
    return Upgrade::Updated;
}
