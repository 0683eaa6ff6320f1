#include "frmSpine.h"

#include "InlayControls.h"
#include "platform/fields/ControlEvents.h"
#include "platform/forms/Asked.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/WindowPlacement.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A fixed dialog border adds this much to the inner height.
constexpr int kDialogBorderHeight = 375;

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    Form::place(b, left, 1875, 1455, 375);
    return b;
}

} // namespace

frmSpine::frmSpine() : AnsweringDialog(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Spine Text"));
    setFixedClientSizeTwips(5745, 2730 - kDialogBorderHeight);
    Frame1 = new QGroupBox(QStringLiteral(" Enter Spine Text... "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 75, 75, 5565, 915);
    txtSpine = new QLineEdit(Frame1);
    txtSpine->setObjectName(QStringLiteral("txtSpine"));
    place(txtSpine, 150, 300, 5265, 315);
    fraOrientation = new QGroupBox(QStringLiteral(" Orientation "), this);
    fraOrientation->setObjectName(QStringLiteral("fraOrientation"));
    place(fraOrientation, 75, 1050, 5565, 690);
    optUp = new QRadioButton(QStringLiteral("Up"), fraOrientation);
    optUp->setObjectName(QStringLiteral("optUp"));
    optUp->setChecked(true);
    place(optUp, 1125, 300, 690, 195);
    optDown = new QRadioButton(QStringLiteral("Down"), fraOrientation);
    optDown->setObjectName(QStringLiteral("optDown"));
    place(optDown, 1950, 300, 915, 195);
    FitCaptions(fraOrientation);
    cmdOK = button(this, "cmdOK", "&OK", 2475);
    cmdOK->setEnabled(false);
    cmdCancel = button(this, "cmdCancel", "Cance&l", 4200);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);
    Controls::tabChain({txtSpine, optUp, optDown, cmdOK, cmdCancel});

    // A blank is text too: OK needs one character of any kind.
    connect(txtSpine, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdOK->setEnabled(!text.isEmpty()); });
    ControlEvents::of(txtSpine)->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (cmdOK->isEnabled())
            cmdOK->setFocus(Qt::OtherFocusReason);
        return true; // Enter neither enters the text nor presses a button
    };
    connect(cmdOK, &QPushButton::clicked, this, &frmSpine::answered);
}

void frmSpine::setOrientationOffered(bool offered)
{
    const int outerHeight = offered ? 2730 : 1950;
    const int buttonsTop = offered ? 1875 : 1125;
    setFixedClientSizeTwips(5745, outerHeight - kDialogBorderHeight);
    fraOrientation->setVisible(offered);
    for (QPushButton *b : {cmdOK, cmdCancel})
        place(b, b == cmdOK ? 2475 : 4200, buttonsTop, 1455, 375);
}

QString frmSpine::typedText() const { return txtSpine->text(); }

bool frmSpine::readsUp() const { return optUp->isChecked(); }

void frmSpine::beforeShow() { CenterOverOwner(this); }
