#pragma once

#include "CustomGridRules.h"
#include "GridKit.h"
#include "platform/forms/Asked.h"

#include <QList>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TypeAheadCombo;

// The custom grid's sort dialog: up to three keys, each ascending or descending.
struct CustomSortRequest
{
    static constexpr const char *kWindow = "frmCustomSort";
    using Answer = std::array<CustomGrid::SortChoice, 3>;
};

// A new dialog for every sort, so it always opens on Artist, Album, Track, all ascending;
// it answers the keys chosen unless cancelled.
class frmCustomSort : public AnsweringDialog, public Answers<CustomSortRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCustomSort";
    frmCustomSort();

    QList<QGroupBox *> fra;
    QList<TypeAheadCombo *> cboSort;
    QList<QRadioButton *> optAsc;
    QList<QRadioButton *> optDesc;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The keys as the lists and options stand.
    std::array<CustomGrid::SortChoice, 3> choices() const;
    void serve(const CustomSortRequest &) override {}
    std::optional<CustomSortRequest::Answer> answer() const override { return choices(); }

protected:
    void Form_Load() override;
};
