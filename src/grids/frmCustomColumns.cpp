/*
 * Builds the column chooser: a checkbox for each CustomGrid column box inside a frame, then four
 * buttons indexed as in the header. OK answers the dialog, while Clear and All set every box. The
 * answer is each box's tick, in the order the boxes were made.
 */
#include "frmCustomColumns.h"

#include "CustomGridRules.h"

#include "platform/forms/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

frmCustomColumns::frmCustomColumns() : AnsweringDialog(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Column Selection"));
    setFixedClientSizeTwips(6690, 4410);
    Controls::make<&frmCustomColumns::Frame1>(this, {150, 150, 6390, 3615}, QStringLiteral(" Select Grid Columns "));
    for (const CustomGrid::ColumnBox &box : CustomGrid::columnBoxes()) {
        // chk.size() is the index the new box gets, so chk and the answer keep the order of
        // columnBoxes.
        Controls::make<&frmCustomColumns::chk>(this, int(chk.size()), {box.left, box.top, box.width, 240, Frame1},
                                               box.caption);
    }
    struct Button
    {
        const char *caption, *tip;
        int left;
    };
    const Button buttons[] = {{"&Cancel", " Use to Close this Screen ", 5100},
                              {"&OK", " Use to Accept Selected Columns ", 3450},
                              {"C&lear", " Use to Clear Selection Above  ", 1800},
                              {"&All", " Use to Select All Columns  ", 150}};
    for (int i = 0; i < 4; ++i) {
        const Button &b = buttons[i];
        Controls::make<&frmCustomColumns::cmd>(this, i, {b.left, 3900, 1455, 360}, QString::fromLatin1(b.caption))
            ->setToolTip(QString::fromLatin1(b.tip));
        // Cancel, index 0, gets no click handler here; setCancelButton below handles it.
        if (i > 0)
            connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    setCancelButton(cmd[0], CancelCaption::Cancelled);
    QList<QWidget *> chain(chk.begin(), chk.end());
    Controls::tabChain(chain << cmd[3] << cmd[2] << cmd[1] << cmd[0]);
}

void frmCustomColumns::cmd_Click(int index)
{
    switch (index) {
    case 1: answered(); break;
    case 2:
    case 3:
        for (QCheckBox *c : std::as_const(chk))
            c->setChecked(index == 3);
        break;
    default: break;
    }
}

QList<bool> frmCustomColumns::ticked() const
{
    QList<bool> all;
    for (const QCheckBox *c : chk)
        all << c->isChecked();
    return all;
}
