#include "frmTrackSelect.h"

#include "ChartDateGroup.h"
#include "SearchControls.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"

#include <QLineEdit>
#include <QPushButton>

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
    cboTitleCriteria = addTextRow("cboTitleCriteria", "txtTitle", txtTitle, 0, QStringLiteral("Title"),
                                  QStringLiteral("Title"), {1350, 3150, 480});
    cboArtistCriteria = addTextRow("cboArtistCriteria", "txtArtist", txtArtist, 1, QStringLiteral("Artist"),
                                   QStringLiteral("Artist"), {1350, 3150, 840});
    // Here the two boxes lose the blanks around their text when they are left.
    EntryFields::trimOnLeave(txtTitle);
    EntryFields::trimOnLeave(txtArtist);
    txtPosition = addPositionRow(
        2, 1350, 3150, 1200,
        {QStringLiteral("Is greater than"), QStringLiteral("Is equal to"), QStringLiteral("Is less than")},
        cboPosition);
    m_chartDate = addChartDateRow(3, 4, {1575, 1350, 3150, 3975, 1575, 4425}, cboDate, txtChartDate, txtChartDateTo);
    setTabStops({cboTitleCriteria, txtTitle, cboArtistCriteria, txtArtist, cboPosition, txtPosition, cboDate,
                 txtChartDate, cmdOK, cmdCancel, cmdClose, txtChartDateTo});
}

void frmTrackSelect::cmdOK_Click()
{
    if (m_chartDate->check())
        answered();
}

void frmTrackSelect::cmdCancel_Click()
{
    for (QLineEdit *box : {txtTitle, txtArtist, txtPosition})
        box->clear();
    m_chartDate->clear();
    for (TypeAheadCombo *list : {cboTitleCriteria, cboArtistCriteria, cboPosition})
        SearchControls::selectFirst(list);
}

TrackSelection frmTrackSelect::selection() const
{
    TrackSelection s;
    s.title = {txtTitle->text(), cboTitleCriteria->currentText()};
    s.artist = {txtArtist->text(), cboArtistCriteria->currentText()};
    s.position = {txtPosition->text(), cboPosition->currentText()};
    s.chartDate = m_chartDate->criterion();
    return s;
}

SqlCriteria frmTrackSelect::criteria() const { return trackSelectionCriteria(selection()); }
