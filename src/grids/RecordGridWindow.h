#pragma once

#include "GridRules.h"

#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"

class FlexGrid;
class QFrame;
class QPushButton;

// Where a grid's buttons stand and what they say: the album grid's panel also holds its
// count and check boxes above them.
struct GridButtonPanel
{
    int top, height, buttonsTop;
    const char *sortCaption;
    const char *selectTip;
    const char *sortTip;
    const char *findTip; // nullptr: none
};

// What the album, artist and track grids share: the row of buttons under the grid, the
// main window's menus and toolbar while the grid is active, and the in-grid search that
// Find and Next run over the rows on screen (no query: the cells as shown, in the order
// shown). Each grid says which grid is searched, what it offers and where each item looks.
class RecordGridWindow : public Form, public RecordCommands
{
    Q_OBJECT

public:
    QFrame *pnlButtons = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdSort = nullptr;
    QPushButton *cmdClose = nullptr;

    // The item and value of the last Find, which Next looks for again.
    QString SearchField;
    QString SearchText;

    // The record commands the main window sends, also run by Select and Sort.
    virtual void SelectRecords() = 0;
    virtual void SortRecords() = 0;

    // The size the window was given, which it keeps when it first opens.
    QSize sizeHint() const override { return size(); }

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Select | Sort; }
    void carryOut(Command command) override;

protected:
    RecordGridWindow(const char *name, const GridButtonPanel &panel);

    virtual FlexGrid *searchedGrid() const = 0;
    virtual QStringList searchItems() const = 0;
    virtual SearchColumn searchColumn(const QString &item) const = 0;
    virtual bool nextAfterHit(const QString &item) const
    {
        Q_UNUSED(item);
        return true;
    }
    // The record word of the search's questions ("Album") and the search dialog's caption.
    virtual QString searchWord() const = 0;
    virtual QString searchCaption() const = 0;
    // Run on every activation after the main window's state calls.
    virtual void afterActivate() {}

    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;

    void FindInGrid();
    void FindNextInGrid();
    // Looks for the field's value from startRow down; a hit becomes the current row. True
    // when the user asked for another search; startRow is 1 again after a restart.
    bool ScanGrid(int &startRow, const QString &field, const QString &text);
};
