#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/Result.h"
#include "platform/grid/GridRowSource.h"
#include "stores/SearchReads.h"

#include <memory>

class FlexGrid;
class QueryRowSource;

// The numbered list grids of the find and sound-alike windows: row 0 holds the headings
// (450 twips high), column 0 the running number of each row ("001"), the other columns the
// record's fields, read as they come into view; each row keeps its record's ID as its own
// value.
namespace ResultGrid {

struct Column
{
    QString heading;
    int widthTwips;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The number column widens with the count: 400 twips, 600 above 999 rows, 700 above 9999.
int numberColumnTwips(qint64 count);

// The heading row, the widths and (when asked) the alignments of a layout.
void layOut(FlexGrid *grid, const QList<Column> &columns, bool align);
// Shows the rows of a source under the heading row, read as they come into view: column 0
// the running number, then the source's columns `shown`; each row's value is its source
// column `valueColumn`, or the source's own row value (the record's ID) when it is -1.
// The number column is widened for the count, when it comes.
void showNumberedRows(FlexGrid *grid, std::shared_ptr<GridRowSource> rows, const QList<int> &shown,
                      int valueColumn = -1);
// Makes the row current and shows it selected, scrolling (row above at the top) when it
// is out of view.
void chooseRow(FlexGrid *grid, int row);
// Keeps the grid's current cell in step with the keyboard as with clicks.
void followKeyboard(FlexGrid *grid);

// The rows a search reads, opened on the catalogue the windows show and read as they come
// into view: the first ones at once, their count once the first screen is drawn
// (GridRowSource::whenCounted tells when it has come). A catalogue that cannot be read gives
// the engine's error, never a source without rows.
Result<std::shared_ptr<QueryRowSource>> openRows(const SearchReads::Rows &rows);

} // namespace ResultGrid
