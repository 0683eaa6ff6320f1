/*
 * Puts a running number in front of a source's chosen columns and maps each cell to its source
 * column.
 */
#include "NumberedRows.h"

NumberedRows::NumberedRows(std::shared_ptr<GridRowSource> rows, QList<int> shown, int valueColumn, int firstNumber)
    : m_rows(std::move(rows)), m_shown(std::move(shown)), m_valueColumn(valueColumn), m_firstNumber(firstNumber)
{
    // No columns named: every source column, in the source's order.
    if (m_shown.isEmpty())
        for (int c = 0; c < m_rows->columnNames().size(); ++c)
            m_shown << c;
}

// Field width 3 pads with zeros but never truncates: 7 gives "007".
QString NumberedRows::number(qint64 n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QStringList NumberedRows::columnNames() const
{
    const QStringList names = m_rows->columnNames();
    QStringList shown{QString()};
    for (int c : m_shown)
        shown << names.value(c);
    return shown;
}

QString NumberedRows::cell(int row, int col)
{
    if (!has(row) || col < 0)
        return QString();
    // Column k past the number maps to m_shown[k - 1]; a column beyond those shown passes -1 to
    // the source.
    return col == 0 ? number(m_firstNumber + row) : m_rows->cell(row, m_shown.value(col - 1, -1));
}

QVariant NumberedRows::rowValue(int row)
{
    if (m_valueColumn < 0)
        return m_rows->rowValue(row);
    // With a value column set, the row's value is that cell's text.
    return has(row) ? QVariant(m_rows->cell(row, m_valueColumn)) : QVariant();
}
