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

const QStringList kPositionOperators{QStringLiteral("Is lower than"), QStringLiteral("Is equal to"),
                                     QStringLiteral("Is higher than")};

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
    buildRows();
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

void frmAlbumSelect::buildRows()
{
    using namespace SearchControls;
    cboTitleCriteria = addTextRow("cboTitleCriteria", "txtTitle", txtTitle, 0, QStringLiteral("Title"),
                                  QStringLiteral("Title"), {1650, 3450, 480});
    cboArtistCriteria = addTextRow("cboArtistCriteria", "txtArtist", txtArtist, 1, QStringLiteral("Artist"),
                                   QStringLiteral("Artist"), {1650, 3450, 840});
    addCaption(4, QStringLiteral("Category Is"), 1200);
    cboCats = typeAhead(Frame1, "cboCats", QStringLiteral(" Criteria for Category Selection "), 1650, 1200, 2415);
    cboCats->setNextControl(cmdOK);
    addCaption(2, QStringLiteral("Medium Is"), 1560);
    cboMedium = typeAhead(Frame1, "cboMedium", QStringLiteral(" Criteria for Medium Selection "), 1650, 1560, 2415);
    cboMedium->setNextControl(cmdOK);
    cboLabelCriteria = addTextRow("cboLabelCriteria", "txtLabel", txtLabel, 3, QStringLiteral("Label"),
                                  QStringLiteral("Label"), {1650, 3450, 1920});
    cboProducerCriteria = addTextRow("cboProducerCriteria", "txtProducer", txtProducer, 5, QStringLiteral("Producer"),
                                     QStringLiteral("Producer"), {1650, 3450, 2325});
    cboEngineerCriteria = addTextRow("cboEngineerCriteria", "txtEngineer", txtEngineer, 6, QStringLiteral("Engineer"),
                                     QStringLiteral("Engineer"), {1650, 3450, 2700, 2715});
    addCaption(7, QStringLiteral("Place of Storage is"), 3075);
    txtLocation = addCriteriaBox("txtLocation", QStringLiteral(" Criteria for Location Selection "), 1650, 3075, 2415,
                                 20);
    chkLoan = new QCheckBox(QStringLiteral("Is on Loan"), Frame1);
    chkLoan->setObjectName(QStringLiteral("chkLoan"));
    chkLoan->setToolTip(QStringLiteral(" Check to Select Albums on Loan "));
    place(chkLoan, 4680, 3195, 1215, 195);

    txtPosition = addPositionRow(9, 1650, 3450, 3450, kPositionOperators, cboPosition);
    m_chartDate = addChartDateRow(10, 8, {3825, 1650, 3450, 4275, 3900, 4650}, cboDate, txtChartDate, txtChartDateTo);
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

QList<TypeAheadCombo *> frmAlbumSelect::lists() const
{
    return {cboCats,          cboMedium,           cboTitleCriteria,    cboArtistCriteria,
            cboLabelCriteria, cboProducerCriteria, cboEngineerCriteria, cboPosition};
}

void frmAlbumSelect::cmdOK_Click()
{
    if (m_chartDate->check())
        answered();
}

void frmAlbumSelect::cmdCancel_Click()
{
    for (QLineEdit *box : {txtTitle, txtArtist, txtLabel, txtProducer, txtEngineer, txtLocation, txtPosition})
        box->clear();
    m_chartDate->clear();
    for (TypeAheadCombo *list : lists())
        SearchControls::selectFirst(list);
    chkLoan->setChecked(false);
    cmdCancel->setFocus(Qt::OtherFocusReason);
}

AlbumSelection frmAlbumSelect::selection() const
{
    AlbumSelection s;
    s.title = {txtTitle->text(), cboTitleCriteria->currentText()};
    s.artist = {txtArtist->text(), cboArtistCriteria->currentText()};
    s.category = cboCats->currentText();
    s.medium = cboMedium->currentText();
    s.label = {txtLabel->text(), cboLabelCriteria->currentText()};
    s.producer = {txtProducer->text(), cboProducerCriteria->currentText()};
    s.engineer = {txtEngineer->text(), cboEngineerCriteria->currentText()};
    s.location = txtLocation->text();
    s.onLoan = chkLoan->isChecked();
    s.position = {txtPosition->text(), cboPosition->currentText()};
    s.chartDate = m_chartDate->criterion();
    return s;
}

SqlCriteria frmAlbumSelect::criteria() const { return albumSelectionCriteria(selection()); }
