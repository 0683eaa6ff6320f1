#include "CatalogUpgrade.h"

#include "platform/db/Transaction.h"

namespace CatalogUpgrade {

namespace {

struct Field
{
    const char *name;
    const char *type;
};

// Each probe with the fields it stands for, in the order they are added. The fields are
// declared as the template declares them, so that an upgraded catalogue compares and
// sorts its chart positions exactly as a new one does.
struct ChartProbe
{
    const char *table;
    const char *probe;
    Field fields[2];
};
const ChartProbe kChartProbes[] = {
    {"Albums", "SELECT Chart, ChartDate FROM Albums", {{"Chart", "NUMERIC"}, {"ChartDate", "TEXT"}}},
    {"Albums", "SELECT ChartWeek, ChartYear FROM Albums", {{"ChartWeek", "NUMERIC"}, {"ChartYear", "TEXT"}}},
    {"Tracks", "SELECT Chart, ChartDate FROM Tracks", {{"Chart", "NUMERIC"}, {"ChartDate", "TEXT"}}},
    {"Tracks", "SELECT ChartWeek, ChartYear FROM Tracks", {{"ChartWeek", "NUMERIC"}, {"ChartYear", "TEXT"}}},
};

const char *const kWorkTableProbe = "SELECT Track FROM wtblMusicians";
const char *const kCreateWorkTable =
    "CREATE TABLE wtblMusicians (Track TEXT COLLATE NOCASE, Album TEXT COLLATE NOCASE, "
    "Medium TEXT COLLATE NOCASE, Artist TEXT COLLATE NOCASE)";
const char *const kCreateReports = "CREATE TABLE Reports (ID TEXT, Name TEXT COLLATE NOCASE, "
                                   "Description TEXT COLLATE NOCASE, filename TEXT)";

const char *const kReports[4][4] = {
    {"1", "Albums - All", "General Albums Report - All Albums", "albums"},
    {"2", "Albums With Tracks", "General Albums (all) with Tracks", "albumandtracks"},
    {"3", "Artists", "General Artists Report (All Artists)", "artists"},
    {"4", "Tracks", "General Tracks Report - (All Tracks)", "tracks"},
};

// Whether the probe's table and fields are there; the engine's error when the layout could
// not be read at all (another program's lock, a damaged file).
Result<bool> opens(const Database &db, const char *sql)
{
    const Result<QStringList> columns = db.columnsOf(QString::fromLatin1(sql));
    if (columns)
        return true;
    const int why = columns.error().number;
    if (why == DbError::TableNotFound || why == DbError::TooFewParameters)
        return false;
    return columns.error();
}

// A probe that could not be read counts as failed: nothing is added on a guess, and the
// upgrade's own writes fail on the same lock.
bool probeOpens(const Database &db, const char *sql) { return opens(db, sql).value_or(false); }

bool hasReport(const Database &db)
{
    return db.hasRow(QStringLiteral("SELECT 1 FROM Reports LIMIT 1")).value_or(false);
}

// Adds whichever fields of a failed probe are missing: one that is there keeps its
// definition.
Outcome addChartFields(const Database &db, const ChartProbe &probe)
{
    const QString table = QString::fromLatin1(probe.table);
    const Result<QStringList> present = db.columnsOf(QStringLiteral("SELECT * FROM ") + table);
    if (!present)
        return present.error();
    for (const Field &field : probe.fields) {
        const QString name = QString::fromLatin1(field.name);
        if (present->contains(name, Qt::CaseInsensitive))
            continue;
        if (Outcome added = db.exec(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, name, QString::fromLatin1(field.type)));
            !added)
            return added;
    }
    return {};
}

} // namespace

Outcome addStandardReports(const Database &db)
{
    const Result<bool> listed = db.tableExists(QStringLiteral("Reports"));
    if (!listed.ok())
        return listed.error();
    if (!*listed)
        if (Outcome made = db.exec(QString::fromLatin1(kCreateReports)); !made)
            return made;
    for (const auto &report : kReports) {
        if (Outcome added = db.exec(
                QStringLiteral("INSERT INTO Reports (ID, Name, Description, filename) VALUES (?, ?, ?, ?)"),
                {QString::fromLatin1(report[0]), QString::fromLatin1(report[1]), QString::fromLatin1(report[2]),
                 QString::fromLatin1(report[3])});
            !added)
            return added;
    }
    return {};
}

bool isCurrent(const Database &db)
{
    for (const ChartProbe &probe : kChartProbes)
        if (!probeOpens(db, probe.probe))
            return false;
    return probeOpens(db, kWorkTableProbe) && hasReport(db);
}

Result<Upgrade> UpgradeCatalog(const Database &db)
{
    if (isCurrent(db))
        return Upgrade::NotNeeded;
    Transaction transaction(db);
    if (Outcome opened = transaction.opened(); !opened)
        return opened.error();
    for (const ChartProbe &probe : kChartProbes)
        if (!probeOpens(db, probe.probe))
            if (Outcome added = addChartFields(db, probe); !added)
                return added.error();
    if (!probeOpens(db, kWorkTableProbe))
        if (Outcome made = db.exec(QString::fromLatin1(kCreateWorkTable)); !made)
            return made.error();
    // A catalogue without a report list gets one: the reports window expects it.
    if (!hasReport(db))
        if (Outcome added = addStandardReports(db); !added)
            return added.error();
    if (!isCurrent(db))
        return DbError::make(DbError::General, QStringLiteral("The added fields and tables could not be read back."));
    if (Outcome committed = transaction.commit(); !committed)
        return committed.error();
    return Upgrade::Updated;
}

} // namespace CatalogUpgrade
