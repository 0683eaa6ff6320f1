#include "frmReports.h"

#include "ReportRun.h"

#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MainWindowPort.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportControl.h"
#include "records/RecordTexts.h"
#include "shell/AppState.h"
#include "stores/ListStore.h"

#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QPushButton>

#include <optional>

namespace {

// What a row of the list keeps of its report: its row in the catalogue and the template it
// names. A row id given to another report after this one was deleted is not this report.
QVariant rowKey(const ListStore::Report &report) { return QVariantList{report.rowId, report.filename}; }

ListStore::Report shownReport(const QVariant &key)
{
    ListStore::Report shown;
    shown.rowId = key.toList().value(0).toLongLong();
    shown.filename = key.toList().value(1).toString();
    return shown;
}

} // namespace

frmReports::frmReports() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Reports"));
    setClientSizeTwips(9285, 5835);
    Controls::make<&frmReports::Grid1>(this, {75, 75, 9165, 5190});
    Controls::make<&frmReports::fraButtons>(this, {5925, 5400, 3240, 390});
    Controls::make<&frmReports::cmdRun>(this, {0, 0, 1455, 360, fraButtons}, QStringLiteral("&Run"))
        ->setToolTip(QStringLiteral(" Use to Preview / Print Report  "));
    Controls::make<&frmReports::cmdClose>(this, {1725, 0, 1455, 360, fraButtons}, QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    setCancelButton(cmdClose);
    cr1 = new ReportControl(this);
    Controls::tabChain({cmdRun, cmdClose, Grid1});

    connect(cmdRun, &QPushButton::clicked, this, &frmReports::cmdRun_Click);
    setCloseButton(cmdClose);
    connect(Grid1, &FlexGrid::Click, this, &frmReports::keepDataRow);
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        Grid1->setRow(current.row());
        keepDataRow();
    });
    // A double click anywhere on the grid, headings and empty space included, runs the
    // report of the current row.
    Grid1->viewport()->installEventFilter(this);
}

void frmReports::showReadState(bool readable)
{
    Form::showReadState(readable);
    cmdRun->setEnabled(readable);
}

bool frmReports::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        cmdRun_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void frmReports::keepDataRow()
{
    if (Grid1->row() >= 1)
        m_chosenRow = Grid1->row();
    else
        Grid1->setRow(m_chosenRow);
}

void frmReports::Form_Load()
{
    resizeTwips(9405, 6240);
    CenterForm(this);
    SetupReportGrid();
}

void frmReports::SetupReportGrid()
{
    // The running number's column has no heading.
    Grid1->resetHeadings(
        {QString(), QStringLiteral("Report Name"), QStringLiteral("Description"), QStringLiteral("Filename")},
        {600, 2000, 4000, 1500}, {});
}

Result<QList<ListStore::Report>> frmReports::readReports() const
{
    const WaitCursor wait;
    // A list that cannot be read is not one without reports: its follower says why, once.
    return ListStore(database()).reports();
}

void frmReports::FillReportList(const QList<ListStore::Report> &reports)
{
    const qsizetype n = reports.size();
    Grid1->setRows(1);
    Grid1->setColWidthTwips(0, ReportRun::numberColumnWidth(n));
    std::vector<QStringList> rows;
    std::vector<QVariant> keys; // a report is found again by its row, never by its name
    rows.reserve(size_t(n));
    keys.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const ListStore::Report &r = reports[i];
        rows.push_back({ReportRun::listNumber(i + 1), r.name, r.description, r.filename});
        keys.push_back(rowKey(r));
    }
    Grid1->addRows(rows, keys);
}

std::function<void()> frmReports::keepChosen()
{
    // The report chosen is chosen again where it now stands. A list that held no report
    // (none stored, or not read yet), or whose report chosen has gone, is on its first, on
    // its name, as the window is when it loads: while the list holds a report one is
    // chosen and shown so, and Run runs the one shown.
    return [this] {
        if (Grid1->row() < 1 && Grid1->rows() > 1) {
            Grid1->setCol(1);
            Grid1->chooseRow(1);
        }
        m_chosenRow = qMax(0, Grid1->row());
    };
}

void frmReports::Form_Resize()
{
    if (isMinimized())
        return;
    const int width = widthTwips();
    const int height = heightTwips();
    if (width - 300 >= 0 && height - 1065 >= 0)
        place(Grid1, 75, 75, width - 300, height - 1065);
    fraButtons->move(Twips::toPx(width - 3480), Twips::toPx(height - 840));
}

void frmReports::placeReportWindow()
{
    // 95 per cent of the main window's inner area, centred in it.
    QMdiArea *area = Forms::runtime().mdiArea();
    const double innerWidth = Twips::fromPx(area ? area->width() : 0);
    const double innerHeight = Twips::fromPx(area ? area->height() : 0);
    cr1->setWindowParent(Forms::runtime().mainWindow());
    cr1->setWindowHeight(ReportRun::pixels(innerHeight * 0.95));
    cr1->setWindowWidth(ReportRun::pixels(innerWidth * 0.95));
    cr1->setWindowLeft(ReportRun::pixels(innerWidth / 2 - Twips::fromPx(cr1->windowWidth()) / 2.0));
    cr1->setWindowTop(ReportRun::pixels(innerHeight / 2 - Twips::fromPx(cr1->windowHeight()) / 2.0));
}

void frmReports::cmdRun_Click()
{
    if (!cmdRun->isEnabled())
        return; // the list could not be read: a double click runs nothing either
    const int row = m_chosenRow;
    if (row < 1 || row >= Grid1->rows()) {
        // The list holds no report (one that holds any has one chosen): said, not passed
        // over in silence.
        MsgBox(QStringLiteral("There are no Reports recorded by this Catalog."), Vb::Information | Vb::OKOnly);
        return;
    }
    // The report is run as stored now: one renamed meanwhile under its new name, one
    // deleted meanwhile not at all.
    const Lookup<ListStore::Report> stored = ListStore(database()).storedReport(shownReport(Grid1->rowData(row)));
    if (!stored) {
        TellUnreadable(stored.error());
        return;
    }
    if (!*stored) {
        MsgBox(RecordTexts::gone(RecordNoun{QStringLiteral("Report")}), Vb::Exclamation | Vb::OKOnly);
        (void)m_list.reread(); // it leaves the list
        return;
    }
    const ListStore::Report &report = **stored;
    const QString fault = ReportRun::fileNameFault(report.filename);
    if (!fault.isEmpty()) {
        MsgBox(fault, Vb::Exclamation | Vb::OKOnly);
        return;
    }
    // The wait text, painted at once. When the run ends, well or not, the kept text comes
    // back first, then the mouse pointer. What the user does meanwhile waits for the end.
    std::optional<WaitCursor> wait(std::in_place);
    MainWindowPort &main = MainWindowPort::current();
    const QString kept = main.statusText();
    main.setStatusText(QStringLiteral(" Please wait - preparing Report..."));
    main.paintStatusNow();

    cr1->reset();
    cr1->setReportFileName(ReportRun::templatePath(App().ProgramFolder, report.filename));
    cr1->setDataFile(0, App().CatalogPathAndName);
    for (ReportControl::Option option : {ReportControl::WindowControls, ReportControl::WindowShowNavigationCtls,
                                         ReportControl::WindowShowPrintBtn, ReportControl::WindowShowCloseBtn})
        cr1->setOption(option, true);
    placeReportWindow();
    cr1->setWindowTitle(ReportRun::windowTitle(report.name));
    cr1->setDestination(ReportControl::ToWindow);
    if (const Result<void, ReportError> ran = cr1->printReport(); !ran) {
        MsgBox(QStringLiteral("There has been an error attempting to produce this report.\nError: %1, %2")
                   .arg(ran.error().number)
                   .arg(ran.error().description),
               Vb::Exclamation | Vb::OKOnly);
    }
    main.setStatusText(kept);
    main.paintStatusNow();
    wait.reset();
}
