#pragma once

#include "GridRequests.h"
#include "platform/forms/Asked.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class TypeAheadCombo;

// The sort-order dialog of the record grids: one key from the list of the grid that asks,
// and a direction, answered unless the dialog was cancelled.
class frmSort : public AnsweringDialog, public Answers<SortRequest>
{
    Q_OBJECT

public:
    frmSort();

    QGroupBox *Frame1 = nullptr;
    TypeAheadCombo *cboSort1 = nullptr;
    QRadioButton *optAsc1 = nullptr;
    QRadioButton *optDesc1 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    static constexpr const char *kName = SortRequest::kWindow;

    // The keys, taken as the window loads; a window already loaded keeps the keys it loaded
    // with.
    void serve(const SortRequest &request) override;
    // cboSort1's text and whether optAsc1 is chosen.
    std::optional<SortChoice> answer() const override;

protected:
    void Form_Load() override;

private:
    QStringList m_keys;
};
