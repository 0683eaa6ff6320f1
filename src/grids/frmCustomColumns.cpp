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
    Frame1 = new QGroupBox(QStringLiteral(" Select Grid Columns "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 150, 150, 6390, 3615);
    for (const CustomGrid::ColumnBox &box : CustomGrid::columnBoxes()) {
        auto *c = new QCheckBox(box.caption, Frame1);
        c->setObjectName(QStringLiteral("chk_%1").arg(chk.size()));
        place(c, box.left, box.top, box.width, 240);
        chk << c;
    }
    struct Button
    {
        const char *name, *caption, *tip;
        int left;
    };
    const Button buttons[] = {{"cmd_0", "&Cancel", " Use to Close this Screen ", 5100},
                              {"cmd_1", "&OK", " Use to Accept Selected Columns ", 3450},
                              {"cmd_2", "C&lear", " Use to Clear Selection Above  ", 1800},
                              {"cmd_3", "&All", " Use to Select All Columns  ", 150}};
    for (int i = 0; i < 4; ++i) {
        const Button &b = buttons[i];
        cmd << Controls::button(this, b.name, QString::fromLatin1(b.caption), QString::fromLatin1(b.tip), b.left, 3900);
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
