#pragma once

#include "stores/GridReads.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the custom grid decides without a window: the sort its sort dialog builds from up to
// three keys, and the columns its column chooser ticks. The statements themselves are
// written by the grid's read class.
namespace CustomGrid {

inline const QString kNone = QStringLiteral("None");

// The entries of the first key's list, and of the second and third keys' lists (with None).
QStringList firstKeys();
QStringList laterKeys();

struct SortChoice
{
    QString key;
    bool ascending = true;
};

// The order: by the first key's field, then by each later key that counts (not None,
// not a key already named before it), each ascending or descending. A key that names no
// entry (an emptied list) adds nothing; when the first adds nothing, the first later key
// comes first instead.
QList<SortField> sortOrder(const std::array<SortChoice, 3> &keys);

// A box of the column chooser: its caption and the column it adds.
struct ColumnBox
{
    QString caption;
    QString column;
    int left, top, width;
};
const QList<ColumnBox> &columnBoxes();

// The grid's query: the title, then the column of every ticked box, in the boxes' order.
GridQuery columnsQuery(const QList<bool> &ticked);

} // namespace CustomGrid
