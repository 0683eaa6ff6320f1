#pragma once

#include "RowSourceModel.h"

#include <QListView>

#include <memory>

// A list box whose entries are the rows of a source, read as they come into view: a list
// of a whole table opens on its first screen, and its rows are counted once that screen is
// drawn, the scroll bar taking the count when it comes (or at once, when an entry past
// those at hand is chosen). Each entry carries its row's value (its record's ID) as its
// Qt::UserRole. As a list box: choosing an entry with the mouse or the keys raises Click,
// and with nothing chosen yet the first arrow chooses the entry under the focus frame.
class RowListBox : public QListView
{
    Q_OBJECT

public:
    explicit RowListBox(QWidget *parent = nullptr);

    // The entries afresh, from the first, none chosen.
    void setRows(std::shared_ptr<GridRowSource> rows, RowSourceModel::Line line);
    // The source shown; none before setRows.
    std::shared_ptr<GridRowSource> rows() const;

    // The entries the list holds now: those at hand until the count has come.
    int count() const;
    QString text(int row) const;
    QVariant value(int row) const;
    // The chosen entry's row, and its value; -1 and invalid when none is chosen.
    int chosenRow() const;
    QVariant chosenValue() const;
    // Chooses the entry, counting the rows first when it lies past those at hand; -1
    // chooses none.
    void setCurrentRow(int row);
    // Counts the rows first when `row` lies past those at hand.
    void reach(int row);

signals:
    void Click();
    void DblClick();
    // The entry chosen changed, by any way (a click, the keys, the code).
    void chosenChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    RowSourceModel *entries() const;
};
