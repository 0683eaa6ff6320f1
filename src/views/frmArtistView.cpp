/*
 * Builds the artist view on the shared outline base. The constructor lays out the list panel, the
 * grid, the letter buttons and the two option buttons. The overrides tell the base how to size,
 * head and fill the grid for the picked artist. The option buttons settle everything that depends
 * on the mode: tracksMode is read afresh by layoutWidths, FillDetailGrid and readDetail, so a
 * switch shows only once the base runs them again. A newly checked button starts that by calling
 * Outline1_Click.
 */
#include "frmArtistView.h"

#include "platform/forms/Controls.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/DragBar.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The texts are handed to the base in a fixed order, and the fifth entry is left null here.
const OutlineView::Texts kTexts{
    " Artists (View)",
    " Use to Expand the Artist List ",
    " Use to Collapse the Artist List ",
    " Use to Expand the Artist List ",
    nullptr,
    " Use to Show All Artists in List ",
    "  Use to Filter Album List Display ",
    " Click Checkmark to Display List ",
    "The database contains no Artists to view.",
};

} // namespace

// The base is built first, from the name, texts, artist items, resize metrics and the list panel's
// object name; pnlArtists is then taken from listPanel().
frmArtistView::frmArtistView()
    : OutlineView(kName, kTexts, artistItems(), ResizeMetrics{1586, 3204, 228, 3296}, "pnlArtists"),
      pnlArtists(listPanel())
{
    // The option buttons form the top row of the button panel; the rest stands lower.
    placeTwips(pnlMain, 150, 150, 8865, 4215);
    placeTwips(pnlArtists, 0, 0, 4020, 4215);
    placeTwips(Picture1, 4050, 0, 120, 4215);
    placeTwips(Grid1, 4125, 0, 4710, 4185);
    placeTwips(pnlButtons, 150, 4500, 8790, 1290);
    // Two rows of thirteen buttons: i = 14 lands at left 450, top 750. The last button of a row
    // ends at 5400 + 465 = 5865, short of the wider twenty-seventh button at 6000.
    for (int i = 0; i < 26; ++i)
        placeTwips(grp[i], 450 * (i % 13), i < 13 ? 300 : 750, 465, 465);
    placeTwips(grp[26], 6000, 300, 915, 915);
    placeTwips(cmdExpand, 7275, 300, 1455, 360);
    placeTwips(cmdClose, 7275, 840, 1455, 360);

    auto option = [this](QRadioButton *o, int left, int width, const char *tip) {
        o->setToolTip(QString::fromLatin1(tip));
        // Tall enough for its caption however the font draws it.
        placeTwips(o, left, 0, width, qMax(195, o->sizeHint().height() * 15));
        // toggled also fires for the button turning off, but only the one turning on acts, so one
        // switch redraws once.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Outline1_Click(); // the selected artist again, in the chosen mode
        });
    };
    option(Controls::make<&frmArtistView::optTracks>(this, {.on = pnlButtons}, QStringLiteral("Show Tracks")), 4350,
           1740, " Select to Display an Artist's Tracks ");
    option(Controls::make<&frmArtistView::optAlbums>(this, {.on = pnlButtons}, QStringLiteral("Show Albums")), 6375,
           1815, " Select to Display an Artist's Albums ");
    // Tracks is the starting mode. Because it is checked after the handlers are connected, this
    // emits toggled(true) and runs the handler.
    optTracks->setChecked(true);

    // Tab order: the two panels, the 26 letter buttons, then grp[26], the list, Outline1,
    // Picture1, the command buttons, the options, and the grid last.
    setTabStops(
        QList<QWidget *>{pnlMain, pnlButtons} + letterButtons()
        + QList<QWidget *>{grp[26], pnlArtists, Outline1, Picture1, cmdExpand, cmdClose, optTracks, optAlbums, Grid1});
}

bool frmArtistView::tracksMode() const { return optTracks->isChecked(); }

QList<int> frmArtistView::layoutWidths() const
{
    // Tracks mode has five columns, three of which share the grid; albums mode has four, two of
    // which share. The 400 first column and a fixed 600 column stand in both modes.
    if (tracksMode()) {
        const int w = shareOfGrid(gridWidth(), 3, 400);
        return {400, w, w, 600, w};
    }
    const int w = shareOfGrid(gridWidth(), 2, 400);
    return {400, w, 600, w};
}

void frmArtistView::ResetDetailGrid() { resetGrid(5, {1500, 1500, 1500, 1500, 1500}, {}); }

void frmArtistView::FillDetailGrid()
{
    if (tracksMode()) {
        // The heading list is one shorter than the column count, here and in albums mode.
        fillGrid(
            5, layoutWidths(),
            {QStringLiteral("Track*"), QStringLiteral("Album"), QStringLiteral("Med."), QStringLiteral("Album Artist")},
            1);
        Grid1->setToolTip(QStringLiteral(" Tracks for Currently Selected Artist "));
        return;
    }
    // The albums are numbered from "000", the tracks from "001".
    fillGrid(4, layoutWidths(), {QStringLiteral("Title*"), QStringLiteral("Med."), QStringLiteral("Album Artist")}, 0);
    Grid1->setToolTip(QStringLiteral(" Albums for Currently Selected Artist "));
}

// Drops the leading 400 and starts at column 1, so the first column keeps its width; in tracks
// mode columns 1 to 4 get {w, w, 600, w}.
void frmArtistView::resizeColumns() { setColWidths(layoutWidths().mid(1), 1); }

Result<std::optional<DetailRows>> frmArtistView::readDetail(const QVariant &artistId) const
{
    // The query follows the mode at call time, so it matches the widths and headings that
    // FillDetailGrid set for the same mode.
    return listed(tracksMode() ? artistTracks(db(), artistId) : artistAlbums(db(), artistId));
}
