#include "NoteStore.h"

#include "Tables.h"

const QString &NoteStore::table(Owner owner)
{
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

QString NoteStore::recordSource(Owner owner)
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table(owner), keyColumn(owner));
}

Result<QList<NoteStore::Line>> NoteStore::lines(const QVariant &ownerKey) const
{
    return StoreRows::all<Line>(
        m_db,
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? ORDER BY %1")
            .arg(Column::Rowid, Column::Notes::DateAdded, Column::Notes::Title, table(m_owner), keyColumn(m_owner)),
        {ownerKey}, [](const QVariantList &row) {
            return Line{row.value(0), row.value(1), row.value(2)};
        });
}

Outcome NoteStore::remove(const QVariant &ownerKey, const Shown &shown) const
{
    QVariantList params{shown.rowId, ownerKey};
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?").arg(table(m_owner), Column::Rowid, keyColumn(m_owner))
        + StoreRows::stillShows({{Column::Notes::Title, shown.title},
                                 {Column::Notes::Note, shown.note},
                                 {Column::Notes::DateAdded, shown.dateAdded},
                                 {Column::Notes::LastUpdate, shown.lastUpdate}},
                                &params);
    return StoreRows::runOnShown(m_db, sql, params);
}

Outcome NoteStore::removeAllOf(qint64 ownerKey) const
{
    return StoreRows::run(m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(m_owner), keyColumn(m_owner)),
                          {ownerKey});
}

Outcome NoteStore::removeAllOf(const KeySet &owners) const
{
    return StoreRows::removeIn(m_db, table(m_owner), keyColumn(m_owner), owners);
}
