#pragma once

// The items of the main window's menus that the program addresses. Each stands in one row
// of the main window's menu table (src/mainwindow/MenuTable.h), the one place that names
// it, captions it and places it; the table is checked as the program builds to hold each
// of them once, so an item misspelt or left out does not build.
enum class MenuItem {
    None,
    // Data Entry: each opens a record window, which turns its item off while it is open.
    Albums,
    Artists,
    Categories,
    Loans,
    Mediums,
    Tracks,
    // The Data menu's separators, shown and hidden with the command beside them.
    LastSep,
    FindSep,
    // The players of Tools, checked while one is open.
    CDPlayer,
    WavePlayer,
    // The status bar and the toolbar's settings, checked as they stand.
    StatusBar,
    ShowToolbar,
    HideToolbar,
    ToolbarTop,
    ToolbarBottom,
    ToolbarLeft,
    ToolbarRight,
    Color,
    LargeButtons,

    Count // not an item: how many there are
};
