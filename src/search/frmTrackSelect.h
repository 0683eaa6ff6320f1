#pragma once

#include "SelectionDialog.h"

// The track grid's selection dialog: title and artist with an operator each, a chart
// position with a comparison, and a chart date or date range.
class frmTrackSelect : public SelectionDialog, public Answers<TrackSelectionRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTrackSelect";
    frmTrackSelect();

    TypeAheadCombo *cboTitleCriteria = nullptr;
    QLineEdit *txtTitle = nullptr;
    TypeAheadCombo *cboArtistCriteria = nullptr;
    QLineEdit *txtArtist = nullptr;
    TypeAheadCombo *cboPosition = nullptr;
    QLineEdit *txtPosition = nullptr;
    TypeAheadCombo *cboDate = nullptr;
    QLineEdit *txtChartDate = nullptr;
    QLineEdit *txtChartDateTo = nullptr;

    SqlCriteria criteria() const override;
    void serve(const TrackSelectionRequest &) override {}
    std::optional<SqlCriteria> answer() const override { return criteria(); }

protected:
    void cmdCancel_Click() override;
};
