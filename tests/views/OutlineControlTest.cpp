#include "common/TestMain.h"

#include "platform/outline/Outline.h"
#include "platform/outline/PictureClip.h"
#include "platform/outline/RibbonButton.h"
#include "views/LetterPictures.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>

class OutlineControlTest : public QObject
{
    Q_OBJECT

private slots:
    void readsSubItemsWhenFirstExpanded()
    {
        Outline o;
        QStringList asked;
        o.setSubItemLoader([&asked](const OutlineItem &parent) {
            asked << parent.text;
            if (parent.data.toInt() == 2)
                return QList<OutlineItem>{}; // gone since the tree was built
            return QList<OutlineItem>{{parent.text + QStringLiteral("1"), 11}, {parent.text + QStringLiteral("2"), 12}};
        });
        o.addItems({{QStringLiteral("A"), 0, true}, {QStringLiteral("B"), 1, false}, {QStringLiteral("C"), 2, true}});
        QCOMPARE(o.listCount(), 3);
        QVERIFY(asked.isEmpty());
        QVERIFY(o.hasSubItems(0) && !o.hasSubItems(1));

        o.setItemExpanded(0, true);
        QCOMPARE(asked, QStringList{"A"});
        QCOMPARE(o.listCount(), 5);
        QCOMPARE(o.list(2), QStringLiteral("A2"));
        QCOMPARE(o.itemData(2).toInt(), 12);
        QCOMPARE(o.indent(2), 2);
        QCOMPARE(o.indent(3), 1);
        QVERIFY(o.isItemExpanded(0));
        o.setItemExpanded(0, false);
        o.setItemExpanded(0, true);
        QCOMPARE(asked.size(), 1); // read once

        o.setItemExpanded(4, true);
        QVERIFY(!o.hasSubItems(4));
        QCOMPARE(o.listCount(), 5);
        QCOMPARE(o.indent(5), 0);

        o.setListIndex(2);
        QCOMPARE(o.listIndex(), 2);
        o.clear();
        QCOMPARE(o.listCount(), 0);
        QCOMPARE(o.listIndex(), -1);
    }

    void groupKeepsOneButtonDown()
    {
        QWidget panel;
        QButtonGroup group;
        QList<RibbonButton *> buttons;
        QList<int> clicks;
        for (int i = 0; i < 3; ++i) {
            auto *b = new RibbonButton(&panel);
            group.addButton(b);
            connect(b, &RibbonButton::Click, this, [&clicks, i] { clicks << i; });
            buttons << b;
        }
        buttons[2]->setValue(true);
        QCOMPARE(clicks, QList<int>{2});
        buttons[0]->click();
        QVERIFY(buttons[0]->value() && !buttons[2]->value());
        buttons[1]->setEnabled(false);
        buttons[1]->click();
        buttons[0]->click(); // the button that is down raises its click again
        QCOMPARE(clicks, (QList<int>{2, 0, 0}));
        buttons[0]->setValue(false);
        QVERIFY(buttons[0]->value());
    }

    void letterStripCellsByColour()
    {
        PictureClip clip;
        clip.setPicture(letterStrip());
        clip.setCols(13);
        clip.setRows(6);
        auto inkOf = [&clip](int cell) {
            const QImage image = clip.graphicCell(cell).toImage();
            QSet<QRgb> ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink << image.pixel(x, y);
            ink.remove(qRgb(192, 192, 192));
            return ink;
        };
        QCOMPARE(clip.graphicCell(0).size(), QSize(30, 30));
        QVERIFY(inkOf(0).contains(qRgb(0, 0, 0)));
        QVERIFY(inkOf(26).contains(qRgb(128, 128, 128)));
        QVERIFY(inkOf(77).contains(qRgb(0, 0, 255)));
        QVERIFY(clip.graphicCell(1).toImage() != clip.graphicCell(0).toImage()); // "B" is no "A"
        QVERIFY(clip.graphicCell(78).isNull());

        clip.setPicture(allStrip());
        clip.setCols(2);
        clip.setRows(1);
        QCOMPARE(clip.graphicCell(1).size(), QSize(60, 60));
        QVERIFY(inkOf(1).contains(qRgb(0, 0, 255)));
    }
};

SONDRILLA_TEST(OutlineControlTest)
#include "OutlineControlTest.moc"
