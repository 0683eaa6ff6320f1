#pragma once

#include "ReportDocument.h"
#include "ReportPreview.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

// The report control a window places to run its reports: it is given a template file, the
// catalogue file, the options and the place of its report window, and then runs the
// report, showing it in a window of its own or sending it to the printer. Nothing of one
// run outlives reset().
class ReportControl : public QObject
{
    Q_OBJECT

public:
    enum Destination { ToWindow = 0, ToPrinter = 1 };
    // The window's yes/no options.
    enum Option { WindowControls, WindowShowNavigationCtls, WindowShowPrintBtn, WindowShowCloseBtn };
    // Smaller than this the report window cannot be made (pixels).
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 200;

    explicit ReportControl(QObject *parent, const QString &name = QStringLiteral("cr1"));

    // Clears every setting of an earlier run.
    void reset();

    void setReportFileName(const QString &path) { m_reportFile = path; }
    QString reportFileName() const { return m_reportFile; }
    void setDataFile(int index, const QString &path);
    QString dataFile(int index) const { return m_dataFiles.value(index); }
    void setOption(Option option, bool on);
    bool option(Option option) const;
    // Values bound to the template's parameters, by name, besides "today".
    void setParameter(const QString &name, const QVariant &value) { m_values.insert(name, value); }

    // The window the report window sits in; its place is counted from that window's inner
    // area, in pixels. Width and height are kept at least at the minimum, and read back.
    void setWindowParent(QWidget *parent) { m_parent = parent; }
    void setWindowHeight(int px) { m_height = qMax(kMinHeight, px); }
    void setWindowWidth(int px) { m_width = qMax(kMinWidth, px); }
    void setWindowLeft(int px) { m_left = px; }
    void setWindowTop(int px) { m_top = px; }
    int windowHeight() const { return m_height; }
    int windowWidth() const { return m_width; }
    void setWindowTitle(const QString &title) { m_title = title; }
    QString windowTitle() const { return m_title; }
    void setDestination(int destination) { m_destination = destination; }

    // Runs the report: done, or why not, and then no window is shown and nothing is
    // printed.
    Result<void, ReportError> printReport();
    // The window of the last run to the window (nullptr once it is closed).
    ReportPreview *lastWindow() const { return m_window; }

private:
    void showWindow(std::unique_ptr<ReportDocument> doc);

    QString m_reportFile;
    QStringList m_dataFiles;
    QVariantHash m_values;
    ReportWindowOptions m_options;
    QPointer<QWidget> m_parent;
    int m_height = kMinHeight;
    int m_width = kMinWidth;
    int m_left = 0;
    int m_top = 0;
    QString m_title;
    int m_destination = ToWindow;
    QPointer<ReportPreview> m_window;
};
