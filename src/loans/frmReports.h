#pragma once

#include "platform/forms/Form.h"
#include "platform/grid/FollowedList.h"
#include "stores/ListStore.h"

class FlexGrid;
class QFrame;
class QPushButton;
class ReportControl;

// The window as the View menu opens it: as it is, the one open brought forward.
struct ReportsRequest
{
    static constexpr const char *kWindow = "frmReports";
};

// The reports window: the catalogue's reports as listed in its Reports table, each run
// from its template into a report window inside the main window.
class frmReports : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmReports";
    frmReports();

    FlexGrid *Grid1 = nullptr;
    QFrame *fraButtons = nullptr;
    QPushButton *cmdRun = nullptr;
    QPushButton *cmdClose = nullptr;
    ReportControl *cr1 = nullptr;

    void cmdRun_Click();

    // The size the window was given, which it keeps when it first opens.
    QSize sizeHint() const override { return size(); }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupReportGrid();
    // The reports as stored now; the engine's error when the list could not be read.
    Result<QList<ListStore::Report>> readReports() const;
    void FillReportList(const QList<ListStore::Report> &reports);
    // Kept before the list is shown again: what chooses the report once it has been.
    std::function<void()> keepChosen();
    void showReadState(bool readable) override;
    void placeReportWindow();
    void keepDataRow();

    // The row the user last chose: a click on the heading row chooses no report.
    int m_chosenRow = 0;
    // The list follows the catalogue: read again on every notice of a change to it, the
    // report chosen still chosen. One that cannot be read offers no Run, and is read again
    // until it can be.
    FollowedList m_list{*this,
                        [this] { return readReports(); },
                        [this](const QList<ListStore::Report> &reports) { FillReportList(reports); },
                        {.grids = {&Grid1}, .keepPlace = [this] { return keepChosen(); }, .captionNote = true}};
};
