/*
 * Asks for the text of a cassette spine and, when offered, whether it reads up or down. OK stays
 * disabled until the box holds at least one character, and it is the only way the dialog reports
 * answered. Enter in the box moves the focus to OK instead of pressing it. setOrientationOffered
 * shrinks the dialog, hides the orientation frame and lifts the buttons. The caller reads
 * typedText and readsUp.
 */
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

} // namespace

frmSpine::frmSpine() : AnsweringDialog(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Spine Text"));
    // The size is given as the outer window height, so the border is taken off. Here 2730 − 375
    // leaves an inner height of 2355 twips.
    setFixedClientSizeTwips(5745, 2730 - kDialogBorderHeight);
    Controls::make<&frmSpine::Frame1>(this, {75, 75, 5565, 915}, QStringLiteral(" Enter Spine Text... "));
    Controls::make<&frmSpine::txtSpine>(this, {150, 300, 5265, 315, Frame1});
    Controls::make<&frmSpine::fraOrientation>(this, {75, 1050, 5565, 690}, QStringLiteral(" Orientation "));
    Controls::make<&frmSpine::optUp>(this, {1125, 300, 690, 195, fraOrientation}, QStringLiteral("Up"));
    // Up is the default, so readsUp is true unless Down is chosen.
    optUp->setChecked(true);
    Controls::make<&frmSpine::optDown>(this, {1950, 300, 915, 195, fraOrientation}, QStringLiteral("Down"));
    FitCaptions(fraOrientation);
    Controls::make<&frmSpine::cmdOK>(this, {2475, 1875, 1455, 375}, QStringLiteral("&OK"));
    cmdOK->setEnabled(false);
    Controls::make<&frmSpine::cmdCancel>(this, {4200, 1875, 1455, 375}, QStringLiteral("Cance&l"));
    setCancelButton(cmdCancel, CancelCaption::Cancelled);
    Controls::tabChain({txtSpine, optUp, optDown, cmdOK, cmdCancel});

    // A blank is text too: OK needs one character of any kind.
    connect(txtSpine, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdOK->setEnabled(!text.isEmpty()); });
    ControlEvents::of(txtSpine)->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // With OK disabled, the focus stays in the box, yet the key is still consumed.
        if (cmdOK->isEnabled())
            cmdOK->setFocus(Qt::OtherFocusReason);
        return true; // Enter neither enters the text nor presses a button
    };
    connect(cmdOK, &QPushButton::clicked, this, &frmSpine::answered);
}

void frmSpine::setOrientationOffered(bool offered)
{
    // Without the orientation frame, the outer height drops from 2730 to 1950 (an inner height of
    // 1575), and the buttons rise from 1875 to 1125 to close the gap.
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
