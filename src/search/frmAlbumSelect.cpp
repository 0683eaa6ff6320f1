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

// In the order they are made, and the order the grid applies them in.
const Criterion<D> kCriteria[] = {
    {{R::TextInOrder, &Col::Title, "Title", "Title", 0, 480, 1650, 3450, -1, 0, "cboTitleCriteria", "txtTitle"},
     &D::cboTitleCriteria,
     &D::txtTitle},
    {{R::TextInOrder, &Col::Artist, "Artist", "Artist", 1, 840, 1650, 3450, -1, 0, "cboArtistCriteria", "txtArtist"},
     &D::cboArtistCriteria,
     &D::txtArtist},
    {{R::ChoiceOrBlanks, &Col::Category, "Category Is", " Criteria for Category Selection ", 4, 1200, 1650, 0, -1, 2415,
      "cboCats"},
     &D::cboCats},
    {{R::Choice, &Col::Medium, "Medium Is", " Criteria for Medium Selection ", 2, 1560, 1650, 0, -1, 2415, "cboMedium"},
     &D::cboMedium},
    {{R::Text, &Col::Label, "Label", "Label", 3, 1920, 1650, 3450, -1, 0, "cboLabelCriteria", "txtLabel"},
     &D::cboLabelCriteria,
     &D::txtLabel},
    {{R::Text, &Col::Producer, "Producer", "Producer", 5, 2325, 1650, 3450, -1, 0, "cboProducerCriteria",
      "txtProducer"},
     &D::cboProducerCriteria,
     &D::txtProducer},
    {{R::Text, &Col::Engineer, "Engineer", "Engineer", 6, 2700, 1650, 3450, 2715, 0, "cboEngineerCriteria",
      "txtEngineer"},
     &D::cboEngineerCriteria,
     &D::txtEngineer},
    {{R::BeginsWith, &Col::Location, "Place of Storage is", " Criteria for Location Selection ", 7, 3075, 1650, 0, -1,
      2415, nullptr, "txtLocation"},
     nullptr,
     &D::txtLocation},
    {{R::Flag, &Col::Loan, "Is on Loan", " Check to Select Albums on Loan ", -1, 3195, 4680, 0, -1, 1215, nullptr,
      "chkLoan"},
     nullptr,
     nullptr,
     &D::chkLoan},
    {{R::Position, &Col::Chart, nullptr, nullptr, 9, 3450, 1650, 3450, -1, 0, nullptr, nullptr, &kPositionOperators},
     &D::cboPosition,
     &D::txtPosition},
    {{R::Months, &Col::ChartDate, nullptr, nullptr, 10, 3825, 1650, 3450, -1, 0, nullptr, nullptr, nullptr, 8, 4275,
      3900, 4650},
     &D::cboDate,
     &D::txtChartDate,
     nullptr,
     &D::txtChartDateTo},
};

} // namespace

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
    build<D>(*this, kCriteria);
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
    followNames({Table::Categories, Table::Medium}, {cboCats, cboMedium});
}

Outcome frmAlbumSelect::readNames()
{
    const ListStore lists(App().CatalogDatabase);
    const Result<QStringList> categories = lists.categories();
    const Result<QStringList> media = lists.mediumCodes();
    if (!categories || !media)
        return categories ? media.error() : categories.error();
    fillNames(cboCats, *categories);
    fillNames(cboMedium, *media);
    return {};
}

void frmAlbumSelect::cmdCancel_Click()
{
    clear<D>(*this, kCriteria);
    cmdCancel->setFocus(Qt::OtherFocusReason);
}

SqlCriteria frmAlbumSelect::criteria() const { return selectionCriteria(Table::Albums, given<D>(*this, kCriteria)); }
