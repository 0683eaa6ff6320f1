#pragma once

#include "platform/db/Result.h"

#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"
#include "platform/grid/FollowedList.h"

class GridBinding;
class FlexGrid;
class QueryRowSource;
class QFrame;
class QPushButton;

// The grid as the Grids menu opens it: the one custom grid, brought forward once open.
struct CustomGridRequest
{
    static constexpr const char *kWindow = "frmCustomGrid";
};

// The custom grid: every track with its album's title, credits, chart fields, durations
// and media, ordered by up to three keys; a column can be dragged by its heading to
// another place. One window for the whole program.
class frmCustomGrid : public Form, public RecordCommands
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCustomGrid";
    frmCustomGrid();

    FlexGrid *grd = nullptr;
    GridBinding *Data1 = nullptr;
    QFrame *pnlButtons = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdColumns = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdSort = nullptr;
    QPushButton *cmdClose = nullptr;

    // The column list with its source, the sort text and the two joined: of Data1's query.
    QString ColumnsSql() const;
    QString OrderSql() const;
    QString GridSql() const;

    void SortRecords();

    QSize sizeHint() const override { return size(); }

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Sort; }
    void carryOut(Command command) override
    {
        if (command == Sort)
            SortRecords();
    }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void Form_Resize() override;

private:
    void ChooseColumns();
    void cmdRefresh_Click();
    // The rows read again under the columns and order chosen; the failure, untold.
    Outcome refreshGrid();
    // The rows read again on the catalogue the windows show now, and shown with the columns
    // where the user dragged them.
    Result<std::shared_ptr<QueryRowSource>> readRows() const;
    void showRows(const std::shared_ptr<QueryRowSource> &rows);
    void grd_MouseDown();
    void grd_MouseUp();
    void leave();

    int m_dragFrom = -1;
    FollowedList m_rows{*this,
                        [this] { return readRows(); },
                        [this](const std::shared_ptr<QueryRowSource> &rows) { showRows(rows); },
                        {.grids = {&grd}}};
};
