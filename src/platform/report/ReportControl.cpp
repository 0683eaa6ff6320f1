/*
 * Holds the settings of one run and carries it out. printReport() checks the destination, parses
 * the template and checks that it lays out columns, then opens a reader of its own on data file 0.
 * It builds the document while a progress pulse runs, and then prints it or hands it to a new
 * preview window. Each failed step returns a ReportError before anything is shown or printed.
 * reset() restores the settings but keeps the last window.
 */
#include "ReportControl.h"

#include "ReportPainter.h"

#include "platform/db/ProgressPulse.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Forms.h"

#include <QFile>
#include <QMdiArea>

ReportControl::ReportControl(QObject *parent, const QString &name) : QObject(parent) { setObjectName(name); }

void ReportControl::reset()
{
    m_reportFile.clear();
    m_dataFiles.clear();
    m_values.clear();
    m_options = ReportWindowOptions();
    m_parent = nullptr;
    m_height = kMinHeight;
    m_width = kMinWidth;
    m_left = 0;
    m_top = 0;
    m_title.clear();
    m_destination = ToWindow;
}

void ReportControl::setDataFile(int index, const QString &path)
{
    // A negative index is ignored; a gap is padded with empty texts, so index 2 on an empty list
    // gives "", "", path.
    if (index < 0)
        return;
    while (m_dataFiles.size() <= index)
        m_dataFiles.append(QString());
    m_dataFiles[index] = path;
}

void ReportControl::setOption(Option option, bool on)
{
    switch (option) {
    case WindowControls: m_options.controls = on; break;
    case WindowShowNavigationCtls: m_options.navigation = on; break;
    case WindowShowPrintBtn: m_options.printButton = on; break;
    case WindowShowCloseBtn: m_options.closeButton = on; break;
    }
}

bool ReportControl::option(Option option) const
{
    switch (option) {
    case WindowControls: return m_options.controls;
    case WindowShowNavigationCtls: return m_options.navigation;
    case WindowShowPrintBtn: return m_options.printButton;
    case WindowShowCloseBtn: return m_options.closeButton;
    }
    return false;
}

Result<void, ReportError> ReportControl::printReport()
{
    const auto fail = [](int number, const QString &description) { return ReportError::make(number, description); };
    // The destination is a plain int, so any other number is refused with BadDestination.
    if (m_destination != ToWindow && m_destination != ToPrinter)
        return fail(ReportError::BadDestination, QStringLiteral("Unknown destination %1.").arg(m_destination));
    QFile file(m_reportFile);
    if (!file.exists())
        return fail(ReportError::FileNotFound,
                    QStringLiteral("The report file \"%1\" could not be found.").arg(m_reportFile));
    // A file that exists but cannot be opened is also reported as FileNotFound, with the system's
    // reason.
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReportError::FileNotFound, file.errorString());
    QString why;
    const std::optional<ReportTemplate> layout = ReportTemplate::parse(file.readAll(), &why);
    // A template that parses but gives no column places is refused too; `why` holds the reason
    // from whichever step failed.
    if (!layout || ReportPainter::columnPlaces(*layout, ReportPageMetrics::of(*layout), &why).isEmpty())
        return fail(ReportError::BadTemplate,
                    QStringLiteral("The report file \"%1\" is not a report: %2.").arg(m_reportFile, why));
    // A reader of its own: the windows go on painting, from the catalogue's shared
    // connection, while this one sorts and reads a million rows.
    const Result<Database> opened = Database::openReader(dataFile(0));
    if (!opened)
        return fail(ReportError::NoDataFile, opened.error().text);
    const Database db = *opened;
    // The pulse lives only inside the lambda, so it stops as soon as build() returns, before
    // printing or showing.
    Result<std::unique_ptr<ReportDocument>, ReportError> built = [&] {
        const ProgressPulse pulse(db, KeepPainted);
        return ReportDocument::build(db, *layout, m_values);
    }();
    // Errors from build() pass on unchanged.
    if (!built)
        return built.error();
    std::unique_ptr<ReportDocument> doc = std::move(*built);
    // When printing, the document is freed on return and no window is made.
    if (m_destination == ToPrinter) {
        if (!ReportPainter::print(*doc))
            return fail(ReportError::PrintFailed, QStringLiteral("The report could not be sent to the printer."));
        return {};
    }
    showWindow(std::move(doc));
    return {};
}

void ReportControl::showWindow(std::unique_ptr<ReportDocument> doc)
{
    // A child of the main window when the run makes it the parent; a window of its own
    // otherwise.
    const bool child = m_parent && m_parent == Forms::runtime().mainWindow();
    // Any parent other than the main window, or none, gives a dialog.
    auto *window = new ReportPreview(std::move(doc), m_options, child ? Form::Kind::Child : Form::Kind::Dialog);
    window->setCaption(m_title);
    window->Show();
    // Inside the main window the place counts from its inner area (where child windows
    // sit); without one the report window stands on its own at that size.
    window->host()->setGeometry(m_left, m_top, m_width, m_height);
    // m_window is a QPointer, so lastWindow() turns null once the window is destroyed.
    m_window = window;
}
