/*
 * Builds the track grid's selection dialog from one table of criterion rows (title, artist, chart
 * position and chart date), so that making the fields, clearing them on Cancel and turning them
 * into criteria all walk the same rows in the same order. The constructor lays the dialog out and
 * builds each row into its member fields. criteria() hands the filled rows to selectionCriteria
 * for the Tracks table.
 */
#include "frmTrackSelect.h"

#include "ChartDateGroup.h"
#include "SearchControls.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Col = Column::Tracks;
using D = frmTrackSelect;
using R = Reading;

// The comparisons the chart position's combo offers, in this order.
const QStringList kPositionOperators{QStringLiteral("Is greater than"), QStringLiteral("Is equal to"),
                                     QStringLiteral("Is less than")};

using Row = Criterion<D>;

// In the order they are made, and the order the grid applies them in.
const Row kCriteria[] = {
    Row::text(R::TextInOrder, &Col::Title, "Title", "Title", 0, {1350, 3150, 480}, "cboTitleCriteria",
              &D::cboTitleCriteria, "txtTitle", &D::txtTitle),
    Row::text(R::TextInOrder, &Col::Artist, "Artist", "Artist", 1, {1350, 3150, 840}, "cboArtistCriteria",
              &D::cboArtistCriteria, "txtArtist", &D::txtArtist),
    Row::position(&Col::Chart, 2, {1350, 3150, 1200}, &kPositionOperators, &D::cboPosition, &D::txtPosition),
    Row::months(&Col::ChartDate, 3, 4, {1575, 1350, 3150, 3975, 1575, 4425}, &D::cboDate, &D::txtChartDate,
                &D::txtChartDateTo),
};

} // namespace

frmTrackSelect::frmTrackSelect()
    : SelectionDialog(kName, {.caption = QStringLiteral(" Tracks Selection Screen"),
                              .clientWidth = 5970,
                              .clientHeight = 2865,
                              .frame = QRect(120, 150, 5760, 2115),
                              .buttonsTop = 2415,
                              .okLeft = 1305,
                              .cancelLeft = 2865,
                              .closeLeft = 4425,
                              .labelsEndAt = 1275,
                              .labelDrop = 0})
{
    // Must come before the trim and tab-stop calls below: the field pointers they use are null
    // until build fills them.
    build<D>(*this, kCriteria);
    // Here the two boxes lose the blanks around their text when they are left.
    EntryFields::trimOnLeave(txtTitle);
    EntryFields::trimOnLeave(txtArtist);
    // txtChartDateTo is reached last, after the three buttons, not right after txtChartDate.
    setTabStops({cboTitleCriteria, txtTitle, cboArtistCriteria, txtArtist, cboPosition, txtPosition, cboDate,
                 txtChartDate, cmdOK, cmdCancel, cmdClose, txtChartDateTo});
}

void frmTrackSelect::cmdCancel_Click() { clear<D>(*this, kCriteria); }

SqlCriteria frmTrackSelect::criteria() const { return selectionCriteria(Table::Tracks, given<D>(*this, kCriteria)); }
