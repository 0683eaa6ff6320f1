#pragma once

#include "frmMain.h"
#include "platform/forms/MenuItem.h"

#include <span>

// The main window's menus, in the order of the menu bar, with their items in menu order:
// what each item says, the handler it runs and how it starts out.
namespace MenuTable {

enum Flag : unsigned {
    Hidden = 1,
    Disabled = 2,
    Checked = 4,      // carries a check mark (and so can carry one)
    Checkable = 8,    // can carry a check mark, none at first
    WithWindows = 16, // shown while a window is open, hidden while none is
};

// A window an item opens and nothing more: the window by the name its part registered it
// under, and how it opens. Where the window needs an album to work on, the item first says
// so on a catalogue without one, naming the screen.
struct Opens
{
    enum How { Single, New, Modal };
    const char *window = nullptr; // nullptr: the item opens no window of its own
    How how = Single;             // the one window of that name, a new one each time, or modal
    const char *needsAlbums = nullptr;
};

// An item runs its handler, opens its window, or sends its record command to the window in
// front: one of the three. The program addresses it by its id, where it does.
struct Item
{
    const char *name;
    const char *caption;        // "-": a separator line
    void (frmMain::*handler)(); // nullptr: none
    unsigned flags;
    RecordCommands::Command command = {}; // none: the item sends no record command
    Opens opens = {};
    MenuItem id = MenuItem::None;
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
    {"mnuNewCat", "New Catalog...", nullptr, 0, {}, {"frmCreateDB", Opens::Modal}},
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
    {"mnuViewReports", "Reports", nullptr, 0, {}, {"frmReports"}},
    {"mnuGraphs", "Graphs", nullptr, Hidden},
};

inline constexpr Item kData[] = {
    {"mnuFirst", "First", nullptr, 0, RecordCommands::First},
    {"mnuPrevious", "Previous", nullptr, 0, RecordCommands::Previous},
    {"mnuNext", "Next", nullptr, 0, RecordCommands::Next},
    {"mnuLast", "Last", nullptr, 0, RecordCommands::Last},
    {"mnuLastSep", kSep, nullptr, 0, {}, {}, MenuItem::LastSep},
    {"mnuAdd", "Add", nullptr, 0, RecordCommands::Add},
    {"mnuEdit", "Edit", nullptr, 0, RecordCommands::Edit},
    {"mnuDelete", "Delete", nullptr, 0, RecordCommands::Delete},
    {"mnuConfirm", "Confirm", nullptr, Disabled, RecordCommands::Confirm},
    {"mnuCancel", "Cancel", nullptr, Disabled, RecordCommands::Cancel},
    {"mnuFindSep", kSep, nullptr, 0, {}, {}, MenuItem::FindSep},
    {"mnuFind", "Find...", nullptr, 0, RecordCommands::Find},
    {"mnuLike", "Like...", nullptr, 0, RecordCommands::Like},
    {"mnuSelect", "Select...", nullptr, Disabled, RecordCommands::Select},
    {"mnuSort", "Sort...", nullptr, Disabled, RecordCommands::Sort},
};

inline constexpr Item kDataEntry[] = {
    {"mnuAlbums", "Albums", &frmMain::mnuAlbums_Click, 0, {}, {}, MenuItem::Albums},
    {"mnuArtists", "Artists", nullptr, 0, {}, {"frmArtists"}, MenuItem::Artists},
    {"mnuCategories", "Categories", nullptr, 0, {}, {"frmCategory"}, MenuItem::Categories},
    {"mnuLoans", "Loans", nullptr, 0, {}, {"frmLoans", Opens::Single, "Loans screen"}, MenuItem::Loans},
    {"mnuMediums", "Mediums", nullptr, 0, {}, {"frmMedium"}, MenuItem::Mediums},
    {"mnuTracks",
     "Tracks",
     nullptr,
     0,
     {},
     {"frmTracksEntry", Opens::Single, "Tracks Data Entry screen"},
     MenuItem::Tracks},
};

inline constexpr Item kView[] = {
    {"mnuViewAlbums", "Albums", nullptr, 0, {}, {"frmAlbumView", Opens::New}},
    {"mnuViewArtists", "Artists", nullptr, 0, {}, {"frmArtistView", Opens::New}},
    {"mnuMusiciansView", "Musicians", nullptr, 0, {}, {"frmMusicianView", Opens::New}},
    {"mnuViewTracks", "Tracks", nullptr, 0, {}, {"frmTrackView", Opens::New}},
};

inline constexpr Item kGrids[] = {
    {"mnuAlbumGrid", "Albums", nullptr, 0, {}, {"frmAGrid", Opens::New}},
    {"mnuArtistGrid", "Artists", nullptr, 0, {}, {"frmArtistGrid", Opens::New}},
    {"mnuTrackGrid", "Tracks", nullptr, 0, {}, {"frmTGrid", Opens::New}},
    {"mnuCustomSep", kSep, nullptr, 0},
    {"mnuCustomGrid", "Custom", nullptr, 0, {}, {"frmCustomGrid"}},
};

inline constexpr Item kGraph[] = {
    {"mnuShowGraph", "Show Graph", &frmMain::mnuShowGraph_Click, 0},
};

inline constexpr Item kQuiz[] = {
    {"mnuStartQuiz", "Quiz", &frmMain::mnuStartQuiz_Click, 0},
    {"mnuQuizMaker", "QuizMaker", &frmMain::mnuQuizMaker_Click, 0},
    {"mnuScoreboard", "Scoreboard", nullptr, 0, {}, {"frmScoreboard", Opens::Modal}},
    {"mnuScoreboardSep", kSep, nullptr, 0},
    {"mnuRepairQuiz", "Repair Quiz", &frmMain::mnuRepairQuiz_Click, 0},
};

// The arrangement items show while a window is open; the open windows follow the items.
inline constexpr Item kWindow[] = {
    {"mnuCascade", "Cascade", &frmMain::mnuCascade_Click, Hidden | WithWindows},
    {"mnuTileH", "Tile Horizontally", &frmMain::mnuTileH_Click, Hidden | WithWindows},
    {"mnuTileV", "Tile Vertically", &frmMain::mnuTileV_Click, Hidden | WithWindows},
    {"mnuArrangeIcons", "Arrange Icons", &frmMain::mnuArrangeIcons_Click, Hidden | WithWindows},
    {"mnuCloseSep", kSep, nullptr, Hidden | WithWindows},
    {"mnuCloseActive", "Close Active Window", &frmMain::mnuCloseActive_Click, Hidden | WithWindows},
    {"mnuCloseAll", "Close All Windows", &frmMain::mnuCloseAll_Click, Hidden | WithWindows},
    {"mnuCloseAllDisplayed", "Close All Displayed Windows", &frmMain::mnuCloseAllDisplayed_Click, Hidden | WithWindows},
    {"mnuShowToolbarSep", kSep, nullptr, Hidden | WithWindows},
    {"mnuShowToolbar", "Toolbar", &frmMain::mnuShowToolbar_Click, Checked, {}, {}, MenuItem::ShowToolbar},
    {"mnuStatusbar", "Status Bar", &frmMain::mnuStatusbar_Click, Checked, {}, {}, MenuItem::StatusBar},
};

// Customize... never carries a check mark: it shows no check box.
inline constexpr Item kToolbar[] = {
    {"mnuPositionSep", kSep, nullptr, 0},
    {"mnuToolbarTop", "Top", &frmMain::mnuToolbarTop_Click, Checked, {}, {}, MenuItem::ToolbarTop},
    {"mnuToolbarBottom", "Bottom", &frmMain::mnuToolbarBottom_Click, Checkable, {}, {}, MenuItem::ToolbarBottom},
    {"mnuToolbarLeft", "Left", &frmMain::mnuToolbarLeft_Click, Checkable, {}, {}, MenuItem::ToolbarLeft},
    {"mnuToolbarRight", "Right", &frmMain::mnuToolbarRight_Click, Checkable, {}, {}, MenuItem::ToolbarRight},
    {"mnuLargeSep", kSep, nullptr, 0},
    {"mnuColor", "Color", &frmMain::mnuColor_Click, Checked, {}, {}, MenuItem::Color},
    {"mnuLargeButtons", "Large Buttons", &frmMain::mnuLargeButtons_Click, Checkable, {}, {}, MenuItem::LargeButtons},
    {"mnuCustomize", "Customize...", &frmMain::mnuCustomize_Click, 0},
    {"mnuHideToolbar", "Toolbar", &frmMain::mnuHideToolbar_Click, Checked, {}, {}, MenuItem::HideToolbar},
};

inline constexpr Item kTools[] = {
    {"mnuCalculator", "Calculator", nullptr, 0, {}, {"frmCalculator"}},
    {"mnuCalendar", "Calendar", nullptr, 0, {}, {"frmDate"}},
    {"mnuCDInlay", "CD Inlay Designer", nullptr, 0, {}, {"frmCDInlay"}},
    {"mnuCDPlayer", "CD Player", &frmMain::mnuCDPlayer_Click, Checkable, {}, {}, MenuItem::CDPlayer},
    {"mnuInlayMaker", "Tape Inlay Designer", nullptr, 0, {}, {"frmInlay", Opens::New}},
    {"mnuValueAdjuster", "Value Adjuster", nullptr, 0, {}, {"frmValueAdjuster", Opens::Modal}},
    {"mnuVideoPlayer", "Video Player", nullptr, 0, {}, {"frmVPlayer"}},
    {"mnuWavePlayer", "Wave Player", &frmMain::mnuWavePlayer_Click, Checkable, {}, {}, MenuItem::WavePlayer},
    {"mnuToolsSep", kSep, nullptr, 0},
    {"mnuOptions", "Options", nullptr, 0, {}, {"frmOptions", Opens::Modal}},
};

inline constexpr Item kHelp[] = {
    {"mnuContents", "Contents", &frmMain::mnuContents_Click, 0},
    {"mnuContentsSep", kSep, nullptr, 0},
    {"mnuEMail", "&EMail Technical Support", &frmMain::mnuEMail_Click, Hidden | Disabled},
    {"mnuSupportSep", kSep, nullptr, Hidden},
    {"mnuAbout", "About SONDRILLA...", nullptr, 0, {}, {"frmAbout", Opens::Modal}},
};

inline constexpr Menu kMenus[] = {
    {"mnuFile", "&File", kFile, Place::Bar},         {"mnuReports", "&Reports", kReports, Place::Bar},
    {"mnuData", "&Data", kData, Place::HiddenOnBar}, {"mnuDataEntry", "&Data Entry", kDataEntry, Place::Bar},
    {"mnuView", "&View", kView, Place::Bar},         {"mnuGrids", "&Grids", kGrids, Place::Bar},
    {"mnuGraph", "Gra&ph", kGraph, Place::Bar},      {"mnuQuiz", "&Quiz", kQuiz, Place::Bar},
    {"mnuWindow", "&Window", kWindow, Place::Bar},   {"mnuToolbar", "&Toolbar", kToolbar, Place::PopUp},
    {"mnuTools", "&Tools", kTools, Place::Bar},      {"mnuHelp", "&Help", kHelp, Place::Bar},
};

// The item of that name, in whichever menu it stands; nullptr when none has it.
inline const Item *itemNamed(const char *name)
{
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            if (qstrcmp(item.name, name) == 0)
                return &item;
    return nullptr;
}

// The item the program addresses by that id, and the one that sends that record command;
// nullptr when none does.
constexpr const Item *itemOf(MenuItem id)
{
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            if (item.id == id)
                return &item;
    return nullptr;
}
constexpr const Item *itemSending(RecordCommands::Command command)
{
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            if (item.command == command)
                return &item;
    return nullptr;
}

// Every item the program addresses stands in the table once: a misspelt item does not
// build, and neither does one the table lost.
constexpr bool eachAddressedOnce()
{
    for (int id = int(MenuItem::None) + 1; id < int(MenuItem::Count); ++id) {
        int rows = 0;
        for (const Menu &menu : kMenus)
            for (const Item &item : menu.items)
                rows += item.id == MenuItem(id) ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(eachAddressedOnce(), "an item the program addresses stands in no row, or in two");

// The toolbar's buttons that do what a menu item does, each by the key the settings file
// keeps for a customised toolbar: the button runs that item.
struct Button
{
    const char *key;
    const char *item;
};

inline constexpr Button kButtons[] = {
    {"New Catalog", "mnuNewCat"},
    {"Open Catalog", "mnuOpenCat"},
    {"Destroy Catalog", "mnuDestroyCat"},
    {"AlbumEntry", "mnuAlbums"},
    {"ArtistEntry", "mnuArtists"},
    {"Categories", "mnuCategories"},
    {"Loans", "mnuLoans"},
    {"Mediums", "mnuMediums"},
    {"TracksEntry", "mnuTracks"},
    {"Import", "mnuImport"},
    {"Export", "mnuExport"},
    {"Reports", "mnuViewReports"},
    {"AlbumGrid", "mnuAlbumGrid"},
    {"TrackGrid", "mnuTrackGrid"},
    {"AlbumView", "mnuViewAlbums"},
    {"ArtistView", "mnuViewArtists"},
    {"TracksView", "mnuViewTracks"},
    {"Quiz", "mnuStartQuiz"},
    {"QuizMaker", "mnuQuizMaker"},
    {"Scoreboard", "mnuScoreboard"},
    {"Calculator", "mnuCalculator"},
    {"CDInlay", "mnuCDInlay"},
    {"CDPlayer", "mnuCDPlayer"},
    {"TapeInlay", "mnuInlayMaker"},
    {"Video", "mnuVideoPlayer"},
    {"Options", "mnuOptions"},
    {"Toolbar", "mnuShowToolbar"},
    {"Help", "mnuContents"},
};

// The item a toolbar button runs; nullptr for a button of no item's (a record command's).
inline const Item *itemOfButton(QStringView key)
{
    for (const Button &button : kButtons)
        if (QLatin1String(button.key) == key)
            return itemNamed(button.item);
    return nullptr;
}

} // namespace MenuTable
