#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListFollower.h"

class FlexGrid;
class QFrame;
class QPushButton;
class ReportControl;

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
    void Form_Activate() override;
    void Form_Resize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupReportGrid();
    // The engine's error when the list could not be read (it then lists none).
    Outcome FillReportList();
    void placeReportWindow();
    void keepDataRow();

    // The row the user last chose: a click on the heading row chooses no report.
    int m_chosenRow = 0;
    // A list that cannot be read offers no Run, and is read again until it can be.
    ListFollower m_list;
};
