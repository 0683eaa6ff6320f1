/*
 * Opens a Recordset on its source again and finds a record by its id, and moves the set so that a
 * step past either end falls back onto the end row instead of staying off it. A record no longer
 * there can leave the set standing on its gap, so that the moves go on to its neighbours. first
 * and last do nothing on a set counted as empty.
 */
#include "RecordRows.h"

Result<RecordRows::Found> RecordRows::rereadAt(const Database &db, const QString &idField, const QVariant &id,
                                               IfGone ifGone)
{
    // Cleared first, so that a failed open leaves no set open and count() gives 0.
    m_rs = Recordset();
    m_db = db;
    Result<Recordset> rs = Recordset::open(m_db, m_source);
    if (!rs)
        return rs.error();
    m_rs = std::move(rs).value();
    if (!m_rs.hasCurrent())
        return Found::NoRows;
    // With no id to look for, the set stays on its first row.
    if (!id.isValid())
        return Found::Row;
    const Result<bool> found = findEqual(idField, id);
    if (!found.ok())
        return found.error();
    if (*found)
        return Found::Row;
    // The moves go on from where the record stood, to its neighbours.
    if (ifGone == IfGone::StandWhereItStood)
        m_rs.standWhereGone(id.toLongLong());
    return Found::Gone;
}

Result<bool> RecordRows::findEqual(const QString &column, const QVariant &value, Recordset::Compare compare)
{
    if (const Outcome ran = m_rs.findEqual(column, value, compare); !ran)
        return ran.error();
    return !m_rs.noMatch();
}

Result<int> RecordRows::count()
{
    if (!m_rs.isOpen())
        return 0;
    return m_rs.recordCount();
}

Outcome RecordRows::toEnd(Outcome (Recordset::*move)())
{
    // Rows that are empty have no end row; rows that could not be counted are tried.
    const Result<int> rows = m_rs.recordCount();
    // Rows counted as none mean no move and no error; a failed count still lets the move try.
    if (rows.ok() && *rows == 0)
        return {};
    return (m_rs.*move)();
}

Outcome RecordRows::step(Outcome (Recordset::*move)(), bool (Recordset::*offEnd)() const, Outcome (Recordset::*back)())
{
    // Already off that end, the step does nothing.
    if ((m_rs.*offEnd)())
        return {};
    if (const Outcome moved = (m_rs.*move)(); !moved)
        return moved;
    // A step past the end row falls back onto it: next from the last row goes off the end, then
    // moveLast stands on the last row again.
    return (m_rs.*offEnd)() ? (m_rs.*back)() : Outcome();
}

Outcome RecordRows::first() { return toEnd(&Recordset::moveFirst); }

Outcome RecordRows::previous() { return step(&Recordset::movePrevious, &Recordset::isBof, &Recordset::moveFirst); }

Outcome RecordRows::next() { return step(&Recordset::moveNext, &Recordset::isEof, &Recordset::moveLast); }

Outcome RecordRows::last() { return toEnd(&Recordset::moveLast); }
