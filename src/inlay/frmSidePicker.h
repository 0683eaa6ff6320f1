#pragma once

#include "platform/forms/Form.h"

class QPushButton;
class QRadioButton;

// Asks on which side of the tape the chosen tracks go. OK and the close box both hide it;
// the caller takes the side chosen and unloads it.
class frmSidePicker : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmSidePicker";
    frmSidePicker();

    QRadioButton *optA = nullptr;
    QRadioButton *optB = nullptr;
    QPushButton *cmdOK = nullptr;

    // Side A when optA is selected, side B in every other case.
    bool sideA() const;

protected:
    // It opens centred over the window it is asked from, in the size its caller gave it.
    void beforeShow() override;
    void Form_QueryUnload(bool &cancel, int unloadMode) override;
};
