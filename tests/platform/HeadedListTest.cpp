// A list window laid out by its grid's headings: every heading and value it is to show fits
// its column, the counts stand right, the buttons under the grid at its right, and the
// window holds them all; a heading added widens it.

#include "common/TestMain.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/HeadedList.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

namespace {

struct Laid
{
    explicit Laid(const QList<HeadedList::Heading> &headings) : window(QStringLiteral("frmCounts"))
    {
        grid = new FlexGrid(&window);
        close = Controls::make<QPushButton>(&window, QStringLiteral("cmdClose"), {}, QStringLiteral("&Close"));
        HeadedList::lay(&window, grid, headings, {close});
    }
    Form window;
    FlexGrid *grid = nullptr;
    QPushButton *close = nullptr;
};

} // namespace

class HeadedListTest : public QObject
{
    Q_OBJECT

private slots:
    void theHeadingsLayTheWindowOut()
    {
        const QString longest = QStringLiteral("Borrowed by a rather long name");
        Laid l({{QStringLiteral("Borrower"), int(longest.size())}, HeadedList::counted(QStringLiteral("Albums"))});
        QCOMPARE(l.grid->cols(), 2);
        QCOMPARE(l.grid->textMatrix(0, 0), QStringLiteral("Borrower"));
        QCOMPARE(l.grid->textMatrix(0, 1), QStringLiteral("Albums"));
        const QFontMetrics metrics(l.grid->font());
        QVERIFY(l.grid->columnWidth(1) > metrics.horizontalAdvance(QStringLiteral("Albums")));
        QVERIFY(l.grid->columnWidth(1) > metrics.horizontalAdvance(QStringLiteral("123456")));
        QVERIFY(l.grid->columnWidth(0) >= metrics.averageCharWidth() * int(longest.size()));
        l.grid->addItem(QStringLiteral("Ann\t3"));
        QVERIFY(l.grid->model()->index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        // Both columns in view side by side, the button under the grid at its right edge,
        // all inside the window.
        l.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l.window));
        QVERIFY2(l.grid->columnWidth(0) + l.grid->columnWidth(1) <= l.grid->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(l.grid->columnWidth(0))
                                .arg(l.grid->columnWidth(1))
                                .arg(l.grid->viewport()->width())));
        QVERIFY(l.close->geometry().top() > l.grid->geometry().bottom());
        QVERIFY(qAbs(l.close->geometry().right() - l.grid->geometry().right()) <= 1);
        QVERIFY(l.window.rect().contains(l.grid->geometry()));
        QVERIFY(l.window.rect().contains(l.close->geometry()));

        Laid wider({{QStringLiteral("Borrower"), int(longest.size())},
                    {QStringLiteral("Town of the borrower")},
                    HeadedList::counted(QStringLiteral("Albums"))});
        QVERIFY(wider.window.width() > l.window.width());
    }
};

SONDRILLA_TEST(HeadedListTest)
#include "HeadedListTest.moc"
