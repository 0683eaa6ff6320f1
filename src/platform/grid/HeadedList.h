#pragma once

#include <QList>
#include <QString>
#include <Qt>

class FlexGrid;
class Form;
class QPushButton;

// A list window laid out by its grid's headings, with no place written by hand: each column
// as wide as its heading or the widest value it is to show, the grid at the window's top
// left showing `rows` rows under its headings, the buttons in a row under it at its right,
// the window around them. A heading added widens the window.
namespace HeadedList {

struct Heading
{
    QString text;
    int chars = 0; // the characters of the widest value it shows (0: as wide as its heading)
    Qt::Alignment alignment = Qt::AlignLeft;
};
// A column of counts: right-aligned, six figures wide at least.
inline Heading counted(const QString &text) { return {text, 6, Qt::AlignRight}; }

void lay(Form *window, FlexGrid *grid, const QList<Heading> &headings, const QList<QPushButton *> &buttons,
         int rows = 12);

} // namespace HeadedList
