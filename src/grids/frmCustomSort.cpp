/*
 * Builds and reads the sort dialog of three frames, each with a key list and an
 * Ascending/Descending pair. The constructor lays out the controls, chains Enter from list to list
 * and on to OK, and makes OK give the answer. Form_Load then fills the lists and preselects
 * Artist, Album and Track. choices() reads the lists and options back as they stand, and answer()
 * returns that reading whenever it is asked.
 */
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
    // Each frame sits 1050 twips below the one before, so their tops fall at 150, 1200 and 2250.
    // The list and the two options are placed inside their own frame.
    for (int k = 0; k < 3; ++k) {
        auto *frame = Controls::make<&frmCustomSort::fra>(this, k, {150, 150 + 1050 * k, 5190, 990}, captions[k]);
        auto *list = Controls::make<&frmCustomSort::cboSort>(this, k, {375, 375, 2940, 315, frame});
        list->setToolTip(tips[k]);
        auto *asc = Controls::make<&frmCustomSort::optAsc>(this, k, {3525, 300, 1440, 240, frame},
                                                           QStringLiteral("Ascending"));
        // Ascending starts checked in every frame. Options sharing a group box exclude each other,
        // so Ascending stays checked until Descending is picked.
        asc->setChecked(true);
        auto *desc = Controls::make<&frmCustomSort::optDesc>(this, k, {3525, 600, 1440, 240, frame},
                                                             QStringLiteral("Descending"));
        // The chain takes each frame's list, Ascending and Descending in turn, so Tab walks one
        // frame fully before it reaches the next.
        chain << list << asc << desc;
    }
    Controls::make<&frmCustomSort::cmdOK>(this, {2250, 3375, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Apply the Selected Sort Criteria "));
    Controls::make<&frmCustomSort::cmdCancel>(this, {3900, 3375, 1455, 360}, QStringLiteral("&Cancel"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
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
        // Only the first list gets firstKeys; the second and third lists both get laterKeys.
        cboSort[k]->setEntries(k == 0 ? CustomGrid::firstKeys() : CustomGrid::laterKeys());
        cboSort[k]->selectMatching(chosen[k]);
    }
}

std::array<CustomGrid::SortChoice, 3> frmCustomSort::choices() const
{
    std::array<CustomGrid::SortChoice, 3> keys;
    // Only the Ascending option is read: false stands for Descending, because exactly one of the
    // pair is checked.
    for (int k = 0; k < 3; ++k)
        keys[size_t(k)] = {cboSort[k]->currentText(), optAsc[k]->isChecked()};
    return keys;
}
