#pragma once

#include "SelectionDialog.h"

class QCheckBox;

// The album grid's selection dialog: text criteria with an operator for title, artist,
// label, producer and engineer, a category, a medium, a place of storage, an on-loan flag,
// a chart position and a chart date or range.
class frmAlbumSelect : public SelectionDialog, public Answers<AlbumSelectionRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumSelect";
    frmAlbumSelect();

    TypeAheadCombo *cboTitleCriteria = nullptr;
    QLineEdit *txtTitle = nullptr;
    TypeAheadCombo *cboArtistCriteria = nullptr;
    QLineEdit *txtArtist = nullptr;
    TypeAheadCombo *cboCats = nullptr;
    TypeAheadCombo *cboMedium = nullptr;
    TypeAheadCombo *cboLabelCriteria = nullptr;
    QLineEdit *txtLabel = nullptr;
    TypeAheadCombo *cboProducerCriteria = nullptr;
    QLineEdit *txtProducer = nullptr;
    TypeAheadCombo *cboEngineerCriteria = nullptr;
    QLineEdit *txtEngineer = nullptr;
    QLineEdit *txtLocation = nullptr;
    QCheckBox *chkLoan = nullptr;
    TypeAheadCombo *cboPosition = nullptr;
    QLineEdit *txtPosition = nullptr;
    TypeAheadCombo *cboDate = nullptr;
    QLineEdit *txtChartDate = nullptr;
    QLineEdit *txtChartDateTo = nullptr;

    SqlCriteria criteria() const override;
    void serve(const AlbumSelectionRequest &) override {}
    std::optional<SqlCriteria> answer() const override { return criteria(); }

protected:
    void Form_Load() override;
    Result<QList<QStringList>> readNames() const override;
    void cmdCancel_Click() override;
};
