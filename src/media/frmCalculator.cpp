/*
 * Builds and runs the calculator window. The constructor paints the form in the inactive highlight
 * colour, makes the framed readout and builds the keys from two placement tables. Each key is
 * hooked to a handler that passes it to the Calculator object m_calc and then redraws the readout
 * through showReadout. A double click on the readout opens a colour dialog that recolours it.
 * Form_Load only fixes the window's size and centres it.
 */
#include "frmCalculator.h"

#include "MediaControls.h"
#include "platform/fields/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/ModalReturn.h"
#include "platform/forms/WindowPlacement.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

QFont keyFont(const char *family, double points, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

struct KeyPlace
{
    int index;
    int left;
    int top;
};

// Digit keys in screen order, not digit order: each entry names the digit and the key's left and
// top, and the digit picks the key's slot in Number.
const KeyPlace kNumbers[] = {{7, 150, 600},   {8, 750, 600},  {9, 1350, 600}, {4, 150, 1200},  {5, 756, 1200},
                             {6, 1344, 1200}, {1, 150, 1800}, {2, 756, 1800}, {3, 1344, 1800}, {0, 150, 2400}};

struct OperatorKey
{
    const char *caption;
    int left;
    int top;
    int height;
    const char *family;
    double points;
    bool bold;
};

// Kept in the order of the Operator list, since a key's position here becomes its index there; a
// null family leaves the key in the form's bold font.
const OperatorKey kOperators[] = {
    {"/", 2640, 1800, 480, "MS Sans Serif", 12, true},  {"+", 2040, 1200, 480, "MS Sans Serif", 18, false},
    {"X", 2040, 1800, 1080, "MS Sans Serif", 12, true}, {"-", 2640, 1200, 480, "Arial", 18, true},
    {"=", 1344, 2400, 480, nullptr, 9.75, true},
};

} // namespace

frmCalculator::frmCalculator() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Calculator"));
    setWindowMenus(WindowMenus::WhileOpen);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Inactive, QPalette::Highlight)); // the inactive title bar's colour
    setPalette(p);

    plainLabel(Controls::make<&frmCalculator::Readout>(this, {150, 75, 2940, 390}, m_calc.readout()));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameShape(QFrame::Box);
    Readout->setAutoFillBackground(true);
    Readout->setFont(keyFont("MS Sans Serif", 12, true));
    ControlEvents::of(Readout)->DblClick += [this] { Readout_DblClick(); };
    buildKeys();

    // The colour dialog is created with no area and hidden; it is only shown modally from
    // Readout_DblClick.
    Controls::make<&frmCalculator::CMDialog1>(this, {});
    CMDialog1->setOption(QColorDialog::DontUseNativeDialog);
    // It starts from the readout's own colour, so that a first cancel changes nothing.
    CMDialog1->setCurrentColor(Readout->palette().color(QPalette::Window));
    CMDialog1->hide();
}

void frmCalculator::buildKeys()
{
    // The form's own font family at 9.75 points, bold, is the face every key starts with.
    const QFont systemBold = keyFont(font().family().toLatin1().constData(), 9.75, true);
    auto key = [&](QPushButton *b) {
        b->setFont(systemBold);
        return b;
    };
    // Ten slots, so that each digit key lands at its own index whatever order kNumbers lists them
    // in.
    Number.resize(10);
    for (const KeyPlace &k : kNumbers) {
        QPushButton *b = key(
            Controls::make<&frmCalculator::Number>(this, k.index, {k.left, k.top, 480, 480}, QString::number(k.index)));
        // The digit is captured by value, so each key reports its own.
        connect(b, &QPushButton::clicked, this, [this, i = k.index] { Number_Click(i); });
    }
    for (int i = 0; i < 5; ++i) {
        const OperatorKey &k = kOperators[i];
        QPushButton *b = key(Controls::make<&frmCalculator::Operator>(this, i, {k.left, k.top, 480, k.height},
                                                                      QString::fromLatin1(k.caption)));
        if (k.family)
            b->setFont(keyFont(k.family, k.points, k.bold));
        // Operator_Click takes the index and reads that key's caption to pick the operation.
        connect(b, &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    }
    key(Controls::make<&frmCalculator::Cancel>(this, {2040, 600, 480, 480}, QStringLiteral("C")));
    key(Controls::make<&frmCalculator::CancelEntry>(this, {2640, 600, 480, 480}, QStringLiteral("CE")));
    key(Controls::make<&frmCalculator::Decimal>(this, {756, 2400, 480, 480}, QStringLiteral(".")));
    key(Controls::make<&frmCalculator::Percent>(this, {2640, 2400, 480, 480}, QStringLiteral("%")));
    connect(Cancel, &QPushButton::clicked, this, &frmCalculator::Cancel_Click);
    connect(CancelEntry, &QPushButton::clicked, this, &frmCalculator::CancelEntry_Click);
    connect(Decimal, &QPushButton::clicked, this, &frmCalculator::Decimal_Click);
    connect(Percent, &QPushButton::clicked, this, &frmCalculator::Percent_Click);
}

void frmCalculator::Form_Load()
{
    // The fixed frame holds the window at its size.
    setFixedClientSizeTwips(3345 - kBorderWidthTwips, 3435 - kBorderHeightTwips);
    CenterForm(this);
}

void frmCalculator::showReadout(const QString &readout)
{
    // A number being typed shows as typed, its newest digits in view. A result too long for
    // the read-out loses digits at its end, never its start: its first digits and its
    // exponent stay in view. The calculator keeps it whole for the next operation.
    if (m_calc.lastKey() == Calculator::LastKey::Nums || m_calc.lastKey() == Calculator::LastKey::Neg) {
        Readout->setText(readout);
        return;
    }
    const QFontMetrics metrics(Readout->font());
    // The label sets a framed text in from its right edge by half an "x".
    const int indent = Readout->indent() >= 0 ? Readout->indent() : metrics.horizontalAdvance(u'x') / 2;
    // For example, a contents width of 190 with no margin and an indent of 4 leaves 186 pixels for
    // the text.
    const int room = Readout->contentsRect().width() - 2 * Readout->margin() - indent;
    Readout->setText(
        fittedNumberText(readout, [&](const QString &text) { return metrics.horizontalAdvance(text) <= room; }));
}

void frmCalculator::Number_Click(int index)
{
    m_calc.digit(index);
    // Each key handler changes m_calc first and only then reads its readout, so the display shows
    // the state after the key.
    showReadout(m_calc.readout());
}

void frmCalculator::Decimal_Click()
{
    m_calc.decimalPoint();
    showReadout(m_calc.readout());
}

void frmCalculator::Operator_Click(int index)
{
    // The operator is known by its key's caption.
    if (m_calc.operatorKey(Operator[index]->text()) == Calculator::Outcome::DivideByZero)
        MsgBox(QStringLiteral("Can't divide by zero"), Vb::Exclamation | Vb::OKOnly, QStringLiteral("Calculator"));
    showReadout(m_calc.readout());
}

void frmCalculator::Percent_Click()
{
    m_calc.percent();
    showReadout(m_calc.readout());
}

void frmCalculator::CancelEntry_Click()
{
    m_calc.clearEntry();
    showReadout(m_calc.readout());
}

void frmCalculator::Cancel_Click()
{
    m_calc.clear();
    showReadout(m_calc.readout());
}

void frmCalculator::Readout_DblClick()
{
    // Cancelling keeps the dialog's colour, and the readout takes it all the same.
    const QColor before = CMDialog1->currentColor();
    const ModalReturn back;
    // A cancel puts back the colour the dialog held before it opened.
    if (CMDialog1->exec() != QDialog::Accepted)
        CMDialog1->setCurrentColor(before);
    QPalette p = Readout->palette();
    p.setColor(QPalette::Window, CMDialog1->currentColor());
    Readout->setPalette(p);
}
