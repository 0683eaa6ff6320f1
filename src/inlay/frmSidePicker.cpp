#include "frmSidePicker.h"

#include "platform/forms/Controls.h"
#include "platform/forms/WindowPlacement.h"

#include <QPushButton>
#include <QRadioButton>

frmSidePicker::frmSidePicker() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Select Tape Side..."));
    setFixedClientSizeTwips(3525, 1215);
    Controls::make<&frmSidePicker::optA>(this, {300, 300, 1215, 240}, QStringLiteral("Side A"));
    optA->setToolTip(QStringLiteral(" Use to Select Side A "));
    Controls::make<&frmSidePicker::optB>(this, {300, 750, 1215, 240}, QStringLiteral("Side B"));
    optB->setToolTip(QStringLiteral(" Use to Select Side B "));
    Controls::make<&frmSidePicker::cmdOK>(this, {1950, 750, 1455, 360}, QStringLiteral("&OK"));
    cmdOK->setToolTip(QStringLiteral(" Use to Accept Selected Side "));
    Controls::tabChain({optA, optB, cmdOK});
    // With no Cancel, Enter is always the answer: it presses OK wherever the focus is.
    setDefaultButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &Form::Hide);
}

bool frmSidePicker::sideA() const { return optA->isChecked(); }

void frmSidePicker::beforeShow() { CenterOverOwner(this); }

void frmSidePicker::Form_QueryUnload(bool &cancel, int unloadMode)
{
    // There is no Cancel: the close box takes the side as it stands.
    if (unloadMode == FormControlMenu) {
        cancel = true;
        Hide();
    }
}
