/*
 * Builds the album selection dialog from one table of eleven criteria, kCriteria, which serves for
 * making the controls, for reading what the user gave and for clearing it, so all three follow the
 * same order. The constructor lays out the window in twips, makes every criterion's controls into
 * the members the table points at, then sets the tab chain over those members. On load the
 * category and medium lists are declared to the base, which fills them from readNames and reads
 * them again when their tables change. criteria() reads the controls in table order and turns them
 * into the album grid's conditions.
 */
#include "frmAlbumSelect.h"

#include "ChartDateGroup.h"
#include "SearchControls.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Col = Column::Albums;
using D = frmAlbumSelect;
using R = Reading;

// "Lower" in the charts is a greater number.
const QStringList kPositionOperators{QStringLiteral("Is lower than"), QStringLiteral("Is equal to"),
                                     QStringLiteral("Is higher than")};

using Row = Criterion<D>;

// In the order they are made, and the order the grid applies them in.
const Row kCriteria[] = {
    Row::text(R::TextInOrder, &Col::Title, "Title", "Title", 0, {1650, 3450, 480}, "cboTitleCriteria",
              &D::cboTitleCriteria, "txtTitle", &D::txtTitle),
    Row::text(R::TextInOrder, &Col::Artist, "Artist", "Artist", 1, {1650, 3450, 840}, "cboArtistCriteria",
              &D::cboArtistCriteria, "txtArtist", &D::txtArtist),
    Row::choice(R::ChoiceOrBlanks, &Col::Category, "Category Is", " Criteria for Category Selection ", 4, {1650, 1200},
                "cboCats", &D::cboCats),
    Row::choice(R::Choice, &Col::Medium, "Medium Is", " Criteria for Medium Selection ", 2, {1650, 1560}, "cboMedium",
                &D::cboMedium),
    Row::text(R::Text, &Col::Label, "Label", "Label", 3, {1650, 3450, 1920}, "cboLabelCriteria", &D::cboLabelCriteria,
              "txtLabel", &D::txtLabel),
    Row::text(R::Text, &Col::Producer, "Producer", "Producer", 5, {1650, 3450, 2325}, "cboProducerCriteria",
              &D::cboProducerCriteria, "txtProducer", &D::txtProducer),
    Row::text(R::Text, &Col::Engineer, "Engineer", "Engineer", 6, {1650, 3450, 2700, 2715}, "cboEngineerCriteria",
              &D::cboEngineerCriteria, "txtEngineer", &D::txtEngineer),
    Row::beginsWith(&Col::Location, "Place of Storage is", " Criteria for Location Selection ", 7, {1650, 3075},
                    "txtLocation", &D::txtLocation),
    Row::flag(&Col::Loan, "Is on Loan", " Check to Select Albums on Loan ", {4680, 3195, 1215}, "chkLoan", &D::chkLoan),
    Row::position(&Col::Chart, 9, {1650, 3450, 3450}, &kPositionOperators, &D::cboPosition, &D::txtPosition),
    Row::months(&Col::ChartDate, 10, 8, {3825, 1650, 3450, 4275, 3900, 4650}, &D::cboDate, &D::txtChartDate,
                &D::txtChartDateTo),
};

} // namespace

// The three buttons stand 1560 twips apart (1755, 3315, 4875) at top 4470, just below the frame,
// which ends at 75 + 4320 = 4395.
frmAlbumSelect::frmAlbumSelect()
    : SelectionDialog(kName, {.caption = QStringLiteral(" Albums Selection Screen"),
                              .clientWidth = 6405,
                              .clientHeight = 4935,
                              .frame = QRect(150, 75, 6135, 4320),
                              .buttonsTop = 4470,
                              .okLeft = 1755,
                              .cancelLeft = 3315,
                              .closeLeft = 4875,
                              .labelsEndAt = 1515,
                              .labelDrop = 75})
{
    // Must come before setTabStops: until build has run, every control member is still nullptr,
    // and the tab chain would be handed only nulls.
    build<D>(*this, kCriteria);
    // Cancel leads the chain, so the window opens with the focus on Cancel rather than on a
    // criterion.
    setTabStops({cmdCancel,
                 cmdOK,
                 cmdClose,
                 cboCats,
                 txtArtist,
                 txtTitle,
                 cboMedium,
                 txtLabel,
                 txtProducer,
                 txtEngineer,
                 txtLocation,
                 chkLoan,
                 cboTitleCriteria,
                 cboArtistCriteria,
                 cboEngineerCriteria,
                 cboProducerCriteria,
                 cboLabelCriteria,
                 cboPosition,
                 txtPosition,
                 cboDate,
                 txtChartDate,
                 txtChartDateTo});
}

void frmAlbumSelect::Form_Load()
{
    CenterForm(this);
    // The order here, categories then media, is the order readNames must return the two name lists
    // in.
    nameLists({cboCats, cboMedium});
}

Result<QList<QStringList>> frmAlbumSelect::readNames() const
{
    const ListStore lists(database());
    const Result<QStringList> categories = lists.categories();
    const Result<QStringList> media = lists.mediumCodes();
    // Both lists are read even when the first fails; the error passed on is the categories' when
    // they failed, and otherwise the media's.
    if (!categories || !media)
        return categories ? media.error() : categories.error();
    return QList<QStringList>{*categories, *media}; // as nameLists declares them
}

void frmAlbumSelect::cmdCancel_Click()
{
    // Every criterion goes back to empty text, an unticked box and its list's first entry, and the
    // dialog stays open.
    clear<D>(*this, kCriteria);
    // Focus goes back to Cancel, where the window opened, instead of staying wherever it was when
    // the click came.
    cmdCancel->setFocus(Qt::OtherFocusReason);
}

// The criteria are read in kCriteria's order, so the conditions and their values come out in that
// same order.
SqlCriteria frmAlbumSelect::criteria() const { return selectionCriteria(Table::Albums, given<D>(*this, kCriteria)); }
