#pragma once

#include "platform/forms/MenuItem.h"
#include "platform/forms/RecordCommands.h"
#include "platform/toolbar/IndexedToolbar.h"

#include <QList>
#include <QString>

#include <variant>

// The main toolbar: its 55 entries (43 buttons and 12 separators), what each button does,
// its eleven button sets and its pictures, in colour or grey, small or large.
namespace ToolbarButtons {

inline constexpr int kCount = 55;
inline constexpr int kSmallThicknessTwips = 390;
inline constexpr int kLargeThicknessTwips = 630;

// What a button does: runs the main window's menu item of that id, or sends that record
// command to the window in front. A separator does nothing, and so does the one button
// kept hidden that stands for what the program does not do.
using Does = std::variant<std::monostate, MenuItem, RecordCommands::Command>;

QList<IndexedToolbar::Button> buttons();
// What the button of that key does: nothing for a key of no button.
Does doesOf(QStringView key);
// The key of the button that runs that item, or sends that command; nullptr when none does.
const char *keyOf(MenuItem item);
const char *keyOf(RecordCommands::Command command);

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
