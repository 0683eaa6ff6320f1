#pragma once

#include "platform/forms/Asked.h"

class QPushButton;
class QRadioButton;

enum class TapeSide { A, B };

// The side of the tape the tracks chosen for the tape designer go on.
struct TapeSideRequest
{
    static constexpr const char *kWindow = "frmSidePicker";
    using Answer = TapeSide;
};

// Asks on which side of the tape the chosen tracks go. OK (Enter too, wherever the focus
// is) and the close box both hide it with the side as it stands; the caller takes the
// side chosen and unloads it.
class frmSidePicker : public Form, public Answers<TapeSideRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = TapeSideRequest::kWindow;
    frmSidePicker();

    void serve(const TapeSideRequest &) override {}
    std::optional<TapeSide> answer() const override { return sideA() ? TapeSide::A : TapeSide::B; }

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
