#pragma once

#include "GridRowSource.h"

#include <QList>

#include <memory>

// The rows of a source under a running number, as the numbered lists show them: column 0
// the row's number with at least three digits ("001"), then the source's columns `shown`
// (every column, in its order, when none is named). A row's value is the source's own
// (the record's ID), or the text of the source's column `valueColumn`. The count is the
// source's: one left for later stays so, and is told as the source tells it.
class NumberedRows : public GridRowSource
{
public:
    explicit NumberedRows(std::shared_ptr<GridRowSource> rows, QList<int> shown = {}, int valueColumn = -1,
                          int firstNumber = 1);

    // At least three digits with leading zeros: 1 gives "001", 1234 stays "1234".
    static QString number(qint64 n);

    int rowCount() const override { return m_rows->rowCount(); }
    int rowsAtHand() const override { return m_rows->rowsAtHand(); }
    bool countPending() const override { return m_rows->countPending(); }
    bool countAside() override { return m_rows->countAside(); }
    void whenCounted(QObject *context, const std::function<void()> &counted) override
    {
        m_rows->whenCounted(context, counted);
    }
    QStringList columnNames() const override;
    QString cell(int row, int col) override;
    QVariant rowValue(int row) override;

private:
    // Row `row` exists: those at hand without counting, others once counted.
    bool has(int row) const { return row >= 0 && (row < rowsAtHand() || row < rowCount()); }

    std::shared_ptr<GridRowSource> m_rows;
    QList<int> m_shown;
    int m_valueColumn;
    int m_firstNumber;
};
