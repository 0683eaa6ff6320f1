#pragma once

#include "platform/forms/HandBackDialog.h"
#include "platform/grid/GridDialogs.h"

#include <QList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TypeAheadCombo;

// The grid search dialog: a column from the opener's list and a value to look for. The
// opener offers its columns and the caption, shows it modally and, unless cmdCancel reads
// "Cancelled", takes the column and the value typed.
class frmSGrid : public HandBackDialog, public GridSearchDialog
{
    Q_OBJECT

public:
    frmSGrid();

    QList<QGroupBox *> fra;
    TypeAheadCombo *cboSearchField = nullptr;
    QLineEdit *txtCriteria = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // cboSearchField holds the columns, the one at index 1 chosen.
    void offer(const QStringList &fields, const QString &caption) override;
    // cboSearchField's text and txtCriteria's text.
    GridSearch searched() const override;

protected:
    void beforeShow() override;

private:
    void txtCriteria_Change();
    void cmdOK_Click();
};
