#pragma once

#include "platform/forms/Form.h"

#include <QList>

#include <memory>
#include <utility>

class QLabel;
class QPushButton;
class QScrollArea;
class ReportDocument;

// What the report window offers besides the page: its bar of controls, and on it the page
// moves, the Print button and the Close button. A run switches on what it wants.
struct ReportWindowOptions
{
    bool controls = false;
    bool navigation = false;
    bool printButton = false;
    bool closeButton = false;
};

// The window in which a finished report is shown, one page at a time, scaled to the
// window's width, with its bar of page moves, Print and Close.
class ReportPreview : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "ReportWindow";
    ReportPreview(std::unique_ptr<ReportDocument> doc, ReportWindowOptions options, Kind kind = Kind::Child);
    ~ReportPreview() override;

    const ReportDocument &document() const { return *m_doc; }
    int currentPage() const { return m_page; }
    void showPage(int index);
    // Every page to the printer (or the PDF file tests name); a failure is reported.
    bool printReport();

    QWidget *pnlControls = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QLabel *lblPage = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Resize() override;

private:
    class PageArea;
    class PageView;
    void fitPage();
    // Enables and disables the page moves, the focus kept among them or on the page.
    void setPageMoves(const QList<std::pair<QPushButton *, bool>> &moves);

    std::unique_ptr<ReportDocument> m_doc;
    int m_page = 0;
    QScrollArea *m_scroll = nullptr;
    PageView *m_view = nullptr;
};
