#pragma once

#include <QPixmap>

// The pictures of the outline views' letter buttons, drawn here.

// 390 x 180 pixels, 13 x 6 cells of 30 x 30 on light grey: cells 0 to 25 "A" to "Z" in
// black, 26 to 51 in grey, 52 to 77 in blue.
QPixmap letterStrip();
// 120 x 60 pixels, 2 cells of 60 x 60 on light grey: "ALL" in black, then in blue.
QPixmap allStrip();
