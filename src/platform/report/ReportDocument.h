#pragma once

#include "ReportTemplate.h"

#include "platform/db/Database.h"

#include <QVariantHash>

#include <memory>

class QTemporaryFile;

// A failure of a report run: a number the reports window shows with its description. Most
// are none of the engine's (a template's fault, a printer that refused), so a report's
// results carry this in place of the engine's error.
struct ReportError
{
    enum Number : int {
        None = 0,
        FileNotFound = 501, // the template file is missing or cannot be read
        BadTemplate = 502,  // the file is no template, or names fields the rows lack
        NoDataFile = 503,   // the catalogue cannot be opened
        QueryFailed = 504,  // the template's SQL cannot be run
        NoWorkFile = 505,   // no room for the laid-out pages
        PrintFailed = 506,  // the printer (or PDF file) refused the job
        BadDestination = 507,
    };
    int number = None;
    QString description;

    bool isError() const { return number != None; }
    static ReportError make(int number, const QString &description) { return {number, description}; }
};

// One printed line of a report page.
struct ReportLine
{
    enum Kind : quint8 { Detail, GroupHeader, GroupFooter, Summary, Blank };
    Kind kind = Detail;
    QStringList cells; // a detail line's cells; the one text of any other line
};

// Where things go on a page, in twips from the paper's top left corner: A4 paper with
// half-inch margins, the heading block (title, subtitle, column headings) at the top of
// every page, a footer line (date of the run, page number) at the foot.
struct ReportPageMetrics
{
    static constexpr int kMargin = 720;
    static constexpr int kTitleHeight = 420;
    static constexpr int kSubtitleHeight = 300;
    static constexpr int kLineHeight = 260;

    int paperWidth = 11906;
    int paperHeight = 16838;

    static ReportPageMetrics of(const ReportTemplate &t);
    int headingsTop() const { return kMargin + kTitleHeight + kSubtitleHeight; }
    int bodyTop() const { return headingsTop() + kLineHeight + 120; }
    int bodyWidth() const { return paperWidth - 2 * kMargin; }
    int footerTop() const { return paperHeight - kMargin - kLineHeight; }
    int linesPerPage() const { return (footerTop() - 120 - bodyTop()) / kLineHeight; }
};

// A report laid out in pages. The rows are read once, in one pass, and each finished page
// goes to a work file of its own, so that a report of a million tracks needs no more memory
// than one page; the preview and the printer read the pages back one at a time.
class ReportDocument
{
public:
    ~ReportDocument();

    // Runs the template's SQL on the catalogue, binding the run values its parameters
    // name, and lays out every page; or why it could not.
    [[nodiscard]] static Result<std::unique_ptr<ReportDocument>, ReportError>
    build(const Database &db, const ReportTemplate &t, const QVariantHash &values);

    const ReportTemplate &layout() const { return m_template; }
    ReportPageMetrics metrics() const { return ReportPageMetrics::of(m_template); }
    int pageCount() const { return int(m_offsets.size()); }
    QList<ReportLine> page(int index) const;
    // The date of the run, as the footer shows it.
    QString printedOn() const { return m_printedOn; }
    qint64 detailLines() const { return m_detailLines; }
    // The widest amount of a money column as printed (empty for any other column, or one
    // with no amount), so that its column can be made wide enough for every amount.
    QString widestAmount(int column) const { return QString::fromLatin1(m_widestAmounts.value(column)); }

private:
    friend class ReportPageWriter;
    ReportDocument() = default;

    ReportTemplate m_template;
    QString m_printedOn;
    qint64 m_detailLines = 0;
    QList<QByteArray> m_widestAmounts; // by column
    std::unique_ptr<QTemporaryFile> m_pages;
    QList<qint64> m_offsets;
    mutable int m_cachedIndex = -1;
    mutable QList<ReportLine> m_cached;
};
