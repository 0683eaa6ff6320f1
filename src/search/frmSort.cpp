#include "frmSort.h"

#include "SearchControls.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmSort::frmSort() : AnsweringDialog(QString::fromLatin1(kName))
{
    using namespace SearchControls;
    setCaption(QStringLiteral(" Sort Order"));
    setFixedClientSizeTwips(5430, 1635);
    Frame1 = new QGroupBox(QStringLiteral(" Sort By... "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 120, 120, 5190, 990);
    cboSort1 = typeAhead(Frame1, "cboSort1", QString(), 375, 375, 2940);
    auto option = [this](const char *name, const QString &caption, int top) {
        auto *o = new QRadioButton(caption, Frame1);
        o->setObjectName(QString::fromLatin1(name));
        place(o, 3525, top, 1440, 240);
        // Choosing a direction leads straight on to OK.
        connect(o, &QRadioButton::clicked, this, [this] { cmdOK->setFocus(Qt::OtherFocusReason); });
        return o;
    };
    optAsc1 = option("optAsc1", QStringLiteral("Ascending"), 300);
    optDesc1 = option("optDesc1", QStringLiteral("Descending"), 600);
    optAsc1->setChecked(true);
    cmdOK = button(this, "cmdOK", QStringLiteral("&OK"), QStringLiteral(" Use to Apply the Selected Sort Criteria "),
                   2280, 1200);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"), QStringLiteral(" Use to Close this Screen "), 3840,
                       1200);
    cboSort1->setNextControl(cmdOK);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);
    connect(cmdOK, &QPushButton::clicked, this, [this] { answered(); });
    Controls::tabChain({cboSort1, optAsc1, optDesc1, cmdOK, cmdCancel});
    setFirstFocus(cboSort1);
}

void frmSort::serve(const SortRequest &request)
{
    if (!isLoaded())
        m_keys = request.keys;
}

std::optional<SortChoice> frmSort::answer() const { return SortChoice{cboSort1->currentText(), optAsc1->isChecked()}; }

void frmSort::Form_Load()
{
    CenterForm(this);
    cboSort1->setEntries(m_keys);
    SearchControls::selectFirst(cboSort1);
}
