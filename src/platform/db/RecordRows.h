#pragma once

#include "Recordset.h"
#include "Result.h"
#include "Rows.h"

// The rows a record window moves through: a record set over its store's source, opened again
// on the file the window follows each time the record is read, standing on the record shown.
// It reads and never shows: the window's data control shows the row it stands on.
class RecordRows
{
public:
    void setSource(const RecordSource &source) { m_source = source; }
    const RecordSource &source() const { return m_source; }

    // Opens the rows again on `db` and stands on the row whose column `idField` holds `id`
    // (the first row when `id` is invalid). A row gone leaves it standing where the row
    // stood, so that Next and Previous go to its neighbours; or, where the rows are entries
    // of one record (its notes), on the first row. What it found; the engine's error when it
    // could not be read (it is closed then).
    enum class Found { Row, Gone, NoRows };
    enum class IfGone { StandWhereItStood, StandOnFirst };
    Result<Found> rereadAt(const Database &db, const QString &idField, const QVariant &id,
                           IfGone ifGone = IfGone::StandWhereItStood);

    // The moves of a record window: nothing on empty rows, and a move past either end comes
    // back to the first or last row.
    Outcome first();
    Outcome previous();
    Outcome next();
    Outcome last();
    // To the first row whose column holds the value: whether there was one (it stands where
    // it stood when there was none).
    Result<bool> findEqual(const QString &column, const QVariant &value,
                           Recordset::Compare compare = Recordset::Compare::AsStored);

    // The row it stands on (none: no row), and how many there are.
    RowRead current() const { return m_rs.current(); }
    Result<int> count();
    bool isOpen() const { return m_rs.isOpen(); }

private:
    // A move of the record set, to an end (none on empty rows), or a step that comes back
    // to the end row when it goes past it.
    Outcome toEnd(Outcome (Recordset::*move)());
    Outcome step(Outcome (Recordset::*move)(), bool (Recordset::*offEnd)() const, Outcome (Recordset::*back)());

    RecordSource m_source;
    Database m_db;
    Recordset m_rs;
};
