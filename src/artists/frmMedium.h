#pragma once

#include "ReferenceList.h"

class FlexGrid;
class QLabel;

// The catalogue's media, each a code and a description, in a grid ordered by code:
// added (no code and no description twice) and deleted, never edited.
class frmMedium : public ReferenceList
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmMedium";
    frmMedium();

    FlexGrid *Grid1 = nullptr;
    QList<QLabel *> Label;
    QLineEdit *txtMedium = nullptr;
    QLineEdit *txtCode = nullptr;

protected:
    void Form_Load() override;
    Result<bool> checkEntry() override;
    Result<Stored> storeEntry() override;
    QString chosenName() const override;
    Outcome removeChosen() override;
    void stateApplied() override;

private:
    void ResetGrid();
    Outcome FillGrid();
    void Grid1_Click();

    int m_dataRow = 1; // the grid's current data row: a click on the headings keeps it
};
