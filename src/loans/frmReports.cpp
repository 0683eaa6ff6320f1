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
#include "shell/AppState.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QPushButton>

#include <optional>

frmReports::frmReports()
    : Form(QString::fromLatin1(kName)), m_list({.window = this,
                                                .read = [this] { return FillReportList(); },
                                                .offer = [this](bool readable) { cmdRun->setEnabled(readable); },
                                                .tables = {Table::Reports}})
{
    setCaption(QStringLiteral(" Reports"));
    setClientSizeTwips(9285, 5835);
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    place(Grid1, 75, 75, 9165, 5190);
    fraButtons = new QFrame(this);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    place(fraButtons, 5925, 5400, 3240, 390);
    cmdRun = Controls::button(fraButtons, "cmdRun", QStringLiteral("&Run"),
                              QStringLiteral(" Use to Preview / Print Report  "), 0, 0);
    cmdClose = Controls::button(fraButtons, "cmdClose", QStringLiteral("&Close"),
                                QStringLiteral(" Use to Close this Screen "), 1725, 0);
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
    (void)m_list.read(); // one that cannot be read is told there
}

void frmReports::Form_Activate()
{
    // Shown again, the window is only brought forward: a list it could not read is read
    // again, one it could is not.
    m_list.readAgain();
}

void frmReports::SetupReportGrid()
{
    Grid1->setRows(1);
    Grid1->setCols(4);
    const int widths[] = {600, 2000, 4000, 1500};
    for (int c = 0; c < 4; ++c)
        Grid1->setColWidthTwips(c, widths[c]);
    const char *const headings[] = {"Report Name", "Description", "Filename"};
    for (int c = 1; c < 4; ++c)
        Grid1->setTextMatrix(0, c, QString::fromLatin1(headings[c - 1]));
}

Outcome frmReports::FillReportList()
{
    const WaitCursor wait;
    // A list that cannot be read lists no report: its follower says why, once.
    const Result<QList<ListStore::Report>> stored = ListStore(App().CatalogDatabase).reports();
    if (!stored)
        return stored.error();
    const QList<ListStore::Report> &reports = *stored;
    const qsizetype n = reports.size();
    Grid1->setRows(1);
    Grid1->setColWidthTwips(0, ReportRun::numberColumnWidth(n));
    std::vector<QStringList> rows;
    rows.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const ListStore::Report &r = reports[i];
        rows.push_back({ReportRun::listNumber(i + 1), r.name, r.description, r.filename});
    }
    Grid1->addRows(rows);
    m_chosenRow = n > 0 ? 1 : 0;
    Grid1->setRow(m_chosenRow);
    Grid1->setCol(1);
    if (n > 0)
        Grid1->selectRow(1);
    return {};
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
    if (row < 1 || row >= Grid1->rows())
        return; // the list holds no report
    const QString fault = ReportRun::fileNameFault(Grid1->textMatrix(row, 3));
    if (!fault.isEmpty()) {
        MsgBox(fault, Vb::Exclamation | Vb::OKOnly);
        return;
    }
    // The wait text. When the run ends, well or not, the kept text comes back first, then
    // the mouse pointer, then one yield to the message loop.
    std::optional<WaitCursor> wait(std::in_place);
    MainWindowPort &main = MainWindowPort::current();
    const QString kept = main.statusText();
    main.setStatusText(QStringLiteral(" Please wait - preparing Report..."));
    QApplication::processEvents();

    cr1->reset();
    cr1->setReportFileName(ReportRun::templatePath(App().ProgramFolder, Grid1->textMatrix(row, 3)));
    cr1->setDataFile(0, App().CatalogPathAndName);
    for (ReportControl::Option option : {ReportControl::WindowControls, ReportControl::WindowShowNavigationCtls,
                                         ReportControl::WindowShowPrintBtn, ReportControl::WindowShowCloseBtn})
        cr1->setOption(option, true);
    placeReportWindow();
    cr1->setWindowTitle(ReportRun::windowTitle(Grid1->textMatrix(row, 1)));
    cr1->setDestination(ReportControl::ToWindow);
    if (const Result<void, ReportError> ran = cr1->printReport(); !ran) {
        MsgBox(QStringLiteral("There has been an error attempting to produce this report.\nError: %1, %2")
                   .arg(ran.error().number)
                   .arg(ran.error().description),
               Vb::Exclamation | Vb::OKOnly);
    }
    main.setStatusText(kept);
    wait.reset();
    QApplication::processEvents();
}
