#pragma once

#include "GridRequests.h"
#include "platform/forms/Asked.h"

#include <QList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TypeAheadCombo;

// The grid search dialog: a column from the opener's list and a value to look for,
// answered unless the dialog was cancelled.
class frmSGrid : public AnsweringDialog, public Answers<GridSearchRequest>
{
    Q_OBJECT

public:
    frmSGrid();

    QList<QGroupBox *> fra;
    TypeAheadCombo *cboSearchField = nullptr;
    QLineEdit *txtCriteria = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    static constexpr const char *kName = GridSearchRequest::kWindow;

    // cboSearchField holds the request's columns, the one at index 1 chosen, under its
    // caption.
    void serve(const GridSearchRequest &request) override;
    // cboSearchField's text and txtCriteria's text.
    std::optional<GridSearch> answer() const override;

protected:
    void beforeShow() override;

private:
    void txtCriteria_Change();
    void cmdOK_Click();
};
