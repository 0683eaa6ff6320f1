#pragma once

#include "Calculator.h"
#include "platform/forms/Form.h"

#include <QList>

class QColorDialog;
class QLabel;
class QPushButton;

// The calculator as the Tools menu opens it: as it is, the one open brought forward.
struct CalculatorRequest
{
    static constexpr const char *kWindow = "frmCalculator";
};

// The desk calculator: four functions with percent, clear and clear-entry keys, worked
// by its buttons. The arithmetic is Calculator's; the window shows its readout.
class frmCalculator : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCalculator";
    frmCalculator();

    const Calculator &calculator() const { return m_calc; }

    QLabel *Readout = nullptr;
    QList<QPushButton *> Number;   // index = digit
    QList<QPushButton *> Operator; // "/", "+", "X", "-", "="
    QPushButton *Cancel = nullptr;
    QPushButton *CancelEntry = nullptr;
    QPushButton *Decimal = nullptr;
    QPushButton *Percent = nullptr;
    QColorDialog *CMDialog1 = nullptr;

protected:
    void Form_Load() override;

private:
    void buildKeys();
    void Number_Click(int index);
    void Decimal_Click();
    void Operator_Click(int index);
    void Percent_Click();
    void CancelEntry_Click();
    void Cancel_Click();
    void Readout_DblClick();
    void showReadout(const QString &readout);

    Calculator m_calc;
};
