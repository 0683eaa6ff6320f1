/*
 * Builds the button row shared by the album, artist and track grids and runs their in-grid search
 * over the cells on screen. Find asks for an item and a value, then scans the searched grid from
 * its first row. Next scans again from the row below the current one, using the same item and
 * value. ScanGrid either makes a hit the current row or asks the user, and its true answer sends
 * control back to Find's dialog. Activation, deactivation and unloading report the window's state
 * to the runtime.
 */
#include "RecordGridWindow.h"

#include "GridKit.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"

#include <QFrame>
#include <QPushButton>

RecordGridWindow::RecordGridWindow(const char *name, const GridButtonPanel &panel) : Form(QString::fromLatin1(name))
{
    // The panel's top and height come from the grid's GridButtonPanel. The buttons sit inside it
    // at buttonsTop, which leaves room above them for the album grid's count and check boxes.
    Controls::make<&RecordGridWindow::pnlButtons>(this, {75, panel.top, 8265, panel.height});
    const int top = panel.buttonsTop;
    Controls::make<&RecordGridWindow::cmdNext>(this, {0, top, 1455, 360, pnlButtons}, QStringLiteral("&Next"))
        ->setToolTip(QStringLiteral(" Use to Find Next Matching Record "));
    // Next stays off until a hit on an item for which nextAfterHit is true, and every scan turns
    // it off again first.
    cmdNext->setEnabled(false);
    Controls::make<&RecordGridWindow::cmdFind>(this, {1650, top, 1455, 360, pnlButtons}, QStringLiteral("&Find..."))
        ->setToolTip(panel.findTip ? QString::fromLatin1(panel.findTip) : QString());
    Controls::make<&RecordGridWindow::cmdSelect>(this, {3390, top, 1455, 360, pnlButtons}, QStringLiteral("&Select..."))
        ->setToolTip(QString::fromLatin1(panel.selectTip));
    Controls::make<&RecordGridWindow::cmdSort>(this, {5025, top, 1455, 360, pnlButtons},
                                               QString::fromLatin1(panel.sortCaption))
        ->setToolTip(QString::fromLatin1(panel.sortTip));
    Controls::make<&RecordGridWindow::cmdClose>(this, {6750, top, 1455, 360, pnlButtons}, QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    setCancelButton(cmdClose);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileInFront);
    connect(cmdFind, &QPushButton::clicked, this, &RecordGridWindow::FindInGrid);
    connect(cmdNext, &QPushButton::clicked, this, &RecordGridWindow::FindNextInGrid);
    connect(cmdSelect, &QPushButton::clicked, this, [this] { SelectRecords(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { SortRecords(); });
}

void RecordGridWindow::carryOut(Command command)
{
    if (command == Select)
        SelectRecords();
    else if (command == Sort)
        SortRecords();
}

void RecordGridWindow::Form_Activate()
{
    Forms::runtime().reportState(this, true);
    afterActivate();
}

void RecordGridWindow::Form_Deactivate() { Forms::runtime().reportState(this, false); }

void RecordGridWindow::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    Forms::runtime().reportState(this, false);
}

void RecordGridWindow::FindInGrid()
{
    // The dialog reopens each time ScanGrid answers true, which means a scan found nothing and the
    // user asked for another search. A cancelled dialog or a hit ends the loop.
    for (;;) {
        const auto request = GridKit::askSearch(searchItems(), searchCaption());
        if (!request)
            return;
        // Kept so that Next can repeat the same search.
        SearchField = request->field;
        SearchText = request->text;
        // A new search always starts at row 1. ScanGrid raises it past the fixed heading rows, and
        // a start of 1 or less tells it the scan began at the top.
        int start = 1;
        if (!ScanGrid(start, SearchField, SearchText))
            return;
    }
}

void RecordGridWindow::FindNextInGrid()
{
    // For example, with row 5 current, Next scans from row 6. If that finds nothing and the user
    // wants another search, Find's dialog opens.
    int start = searchedGrid()->row() + 1;
    if (ScanGrid(start, SearchField, SearchText))
        FindInGrid();
}

bool RecordGridWindow::ScanGrid(int &startRow, const QString &field, const QString &text)
{
    cmdNext->setEnabled(false);
    for (;;) {
        FlexGrid *grid = searchedGrid();
        const SearchColumn where = searchColumn(field);
        // qMax keeps the scan off the heading rows: with two fixed rows and startRow 1 the scan
        // begins at row 2.
        const int hit = grid->findRow(qMax(startRow, grid->fixedRows()), where.col, text, where.how);
        if (hit >= 0) {
            grid->chooseRow(hit);
            if (nextAfterHit(field)) {
                cmdNext->setEnabled(true);
                cmdNext->setFocus(Qt::OtherFocusReason);
            }
            // False because a hit needs no further dialog.
            return false;
        }
        const int flags = Vb::YesNo | Vb::Question | Vb::DefaultButton1;
        // A scan from the top found nothing anywhere, so the answer alone decides whether Find's
        // dialog opens again.
        if (startRow <= 1)
            return MsgBox(notFoundQuestion(searchWord(), field, text), flags) == Vb::Yes;
        // A scan from lower down found nothing below. Yes sets row 1 and rescans within this loop,
        // so a second miss then asks the from-the-top question.
        if (MsgBox(noFurtherQuestion(searchWord(), field, text), flags) != Vb::Yes)
            return false;
        startRow = 1;
    }
}
