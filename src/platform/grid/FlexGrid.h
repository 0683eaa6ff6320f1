#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QVariant>

#include <vector>

class QPixmap;

// A grid of text cells in place of the grid control the windows were designed with: rows
// counted from 0, the first fixedRows of them headings; cells set by row and column or a
// whole row added from tab-separated text; a row may carry a value of its own (a record's
// ID). Loaded in one pass, with no object per cell.
class FlexGrid : public QTableView
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);

    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    // The current cell's text.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    void setColWidthTwips(int col, int twips);
    void setRowHeightTwips(int row, int twips);
    void setColAlignment(int col, Qt::Alignment alignment);

    // Adds a row at the end from tab-separated text, with a value of its own.
    void addItem(const QString &tabText, const QVariant &rowData = QVariant());
    QVariant rowData(int row) const;
    // Adds many rows at once (one model reset).
    void addRows(const std::vector<QStringList> &rows, const std::vector<QVariant> &values = {});
    // Empties the grid to its heading row and lays it out: one column per heading, with
    // its width in twips and its alignment; the current cell is left on the heading row.
    void resetHeadings(const QStringList &headings, const QList<int> &widthsTwips,
                       const QList<Qt::Alignment> &alignments, int headingHeightTwips);

    // A picture drawn centred in a cell, over its text; an empty picture removes it.
    void setCellPicture(int row, int col, const QPixmap &picture);
    QPixmap cellPicture(int row, int col) const;

    // The first row shown at the top of the view; setting it scrolls the grid.
    int topRow() const;
    void setTopRow(int row);
    // The row stands wholly inside the visible part of the grid.
    bool rowIsVisible(int row) const;

signals:
    // A click on a cell; row() and col() name it.
    void Click();

private:
    class Model;
    class PictureDelegate;
    Model *m_model;
    PictureDelegate *m_pictures = nullptr; // made when the first picture is set
    int m_fixedRows = 1;
    int m_row = 0;
    int m_col = 0;
};
