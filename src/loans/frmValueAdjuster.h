#pragma once

#include "platform/forms/Form.h"

#include <QList>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialog as the Tools menu opens it, as it is.
struct ValueAdjusterRequest
{
    static constexpr const char *kWindow = "frmValueAdjuster";
};

// The replacement-cost adjuster: shows the last change, and raises or lowers every
// album's replacement cost by a percentage once the user has agreed to a worked example.
class frmValueAdjuster : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmValueAdjuster";
    frmValueAdjuster();

    QGroupBox *Frame1 = nullptr;
    QList<QLabel *> Label;
    QLabel *lblLastRate = nullptr;
    QLabel *lblDirection = nullptr;
    QLabel *lblDate = nullptr;
    QFrame *Line1 = nullptr;
    QLineEdit *txtNewRate = nullptr;
    QRadioButton *optIncrease = nullptr;
    QRadioButton *optDecrease = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void buildControls();
    void cmdConfirm_Click();
};
