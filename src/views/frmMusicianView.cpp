/*
 * Builds the musician view on the shared outline base, with one grid layout for the picked
 * musician's tracks. The constructor sets only the tab order. The overrides size and head five
 * columns and turn the track lookup's outcome into what the base expects. A musician no longer
 * found yields no rows, and a failed read yields a DbError, which tellDetailUnreadable then
 * reports in a message box.
 */
#include "frmMusicianView.h"

#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/DragBar.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"

#include <QFrame>
#include <QPushButton>

namespace {

const OutlineView::Texts kTexts{
    " Track Musicians (View)",
    " Use to Expand the Artist List ",
    " Use to Collapse the Artist List ",
    " Use to Expand the Album List ",
    " Use to Display All Albums ",
    " Use to Show All Musicians in List ",
    "  Use to Filter Album List Display ",
    " Click Checkmark to Display List ",
    "The database contains no Musicians to view.",
};

} // namespace

frmMusicianView::frmMusicianView()
    : OutlineView(kName, kTexts, musicianItems(), ResizeMetrics{1250, 4380, 228, 4472}, "pnlAlbums"),
      pnlAlbums(listPanel())
{
    // The tab order runs from the grid and the list to the command buttons, with the letter
    // buttons and grp[26] last.
    setTabStops(QList<QWidget *>{pnlMain, Grid1, pnlAlbums, Outline1, Picture1, pnlButtons, cmdExpand, cmdClose}
                + letterButtons() + QList<QWidget *>{grp[26]});
}

void frmMusicianView::ResetDetailGrid()
{
    // Five equal columns under empty headings; the next fill brings the headings back.
    resetGrid(5, {1500, 1500, 1500, 1500, 1500}, {});
}

void frmMusicianView::FillDetailGrid()
{
    // Three columns share what the grid leaves. shareWidth feeds both this fill and resizeColumns,
    // so the two agree.
    const int w = shareWidth();
    fillGrid(
        5, {400, w, w, 600, w},
        {QStringLiteral("Track*"), QStringLiteral("Album"), QStringLiteral("Med."), QStringLiteral("Album Artist")}, 1);
    Grid1->setToolTip(QStringLiteral(" Tracks for Currently Selected Musician "));
}

void frmMusicianView::resizeColumns()
{
    const int w = shareWidth();
    // Starts at column 1, so the 400 first column set by the fill is not resized.
    setColWidths({w, w, 600, w}, 1);
}

Result<std::optional<DetailRows>> frmMusicianView::readDetail(const QVariant &name) const
{
    MusicianTracks picked = musicianTracks(db(), name.toString());
    switch (picked.outcome) {
    case MusicianTracks::NoSuchMusician: // gone since the list was read: nothing to show instead
        return std::optional<DetailRows>();
    case MusicianTracks::Failed:
        // The grid must not go on showing the last musician's tracks under this pick.
        return DbError{DbError::General, picked.why};
    case MusicianTracks::Listed: break;
    }
    // Only the Listed outcome reaches this point.
    return std::optional(std::move(picked.rows));
}

void frmMusicianView::tellDetailUnreadable(const DbError &error) const
{
    MsgBox(QStringLiteral("The musician's tracks could not be listed:\n") + error.text, Vb::Exclamation | Vb::OKOnly);
}
