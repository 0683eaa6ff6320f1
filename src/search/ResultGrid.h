#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct QueryResult;
class FlexGrid;

// The numbered list grids of the find and sound-alike windows: row 0 holds the headings
// (450 twips high), column 0 the running number of each row ("001"), the other columns the
// record's fields; each row keeps its record's ID as its own value.
namespace ResultGrid {

struct Column
{
    QString heading;
    int widthTwips;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// At least three digits with leading zeros: 1 gives "001", 1234 stays "1234".
QString rowNumber(qint64 n);
// The number column widens with the count: 400 twips, 600 above 999 rows, 700 above 9999.
int numberColumnTwips(qint64 count);

// The heading row, the widths and (when asked) the alignments of a layout.
void layOut(FlexGrid *grid, const QList<Column> &columns, bool align);
// Puts the rows in alphabetical order of one column, case ignored, keeping the order of
// equal ones: sorting in memory spares the engine a sort of a whole table on disk.
void sortByText(QueryResult &result, int column);
// Appends one numbered row per result row, in one pass: the cells are the result's
// columns `shown`, the row's value its column `id`. A NULL field shows as an empty cell.
void addNumberedRows(FlexGrid *grid, const QueryResult &result, const QList<int> &shown, int id);
// Makes the row current and shows it selected, scrolling (row above at the top) when it
// is out of view.
void chooseRow(FlexGrid *grid, int row);
// Keeps the grid's current cell in step with the keyboard as with clicks.
void followKeyboard(FlexGrid *grid);

} // namespace ResultGrid
