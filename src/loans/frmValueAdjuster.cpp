#include "frmValueAdjuster.h"

#include "ValueAdjustment.h"

#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/FieldRules.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ElidedLabel.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {} // namespace

frmValueAdjuster::frmValueAdjuster() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Value Adjuster"));
    setFixedClientSizeTwips(4980, 3705);
    buildControls();

    connect(txtNewRate, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdConfirm->setEnabled(!text.isEmpty()); });
    ControlEvents *rate = ControlEvents::of(txtNewRate);
    // Enter never types into the box (nor sounds): it moves on to OK once there is a rate.
    rate->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (cmdConfirm->isEnabled())
            cmdConfirm->setFocus(Qt::TabFocusReason);
        return true;
    };
    for (QRadioButton *option : {optIncrease, optDecrease})
        connect(option, &QRadioButton::clicked, this, [this] { txtNewRate->setFocus(Qt::OtherFocusReason); });
    connect(cmdConfirm, &QPushButton::clicked, this, &frmValueAdjuster::cmdConfirm_Click);
    setCloseButton(cmdClose);
}

void frmValueAdjuster::buildControls()
{
    Controls::make<&frmValueAdjuster::Frame1>(this, {300, 150, 4365, 1665}, QStringLiteral(" Previous Change "));
    // Frame coordinates: the captions end at 1410, the values begin at 1725.
    const char *const captions[] = {"Rate", "Direction", "Date Applied"};
    for (int i = 0; i < 3; ++i)
        Controls::make<&frmValueAdjuster::Label>(this, i, {0, 375 + 450 * i, 1410, 255, Frame1},
                                                 QString::fromLatin1(captions[i]))
            ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Controls::showsValue(
        Controls::make<&frmValueAdjuster::lblLastRate, ElidedLabel>(this, {1725, 375, 2500, 195, Frame1}),
        QStringLiteral(" Rate for Last Change "));
    Controls::showsValue(
        Controls::make<&frmValueAdjuster::lblDirection, ElidedLabel>(this, {1725, 825, 2500, 195, Frame1}),
        QStringLiteral(" Last Change Increase or Decrease Indicator "));
    Controls::showsValue(Controls::make<&frmValueAdjuster::lblDate, ElidedLabel>(this, {1725, 1275, 2500, 195, Frame1}),
                         QStringLiteral(" Date of Last Change "));

    Controls::make<&frmValueAdjuster::Line1>(this, {375, 1935, 4200, 30});
    Line1->setFrameShape(QFrame::HLine);
    QLabel *rateCaption = Controls::make<&frmValueAdjuster::Label>(this, 3, {750, 2175, 1545, 255},
                                                                   QStringLiteral("New Adjustment Rate"));
    rateCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A font that draws wider than the design's: the caption grows to the left, still
    // ending before the rate box.
    const int needed = Twips::fromPx(rateCaption->sizeHint().width());
    if (needed > 1545)
        place(rateCaption, 2295 - needed, 2175, needed, 255);

    Controls::takes(Controls::make<&frmValueAdjuster::txtNewRate>(this, {2400, 2100, 615, 315}), 0,
                    QStringLiteral(" Rate for New Change "));
    Controls::make<&frmValueAdjuster::optIncrease>(this, {825, 2775, 1215, 240}, QStringLiteral("Increase"));
    optIncrease->setToolTip(QStringLiteral(" Use to Increase (Current Change) "));
    optIncrease->setChecked(true);
    Controls::make<&frmValueAdjuster::optDecrease>(this, {825, 3225, 1365, 240}, QStringLiteral("Decrease"));
    optDecrease->setToolTip(QStringLiteral(" Use to Decrease (Current Change) "));
    Controls::make<&frmValueAdjuster::cmdConfirm>(this, {3375, 2700, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Apply Current Change "));
    cmdConfirm->setEnabled(false);
    Controls::make<&frmValueAdjuster::cmdClose>(this, {3375, 3225, 1455, 360}, QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    setCancelButton(cmdClose);
    Controls::tabChain({txtNewRate, cmdConfirm, cmdClose, optIncrease, optDecrease});
}

void frmValueAdjuster::Form_Load()
{
    CenterForm(this);
    const Result<ValueAdjustment::LastChange> last = ValueAdjustment::lastChange(database());
    if (last) {
        lblLastRate->setText(last->rate);
        lblDirection->setText(last->direction);
        lblDate->setText(last->date);
    } else {
        // A record that cannot be read is no "No Previous Change": the labels stay empty.
        TellUnreadable(last.error());
    }
    txtNewRate->setFocus(Qt::OtherFocusReason);
}

void frmValueAdjuster::cmdConfirm_Click()
{
    const std::optional<QString> number = ValueAdjustment::rateNumber(txtNewRate->text());
    if (!number) {
        // A rate that is no number would rewrite every cost by nothing and be recorded
        // as typed: it is refused, and what was typed stays to be put right.
        MsgBox(FieldRules::notANumberMessage(QStringLiteral("New Adjustment Rate"), txtNewRate->text()),
               Vb::Information | Vb::OKOnly);
        txtNewRate->setFocus(Qt::OtherFocusReason);
        txtNewRate->selectAll();
        return;
    }
    const QString rate = *number;
    const bool increase = optIncrease->isChecked();
    if (MsgBox(ValueAdjustment::question(rate, increase), Vb::Question | Vb::YesNo | Vb::DefaultButton1) != Vb::Yes) {
        txtNewRate->clear();
        txtNewRate->setFocus(Qt::OtherFocusReason);
        return;
    }
    Outcome adjusted;
    {
        // Every album is rewritten: on a large catalogue that takes the engine a while.
        const WaitCursor wait;
        adjusted = ValueAdjustment::apply(database(), rate, increase, DateText::today());
    }
    if (!adjusted) {
        // Nothing was changed: the change is recorded and the costs rewritten together.
        MsgBox(QStringLiteral("The Replacement Cost values could not be adjusted; nothing has been changed.\n")
                   + adjusted.error().text,
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    Unload();
}
