#pragma once

// The items of the main window's menus that the program addresses: that a window turns on
// and off, that the main window checks or shows, or that a toolbar button runs. Each stands
// in one row of the main window's menu table (src/mainwindow/MenuTable.h), the one place
// that names it, captions it, places it and says what it does; the table is checked as the
// program builds to hold each of them once, so an item misspelt or left out does not build.
// (The items that send a record command are addressed by the command.)
enum class MenuItem {
    None,
    // File, as the toolbar runs them.
    NewCatalog,
    OpenCatalog,
    DestroyCatalog,
    Import,
    Export,
    // Reports, as the toolbar runs it.
    Reports,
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
    // View, Grids and Quiz, as the toolbar runs them.
    AlbumView,
    ArtistView,
    TrackView,
    AlbumGrid,
    TrackGrid,
    Quiz,
    QuizMaker,
    Scoreboard,
    // Tools as the toolbar runs them; the players are checked while one is open.
    Calculator,
    CDInlay,
    CDPlayer,
    TapeInlay,
    VideoPlayer,
    WavePlayer,
    Options,
    // Help's contents, as the toolbar runs them.
    Contents,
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
