/*
 * Reads and writes a catalogue's reference lists (categories, media and reports) by building SQL
 * from the table and column names and handing it to the StoreRows helpers. Lists are read ordered
 * by their text and then by row id. Removals and "still listed" checks describe the row as the
 * user saw it (a ShownRow), so a row that has changed or been reused meanwhile is not taken for
 * it. Adds that must first be checked against the stored rows run the read, the refusal and the
 * insert in one transaction locked from the start. The starting rows are also added in a single
 * transaction.
 */
#include "ListStore.h"

#include "Schema.h"
#include "Tables.h"

#include "platform/db/Transaction.h"

namespace {

namespace CategoryCol = Column::Categories;
namespace MediumCol = Column::Medium;
namespace ReportCol = Column::Reports;

// Whether a table holds a row: LIMIT 1, so that a long list is not read to say so.
Result<bool> hasRows(const Database &db, const QString &table)
{
    // The table name is pasted into the SQL rather than bound, so callers pass only the Table
    // constants.
    return StoreRows::exists(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table));
}

// A list's row shown, by its row id: the lists' rows belong to no owner.
StoreRows::ShownRow shownRow(const ListStore::Category &shown)
{
    // With no owner column and no owner, the name is the only text the row must still hold to
    // count as shown.
    return {Table::Categories, shown.rowId, {}, {}, {{CategoryCol::Category, shown.name}}};
}
// Albums refer to a medium by its code: the row still holding the code shown is that
// medium, whatever its description says now.
StoreRows::ShownRow shownRow(const ListStore::Medium &shown)
{
    // Both the code and the description must still match. Naming Code as the identity lets
    // StoreRows tell a row that still has the code, now with another description, apart from one
    // that has gone.
    return {.table = Table::Medium,
            .rowId = shown.rowId,
            .ownerColumn = {},
            .owner = {},
            .texts = {{MediumCol::Code, shown.code}, {MediumCol::Medium, shown.description}},
            .identity = {MediumCol::Code}};
}

// "ORDER BY Code, rowid": the list's order, rows alike in the order they were stored.
QString inOrderOf(const QString &column) { return QStringLiteral(" ORDER BY %1, %2").arg(column, Column::Rowid); }

} // namespace

Result<bool> ListStore::hasCategories() const { return hasRows(m_db, Table::Categories); }

Result<QStringList> ListStore::categories() const
{
    // The SQL string must end before inOrderOf's text, which starts with its own space so the two
    // join cleanly.
    return StoreRows::texts(m_db, QStringLiteral("SELECT %1 FROM %2").arg(CategoryCol::Category, Table::Categories)
                                      + inOrderOf(CategoryCol::Category));
}

Result<QList<ListStore::Category>> ListStore::categoryRows() const
{
    return StoreRows::all<Category>(
        m_db,
        QStringLiteral("SELECT %1, %2 FROM %3").arg(Column::Rowid, CategoryCol::Category, Table::Categories)
            + inOrderOf(CategoryCol::Category),
        {}, [](const QVariantList &row) {
            // Column 0 is the row id and column 1 is the name, matching the SELECT order.
            return Category{row.value(0).toLongLong(), row.value(1).toString()};
        });
}

Outcome ListStore::addCategory(const QString &name) const
{
    // The name is bound as the only parameter, so quotes or blanks in it are stored as typed.
    return StoreRows::run(
        m_db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(Table::Categories, CategoryCol::Category), {name});
}

namespace {

// What is stored read, the refusal asked, and the row added unless refused, in one
// transaction: no other program's row comes between the check and the add.
template<class Stored>
Result<QString> addUnlessRefused(const Database &db, const std::function<Result<Stored>()> &read,
                                 const std::function<QString(const Stored &)> &refusal,
                                 const std::function<Outcome()> &add)
{
    // The lock is taken before the read, so no other writer can add a row between the check and
    // the add. Every early return below leaves the commit uncalled.
    Transaction tx(db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    const Result<Stored> stored = read();
    if (!stored)
        return stored.error();
    // An empty string from the refusal means go ahead. Words in it come back as the successful
    // result, not as an error.
    if (const QString why = refusal(*stored); !why.isEmpty())
        return why;
    if (const Outcome added = add(); !added)
        return added.error();
    if (const Outcome done = tx.commit(); !done)
        return done.error();
    // An empty string tells the caller the row was added.
    return QString();
}

} // namespace

Result<QString> ListStore::addCategory(const QString &name,
                                       const std::function<QString(const QStringList &)> &refusal) const
{
    // The lambdas run inside addUnlessRefused, before this call returns, so capturing `name` by
    // reference stays valid.
    return addUnlessRefused<QStringList>(
        m_db, [this] { return categories(); }, refusal, [this, &name] { return addCategory(name); });
}

Result<QString> ListStore::addMedium(const QString &description, const QString &code,
                                     const std::function<QString(const QList<Medium> &)> &refusal) const
{
    // The read passes the media in code order to the refusal, as media() returns them.
    return addUnlessRefused<QList<Medium>>(
        m_db, [this] { return media(); }, refusal, [&] { return addMedium(description, code); });
}

Outcome ListStore::removeCategory(const Category &shown) const { return StoreRows::removeShown(m_db, shownRow(shown)); }

Result<bool> ListStore::isListed(const Category &shown) const { return StoreRows::stillShown(m_db, shownRow(shown)); }

Result<bool> ListStore::hasMedia() const { return hasRows(m_db, Table::Medium); }

Result<QStringList> ListStore::mediumCodes() const
{
    return StoreRows::texts(m_db, QStringLiteral("SELECT %1 FROM %2").arg(MediumCol::Code, Table::Medium)
                                      + inOrderOf(MediumCol::Code));
}

Result<QList<ListStore::Medium>> ListStore::media() const
{
    return StoreRows::all<Medium>(
        m_db,
        QStringLiteral("SELECT %1, %2, %3 FROM %4")
                .arg(Column::Rowid, MediumCol::Code, MediumCol::Medium, Table::Medium)
            + inOrderOf(MediumCol::Code),
        {}, [](const QVariantList &row) {
            // The indexes follow the SELECT: 0 is the row id, 1 is the code, 2 is the description.
            return Medium{row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString()};
        });
}

Outcome ListStore::addMedium(const QString &description, const QString &code) const
{
    return StoreRows::run(
        m_db,
        QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(Table::Medium, MediumCol::Medium, MediumCol::Code),
        {description, code});
}

Outcome ListStore::removeMedium(const Medium &shown) const { return StoreRows::removeShown(m_db, shownRow(shown)); }

Result<bool> ListStore::isListed(const Medium &shown) const { return StoreRows::stillShown(m_db, shownRow(shown)); }

namespace {

const QString &reportColumns()
{
    // The list is built once and reused. The row id comes fifth, which is why reportOf reads it at
    // index 4.
    static const QString columns = StoreRows::list(
        {ReportCol::ID, ReportCol::Name, ReportCol::Description, ReportCol::Filename, Column::Rowid});
    return columns;
}

ListStore::Report reportOf(const QVariantList &row)
{
    return {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString(),
            row.value(4).toLongLong()};
}

} // namespace

Result<QList<ListStore::Report>> ListStore::reports() const
{
    return StoreRows::all<Report>(
        m_db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(reportColumns(), Table::Reports, Column::Rowid), {},
        reportOf);
}

Lookup<ListStore::Report> ListStore::storedReport(const Report &shown) const
{
    QVariantList params{shown.rowId};
    // stillShows appends its filename condition and adds its value to params after the row id,
    // keeping the bound values in placeholder order.
    const QString where = QStringLiteral(" WHERE %1 = ?").arg(Column::Rowid)
                          + StoreRows::stillShows({{ReportCol::Filename, shown.filename}}, &params);
    return StoreRows::first<Report>(
        m_db, QStringLiteral("SELECT %1 FROM %2").arg(reportColumns(), Table::Reports) + where, params, reportOf);
}

Outcome ListStore::addStartingRows(const StartingRows &rows) const
{
    // The media go in before the categories. A failed add returns before the commit, so none of
    // the rows are kept.
    Transaction tx(m_db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open;
    for (const NewMedium &m : rows.media)
        if (const Outcome added = addMedium(m.description, m.code); !added)
            return added;
    for (const QString &name : rows.categories)
        if (const Outcome added = addCategory(name); !added)
            return added;
    return tx.commit();
}
