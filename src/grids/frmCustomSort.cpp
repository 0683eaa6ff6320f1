#include "frmCustomSort.h"

#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmCustomSort::frmCustomSort() : AnsweringDialog(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Sort Order"));
    setFixedClientSizeTwips(5490, 3885);
    const QStringList captions{QStringLiteral(" Sort By... "), QStringLiteral(" Then By... "),
                               QStringLiteral(" And Then By... ")};
    const QStringList tips{QStringLiteral(" Use to Select the First Sort Order "),
                           QStringLiteral(" Use to Select the Second Sort Order "),
                           QStringLiteral(" Use to Select the Third Sort Order ")};
    QList<QWidget *> chain;
    for (int k = 0; k < 3; ++k) {
        auto *frame = new QGroupBox(captions[k], this);
        frame->setObjectName(QStringLiteral("fra_%1").arg(k));
        place(frame, 150, 150 + 1050 * k, 5190, 990);
        fra << frame;
        auto *list = new TypeAheadCombo(frame);
        list->setObjectName(QStringLiteral("cboSort_%1").arg(k));
        list->setToolTip(tips[k]);
        place(list, 375, 375, 2940, 315);
        cboSort << list;
        auto *asc = new QRadioButton(QStringLiteral("Ascending"), frame);
        asc->setObjectName(QStringLiteral("optAsc_%1").arg(k));
        place(asc, 3525, 300, 1440, 240);
        asc->setChecked(true);
        optAsc << asc;
        auto *desc = new QRadioButton(QStringLiteral("Descending"), frame);
        desc->setObjectName(QStringLiteral("optDesc_%1").arg(k));
        place(desc, 3525, 600, 1440, 240);
        optDesc << desc;
        chain << list << asc << desc;
    }
    cmdOK = Controls::button(this, "cmdOK", QStringLiteral("&OK"),
                             QStringLiteral(" Use to Apply the Selected Sort Criteria "), 2250, 3375);
    cmdCancel = Controls::button(this, "cmdCancel", QStringLiteral("&Cancel"),
                                 QStringLiteral(" Use to Close this Screen "), 3900, 3375);
    // Enter moves from list to list and then to OK, which it never presses.
    cboSort[0]->setNextControl(cboSort[1]);
    cboSort[1]->setNextControl(cboSort[2]);
    cboSort[2]->setNextControl(cmdOK);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);
    connect(cmdOK, &QPushButton::clicked, this, [this] { answered(); });
    Controls::tabChain(chain << cmdOK << cmdCancel);
}

void frmCustomSort::Form_Load()
{
    const QStringList chosen{QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("Track")};
    for (int k = 0; k < 3; ++k) {
        cboSort[k]->setEntries(k == 0 ? CustomGrid::firstKeys() : CustomGrid::laterKeys());
        cboSort[k]->selectMatching(chosen[k]);
    }
}

std::array<CustomGrid::SortChoice, 3> frmCustomSort::choices() const
{
    std::array<CustomGrid::SortChoice, 3> keys;
    for (int k = 0; k < 3; ++k)
        keys[size_t(k)] = {cboSort[k]->currentText(), optAsc[k]->isChecked()};
    return keys;
}
