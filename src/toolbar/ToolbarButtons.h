#pragma once

#include "platform/toolbar/IndexedToolbar.h"

#include <QList>
#include <QString>

// The main toolbar: its 55 entries (43 buttons and 12 separators), its eleven button
// sets and its pictures, in colour or grey, small or large.
namespace ToolbarButtons {

inline constexpr int kCount = 55;
inline constexpr int kSmallThicknessTwips = 390;
inline constexpr int kLargeThicknessTwips = 630;

QList<IndexedToolbar::Button> buttons();

struct ButtonSet
{
    const char *item;    // the toolbar menu's item
    const char *caption; // its caption
    QList<int> buttons;  // in the order a toggle sets them
    const char *key;     // the settings key that names the set
    bool offered = true; // false: its item stands hidden and off
};
const QList<ButtonSet> &sets();

bool isLarge(int variant);
bool isColour(int variant);
int thicknessTwips(int variant);
QSize imageSize(int variant);
// The variant's image list: picture k at position k - 1.
QList<QIcon> images(int variant);

} // namespace ToolbarButtons
