#pragma once

#include "frmMain.h"

#include <span>

// The main window's menus, in the order of the menu bar, with their items in menu order:
// what each item says, the handler it runs and how it starts out.
namespace MenuTable {

enum Flag : unsigned {
    Hidden = 1,
    Disabled = 2,
    Checked = 4,   // carries a check mark (and so can carry one)
    Checkable = 8, // can carry a check mark, none at first
};

// An item runs its handler, or sends its record command to the window in front.
struct Item
{
    const char *name;
    const char *caption;        // "-": a separator line
    void (frmMain::*handler)(); // nullptr: none
    unsigned flags;
    RecordCommands::Command command = {}; // none: the item sends no record command
};

enum class Place {
    Bar,
    HiddenOnBar, // on the bar, shown only while a window offers its commands
    PopUp,       // never on the bar: the toolbar's pop-up, its button sets above the items
};

struct Menu
{
    const char *name;
    const char *caption;
    std::span<const Item> items;
    Place place;
};

inline constexpr const char *kSep = "-";

inline constexpr Item kFile[] = {
    {"mnuNewCat", "New Catalog...", &frmMain::mnuNewCat_Click, 0},
    {"mnuOpenCat", "Open Catalog...", &frmMain::mnuOpenCat_Click, 0},
    {"mnuDestroyCat", "Destroy Catalog...", &frmMain::mnuDestroyCat_Click, 0},
    {"mnuUpdateSep", kSep, nullptr, 0},
    {"mnuUpdateDB", "Update Database", &frmMain::mnuUpdateDB_Click, 0},
    {"mnuPrintSep", kSep, nullptr, 0},
    {"mnuPrint", "Print", nullptr, Disabled, RecordCommands::Print},
    {"mnuImport", "Import", &frmMain::mnuImport_Click, Hidden | Disabled},
    {"mnuExport", "Export", &frmMain::mnuExport_Click, Hidden | Disabled},
    {"mnuExitSep", kSep, nullptr, 0},
    {"mnuExit", "E&xit", &frmMain::mnuExit_Click, 0},
};

inline constexpr Item kReports[] = {
    {"mnuViewReports", "Reports", &frmMain::mnuViewReports_Click, 0},
    {"mnuGraphs", "Graphs", nullptr, Hidden},
};

inline constexpr Item kData[] = {
    {"mnuFirst", "First", nullptr, 0, RecordCommands::First},
    {"mnuPrevious", "Previous", nullptr, 0, RecordCommands::Previous},
    {"mnuNext", "Next", nullptr, 0, RecordCommands::Next},
    {"mnuLast", "Last", nullptr, 0, RecordCommands::Last},
    {"mnuLastSep", kSep, nullptr, 0},
    {"mnuAdd", "Add", nullptr, 0, RecordCommands::Add},
    {"mnuEdit", "Edit", nullptr, 0, RecordCommands::Edit},
    {"mnuDelete", "Delete", nullptr, 0, RecordCommands::Delete},
    {"mnuConfirm", "Confirm", nullptr, Disabled, RecordCommands::Confirm},
    {"mnuCancel", "Cancel", nullptr, Disabled, RecordCommands::Cancel},
    {"mnuFindSep", kSep, nullptr, 0},
    {"mnuFind", "Find...", nullptr, 0, RecordCommands::Find},
    {"mnuLike", "Like...", nullptr, 0, RecordCommands::Like},
    {"mnuSelect", "Select...", nullptr, Disabled, RecordCommands::Select},
    {"mnuSort", "Sort...", nullptr, Disabled, RecordCommands::Sort},
};

inline constexpr Item kDataEntry[] = {
    {"mnuAlbums", "Albums", &frmMain::mnuAlbums_Click, 0},
    {"mnuArtists", "Artists", &frmMain::mnuArtists_Click, 0},
    {"mnuCategories", "Categories", &frmMain::mnuCategories_Click, 0},
    {"mnuLoans", "Loans", &frmMain::mnuLoans_Click, 0},
    {"mnuMediums", "Mediums", &frmMain::mnuMediums_Click, 0},
    {"mnuTracks", "Tracks", &frmMain::mnuTracks_Click, 0},
};

inline constexpr Item kView[] = {
    {"mnuViewAlbums", "Albums", &frmMain::mnuViewAlbums_Click, 0},
    {"mnuViewArtists", "Artists", &frmMain::mnuViewArtists_Click, 0},
    {"mnuMusiciansView", "Musicians", &frmMain::mnuMusiciansView_Click, 0},
    {"mnuViewTracks", "Tracks", &frmMain::mnuViewTracks_Click, 0},
};

inline constexpr Item kGrids[] = {
    {"mnuAlbumGrid", "Albums", &frmMain::mnuAlbumGrid_Click, 0},
    {"mnuArtistGrid", "Artists", &frmMain::mnuArtistGrid_Click, 0},
    {"mnuTrackGrid", "Tracks", &frmMain::mnuTrackGrid_Click, 0},
    {"mnuCustomSep", kSep, nullptr, 0},
    {"mnuCustomGrid", "Custom", &frmMain::mnuCustomGrid_Click, 0},
};

inline constexpr Item kGraph[] = {
    {"mnuShowGraph", "Show Graph", &frmMain::mnuShowGraph_Click, 0},
};

inline constexpr Item kQuiz[] = {
    {"mnuStartQuiz", "Quiz", &frmMain::mnuStartQuiz_Click, 0},
    {"mnuQuizMaker", "QuizMaker", &frmMain::mnuQuizMaker_Click, 0},
    {"mnuScoreboard", "Scoreboard", &frmMain::mnuScoreboard_Click, 0},
    {"mnuScoreboardSep", kSep, nullptr, 0},
    {"mnuRepairQuiz", "Repair Quiz", &frmMain::mnuRepairQuiz_Click, 0},
};

// The arrangement items show while a window is open; the open windows follow the items.
inline constexpr Item kWindow[] = {
    {"mnuCascade", "Cascade", &frmMain::mnuCascade_Click, Hidden},
    {"mnuTileH", "Tile Horizontally", &frmMain::mnuTileH_Click, Hidden},
    {"mnuTileV", "Tile Vertically", &frmMain::mnuTileV_Click, Hidden},
    {"mnuArrangeIcons", "Arrange Icons", &frmMain::mnuArrangeIcons_Click, Hidden},
    {"mnuCloseSep", kSep, nullptr, Hidden},
    {"mnuCloseActive", "Close Active Window", &frmMain::mnuCloseActive_Click, Hidden},
    {"mnuCloseAll", "Close All Windows", &frmMain::mnuCloseAll_Click, Hidden},
    {"mnuCloseAllDisplayed", "Close All Displayed Windows", &frmMain::mnuCloseAllDisplayed_Click, Hidden},
    {"mnuShowToolbarSep", kSep, nullptr, Hidden},
    {"mnuShowToolbar", "Toolbar", &frmMain::mnuShowToolbar_Click, Checked},
    {"mnuStatusbar", "Status Bar", &frmMain::mnuStatusbar_Click, Checked},
};

// Customize... never carries a check mark: it shows no check box.
inline constexpr Item kToolbar[] = {
    {"mnuPositionSep", kSep, nullptr, 0},
    {"mnuToolbarTop", "Top", &frmMain::mnuToolbarTop_Click, Checked},
    {"mnuToolbarBottom", "Bottom", &frmMain::mnuToolbarBottom_Click, Checkable},
    {"mnuToolbarLeft", "Left", &frmMain::mnuToolbarLeft_Click, Checkable},
    {"mnuToolbarRight", "Right", &frmMain::mnuToolbarRight_Click, Checkable},
    {"mnuLargeSep", kSep, nullptr, 0},
    {"mnuColor", "Color", &frmMain::mnuColor_Click, Checked},
    {"mnuLargeButtons", "Large Buttons", &frmMain::mnuLargeButtons_Click, Checkable},
    {"mnuCustomize", "Customize...", &frmMain::mnuCustomize_Click, 0},
    {"mnuHideToolbar", "Toolbar", &frmMain::mnuHideToolbar_Click, Checked},
};

inline constexpr Item kTools[] = {
    {"mnuCalculator", "Calculator", &frmMain::mnuCalculator_Click, 0},
    {"mnuCalendar", "Calendar", &frmMain::mnuCalendar_Click, 0},
    {"mnuCDInlay", "CD Inlay Designer", &frmMain::mnuCDInlay_Click, 0},
    {"mnuCDPlayer", "CD Player", &frmMain::mnuCDPlayer_Click, Checkable},
    {"mnuInlayMaker", "Tape Inlay Designer", &frmMain::mnuInlayMaker_Click, 0},
    {"mnuValueAdjuster", "Value Adjuster", &frmMain::mnuValueAdjuster_Click, 0},
    {"mnuVideoPlayer", "Video Player", &frmMain::mnuVideoPlayer_Click, 0},
    {"mnuWavePlayer", "Wave Player", &frmMain::mnuWavePlayer_Click, Checkable},
    {"mnuToolsSep", kSep, nullptr, 0},
    {"mnuOptions", "Options", &frmMain::mnuOptions_Click, 0},
};

inline constexpr Item kHelp[] = {
    {"mnuContents", "Contents", &frmMain::mnuContents_Click, 0},
    {"mnuContentsSep", kSep, nullptr, 0},
    {"mnuEMail", "&EMail Technical Support", &frmMain::mnuEMail_Click, Hidden | Disabled},
    {"mnuSupportSep", kSep, nullptr, Hidden},
    {"mnuAbout", "About SONDRILLA...", &frmMain::mnuAbout_Click, 0},
};

inline constexpr Menu kMenus[] = {
    {"mnuFile", "&File", kFile, Place::Bar},         {"mnuReports", "&Reports", kReports, Place::Bar},
    {"mnuData", "&Data", kData, Place::HiddenOnBar}, {"mnuDataEntry", "&Data Entry", kDataEntry, Place::Bar},
    {"mnuView", "&View", kView, Place::Bar},         {"mnuGrids", "&Grids", kGrids, Place::Bar},
    {"mnuGraph", "Gra&ph", kGraph, Place::Bar},      {"mnuQuiz", "&Quiz", kQuiz, Place::Bar},
    {"mnuWindow", "&Window", kWindow, Place::Bar},   {"mnuToolbar", "&Toolbar", kToolbar, Place::PopUp},
    {"mnuTools", "&Tools", kTools, Place::Bar},      {"mnuHelp", "&Help", kHelp, Place::Bar},
};

} // namespace MenuTable
