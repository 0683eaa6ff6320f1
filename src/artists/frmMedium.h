#pragma once

#include "ReferenceList.h"
#include "stores/ListStore.h"

class FlexGrid;
class QLabel;

// The window as the Data Entry menu opens it: as it is, the one open brought forward.
struct MediumsRequest
{
    static constexpr const char *kWindow = "frmMedium";
};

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
    Result<Stored> store(const ColumnValues &) override;
    QString chosenName() const override;
    Remove removeChosen() const override;
    Result<QList<Listed>> readRows() const override;
    void showRows(const QList<Listed> &rows) override;
    Result<bool> chosenListed() const override;
    void stateApplied() override;

private:
    // The row chosen, as the list shows it; none when none is.
    std::optional<ListStore::Medium> chosen() const;
    void ResetGrid();
    void Grid1_Click();

    int m_dataRow = 1; // the grid's current data row: a click on the headings keeps it
};
