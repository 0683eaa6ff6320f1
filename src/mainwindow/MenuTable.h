#pragma once

#include "artists/frmArtists.h"
#include "artists/frmCategory.h"
#include "artists/frmMedium.h"
#include "catalog/frmCreateDB.h"
#include "catalog/frmOptions.h"
#include "frmMain.h"
#include "grids/frmAGrid.h"
#include "grids/frmArtistGrid.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmTGrid.h"
#include "inlay/frmCDInlay.h"
#include "inlay/frmInlay.h"
#include "loans/frmLoans.h"
#include "loans/frmReports.h"
#include "loans/frmValueAdjuster.h"
#include "media/frmCalculator.h"
#include "media/frmVPlayer.h"
#include "platform/forms/Asked.h"
#include "platform/forms/MenuItem.h"
#include "quiz/frmScoreboard.h"
#include "shell/frmAbout.h"
#include "shell/frmDate.h"
#include "tracks/frmTracksEntry.h"
#include "views/frmAlbumView.h"
#include "views/frmArtistView.h"
#include "views/frmMusicianView.h"
#include "views/frmTrackView.h"

#include <span>
#include <variant>

// The main window's menus, in the order of the menu bar, with their items in menu order:
// what each item says, what it does and how it starts out.
namespace MenuTable {

enum Flag : unsigned {
    Hidden = 1,
    Disabled = 2,
    Checked = 4,      // carries a check mark (and so can carry one)
    Checkable = 8,    // can carry a check mark, none at first
    WithWindows = 16, // shown while a window is open, hidden while none is
};

using Handler = void (frmMain::*)();
using Command = RecordCommands::Command;

// A window an item opens and nothing more, by the window's request: the window that serves
// it, and how it opens (the one window of that name, a new one each time as the request
// says, or modal). Where the window needs an album to work on, the item first says so on a
// catalogue without one, naming the screen.
struct Opens
{
    enum How { Single, New, Modal };
    const char *window;
    How how;
    const char *needsAlbums;
    // The window, served its request and loaded; nullptr when none did.
    Form *(*load)();
};

// How an item opens its window, beside what the request says.
struct Opening
{
    bool modal = false;
    const char *needsAlbums = nullptr;
};

inline constexpr const char *kSep = "-";

// The makers of the rows, one for each thing an item does (Item below).
struct Item;
constexpr Item run(const char *name, const char *caption, Handler handler);
template<class Request> constexpr Item open(const char *name, const char *caption, Opening opening = {});
constexpr Item send(const char *name, const char *caption, Command command);
constexpr Item line(const char *name);
constexpr Item inert(const char *name, const char *caption);

// An item runs its handler, opens its window, or sends its record command to the window in
// front: one of the three, each made by its own maker below, so that a row that does two or
// none does not build. A separator line, and the one item kept hidden that stands for what
// the program does not do, do nothing. The program addresses an item by its id, where it
// does.
struct Item
{
    using Does = std::variant<std::monostate, Handler, Opens, Command>;

    const char *name;
    const char *caption; // kSep: a separator line
    Does does;
    unsigned flags = 0;
    MenuItem id = MenuItem::None;

    // What it does: nullptr when it does something else.
    constexpr const Handler *handler() const { return std::get_if<Handler>(&does); }
    constexpr const Opens *window() const { return std::get_if<Opens>(&does); }
    constexpr const Command *command() const { return std::get_if<Command>(&does); }
    constexpr bool doesSomething() const { return !std::holds_alternative<std::monostate>(does); }
    // Whether it sends this command; asked by index, as the checks below run at compile time
    // where a sanitised build will not compare an address.
    constexpr bool sends(Command sent) const
    {
        return std::holds_alternative<Command>(does) && std::get<Command>(does) == sent;
    }

    // The item with these flags as well, and the item addressed by that id.
    constexpr Item with(unsigned more) const
    {
        Item item = *this;
        item.flags |= more;
        return item;
    }
    constexpr Item as(MenuItem addressed) const
    {
        Item item = *this;
        item.id = addressed;
        return item;
    }

private:
    constexpr Item(const char *n, const char *c, Does d) : name(n), caption(c), does(d) {}

    friend constexpr Item run(const char *name, const char *caption, Handler handler);
    template<class Request> friend constexpr Item open(const char *name, const char *caption, Opening opening);
    friend constexpr Item send(const char *name, const char *caption, Command command);
    friend constexpr Item line(const char *name);
    friend constexpr Item inert(const char *name, const char *caption);
};

template<class Request> Form *loadFor() { return LoadFor(Request{}); }

constexpr Item run(const char *name, const char *caption, Handler handler) { return {name, caption, handler}; }
template<class Request> constexpr Item open(const char *name, const char *caption, Opening opening)
{
    const Opens::How how = opening.modal ? Opens::Modal : Served::newEach<Request> ? Opens::New : Opens::Single;
    return {name, caption, Opens{Request::kWindow, how, opening.needsAlbums, &loadFor<Request>}};
}
constexpr Item send(const char *name, const char *caption, Command command) { return {name, caption, command}; }
constexpr Item line(const char *name) { return {name, kSep, {}}; }
constexpr Item inert(const char *name, const char *caption) { return {name, caption, {}}; }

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

inline constexpr Opening kModal{.modal = true};

inline constexpr Item kFile[] = {
    open<NewCatalogRequest>("mnuNewCat", "New Catalog...", kModal).as(MenuItem::NewCatalog),
    run("mnuOpenCat", "Open Catalog...", &frmMain::mnuOpenCat_Click).as(MenuItem::OpenCatalog),
    run("mnuDestroyCat", "Destroy Catalog...", &frmMain::mnuDestroyCat_Click).as(MenuItem::DestroyCatalog),
    line("mnuUpdateSep"),
    run("mnuUpdateDB", "Update Database", &frmMain::mnuUpdateDB_Click),
    line("mnuPrintSep"),
    send("mnuPrint", "Print", RecordCommands::Print).with(Disabled),
    run("mnuImport", "Import", &frmMain::mnuImport_Click).with(Hidden | Disabled).as(MenuItem::Import),
    run("mnuExport", "Export", &frmMain::mnuExport_Click).with(Hidden | Disabled).as(MenuItem::Export),
    line("mnuExitSep"),
    run("mnuExit", "E&xit", &frmMain::mnuExit_Click),
};

inline constexpr Item kReports[] = {
    open<ReportsRequest>("mnuViewReports", "Reports").as(MenuItem::Reports),
    inert("mnuGraphs", "Graphs").with(Hidden),
};

inline constexpr Item kData[] = {
    send("mnuFirst", "First", RecordCommands::First),
    send("mnuPrevious", "Previous", RecordCommands::Previous),
    send("mnuNext", "Next", RecordCommands::Next),
    send("mnuLast", "Last", RecordCommands::Last),
    line("mnuLastSep").as(MenuItem::LastSep),
    send("mnuAdd", "Add", RecordCommands::Add),
    send("mnuEdit", "Edit", RecordCommands::Edit),
    send("mnuDelete", "Delete", RecordCommands::Delete),
    send("mnuConfirm", "Confirm", RecordCommands::Confirm).with(Disabled),
    send("mnuCancel", "Cancel", RecordCommands::Cancel).with(Disabled),
    line("mnuFindSep").as(MenuItem::FindSep),
    send("mnuFind", "Find...", RecordCommands::Find),
    send("mnuLike", "Like...", RecordCommands::Like),
    send("mnuSelect", "Select...", RecordCommands::Select).with(Disabled),
    send("mnuSort", "Sort...", RecordCommands::Sort).with(Disabled),
};

inline constexpr Item kDataEntry[] = {
    run("mnuAlbums", "Albums", &frmMain::mnuAlbums_Click).as(MenuItem::Albums),
    open<ArtistsRequest>("mnuArtists", "Artists").as(MenuItem::Artists),
    open<CategoriesRequest>("mnuCategories", "Categories").as(MenuItem::Categories),
    open<LoansRequest>("mnuLoans", "Loans", {.needsAlbums = "Loans screen"}).as(MenuItem::Loans),
    open<MediumsRequest>("mnuMediums", "Mediums").as(MenuItem::Mediums),
    open<TrackEntryRequest>("mnuTracks", "Tracks", {.needsAlbums = "Tracks Data Entry screen"}).as(MenuItem::Tracks),
};

inline constexpr Item kView[] = {
    open<AlbumViewRequest>("mnuViewAlbums", "Albums").as(MenuItem::AlbumView),
    open<ArtistViewRequest>("mnuViewArtists", "Artists").as(MenuItem::ArtistView),
    open<MusicianViewRequest>("mnuMusiciansView", "Musicians"),
    open<TrackViewRequest>("mnuViewTracks", "Tracks").as(MenuItem::TrackView),
};

inline constexpr Item kGrids[] = {
    open<AlbumGridRequest>("mnuAlbumGrid", "Albums").as(MenuItem::AlbumGrid),
    open<ArtistGridRequest>("mnuArtistGrid", "Artists"),
    open<TrackGridRequest>("mnuTrackGrid", "Tracks").as(MenuItem::TrackGrid),
    line("mnuCustomSep"),
    open<CustomGridRequest>("mnuCustomGrid", "Custom"),
};

inline constexpr Item kGraph[] = {
    run("mnuShowGraph", "Show Graph", &frmMain::mnuShowGraph_Click),
};

inline constexpr Item kQuiz[] = {
    run("mnuStartQuiz", "Quiz", &frmMain::mnuStartQuiz_Click).as(MenuItem::Quiz),
    run("mnuQuizMaker", "QuizMaker", &frmMain::mnuQuizMaker_Click).as(MenuItem::QuizMaker),
    open<ScoreboardRequest>("mnuScoreboard", "Scoreboard", kModal).as(MenuItem::Scoreboard),
    line("mnuScoreboardSep"),
    run("mnuRepairQuiz", "Repair Quiz", &frmMain::mnuRepairQuiz_Click),
};

// The arrangement items show while a window is open; the open windows follow the items.
inline constexpr Item kWindow[] = {
    run("mnuCascade", "Cascade", &frmMain::mnuCascade_Click).with(Hidden | WithWindows),
    run("mnuTileH", "Tile Horizontally", &frmMain::mnuTileH_Click).with(Hidden | WithWindows),
    run("mnuTileV", "Tile Vertically", &frmMain::mnuTileV_Click).with(Hidden | WithWindows),
    run("mnuArrangeIcons", "Arrange Icons", &frmMain::mnuArrangeIcons_Click).with(Hidden | WithWindows),
    line("mnuCloseSep").with(Hidden | WithWindows),
    run("mnuCloseActive", "Close Active Window", &frmMain::mnuCloseActive_Click).with(Hidden | WithWindows),
    run("mnuCloseAll", "Close All Windows", &frmMain::mnuCloseAll_Click).with(Hidden | WithWindows),
    run("mnuCloseAllDisplayed", "Close All Displayed Windows", &frmMain::mnuCloseAllDisplayed_Click)
        .with(Hidden | WithWindows),
    line("mnuShowToolbarSep").with(Hidden | WithWindows),
    run("mnuShowToolbar", "Toolbar", &frmMain::mnuShowToolbar_Click).with(Checked).as(MenuItem::ShowToolbar),
    run("mnuStatusbar", "Status Bar", &frmMain::mnuStatusbar_Click).with(Checked).as(MenuItem::StatusBar),
};

// Customize... never carries a check mark: it shows no check box.
inline constexpr Item kToolbar[] = {
    line("mnuPositionSep"),
    run("mnuToolbarTop", "Top", &frmMain::mnuToolbarTop_Click).with(Checked).as(MenuItem::ToolbarTop),
    run("mnuToolbarBottom", "Bottom", &frmMain::mnuToolbarBottom_Click).with(Checkable).as(MenuItem::ToolbarBottom),
    run("mnuToolbarLeft", "Left", &frmMain::mnuToolbarLeft_Click).with(Checkable).as(MenuItem::ToolbarLeft),
    run("mnuToolbarRight", "Right", &frmMain::mnuToolbarRight_Click).with(Checkable).as(MenuItem::ToolbarRight),
    line("mnuLargeSep"),
    run("mnuColor", "Color", &frmMain::mnuColor_Click).with(Checked).as(MenuItem::Color),
    run("mnuLargeButtons", "Large Buttons", &frmMain::mnuLargeButtons_Click).with(Checkable).as(MenuItem::LargeButtons),
    run("mnuCustomize", "Customize...", &frmMain::mnuCustomize_Click),
    run("mnuHideToolbar", "Toolbar", &frmMain::mnuHideToolbar_Click).with(Checked).as(MenuItem::HideToolbar),
};

inline constexpr Item kTools[] = {
    open<CalculatorRequest>("mnuCalculator", "Calculator").as(MenuItem::Calculator),
    open<DeskCalendarRequest>("mnuCalendar", "Calendar"),
    open<CDInlayRequest>("mnuCDInlay", "CD Inlay Designer").as(MenuItem::CDInlay),
    run("mnuCDPlayer", "CD Player", &frmMain::mnuCDPlayer_Click).with(Checkable).as(MenuItem::CDPlayer),
    open<TapeInlayRequest>("mnuInlayMaker", "Tape Inlay Designer").as(MenuItem::TapeInlay),
    open<ValueAdjusterRequest>("mnuValueAdjuster", "Value Adjuster", kModal),
    open<VideoPlayerRequest>("mnuVideoPlayer", "Video Player").as(MenuItem::VideoPlayer),
    run("mnuWavePlayer", "Wave Player", &frmMain::mnuWavePlayer_Click).with(Checkable).as(MenuItem::WavePlayer),
    line("mnuToolsSep"),
    open<OptionsRequest>("mnuOptions", "Options", kModal).as(MenuItem::Options),
};

inline constexpr Item kHelp[] = {
    run("mnuContents", "Contents", &frmMain::mnuContents_Click).as(MenuItem::Contents),
    line("mnuContentsSep"),
    run("mnuEMail", "&EMail Technical Support", &frmMain::mnuEMail_Click).with(Hidden | Disabled),
    line("mnuSupportSep").with(Hidden),
    open<AboutRequest>("mnuAbout", "About SONDRILLA...", kModal),
};

inline constexpr Menu kMenus[] = {
    {"mnuFile", "&File", kFile, Place::Bar},         {"mnuReports", "&Reports", kReports, Place::Bar},
    {"mnuData", "&Data", kData, Place::HiddenOnBar}, {"mnuDataEntry", "&Data Entry", kDataEntry, Place::Bar},
    {"mnuView", "&View", kView, Place::Bar},         {"mnuGrids", "&Grids", kGrids, Place::Bar},
    {"mnuGraph", "Gra&ph", kGraph, Place::Bar},      {"mnuQuiz", "&Quiz", kQuiz, Place::Bar},
    {"mnuWindow", "&Window", kWindow, Place::Bar},   {"mnuToolbar", "&Toolbar", kToolbar, Place::PopUp},
    {"mnuTools", "&Tools", kTools, Place::Bar},      {"mnuHelp", "&Help", kHelp, Place::Bar},
};

// How many items of the table are that id's, and send that command.
constexpr int rowsOf(MenuItem id)
{
    int rows = 0;
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            rows += item.id == id ? 1 : 0;
    return rows;
}
constexpr int rowsSending(Command command)
{
    int rows = 0;
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            rows += item.sends(command) ? 1 : 0;
    return rows;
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
constexpr const Item *itemSending(Command command)
{
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            if (item.sends(command))
                return &item;
    return nullptr;
}

// Every item the program addresses stands in the table once, and a command is sent by one
// item at most: a misspelt item does not build, and neither does one the table lost, nor
// a command on two items.
constexpr bool eachAddressedOnce()
{
    for (int id = int(MenuItem::None) + 1; id < int(MenuItem::Count); ++id)
        if (rowsOf(MenuItem(id)) != 1)
            return false;
    for (const Menu &menu : kMenus)
        for (const Item &item : menu.items)
            if (std::holds_alternative<Command>(item.does) && rowsSending(std::get<Command>(item.does)) != 1)
                return false;
    return true;
}
static_assert(eachAddressedOnce(), "an item the program addresses stands in no row or in two, or a command in two");

} // namespace MenuTable
