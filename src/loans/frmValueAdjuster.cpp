#include "frmValueAdjuster.h"

#include "ValueAdjustment.h"

#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/FieldRules.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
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
    Frame1 = new QGroupBox(QStringLiteral(" Previous Change "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 300, 150, 4365, 1665);
    // Frame coordinates: the captions end at 1410, the values begin at 1725.
    const char *const captions[] = {"Rate", "Direction", "Date Applied"};
    for (int i = 0; i < 3; ++i)
        Label.append(
            Controls::arrayLabel(Frame1, i, QString::fromLatin1(captions[i]), 0, 375 + 450 * i, 1410, 255, true));
    lblLastRate = Controls::valueLabel(Frame1, "lblLastRate", QStringLiteral(" Rate for Last Change "), 1725, 375,
                                       2500);
    lblDirection = Controls::valueLabel(
        Frame1, "lblDirection", QStringLiteral(" Last Change Increase or Decrease Indicator "), 1725, 825, 2500);
    lblDate = Controls::valueLabel(Frame1, "lblDate", QStringLiteral(" Date of Last Change "), 1725, 1275, 2500);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    place(Line1, 375, 1935, 4200, 30);
    QLabel *rateCaption = Controls::arrayLabel(this, 3, QStringLiteral("New Adjustment Rate"), 750, 2175, 1545, 255,
                                               true);
    // A font that draws wider than the design's: the caption grows to the left, still
    // ending before the rate box.
    const int needed = Twips::fromPx(rateCaption->sizeHint().width());
    if (needed > 1545)
        place(rateCaption, 2295 - needed, 2175, needed, 255);
    Label.append(rateCaption);

    txtNewRate = Controls::textBox(this, "txtNewRate", 0, 2400, 2100, 615, 315,
                                   QStringLiteral(" Rate for New Change "));
    optIncrease = new QRadioButton(QStringLiteral("Increase"), this);
    optIncrease->setObjectName(QStringLiteral("optIncrease"));
    optIncrease->setToolTip(QStringLiteral(" Use to Increase (Current Change) "));
    optIncrease->setChecked(true);
    place(optIncrease, 825, 2775, 1215, 240);
    optDecrease = new QRadioButton(QStringLiteral("Decrease"), this);
    optDecrease->setObjectName(QStringLiteral("optDecrease"));
    optDecrease->setToolTip(QStringLiteral(" Use to Decrease (Current Change) "));
    place(optDecrease, 825, 3225, 1365, 240);
    cmdConfirm = Controls::button(this, "cmdConfirm", QStringLiteral("&OK"),
                                  QStringLiteral(" Use to Apply Current Change "), 3375, 2700);
    cmdConfirm->setEnabled(false);
    cmdClose = Controls::button(this, "cmdClose", QStringLiteral("&Close"),
                                QStringLiteral(" Use to Close this Screen "), 3375, 3225);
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
