/*
 * Asks a record grid for a sort key and direction. serve stores the keys before the window loads,
 * Form_Load centres the window and fills cboSort1 with them with the first entry chosen, and OK
 * answers the key's text with whether Ascending is checked. Choosing a direction moves the focus
 * straight to OK.
 */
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
    Controls::make<&frmSort::Frame1>(this, {120, 120, 5190, 990}, QStringLiteral(" Sort By... "));
    Controls::make<&frmSort::cboSort1>(this, {375, 375, 2940, 315, Frame1});
    Controls::make<&frmSort::optAsc1>(this, {3525, 300, 1440, 240, Frame1}, QStringLiteral("Ascending"));
    Controls::make<&frmSort::optDesc1>(this, {3525, 600, 1440, 240, Frame1}, QStringLiteral("Descending"));
    // Choosing a direction leads straight on to OK.
    for (QRadioButton *o : {optAsc1, optDesc1})
        connect(o, &QRadioButton::clicked, this, [this] { cmdOK->setFocus(Qt::OtherFocusReason); });
    // Ascending stays the choice until the user picks Descending.
    optAsc1->setChecked(true);
    Controls::make<&frmSort::cmdOK>(this, {2280, 1200, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Apply the Selected Sort Criteria "));
    SearchControls::enterClicks(cmdOK);
    Controls::make<&frmSort::cmdCancel>(this, {3840, 1200, 1455, 360}, QStringLiteral("&Cancel"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    SearchControls::enterClicks(cmdCancel);
    // The combo's next control is OK, not the direction buttons.
    cboSort1->setNextControl(cmdOK);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);
    connect(cmdOK, &QPushButton::clicked, this, [this] { answered(); });
    Controls::tabChain({cboSort1, optAsc1, optDesc1, cmdOK, cmdCancel});
    setFirstFocus(cboSort1);
}

void frmSort::serve(const SortRequest &request)
{
    // Keys served after loading are dropped, because only Form_Load copies m_keys into the combo.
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
