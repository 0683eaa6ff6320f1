/*
 * Tests the Outline list control on its own. It checks sub-items read lazily through a loader the
 * first time an item opens, and long lists served a page at a time as rows scroll into view or End
 * is pressed. It also checks list indices, indents and item data. Further cases test that
 * RibbonButtons in a QButtonGroup keep one button down, and that PictureClip cuts the letter and
 * all strips into cells.
 */
#include "common/TestMain.h"

#include "platform/outline/Outline.h"
#include "platform/outline/PictureClip.h"
#include "platform/outline/RibbonButton.h"
#include "views/LetterPictures.h"

#include <QButtonGroup>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Serves a list a page at a time, counting the pages asked for.
Outline::ItemPages pagesOf(const QList<OutlineItem> &all, int *pages = nullptr)
{
    // The read position sits behind a shared pointer because the lambda's call operator is const,
    // and so that copies of the pager advance one shared position.
    auto next = std::make_shared<qsizetype>(0);
    return [all, next, pages](int count) {
        if (pages)
            ++*pages;
        // mid past the end gives an empty list, so a spent pager returns empty pages.
        const QList<OutlineItem> page = all.mid(*next, count);
        *next += page.size();
        return page;
    };
}

QList<OutlineItem> numbered(const QString &prefix, int n)
{
    QList<OutlineItem> items;
    for (int i = 0; i < n; ++i)
        items.append({prefix + QString::number(i), i});
    return items;
}

// Every item's text in list order.
QStringList listed(const Outline &o)
{
    QStringList texts;
    for (int i = 0; i < o.listCount(); ++i)
        texts << o.list(i);
    return texts;
}

} // namespace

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
                return pagesOf({}); // gone since the tree was built
            return pagesOf({{parent.text + QStringLiteral("1"), 11}, {parent.text + QStringLiteral("2"), 12}});
        });
        // The third field marks whether an item has sub-items; B has none, so the loader is never
        // asked for it.
        o.addItems({{QStringLiteral("A"), 0, true}, {QStringLiteral("B"), 1, false}, {QStringLiteral("C"), 2, true}});
        QCOMPARE(o.listCount(), 3);
        QVERIFY(asked.isEmpty());
        QVERIFY(o.hasSubItems(0) && !o.hasSubItems(1));

        o.setItemExpanded(0, true);
        QCOMPARE(asked, QStringList{"A"});
        // A's two sub-items go in at 1 and 2 at indent 2, under top-level items at indent 1, so B
        // moves to 3 and C to 4.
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
        // Index 5 is past the end and reports indent 0.
        QCOMPARE(o.indent(5), 0);

        o.setListIndex(2);
        QCOMPARE(o.listIndex(), 2);
        o.clear();
        QCOMPARE(o.listCount(), 0);
        // Clearing also drops the selection to -1.
        QCOMPARE(o.listIndex(), -1);
    }

    void readsLongListsAPageAtATimeAsTheyComeIntoView()
    {
        // A flat list: the first page given, the rest read as the view scrolls to them.
        Outline o;
        o.resize(200, 300);
        o.show();
        int pagesRead = 0;
        // There are 2 * kPageSize + 50 items and the last is n449, so kPageSize is 200.
        const QList<OutlineItem> all = numbered(QStringLiteral("n"), 2 * Outline::kPageSize + 50);
        o.addItems(all.mid(0, Outline::kPageSize), pagesOf(all.mid(Outline::kPageSize), &pagesRead));
        QCOMPARE(o.listCount(), Outline::kPageSize);
        QCOMPARE(pagesRead, 0);
        // Each scroll to the bottom reads one more page; ten tries are allowed, and the remaining
        // 200 and then 50 items take two reads.
        for (int i = 0; i < 10 && o.listCount() < all.size(); ++i)
            o.verticalScrollBar()->setValue(o.verticalScrollBar()->maximum());
        QCOMPARE(pagesRead, 2);
        QCOMPARE(o.listCount(), all.size());
        QCOMPARE(o.list(all.size() - 1), QStringLiteral("n449"));

        // A tree: an expanded item's sub-items are read on before the next item comes into
        // view, so that they never stop short with the next item below them.
        Outline t;
        t.resize(200, 300);
        t.show();
        t.setSubItemLoader([](const OutlineItem &parent) {
            return pagesOf(numbered(parent.text, parent.data.toInt() == 0 ? Outline::kPageSize + 30 : 3));
        });
        t.addItems({{QStringLiteral("A"), 0, true}, {QStringLiteral("B"), 1, true}});
        t.setItemExpanded(0, true);
        // A's first page puts 200 sub-items between A and B, so B is at kPageSize + 1; with B's 3
        // sub-items the list holds kPageSize + 5.
        t.setItemExpanded(Outline::kPageSize + 1, true); // "B", after A's first page
        QCOMPARE(t.listCount(), Outline::kPageSize + 5);
        for (int i = 0; i < 10; ++i)
            t.verticalScrollBar()->setValue(t.verticalScrollBar()->maximum());
        // All 230 of A's sub-items must come before B.
        QStringList expected{QStringLiteral("A")};
        for (const OutlineItem &i : numbered(QStringLiteral("A"), Outline::kPageSize + 30))
            expected << i.text;
        expected << QStringLiteral("B") << QStringLiteral("B0") << QStringLiteral("B1") << QStringLiteral("B2");
        QCOMPARE(listed(t), expected);
    }

    // End reaches the last item of the whole list and shows it, in a flat list and in a tree
    // whose expanded items have sub-items still unread.
    void endReachesTheLastItemOfTheWholeList()
    {
        Outline o;
        o.resize(200, 300);
        o.show();
        const QList<OutlineItem> all = numbered(QStringLiteral("n"), 2 * Outline::kPageSize + 50);
        o.addItems(all.mid(0, Outline::kPageSize), pagesOf(all.mid(Outline::kPageSize)));
        o.setListIndex(0);
        // End reads every remaining page before moving, so it lands on n449 and scrolls it into
        // view.
        QTest::keyClick(&o, Qt::Key_End);
        QCOMPARE(o.listCount(), all.size());
        QCOMPARE(o.listIndex(), all.size() - 1);
        QVERIFY(o.viewport()->rect().contains(o.visualRect(o.modelIndex(o.listIndex()))));

        Outline t;
        t.resize(200, 300);
        t.show();
        t.setSubItemLoader(
            [](const OutlineItem &parent) { return pagesOf(numbered(parent.text, Outline::kPageSize + 30)); });
        t.addItems({{QStringLiteral("A"), 0, true}, {QStringLiteral("B"), 1, true}});
        t.setItemExpanded(0, true);
        t.setItemExpanded(Outline::kPageSize + 1, true); // "B", after A's first page
        t.setListIndex(0);
        QTest::keyClick(&t, Qt::Key_End);
        // A and B each come with their 230 sub-items, giving 2 * (kPageSize + 31) items that end
        // with B229.
        QCOMPARE(t.listCount(), 2 * (Outline::kPageSize + 31));
        QCOMPARE(t.list(t.listIndex()), QStringLiteral("B229"));
        QVERIFY(t.viewport()->rect().contains(t.visualRect(t.modelIndex(t.listIndex()))));
        QCOMPARE(t.list(Outline::kPageSize + 31), QStringLiteral("B")); // A's sub-items all above it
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
        // Setting the value raises Click just as a user click does.
        buttons[2]->setValue(true);
        QCOMPARE(clicks, QList<int>{2});
        buttons[0]->click();
        QVERIFY(buttons[0]->value() && !buttons[2]->value());
        buttons[1]->setEnabled(false);
        // A disabled button takes no click.
        buttons[1]->click();
        buttons[0]->click(); // the button that is down raises its click again
        QCOMPARE(clicks, (QList<int>{2, 0, 0}));
        // Setting false on the button that is down does not raise it; in the group it stays down.
        buttons[0]->setValue(false);
        QVERIFY(buttons[0]->value());
    }

    void letterStripCellsByColour()
    {
        PictureClip clip;
        clip.setPicture(letterStrip());
        // 13 columns by 6 rows cut 78 cells of 30 pixels each, so cell 78 is past the last cell
        // and gives a null pixmap.
        clip.setCols(13);
        clip.setRows(6);
        auto inkOf = [&clip](int cell) {
            const QImage image = clip.graphicCell(cell).toImage();
            QSet<QRgb> ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink << image.pixel(x, y);
            // The grey 192 background does not count as ink.
            ink.remove(qRgb(192, 192, 192));
            return ink;
        };
        QCOMPARE(clip.graphicCell(0).size(), QSize(30, 30));
        QVERIFY(inkOf(0).contains(qRgb(0, 0, 0)));
        QVERIFY(inkOf(26).contains(qRgb(128, 128, 128)));
        QVERIFY(inkOf(77).contains(qRgb(0, 0, 255)));
        QVERIFY(clip.graphicCell(1).toImage() != clip.graphicCell(0).toImage()); // "B" is no "A"
        QVERIFY(clip.graphicCell(78).isNull());

        // The all strip is cut into two cells of 60 pixels, and the second is inked blue.
        clip.setPicture(allStrip());
        clip.setCols(2);
        clip.setRows(1);
        QCOMPARE(clip.graphicCell(1).size(), QSize(60, 60));
        QVERIFY(inkOf(1).contains(qRgb(0, 0, 255)));
    }
};

SONDRILLA_TEST(OutlineControlTest)
#include "OutlineControlTest.moc"
