// The main window's toolbar (four variants) and the procedures that keep the Data menu
// and the record buttons in step with the active child window.

#include "frmMain.h"

#include "AppState.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "toolbar/ToolbarButtons.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

// ---- the four variants ---------------------------------------------------------------

void frmMain::buildToolbars()
{
    const auto buttons = ToolbarButtons::buttons();
    // Four variants, indexed 0 to 3 in m_toolbars. The switchVariant pairs make the odd indices
    // large and 2 and 3 the uncoloured ones. So 0 is colour small, 1 colour large, 2 plain small
    // and 3 plain large.
    for (int i = 0; i < 4; ++i) {
        auto *tb = new IndexedToolbar(QStringLiteral("MainToolbar_%1").arg(i), this);
        tb->setButtons(buttons, ToolbarButtons::images(i), ToolbarButtons::imageSize(i));
        addToolBar(Qt::TopToolBarArea, tb);
        tb->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
        tb->hide(); // none is shown until start-up restores the toolbar
        connect(tb, &IndexedToolbar::ButtonClick, this, &frmMain::MainToolbar_ButtonClick);
        connect(tb, &IndexedToolbar::MouseUp, this, &frmMain::MainToolbar_MouseUp);
        // Every variant gets the same buttons and handlers, so whichever is shown answers clicks
        // alike.
        m_toolbars[size_t(i)] = tb;
    }
}

// Keys in run call the matching menu handler. Keys in send pass a command name to the active
// child. Any other key is ignored.
void frmMain::MainToolbar_ButtonClick(const QString &key)
{
    static const QHash<QString, void (frmMain::*)()> run{
        {"New Catalog", &frmMain::mnuNewCat_Click},      {"Open Catalog", &frmMain::mnuOpenCat_Click},
        {"Destroy Catalog", &frmMain::mnuDestroyCat_Click}, {"Print", &frmMain::mnuPrint_Click},
        {"Select", &frmMain::mnuSelect_Click},           {"AlbumEntry", &frmMain::mnuAlbums_Click},
        {"ArtistEntry", &frmMain::mnuArtists_Click},     {"Categories", &frmMain::mnuCategories_Click},
        {"Loans", &frmMain::mnuLoans_Click},             {"Mediums", &frmMain::mnuMediums_Click},
        {"TracksEntry", &frmMain::mnuTracks_Click},      {"Import", &frmMain::mnuImport_Click},
        {"Export", &frmMain::mnuExport_Click},           {"Reports", &frmMain::mnuViewReports_Click},
        {"AlbumGrid", &frmMain::mnuAlbumGrid_Click},     {"TrackGrid", &frmMain::mnuTrackGrid_Click},
        {"AlbumView", &frmMain::mnuViewAlbums_Click},    {"ArtistView", &frmMain::mnuViewArtists_Click},
        {"TracksView", &frmMain::mnuViewTracks_Click},   {"Quiz", &frmMain::mnuStartQuiz_Click},
        {"QuizMaker", &frmMain::mnuQuizMaker_Click},     {"Scoreboard", &frmMain::mnuScoreboard_Click},
        {"Calculator", &frmMain::mnuCalculator_Click},   {"CDInlay", &frmMain::mnuCDInlay_Click},
        {"CDPlayer", &frmMain::mnuCDPlayer_Click},       {"TapeInlay", &frmMain::mnuInlayMaker_Click},
        {"Video", &frmMain::mnuVideoPlayer_Click},       {"Options", &frmMain::mnuOptions_Click},
        {"Toolbar", &frmMain::mnuShowToolbar_Click},     {"Help", &frmMain::mnuContents_Click},
    };
    static const QHash<QString, const char *> send{
        {"Add New", "AddNewRecord"}, {"Edit Record", "EditRecord"}, {"Delete Record", "DeleteRecord"},
        {"Save Record", "ConfirmUpdate"}, {"Cancel Update", "CancelUpdate"}, {"Notes", "ShowNotes"},
        {"First", "MoveFirst"}, {"Previous", "MovePrevious"}, {"Next", "MoveNext"}, {"Last", "MoveLast"},
        {"Find", "FindRecord"}, {"Soundex", "Soundex"},
    };
    if (auto it = run.constFind(key); it != run.constEnd())
        (this->**it)();
    else if (auto s = send.constFind(key); s != send.constEnd())
        sendToActiveChild(*s);
}

void frmMain::MainToolbar_MouseUp(int button)
{
    // Only button code 2 opens the toolbar's own menu, at the cursor.
    if (button == 2)
        menu(QStringLiteral("mnuToolbar"))->popup(QCursor::pos());
}

void frmMain::setButtons(std::initializer_list<int> buttons, bool enabled)
{
    // The change goes to all four toolbars, so a variant switched to later shows the same enabled
    // buttons.
    for (IndexedToolbar *tb : m_toolbars)
        for (int k : buttons)
            tb->setButtonEnabled(k, enabled);
}

// ---- style, placement, visibility ----------------------------------------------------

void frmMain::switchVariant(int source1, int target1, int source2, int target2)
{
    // Takes the source and target from whichever of the two pairs is on screen. LargeButtonsOn
    // with variant 2 shown finds 0 hidden and 2 visible, so it switches 2 to 3.
    int source = -1, target = -1;
    if (!m_toolbars[size_t(source1)]->isHidden())
        source = source1, target = target1;
    else if (!m_toolbars[size_t(source2)]->isHidden())
        source = source2, target = target2;
    if (source < 0) {
        // Hidden toolbar: the variant to show next follows the style ticks all the same,
        // so that turning the toolbar on shows what the menu says.
        const int current = App().ToolbarVariant;
        // A current variant already at a target, or matching neither source, is left unchanged.
        if (current == source1)
            App().ToolbarVariant = target1;
        else if (current == source2)
            App().ToolbarVariant = target2;
        return;
    }
    IndexedToolbar *to = m_toolbars[size_t(target)];
    // The target's thickness is set before it shows, and it is refreshed once visible.
    to->setThicknessTwips(ToolbarButtons::thicknessTwips(target));
    m_toolbars[size_t(source)]->hide();
    to->show();
    App().ToolbarVariant = target;
    to->Refresh();
}

void frmMain::LargeButtonsOn() { switchVariant(0, 1, 2, 3); }
void frmMain::LargeButtonsOff() { switchVariant(1, 0, 3, 2); }
void frmMain::ColorButtonsOff() { switchVariant(0, 2, 1, 3); }
void frmMain::ColorButtonsOn() { switchVariant(2, 0, 3, 1); }

void frmMain::HideToolbar()
{
    // Records the variant that was showing, so ShowToolbar brings back the same one.
    for (int i = 0; i < 4; ++i) {
        if (!m_toolbars[size_t(i)]->isHidden()) {
            m_toolbars[size_t(i)]->hide();
            App().ToolbarVariant = i;
            break;
        }
    }
    App().ToolbarVisible = false;
}

void frmMain::ShowToolbar()
{
    const int v = App().ToolbarVariant;
    // A variant outside 0 to 3 shows nothing, yet the toolbar still counts as visible.
    if (v >= 0 && v <= 3) {
        m_toolbars[size_t(v)]->show();
        m_toolbars[size_t(v)]->Refresh();
    }
    App().ToolbarVisible = true;
}

void frmMain::placeToolbar(int align, const char *item, const char *word)
{
    for (const char *name : {"mnuToolbarTop", "mnuToolbarBottom", "mnuToolbarLeft", "mnuToolbarRight"})
        menuItem(QString::fromLatin1(name))->setChecked(qstrcmp(name, item) == 0);
    // All four variants are aligned, not only the shown one, so a later style switch keeps the
    // side.
    for (IndexedToolbar *tb : m_toolbars)
        tb->setAlign(align);
    for (int i = 0; i < 4; ++i)
        m_toolbars[size_t(i)]->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
    // The side is stored as a word; restoreToolbar reads back only its first letter.
    App().ToolbarPosition = QString::fromLatin1(word);
}

void frmMain::PlaceToolbarTop() { placeToolbar(IndexedToolbar::AlignTop, "mnuToolbarTop", "Top"); }
void frmMain::PlaceToolbarBottom() { placeToolbar(IndexedToolbar::AlignBottom, "mnuToolbarBottom", "Bottom"); }
void frmMain::PlaceToolbarLeft() { placeToolbar(IndexedToolbar::AlignLeft, "mnuToolbarLeft", "Left"); }
void frmMain::PlaceToolbarRight() { placeToolbar(IndexedToolbar::AlignRight, "mnuToolbarRight", "Right"); }

void frmMain::mnuToolbarTop_Click() { PlaceToolbarTop(); }
void frmMain::mnuToolbarBottom_Click() { PlaceToolbarBottom(); }
void frmMain::mnuToolbarLeft_Click() { PlaceToolbarLeft(); }
void frmMain::mnuToolbarRight_Click() { PlaceToolbarRight(); }

void frmMain::mnuColor_Click()
{
    QAction *item = menuItem(QStringLiteral("mnuColor"));
    // The check mark is read before the change, so a checked Colour item turns colour off and
    // clears the mark.
    if (item->isChecked()) {
        ColorButtonsOff();
        item->setChecked(false);
    } else {
        ColorButtonsOn();
        item->setChecked(true);
    }
}

void frmMain::mnuLargeButtons_Click()
{
    QAction *item = menuItem(QStringLiteral("mnuLargeButtons"));
    if (item->isChecked()) {
        LargeButtonsOff();
        item->setChecked(false);
    } else {
        LargeButtonsOn();
        item->setChecked(true);
    }
}

void frmMain::toggleToolbar(const char *item)
{
    // The two "Toolbar" items always carry the same check mark; either one toggles.
    const bool on = !menuItem(QString::fromLatin1(item))->isChecked();
    on ? ShowToolbar() : HideToolbar();
    // Both items get the new state, so the next click from either reads the same mark.
    menuItem(QStringLiteral("mnuHideToolbar"))->setChecked(on);
    menuItem(QStringLiteral("mnuShowToolbar"))->setChecked(on);
}

void frmMain::mnuHideToolbar_Click() { toggleToolbar("mnuHideToolbar"); }

void frmMain::mnuShowToolbar_Click() { toggleToolbar("mnuShowToolbar"); }

void frmMain::mnuCustomize_Click()
{
    // Only the first visible variant is customised; with the toolbar hidden nothing opens.
    for (IndexedToolbar *tb : m_toolbars) {
        if (!tb->isHidden()) {
            tb->Customize();
            return;
        }
    }
}

void frmMain::RefreshToolbarLayout()
{
    int v = 0;
    // Takes the first visible variant, or variant 0 when all are hidden.
    for (int i = 0; i < 4; ++i)
        if (!m_toolbars[size_t(i)]->isHidden()) {
            v = i;
            break;
        }
    IndexedToolbar *shown = m_toolbars[size_t(v)];
    const int align = shown->align();
    // A toolbar on the left or right is left as it is.
    if (align != IndexedToolbar::AlignTop && align != IndexedToolbar::AlignBottom)
        return;
    // The toolbar is hidden while all four are re-aligned and re-sized, then shown again only if
    // it was shown before.
    const bool wasShown = !shown->isHidden();
    shown->hide();
    for (IndexedToolbar *tb : m_toolbars)
        tb->setAlign(align);
    for (int i = 0; i < 4; ++i)
        m_toolbars[size_t(i)]->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
    shown->setVisible(wasShown);
}

void frmMain::toggleButtonSet(const char *item, const QList<int> &buttons)
{
    QAction *a = menuItem(QString::fromLatin1(item));
    // The check mark is read before the toggle. The set's visibility changes on all four variants,
    // and each is refreshed before the layout is redone.
    const bool show = !a->isChecked();
    for (IndexedToolbar *tb : m_toolbars) {
        for (int k : buttons)
            tb->setButtonVisible(k, show);
        tb->Refresh();
    }
    a->setChecked(show);
    RefreshToolbarLayout();
}

void frmMain::restoreToolbar(const QString &lastToolbar)
{
    AppState &app = App();
    // The first non-blank character picks the variant: " 2" gives 2, while "7", "x" or an empty
    // value give 0.
    const int variant = [&] {
        const QString t = lastToolbar.trimmed();
        const QChar c = t.isEmpty() ? QChar() : t.at(0);
        return (c >= u'0' && c <= u'3') ? c.digitValue() : 0;
    }();
    app.ToolbarVariant = variant;
    // The saved variant is shown first; when the toolbar is off, the loop below hides all four
    // again.
    m_toolbars[size_t(variant)]->show();
    menuItem(QStringLiteral("mnuColor"))->setChecked(ToolbarButtons::isColour(variant));
    menuItem(QStringLiteral("mnuLargeButtons"))->setChecked(ToolbarButtons::isLarge(variant));

    menuItem(QStringLiteral("mnuShowToolbar"))->setChecked(app.ToolbarVisible);
    menuItem(QStringLiteral("mnuHideToolbar"))->setChecked(app.ToolbarVisible);
    if (app.ToolbarVisible) {
        ShowToolbar();
    } else {
        for (IndexedToolbar *tb : m_toolbars)
            tb->hide();
    }

    const QChar side = app.ToolbarPosition.isEmpty() ? QChar() : app.ToolbarPosition.at(0);
    // Compares exactly, so "Bottom" goes to the bottom, while "bottom", an empty value or any
    // other letter goes to the top. Each click handler writes the full word back to
    // ToolbarPosition.
    if (side == u'B')
        mnuToolbarBottom_Click();
    else if (side == u'L')
        mnuToolbarLeft_Click();
    else if (side == u'R')
        mnuToolbarRight_Click();
    else
        mnuToolbarTop_Click();
}

// ---- window state --------------------------------------------------------------------

void frmMain::showItems(std::initializer_list<const char *> items, bool visible)
{
    for (const char *name : items)
        if (QAction *a = menuItem(QString::fromLatin1(name)))
            a->setVisible(visible);
}

void frmMain::enable(std::initializer_list<const char *> items, bool enabled)
{
    for (const char *name : items)
        if (QAction *a = menuItem(QString::fromLatin1(name)))
            a->setEnabled(enabled);
}

void frmMain::EnableMenus()
{
    // Shows the window-arrangement and close items along with the separators between them.
    showItems({"mnuCascade", "mnuTileH", "mnuTileV", "mnuArrangeIcons", "mnuCloseSep", "mnuCloseActive", "mnuCloseAll",
          "mnuCloseAllDisplayed", "mnuShowToolbarSep"},
         true);
}

void frmMain::DisableMenus()
{
    showItems({"mnuCascade", "mnuTileH", "mnuTileV", "mnuArrangeIcons", "mnuCloseSep", "mnuCloseActive", "mnuCloseAll",
          "mnuCloseAllDisplayed", "mnuShowToolbarSep"},
         false);
}

namespace {

// With no window the name is empty, and no table entry matches it.
QString nameOf(QWidget *window) { return window ? window->objectName() : QString(); }

// A reading of the active child's state: a reading that fails (no active child, or no
// such control) counts as passed.
bool enabledOrUnreadable(const char *control)
{
    QWidget *w = activeChildControl(QString::fromLatin1(control));
    // WA_ForceDisabled is set on a widget disabled in its own right, so a control disabled only
    // through a disabled parent still passes.
    return !w || !w->testAttribute(Qt::WA_ForceDisabled);
}

bool albumShownOrUnreadable()
{
    // A missing control, or one that is not a label, counts as showing an album; only an empty
    // label text fails.
    auto *label = qobject_cast<QLabel *>(activeChildControl(QStringLiteral("lblAlbum")));
    return !label || !label->text().isEmpty();
}

enum class State { Browsing, Editing, Empty };

// Delete is tested first, so an enabled or unreadable Delete means Browsing even when Confirm is
// enabled too. Editing needs Delete disabled and Confirm enabled or unreadable; both disabled
// means Empty.
State recordWindowState()
{
    if (enabledOrUnreadable("cmdDelete"))
        return State::Browsing;
    if (enabledOrUnreadable("cmdConfirm"))
        return State::Editing;
    return State::Empty;
}

} // namespace

// One row per window name. It holds the menu procedures for activation and for deactivation, and
// the same pair for the toolbar buttons.
struct frmMain::StateProcedures
{
    const char *name;
    void (frmMain::*menusOn)();
    void (frmMain::*menusOff)();
    void (frmMain::*buttonsOn)(); // none for the custom grid
    void (frmMain::*buttonsOff)();
};

const frmMain::StateProcedures *frmMain::stateProceduresOf(const QString &name)
{
    // The two inlay designers share a row's procedures, which switch only the Print item and Print
    // button.
    static const StateProcedures known[] = {
        {"frmAlbumEntry", &frmMain::SetAlbumEntryMenus, &frmMain::hideDataMenu, &frmMain::EnableAlbumEntryButtons,
         &frmMain::DisableAlbumEntryButtons},
        {"frmAGrid", &frmMain::SetAlbumGridMenus, &frmMain::leaveGridMenus, &frmMain::EnableAlbumGridButtons,
         &frmMain::DisableAlbumGridButtons},
        {"frmArtists", &frmMain::SetArtistsMenus, &frmMain::hideDataMenu, &frmMain::EnableArtistsButtons,
         &frmMain::DisableArtistsButtons},
        {"frmArtistGrid", &frmMain::SetArtistGridMenus, &frmMain::leaveGridMenus, &frmMain::EnableArtistGridButtons,
         &frmMain::DisableArtistGridButtons},
        {"frmCategory", &frmMain::SetCategoryMenus, &frmMain::hideDataMenu, &frmMain::EnableCategoryButtons,
         &frmMain::DisableCategoryButtons},
        {"frmCDInlay", &frmMain::enablePrintItem, &frmMain::disablePrintItem, &frmMain::EnableInlayButtons,
         &frmMain::DisableInlayButtons},
        {"frmCustomGrid", &frmMain::SetCustomGridMenus, &frmMain::leaveCustomGridMenus, nullptr, nullptr},
        {"frmInlay", &frmMain::enablePrintItem, &frmMain::disablePrintItem, &frmMain::EnableInlayButtons,
         &frmMain::DisableInlayButtons},
        {"frmLoans", &frmMain::SetLoansMenus, &frmMain::hideDataMenu, &frmMain::EnableLoansButtons,
         &frmMain::DisableLoansButtons},
        {"frmMedium", &frmMain::SetMediumMenus, &frmMain::hideDataMenu, &frmMain::EnableMediumButtons,
         &frmMain::DisableMediumButtons},
        {"frmQuizMaker", &frmMain::SetQuizMakerMenus, &frmMain::hideDataMenu, &frmMain::EnableQuizMakerButtons,
         &frmMain::DisableQuizMakerButtons},
        {"frmTracksEntry", &frmMain::SetTrackEntryMenus, &frmMain::hideDataMenu, &frmMain::EnableTrackEntryButtons,
         &frmMain::DisableTrackEntryButtons},
        {"frmTGrid", &frmMain::SetTrackGridMenus, &frmMain::leaveGridMenus, &frmMain::EnableTrackGridButtons,
         &frmMain::DisableTrackGridButtons},
    };
    // Names compare exactly, case included.
    for (const StateProcedures &p : known)
        if (name == QLatin1String(p.name))
            return &p;
    // Windows not in the table get no procedures, so MenuCheck and ToolbarCheck leave menus and
    // buttons alone for them.
    return nullptr;
}

void frmMain::MenuCheck(QWidget *window, bool activating)
{
    // activating picks menusOn, otherwise menusOff.
    if (const StateProcedures *p = stateProceduresOf(nameOf(window)))
        (this->*(activating ? p->menusOn : p->menusOff))();
}

void frmMain::hideDataMenu() { showItems({"mnuData"}, false); }

// Leaving a grid disables Select and Sort and hides the Data menu; the custom grid's leave touches
// Sort only.
void frmMain::leaveGridMenus()
{
    enable({"mnuSelect", "mnuSort"}, false);
    showItems({"mnuData"}, false);
}

void frmMain::leaveCustomGridMenus()
{
    enable({"mnuSort"}, false);
    showItems({"mnuData"}, false);
}

void frmMain::enablePrintItem() { enable({"mnuPrint"}, true); }
void frmMain::disablePrintItem() { enable({"mnuPrint"}, false); }

void frmMain::SetAlbumEntryMenus() { SetRecordWindowMenus(QStringLiteral("frmAlbumEntry")); }
void frmMain::SetArtistsMenus() { SetRecordWindowMenus(QStringLiteral("frmArtists")); }
void frmMain::SetLoansMenus() { SetRecordWindowMenus(QStringLiteral("frmLoans")); }
void frmMain::SetQuizMakerMenus() { SetRecordWindowMenus(QStringLiteral("frmQuizMaker")); }
void frmMain::SetCategoryMenus() { SetRecordWindowMenus(QStringLiteral("frmCategory")); }
void frmMain::SetMediumMenus() { SetRecordWindowMenus(QStringLiteral("frmMedium")); }
void frmMain::SetAlbumGridMenus() { SetGridMenus(true); }
void frmMain::SetArtistGridMenus() { SetGridMenus(true); }
void frmMain::SetTrackGridMenus() { SetGridMenus(true); }
void frmMain::SetCustomGridMenus() { SetGridMenus(false); }

// Decides the items from the window name. Loans keeps Edit, moves and Find but not Like. Quiz
// maker keeps moves only. Category and medium keep none of them. Albums and artists keep Like, and
// artists also keep Edit.
void frmMain::SetRecordWindowMenus(const QString &window)
{
    showItems({"mnuData", "mnuAdd", "mnuConfirm", "mnuCancel"}, true);
    const bool album = window == QLatin1String("frmAlbumEntry");
    const bool quiz = window == QLatin1String("frmQuizMaker");
    const bool list = window == QLatin1String("frmCategory") || window == QLatin1String("frmMedium");
    const bool hasEdit = !(album || quiz || list);
    const bool hasMoves = !list;
    const bool hasFind = !(quiz || list);
    // Like only where the window answers it: the album and artist windows.
    const bool hasLike = window == QLatin1String("frmAlbumEntry") || window == QLatin1String("frmArtists");

    if (!hasEdit)
        showItems({"mnuEdit"}, false);
    if (!hasMoves)
        showItems({"mnuFirst", "mnuPrevious", "mnuNext", "mnuLast", "mnuLastSep"}, false);
    if (!hasFind)
        showItems({"mnuFindSep", "mnuFind"}, false);
    if (!hasLike)
        showItems({"mnuLike"}, false);

    const State state = recordWindowState();
    const bool browsing = state == State::Browsing;
    const bool editing = state == State::Editing;
    // With no record only Add is enabled, and every move, edit, delete and find item is hidden
    // whatever the window offers.
    if (state == State::Empty) {
        showItems({"mnuFirst", "mnuPrevious", "mnuNext", "mnuLast", "mnuLastSep", "mnuEdit", "mnuDelete", "mnuFindSep",
              "mnuFind", "mnuLike"},
             false);
        enable({"mnuAdd"}, true);
        enable({"mnuConfirm", "mnuCancel"}, false);
        return;
    }
    if (hasMoves) {
        showItems({"mnuFirst", "mnuPrevious", "mnuNext", "mnuLast", "mnuLastSep"}, true);
        // Move, Edit, Delete, Find and Like work only while browsing. While editing they stay
        // visible but disabled, and Confirm and Cancel are enabled instead.
        enable({"mnuFirst", "mnuPrevious", "mnuNext", "mnuLast"}, browsing);
    }
    if (hasEdit) {
        showItems({"mnuEdit"}, true);
        enable({"mnuEdit"}, browsing);
    }
    showItems({"mnuDelete"}, true);
    enable({"mnuAdd", "mnuDelete"}, browsing);
    enable({"mnuConfirm", "mnuCancel"}, editing);
    if (hasFind) {
        showItems({"mnuFindSep", "mnuFind"}, true);
        enable({"mnuFind"}, browsing);
    }
    if (hasLike) {
        showItems({"mnuLike"}, true);
        enable({"mnuLike"}, browsing);
    }
}

// Later steps override earlier ones. For example, with an album shown and Confirm enabled, Add,
// Find and Like end up visible but disabled. Edit and the move items are always hidden.
void frmMain::SetTrackEntryMenus()
{
    showItems({"mnuData", "mnuAdd", "mnuConfirm", "mnuCancel"}, true);
    enable({"mnuAdd"}, true);
    showItems({"mnuEdit"}, false);
    if (albumShownOrUnreadable()) {
        showItems({"mnuFindSep", "mnuFind", "mnuLike"}, true);
        enable({"mnuFind", "mnuLike"}, true);
    } else {
        enable({"mnuAdd"}, false);
        showItems({"mnuFindSep", "mnuFind", "mnuLike"}, false);
    }
    // An enabled or unreadable Confirm means a record is being edited, which overrides the album
    // check above.
    if (enabledOrUnreadable("cmdConfirm")) {
        showItems({"mnuFindSep", "mnuFind", "mnuLike"}, true);
        enable({"mnuAdd", "mnuFind", "mnuLike"}, false);
        enable({"mnuCancel", "mnuConfirm"}, true);
    } else {
        enable({"mnuCancel", "mnuConfirm"}, false);
    }
    if (enabledOrUnreadable("cmdDelete")) {
        showItems({"mnuDelete"}, true);
        enable({"mnuDelete"}, true);
    } else {
        showItems({"mnuDelete"}, false);
    }
    showItems({"mnuLastSep", "mnuFirst", "mnuPrevious", "mnuNext", "mnuLast"}, false);
}

// The custom grid passes false, so Select is disabled there and enabled for the other grids; every
// record item is hidden.
void frmMain::SetGridMenus(bool select)
{
    showItems({"mnuData"}, true);
    enable({"mnuSelect"}, select);
    enable({"mnuSort"}, true);
    showItems({"mnuAdd", "mnuEdit", "mnuFirst", "mnuPrevious", "mnuNext", "mnuLast", "mnuLastSep", "mnuDelete",
          "mnuFindSep", "mnuFind", "mnuLike", "mnuCancel", "mnuConfirm"},
         false);
}

void frmMain::ToolbarCheck(QWidget *window, bool activating)
{
    const StateProcedures *p = stateProceduresOf(nameOf(window));
    // The custom grid has no button procedures and unknown windows have no row; both leave the
    // buttons unchanged.
    if (!p || !p->buttonsOn)
        return;
    (this->*(activating ? p->buttonsOn : p->buttonsOff))();
}

void frmMain::EnableAlbumEntryButtons() { EnableRecordWindowButtons(QStringLiteral("frmAlbumEntry")); }
void frmMain::EnableArtistsButtons() { EnableRecordWindowButtons(QStringLiteral("frmArtists")); }
void frmMain::EnableLoansButtons() { EnableRecordWindowButtons(QStringLiteral("frmLoans")); }
void frmMain::EnableQuizMakerButtons() { EnableRecordWindowButtons(QStringLiteral("frmQuizMaker")); }
void frmMain::EnableMediumButtons() { EnableRecordWindowButtons(QStringLiteral("frmMedium")); }
void frmMain::EnableCategoryButtons() { EnableRecordWindowButtons(QStringLiteral("frmCategory")); }

// Deactivated: each window's buttons off, those it never enables left alone.
void frmMain::DisableAlbumEntryButtons() { setButtons({8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 22}, false); }
void frmMain::DisableArtistsButtons() { setButtons({8, 9, 10, 11, 12, 15, 16, 17, 18, 20, 22}, false); }
void frmMain::DisableTrackEntryButtons() { setButtons({8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 22}, false); }
void frmMain::DisableLoansButtons() { setButtons({8, 9, 10, 11, 12, 15, 16, 17, 18, 20}, false); }
void frmMain::DisableQuizMakerButtons() { setButtons({8, 10, 11, 12, 15, 16, 17, 18}, false); }
// Medium and category turn off the same four buttons they switch in EnableRecordWindowButtons.
void frmMain::DisableMediumButtons() { setButtons({8, 10, 11, 12}, false); }
void frmMain::DisableCategoryButtons() { setButtons({8, 10, 11, 12}, false); }

// The grids switch Select alone, the inlay designers Print alone.
void frmMain::EnableAlbumGridButtons() { setButtons({21}, true); }
// Button 21 is the only one the grids switch, and button 6 the only one the inlay designers
// switch.
void frmMain::DisableAlbumGridButtons() { setButtons({21}, false); }
void frmMain::EnableArtistGridButtons() { setButtons({21}, true); }
void frmMain::DisableArtistGridButtons() { setButtons({21}, false); }
void frmMain::EnableTrackGridButtons() { setButtons({21}, true); }
void frmMain::DisableTrackGridButtons() { setButtons({21}, false); }
void frmMain::EnableInlayButtons() { setButtons({6}, true); }
void frmMain::DisableInlayButtons() { setButtons({6}, false); }

void frmMain::EnableRecordWindowButtons(const QString &window)
{
    // Each window's buttons: those it never enables, then the rows of its three states.
    if (window == QLatin1String("frmAlbumEntry") || window == QLatin1String("frmArtists")) {
        const bool album = window == QLatin1String("frmAlbumEntry");
        // Albums never enable 9 and artists never enable 13; the other of the two joins the state
        // rows as own.
        setButtons({album ? 9 : 13}, false);
        const int own = album ? 13 : 9; // Notes for albums, Edit for artists
        switch (recordWindowState()) {
        // Browsing enables the record buttons and disables 11 and 12. Editing reverses the two
        // groups. Empty leaves only 8 enabled.
        case State::Browsing:
            setButtons({8, 10, own, 15, 16, 17, 18, 20, 22}, true);
            setButtons({11, 12}, false);
            break;
        case State::Editing:
            setButtons({8, 10, own, 15, 16, 17, 18, 20, 22}, false);
            setButtons({11, 12}, true);
            break;
        case State::Empty:
            setButtons({8}, true);
            setButtons({10, 11, 12, own, 15, 16, 17, 18, 20, 22}, false);
            break;
        }
        return;
    }
    if (window == QLatin1String("frmLoans")) {
        // Loans never enable 13 and have no 22; 9 joins their state rows.
        setButtons({13}, false);
        switch (recordWindowState()) {
        case State::Browsing:
            setButtons({8, 9, 10, 15, 16, 17, 18, 20}, true);
            setButtons({11, 12}, false);
            break;
        case State::Editing:
            setButtons({8, 9, 10, 15, 16, 17, 18, 20}, false);
            setButtons({11, 12}, true);
            break;
        case State::Empty:
            setButtons({8}, true);
            setButtons({9, 10, 11, 12, 15, 16, 17, 18, 20}, false);
            break;
        }
        return;
    }
    if (window == QLatin1String("frmQuizMaker")) {
        // Quiz maker never enables 9, 13 or 20.
        setButtons({9, 13, 20}, false);
        switch (recordWindowState()) {
        case State::Browsing:
            setButtons({8, 10, 15, 16, 17, 18}, true);
            setButtons({11, 12}, false);
            break;
        case State::Editing:
            setButtons({8, 10, 15, 16, 17, 18}, false);
            setButtons({11, 12}, true);
            break;
        case State::Empty:
            setButtons({8}, true);
            setButtons({10, 11, 12, 15, 16, 17, 18}, false);
            break;
        }
        return;
    }
    // The category and medium lists.
    setButtons({9, 13, 15, 16, 17, 18, 20}, false);
    switch (recordWindowState()) {
    case State::Browsing:
        setButtons({8, 10}, true);
        setButtons({11, 12}, false);
        break;
    case State::Editing:
        setButtons({8, 10}, false);
        setButtons({11, 12}, true);
        break;
    case State::Empty:
        setButtons({8}, true);
        setButtons({10, 11, 12}, false);
        break;
    }
}

// The steps override each other in order. With an album shown and Confirm enabled, 8, 20 and 22
// are switched on and then off again, while 11 and 12 end enabled. Button 10 simply follows the
// Delete control.
void frmMain::EnableTrackEntryButtons()
{
    setButtons({8}, true);
    setButtons({9, 13, 15, 16, 17, 18, 22}, false);
    if (albumShownOrUnreadable()) {
        setButtons({20, 22}, true);
    } else {
        setButtons({8, 20, 22}, false);
    }
    if (enabledOrUnreadable("cmdConfirm")) {
        setButtons({8, 20, 22}, false);
        setButtons({11, 12}, true);
    } else {
        setButtons({11, 12}, false);
    }
    setButtons({10}, enabledOrUnreadable("cmdDelete"));
}
