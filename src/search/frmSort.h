#pragma once

#include "platform/forms/HandBackDialog.h"
#include "platform/forms/WindowRequest.h"
#include "platform/grid/GridDialogs.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class TypeAheadCombo;

// The sort-order dialog of the record grids: one key from the opener's list and a
// direction. The opener hands it a tag ("Albums", "Artists", "Tracks") as it shows the
// dialog, then takes the key and direction chosen unless cmdCancel reads "Cancelled".
class frmSort : public HandBackDialog, public RequestServed, public SortDialog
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

    QString OpenerTag;

    // The keys each opener is offered.
    static QStringList keysFor(const QString &openerTag);

    // The opener's tag, taken as the window loads: a non-empty one becomes its mode; a
    // window already loaded keeps the mode it loaded with.
    void serveRequest(const WindowRequest &request) override;
    // cboSort1's text and whether optAsc1 is chosen.
    SortChoice chosenOrder() const override;

protected:
    void Form_Load() override;
};
