#pragma once

#include "SelectionDialog.h"

// The artist grid's selection dialog: the artist's name, primary role and definition,
// each with an operator, and one primary category.
class frmArtistSelect : public SelectionDialog, public Answers<ArtistSelectionRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmArtistSelect";
    frmArtistSelect();

    TypeAheadCombo *cboArtistCriteria = nullptr;
    QLineEdit *txtArtist = nullptr;
    TypeAheadCombo *cboRoleCriteria = nullptr;
    QLineEdit *txtRole = nullptr;
    TypeAheadCombo *cboCats = nullptr;
    TypeAheadCombo *cboDefinitionCriteria = nullptr;
    QLineEdit *txtDefinition = nullptr;

    SqlCriteria criteria() const override;
    void serve(const ArtistSelectionRequest &) override {}
    std::optional<SqlCriteria> answer() const override { return criteria(); }

protected:
    void Form_Load() override;
    Result<QList<QStringList>> readNames() const override;
    void cmdCancel_Click() override;
};
