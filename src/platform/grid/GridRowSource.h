#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QObject;

// How a grid search compares a cell's shown text with the text sought.
enum class GridMatch {
    Contains, // the cell, upper-cased, holds the text, upper-cased, anywhere
    Exact     // the cell equals the text, character for character
};

// True when a cell's shown text answers the search. `sought` is the text as typed.
bool gridTextMatches(const QString &cell, const QString &sought, GridMatch how);

// A stored value as a grid cell shows it: NULL as an empty text, a stored date (ISO) as
// dd/MM/yyyy when the column holds dates, a real number without trailing zeros.
QString gridCellText(const QVariant &value, bool date = false);

// The rows of a lazy grid: the source knows how many rows there are and gives the shown
// text of any cell on demand, reading the rows about it when they are not at hand. Rows
// are counted from 0 here; the grid puts them under its fixed rows.
class GridRowSource
{
public:
    virtual ~GridRowSource() = default;

    // Every row: a source that left its count for later counts them now.
    virtual int rowCount() const = 0;
    // The rows known without counting: every row, or the first ones read while the count
    // is left for later (none only when there is none).
    virtual int rowsAtHand() const { return rowCount(); }
    virtual bool countPending() const { return false; }
    // Starts counting the rows without holding the windows, when their count is still to
    // come: whenCounted tells when it has come. False when they cannot be counted so
    // (rowCount counts them then).
    virtual bool countAside() { return false; }
    // `counted` runs once the rows are counted, unless `context` is gone by then; at once
    // when they are counted already.
    virtual void whenCounted(QObject *context, const std::function<void()> &counted)
    {
        Q_UNUSED(context);
        counted();
    }
    virtual QStringList columnNames() const = 0;
    // The cell as the grid shows it (NULL as an empty text); empty outside the rows.
    virtual QString cell(int row, int col) = 0;
    // The row's own value (its record's ID); invalid outside the rows.
    virtual QVariant rowValue(int row) = 0;
    // The first row at or after `from` whose cell in `col` answers the search; -1 when
    // none does. The default walks the cells one by one.
    virtual int findRow(int from, int col, const QString &sought, GridMatch how);
};
