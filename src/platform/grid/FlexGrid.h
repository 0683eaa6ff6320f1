#pragma once

#include "GridRowSource.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QVariant>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QPainter;
class QPixmap;
class QTimer;

// A grid of text cells in place of the grid control the windows were designed with: rows
// counted from 0, the first fixedRows of them headings; cells set by row and column or a
// whole row added from tab-separated text; a row may carry a value of its own (a record's
// ID). Loaded in one pass, with no object per cell.
//
// The fixed rows stay in view above the rows that scroll: they are drawn in a strip over
// the cells, and the mouse on them reaches the grid as on any other cell. Their cells lie
// above the viewport (a negative y in its coordinates).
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

    // The width the layout gives a column for its text, widened as the font in use is wider
    // than the layout's (Twips::textToPx). Columns the layout fitted to the grid's width
    // stay within it: the columns of free text give back the room the others take.
    void setColWidthTwips(int col, int twips);
    void setRowHeightTwips(int row, int twips);
    // A row's height in pixels, a fixed row's too.
    int rowHeight(int row) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // Adds a row at the end from tab-separated text, with a value of its own.
    void addItem(const QString &tabText, const QVariant &rowData = QVariant());
    QVariant rowData(int row) const;
    // The first row below the headings that carries that value; -1 when none does (or the
    // value is none).
    int rowOfData(const QVariant &value) const;
    // Adds many rows at once (one model reset).
    void addRows(const std::vector<QStringList> &rows, const std::vector<QVariant> &values = {});
    // Empties the grid to its heading row and lays it out: one column per heading, with
    // its width in twips and its alignment, the heading row that high (0: as high as a row);
    // the current cell is left on the heading row.
    void resetHeadings(const QStringList &headings, const QList<int> &widthsTwips,
                       const QList<Qt::Alignment> &alignments, int headingHeightTwips = 0);

    // A picture drawn centred in a cell, over its text; an empty picture removes it.
    void setCellPicture(int row, int col, const QPixmap &picture);
    QPixmap cellPicture(int row, int col) const;

    // The first row shown under the fixed rows; setting it scrolls the grid.
    int topRow() const;
    void setTopRow(int row);
    // The row stands wholly inside the visible part of the grid (the fixed rows always do).
    bool rowIsVisible(int row) const;
    // How many rows a screen of the grid shows at its size now (one at least): the rows a
    // first read has to bring.
    int rowsInView() const;

    QModelIndex indexAt(const QPoint &pos) const override;
    QRect visualRect(const QModelIndex &index) const override;

    // Lazy mode, for results too large to copy: the rows under the fixed rows come from a
    // source that knows how many there are and reads those in view as they are drawn or
    // asked for. rows(), textMatrix(), rowData(), the current cell and Click work as in
    // the eager grid; a cell written into a source row is kept over it, addItem appends
    // after the source rows, and setting the row count leaves lazy mode with the rows
    // asked for. The column count and the headings stay the caller's.
    //
    // A source that left its count for later is shown on the rows at hand, and counted
    // once the grid has painted them (aside, without holding the window), or sooner when
    // the count is needed: its number asked for, a row past them reached, a key pressed
    // (End goes to the last row), the scroll bar taken to its end. The rows counted are
    // added below; the current row, selection and scroll stay. A grid out of sight takes
    // them once it is shown or they are needed.
    void setRowSource(std::shared_ptr<GridRowSource> source);
    std::shared_ptr<GridRowSource> rowSource() const;
    bool isLazy() const { return rowSource() != nullptr; }

    // The first row at or after `from` whose cell in `col` answers the search; -1 when
    // none does. A lazy grid leaves it to its source, which need not read every row.
    int findRow(int from, int col, const QString &sought, GridMatch how) const;
    // Makes the row current and shows it selected, from its first columns; a row out of
    // view is scrolled so that the row above it stands at the top. A fixed row clears the
    // selection.
    void chooseRow(int row);
    // The current cell follows the keyboard as it follows clicks.
    void setFollowsKeyboard(bool follow);

    // No heading is cut, nor a number or a date in the rows in view: a column too narrow
    // for one widens (never narrows) to show it whole. A column of whole values (codes,
    // categories, media) widens for each of its cells in view as well.
    void setColShowsWhole(int col, bool whole);
    bool colShowsWhole(int col) const { return m_wholeCols.count(col) > 0; }

    // The alignment of the fixed (heading) cells of one column; until it is set they
    // align as the column does.
    void setFixedAlignment(int col, Qt::Alignment alignment);
    // A merged column shows a run of adjacent data cells of equal text as one cell: the
    // text once, at the top of the run (or of the view), and no line inside the run.
    void setMergeCol(int col, bool merge);
    bool mergeCol(int col) const;
    // The cell continues the run of the cell above it in a merged column.
    bool continuesAbove(int row, int col) const;
    // Moves a column to another place: its cells, width, alignment and merge flag go
    // with it, and the columns between shift over. False when either is not a column.
    bool moveColumn(int from, int to);

    // The cell under the mouse at its last press or release; -1 outside the cells.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }
    // A control dragged over the grid was let go at pos (in the grid's own coordinates).
    void dropControl(QWidget *source, const QPoint &pos);

signals:
    // A click on a cell, Enter on a row, or another row reached with the keys; row() and
    // col() name it.
    void Click();
    // A double click on a cell, which has become the current cell.
    void DblClick();
    // A mouse button went down or up over the grid; the point is in twips, relative to
    // the grid's cells.
    void MouseDown(int button, int xTwips, int yTwips);
    void MouseUp(int button, int xTwips, int yTwips);
    // A dragged control was dropped on the grid; the point is in twips, relative to it.
    void DragDrop(QWidget *source, int xTwips, int yTwips);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Model;
    class PictureDelegate;
    class MergeDelegate;
    class FixedRowsStrip;
    void fitRowsToFont();
    // The rows the view shows now: a source's count still to come leaves them at its rows
    // at hand. Painting and laying out go by them, and never wait for a count.
    int shownRows() const;
    // Counts a source's rows now when their count was left for later, and takes every row
    // of it that the view does not hold yet.
    void countRows() const;
    // Counts the rows when `row` lies past those shown: the count may bring it.
    void reach(int row) const
    {
        if (row >= shownRows())
            countRows();
    }
    bool hasRow(int row) const
    {
        reach(row);
        return row >= 0 && row < shownRows();
    }
    // Widening the columns waits for the view to settle: after rows load, scroll or
    // change, and after widths are set.
    void requestFit();
    void fitColumnsToText();
    int textNeed(const QString &text) const;
    void keepLaidOutColumnsInView(const std::vector<int> &needs);
    void moveColumnWidthRules(int from, int to);
    void noteMouse(const QPoint &viewportPos);
    // The row the focus marks in view: with none marked, the first row in view is marked
    // (not chosen); one marked out of view is scrolled to, when asked.
    void markRowInView(bool scrollToMarked);
    // Rows read again while the grid has the focus leave no row marked: once they are in
    // place, the first row in view is.
    void requestMarkInView();
    void raiseDblClick(const QModelIndex &index);
    // The fixed rows that exist, their heights and the whole strip's height, in pixels.
    int shownFixedRows() const { return qMin(m_fixedRows, shownRows()); }
    int fixedRowHeight(int row) const;
    int fixedRowsHeight() const;
    // The fixed row at y pixels below the strip's top; -1 outside them.
    int fixedRowAt(int y) const;
    // Takes the fixed rows out of the scrolled rows and sizes the strip that shows them.
    void keepFixedRowsOnTop();
    void paintFixedRows(QPainter *painter, const FixedRowsStrip *strip) const;
    Model *m_model;
    FixedRowsStrip *m_strip;
    PictureDelegate *m_pictures = nullptr; // made when the first picture is set
    int m_fixedRows = 1;
    std::vector<int> m_fixedHeights; // pixels; -1: the default height
    int m_row = 0;
    int m_col = 0;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    QMetaObject::Connection m_followKeyboard;
    bool m_markPending = false;
    QTimer *m_fitTimer;
    std::set<int> m_wholeCols;
    std::map<int, int> m_laidOutTwips; // each column's width in its window's layout
};
