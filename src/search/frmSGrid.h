#pragma once

#include "platform/forms/HandBackDialog.h"

#include <QList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TypeAheadCombo;

// The grid search dialog: a column from the opener's list and a value to look for. The
// opener fills cboSearchField (TypeAheadCombo::setEntries, or clear and addItem), chooses
// the entry at index 1, sets the caption and shows it modally; unless cmdCancel reads
// "Cancelled" it then reads cboSearchField's text and txtCriteria's text.
class frmSGrid : public HandBackDialog
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmSGrid";
    frmSGrid();

    QList<QGroupBox *> fra;
    TypeAheadCombo *cboSearchField = nullptr;
    QLineEdit *txtCriteria = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void beforeShow() override;

private:
    void txtCriteria_Change();
    void cmdOK_Click();
};
