// The main window's toolbar (four variants), and the Data menu, File > Print and the
// record buttons kept in step with the window in front, through the command table.

#include "frmMain.h"

#include "CommandTable.h"
#include "MenuTable.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"
#include "toolbar/ToolbarButtons.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

// ---- the four variants ---------------------------------------------------------------

void frmMain::buildToolbars()
{
    // Makes one toolbar per variant, all with the same buttons but with variant i's images, image
    // size and thickness. Each toolbar's index in m_toolbars is its variant number, which the
    // other toolbar methods and App().ToolbarVariant rely on.
    const auto buttons = ToolbarButtons::buttons();
    for (int i = 0; i < 4; ++i) {
        auto *tb = new IndexedToolbar(QStringLiteral("MainToolbar_%1").arg(i), this);
        tb->setButtons(buttons, ToolbarButtons::images(i), ToolbarButtons::imageSize(i));
        addToolBar(Qt::TopToolBarArea, tb);
        tb->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
        tb->hide(); // none is shown until start-up restores the toolbar
        connect(tb, &IndexedToolbar::ButtonClick, this, &frmMain::MainToolbar_ButtonClick);
        connect(tb, &IndexedToolbar::MouseUp, this, &frmMain::MainToolbar_MouseUp);
        m_toolbars[size_t(i)] = tb;
    }
}

// The menu table is asked first, so a key listed in both tables runs the menu item and is not sent
// to the child window. A key in neither table does nothing.
void frmMain::MainToolbar_ButtonClick(const QString &key)
{
    if (const MenuTable::Item *item = MenuTable::itemOfButton(key))
        runItem(*item);
    else if (const CommandTable::Row *row = CommandTable::rowOfButton(key))
        sendToActiveChild(row->command);
}

// Only button value 2 opens the toolbar's popup menu at the cursor. Any other value is ignored.
void frmMain::MainToolbar_MouseUp(int button)
{
    if (button == 2)
        menuOf(MenuTable::kToolbar)->popup(QCursor::pos());
}

// Sets the button in all four toolbars, hidden ones included, so a later style switch shows the
// same enabled state.
void frmMain::setButton(const char *key, bool enabled)
{
    const QString k = QString::fromLatin1(key);
    for (IndexedToolbar *tb : m_toolbars)
        tb->setButtonEnabled(tb->indexOf(k), enabled);
}

// ---- style, placement, visibility ----------------------------------------------------

void frmMain::switchVariant(int source1, int target1, int source2, int target2)
{
    // Finds which of the two source variants is on screen; that one is swapped for its paired
    // target. For example, LargeButtonsOn passes (0,1,2,3): if variant 2 is shown it becomes 3,
    // and if 0 is shown it becomes 1.
    int source = -1, target = -1;
    if (!m_toolbars[size_t(source1)]->isHidden())
        source = source1, target = target1;
    else if (!m_toolbars[size_t(source2)]->isHidden())
        source = source2, target = target2;
    // Reached when neither source variant is shown: the toolbar is hidden, or the shown variant
    // already has the style. Then only the remembered variant is remapped, and nothing is shown.
    if (source < 0) {
        // Hidden toolbar: the variant to show next follows the style ticks all the same,
        // so that turning the toolbar on shows what the menu says.
        const int current = App().ToolbarVariant;
        if (current == source1)
            App().ToolbarVariant = target1;
        else if (current == source2)
            App().ToolbarVariant = target2;
        return;
    }
    // The source is hidden before the target is shown, so at most one variant is on screen.
    // ToolbarVariant records the new one for ShowToolbar and for saving.
    IndexedToolbar *to = m_toolbars[size_t(target)];
    to->setThicknessTwips(ToolbarButtons::thicknessTwips(target));
    m_toolbars[size_t(source)]->hide();
    to->show();
    App().ToolbarVariant = target;
    to->Refresh();
}

// From these pairs, variants 1 and 3 are the large ones (Large On maps 0→1 and 2→3). Variants 0
// and 1 are the colour ones (Colour Off maps 0→2 and 1→3).
void frmMain::LargeButtonsOn() { switchVariant(0, 1, 2, 3); }
void frmMain::LargeButtonsOff() { switchVariant(1, 0, 3, 2); }
void frmMain::ColorButtonsOff() { switchVariant(0, 2, 1, 3); }
void frmMain::ColorButtonsOn() { switchVariant(2, 0, 3, 1); }

// Stores the first shown variant so that ShowToolbar brings the same one back. If none is shown,
// ToolbarVariant keeps its earlier value.
void frmMain::HideToolbar()
{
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
    // A variant outside 0..3 shows nothing, yet ToolbarVisible is still set to true.
    const int v = App().ToolbarVariant;
    if (v >= 0 && v <= 3) {
        m_toolbars[size_t(v)]->show();
        m_toolbars[size_t(v)]->Refresh();
    }
    App().ToolbarVisible = true;
}

// Makes the four placement check marks exclusive. It applies the alignment to every variant, so a
// later style switch appears on the same side, then reapplies each variant's thickness after the
// alignment change.
void frmMain::alignToolbar(int align, MenuItem item, const char *word)
{
    for (const MenuItem place :
         {MenuItem::ToolbarTop, MenuItem::ToolbarBottom, MenuItem::ToolbarLeft, MenuItem::ToolbarRight})
        action(place)->setChecked(place == item);
    for (IndexedToolbar *tb : m_toolbars)
        tb->setAlign(align);
    for (int i = 0; i < 4; ++i)
        m_toolbars[size_t(i)]->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
    // restoreToolbar reads back only the first letter of this word: "Bottom" gives 'B'.
    App().ToolbarPosition = QString::fromLatin1(word);
}

void frmMain::PlaceToolbarTop() { alignToolbar(IndexedToolbar::AlignTop, MenuItem::ToolbarTop, "Top"); }
void frmMain::PlaceToolbarBottom() { alignToolbar(IndexedToolbar::AlignBottom, MenuItem::ToolbarBottom, "Bottom"); }
void frmMain::PlaceToolbarLeft() { alignToolbar(IndexedToolbar::AlignLeft, MenuItem::ToolbarLeft, "Left"); }
void frmMain::PlaceToolbarRight() { alignToolbar(IndexedToolbar::AlignRight, MenuItem::ToolbarRight, "Right"); }

void frmMain::mnuToolbarTop_Click() { PlaceToolbarTop(); }
void frmMain::mnuToolbarBottom_Click() { PlaceToolbarBottom(); }
void frmMain::mnuToolbarLeft_Click() { PlaceToolbarLeft(); }
void frmMain::mnuToolbarRight_Click() { PlaceToolbarRight(); }

// The check mark flips even when switchVariant changes nothing on screen, as when the toolbar is
// hidden; the remembered variant still follows it.
void frmMain::mnuColor_Click()
{
    QAction *item = action(MenuItem::Color);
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
    QAction *item = action(MenuItem::LargeButtons);
    if (item->isChecked()) {
        LargeButtonsOff();
        item->setChecked(false);
    } else {
        LargeButtonsOn();
        item->setChecked(true);
    }
}

// Reads the check of the clicked item, then shows or hides the toolbar and sets both items to the
// new state.
void frmMain::toggleToolbar(MenuItem item)
{
    // The two "Toolbar" items always carry the same check mark; either one toggles.
    const bool on = !action(item)->isChecked();
    on ? ShowToolbar() : HideToolbar();
    action(MenuItem::HideToolbar)->setChecked(on);
    action(MenuItem::ShowToolbar)->setChecked(on);
}

void frmMain::mnuHideToolbar_Click() { toggleToolbar(MenuItem::HideToolbar); }

void frmMain::mnuShowToolbar_Click() { toggleToolbar(MenuItem::ShowToolbar); }

// Customizes the first visible variant. With the toolbar hidden, nothing happens.
void frmMain::mnuCustomize_Click()
{
    for (IndexedToolbar *tb : m_toolbars) {
        if (!tb->isHidden()) {
            tb->Customize();
            return;
        }
    }
}

// Uses the visible variant, or variant 0 when all are hidden. Only top and bottom placements are
// relaid: the toolbar is hidden, alignment and thickness are reapplied to all four, and the
// earlier visibility is restored.
void frmMain::RefreshToolbarLayout()
{
    int v = 0;
    for (int i = 0; i < 4; ++i)
        if (!m_toolbars[size_t(i)]->isHidden()) {
            v = i;
            break;
        }
    IndexedToolbar *shown = m_toolbars[size_t(v)];
    const int align = shown->align();
    if (align != IndexedToolbar::AlignTop && align != IndexedToolbar::AlignBottom)
        return;
    // False only when every variant was hidden and v fell back to 0; variant 0 then stays hidden.
    const bool wasShown = !shown->isHidden();
    shown->hide();
    for (IndexedToolbar *tb : m_toolbars)
        tb->setAlign(align);
    for (int i = 0; i < 4; ++i)
        m_toolbars[size_t(i)]->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
    shown->setVisible(wasShown);
}

// Flips the named menu item's check and shows or hides the listed button indexes in all four
// toolbars. It then relays the layout, since the button count changes the toolbar's extent.
void frmMain::toggleButtonSet(const char *item, const QList<int> &buttons)
{
    QAction *a = menuItem(QString::fromLatin1(item));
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
    // The variant is the first non-blank character of the saved text when it is a digit 0..3: "2"
    // gives 2, while "", "7" or "x" give 0.
    const int variant = [&] {
        const QString t = lastToolbar.trimmed();
        const QChar c = t.isEmpty() ? QChar() : t.at(0);
        return (c >= u'0' && c <= u'3') ? c.digitValue() : 0;
    }();
    app.ToolbarVariant = variant;
    // The chosen variant is shown first. If the toolbar was saved as hidden, all four are hidden
    // again just below.
    m_toolbars[size_t(variant)]->show();
    action(MenuItem::Color)->setChecked(ToolbarButtons::isColour(variant));
    action(MenuItem::LargeButtons)->setChecked(ToolbarButtons::isLarge(variant));

    action(MenuItem::ShowToolbar)->setChecked(app.ToolbarVisible);
    action(MenuItem::HideToolbar)->setChecked(app.ToolbarVisible);
    if (app.ToolbarVisible) {
        ShowToolbar();
    } else {
        for (IndexedToolbar *tb : m_toolbars)
            tb->hide();
    }

    // Only 'B', 'L' and 'R' are matched; anything else, the empty string included, places the
    // toolbar at the top. The menu handlers also reset the check marks and rewrite
    // ToolbarPosition.
    const QChar side = app.ToolbarPosition.isEmpty() ? QChar() : app.ToolbarPosition.at(0);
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

void frmMain::showArrangement(bool visible)
{
    for (QAction *a : std::as_const(m_withWindows))
        a->setVisible(visible);
}

// Both only change the visibility of the actions in m_withWindows, never their enabled state.
void frmMain::EnableMenus() { showArrangement(true); }

void frmMain::DisableMenus() { showArrangement(false); }

namespace {

using CommandTable::kGridCommands;
using CommandTable::kRecordCommands;
using CommandTable::Offer;
using Commands = RecordCommands::Commands;

// The state of the window in front, whichever window reports: a report made while another
// window is in front reads that one.
RecordCommands::State frontState() { return RecordCommands::stateOf(Forms::runtime().activeChild()); }

} // namespace

// On deactivation, non-record items the window offered are disabled and the Data menu is hidden;
// record items keep their state. On activation, record items follow the offer for the front
// window's state. Other items are enabled when the window has them.
void frmMain::MenuCheck(QWidget *window, bool activating)
{
    const Commands has = RecordCommands::commandsOf(window);
    const bool dataMenu = has.testAnyFlags(kRecordCommands | kGridCommands);
    QAction *dataItem = menuOf(MenuTable::kData)->menuAction();
    if (!activating) {
        // Going behind, the window takes the Data menu with it, and what was on only while
        // it was in front goes off.
        for (const CommandTable::Row &row : CommandTable::kRows)
            if (QAction *item = commandItem(row.command);
                item && has.testFlag(row.command) && !kRecordCommands.testFlag(row.command))
                item->setEnabled(false);
        if (dataMenu)
            dataItem->setVisible(false);
        return;
    }
    if (dataMenu)
        dataItem->setVisible(true);
    // The state comes from the runtime's active child, not from `window`.
    const RecordCommands::State state = frontState();
    for (const CommandTable::Row &row : CommandTable::kRows) {
        QAction *item = commandItem(row.command);
        if (!item)
            continue;
        if (kRecordCommands.testFlag(row.command)) {
            // A window with the Data menu sets every record item; a grid hides them all.
            if (!dataMenu)
                continue;
            // An offer of Hidden hides the item and its separator row. Otherwise the item is
            // shown, and enabled only when the offer is On.
            const Offer offer = CommandTable::offer(row.command, has, state);
            item->setVisible(offer != Offer::Hidden);
            if (row.separator != MenuItem::None)
                action(row.separator)->setVisible(offer != Offer::Hidden);
            if (offer != Offer::Hidden)
                item->setEnabled(offer == Offer::On);
        } else if (kGridCommands.testFlag(row.command) ? has.testAnyFlags(kGridCommands) : has.testFlag(row.command)) {
            // On while the window is in front; a grid sets Select and Sort together, so
            // that one without Select greys it.
            item->setEnabled(has.testFlag(row.command));
        }
    }
}

// On deactivation, each button for a command the window had is disabled. On activation, record
// buttons follow the offer when the window has any record command, and the window's other commands
// are enabled; all other buttons are left as they are.
void frmMain::ToolbarCheck(QWidget *window, bool activating)
{
    const Commands has = RecordCommands::commandsOf(window);
    if (!activating) {
        // Going behind, the window turns off what it turns on and leaves the rest alone;
        // the track window turns off the album window's Notes and moves as well.
        Commands leaving = has;
        // A window with ByAlbum also disables the Notes and Moves buttons as it leaves.
        if (has.testFlag(RecordCommands::ByAlbum))
            leaving |= RecordCommands::Notes | RecordCommands::Moves;
        for (const CommandTable::Row &row : CommandTable::kRows)
            if (row.button && leaving.testFlag(row.command))
                setButton(row.button, false);
        return;
    }
    const bool records = has.testAnyFlags(kRecordCommands);
    const RecordCommands::State state = frontState();
    for (const CommandTable::Row &row : CommandTable::kRows) {
        if (!row.button)
            continue;
        if (kRecordCommands.testFlag(row.command)) {
            // A record window sets every record button but Soundex, which only the
            // windows that offer Like switch (and switch off as they go).
            if (records && (has.testFlag(row.command) || row.command != RecordCommands::Like))
                setButton(row.button, CommandTable::offer(row.command, has, state) == Offer::On);
        } else if (has.testFlag(row.command)) {
            setButton(row.button, true);
        }
    }
}

void frmMain::placeToolbar(ToolbarPlace place)
{
    switch (place) {
    case ToolbarPlace::Top: PlaceToolbarTop(); break;
    case ToolbarPlace::Bottom: PlaceToolbarBottom(); break;
    case ToolbarPlace::Left: PlaceToolbarLeft(); break;
    case ToolbarPlace::Right: PlaceToolbarRight(); break;
    }
}

// Unlike the menu handlers, these wrappers leave the Color and Large Buttons check marks
// unchanged.
void frmMain::setLargeButtons(bool large) { large ? LargeButtonsOn() : LargeButtonsOff(); }

void frmMain::setColourButtons(bool colour) { colour ? ColorButtonsOn() : ColorButtonsOff(); }

void frmMain::setToolbarShown(bool shown) { shown ? ShowToolbar() : HideToolbar(); }

void frmMain::customizeToolbar() { mnuCustomize_Click(); }
