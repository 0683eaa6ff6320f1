/*
 * Stores the notes of albums, artists and loans, one table per owner kind, chosen by table() and
 * keyColumn(); every statement and record source is built from these two. add inserts only while
 * the owner row is still stored, in a single INSERT ... SELECT ... WHERE EXISTS statement. update
 * and remove go through shownRow, which pairs the row id and owner key with the four stored values
 * shown, so StoreRows acts only on the note as it was shown. Dates are written as ISO text through
 * DateText.
 */
#include "NoteStore.h"

#include "Tables.h"

#include "platform/db/DateText.h"

const QString &NoteStore::table(Owner owner)
{
    // Loan breaks out of the switch to the return below it, so every path returns one of the table
    // constants.
    switch (owner) {
    case Owner::Album: return Table::AlbumNotes;
    case Owner::Artist: return Table::ArtistNotes;
    case Owner::Loan: break;
    }
    return Table::LoanNotes;
}

const QString &NoteStore::keyColumn(Owner owner)
{
    switch (owner) {
    case Owner::Album: return Column::Notes::AlbumID;
    case Owner::Artist: return Column::Notes::ArtistID;
    case Owner::Loan: break;
    }
    return Column::Notes::LoanID;
}

RecordSource NoteStore::recordSource(Owner owner, const QVariant &ownerKey)
{
    // The condition has one placeholder, matched by the single owner key in params.
    return {.table = table(owner), .where = keyColumn(owner) + QStringLiteral(" = ?"), .params = {ownerKey}};
}

Result<QList<NoteStore::Line>> NoteStore::lines(const QVariant &ownerKey) const
{
    return StoreRows::all<Line>(
        m_db,
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? ORDER BY %1")
            .arg(Column::Rowid, Column::Notes::DateAdded, Column::Notes::Title, table(m_owner), keyColumn(m_owner)),
        {ownerKey}, [](const QVariantList &row) {
            // The values are kept as the QVariants read, with no conversion: row id, date added,
            // title.
            return Line{row.value(0), row.value(1), row.value(2)};
        });
}

StoreRows::ShownRow NoteStore::shownRow(const QVariant &ownerKey, const Shown &shown) const
{
    // All four stored values are compared, both dates included, so a write that changed only the
    // last-update date still counts as a change.
    return {table(m_owner),
            shown.rowId,
            keyColumn(m_owner),
            ownerKey,
            {{Column::Notes::Title, shown.title},
             {Column::Notes::Note, shown.note},
             {Column::Notes::DateAdded, shown.dateAdded},
             {Column::Notes::LastUpdate, shown.lastUpdate}}};
}

namespace {

// The row an owner's key names: its album, its artist, or (a loan's) the loan of its album.
QString ownerRow(NoteStore::Owner owner)
{
    using Key = std::pair<const QString &, const QString &>;
    // A loan note's owner check looks in Loans by its album column, so a loan note can be added
    // only while some loan of that album is stored.
    const auto [table, key] = owner == NoteStore::Owner::Album    ? Key(Table::Albums, Column::Albums::ID)
                              : owner == NoteStore::Owner::Artist ? Key(Table::Artists, Column::Artists::ID)
                                                                  : Key(Table::Loans, Column::Loans::Album);
    return QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, key);
}

} // namespace

Result<std::optional<qint64>> NoteStore::add(qint64 ownerKey, const Entry &entry, const QDate &today) const
{
    // One statement checks for the owner and adds: no other program can delete the owner
    // in between.
    const QString date = DateText::toIso(today);
    // Six placeholders in all: five for the inserted columns, then one for the EXISTS subquery,
    // which is why ownerKey is passed twice. For an album this reads INSERT INTO AlbumNotes (...)
    // SELECT ?, ?, ?, ?, ? WHERE EXISTS (SELECT 1 FROM Albums WHERE ID = ?).
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT ?, ?, ?, ?, ? WHERE EXISTS (%3)")
                            .arg(table(m_owner),
                                 StoreRows::list({keyColumn(m_owner), Column::Notes::Title, Column::Notes::Note,
                                                  Column::Notes::DateAdded, Column::Notes::LastUpdate}),
                                 ownerRow(m_owner));
    const Result<Written> added = m_db.exec(sql, {ownerKey, entry.title, entry.note, date, date, ownerKey});
    if (!added)
        return added.error();
    // Zero changes means EXISTS found no owner row: an empty optional, not an error.
    if (added->changes == 0)
        return std::optional<qint64>();
    return std::optional<qint64>(added->lastRowId);
}

Outcome NoteStore::update(qint64 ownerKey, const Shown &shown, const Entry &entry, const QDate &today) const
{
    // Only the title, the note and the last-update date are rewritten; the date added stays as
    // stored.
    return StoreRows::updateShown(m_db, shownRow(ownerKey, shown),
                                  {{Column::Notes::Title, entry.title},
                                   {Column::Notes::Note, entry.note},
                                   {Column::Notes::LastUpdate, DateText::toIso(today)}});
}

Outcome NoteStore::remove(const QVariant &ownerKey, const Shown &shown) const
{
    return StoreRows::removeShown(m_db, shownRow(ownerKey, shown));
}

Outcome NoteStore::removeAllOf(qint64 ownerKey) const
{
    // Removes every note of the owner with no check against any note shown.
    return StoreRows::run(m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(m_owner), keyColumn(m_owner)),
                          {ownerKey});
}

Outcome NoteStore::removeAllOf(const KeySet &owners) const
{
    return StoreRows::removeIn(m_db, table(m_owner), keyColumn(m_owner), owners);
}
