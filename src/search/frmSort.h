#pragma once

#include "platform/forms/HandBackDialog.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class TypeAheadCombo;

// The sort-order dialog of the record grids: one key from the opener's list and a
// direction. The opener sets CallerTag ("Albums", "Artists", "Tracks") before it shows the
// dialog, then reads cboSort1's text and optAsc1 unless cmdCancel reads "Cancelled".
class frmSort : public HandBackDialog
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmSort";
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

protected:
    void Form_Load() override;
};
