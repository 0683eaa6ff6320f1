#pragma once

#include "SelectionDialog.h"

// The artist grid's selection dialog: the artist's name, primary role and definition,
// each with an operator, and one primary category.
class frmArtistSelect : public SelectionDialog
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

    ArtistSelection selection() const;
    SqlCriteria criteria() const override;

protected:
    void Form_Load() override;
    void cmdOK_Click() override { Hide(); }
    void cmdCancel_Click() override;
};
