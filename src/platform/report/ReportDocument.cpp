#include "ReportDocument.h"

#include "platform/db/DateText.h"
#include "platform/db/Statement.h"

#include <QTemporaryFile>

#include <cstdio>
#include <cstring>
#include <vector>

ReportPageMetrics ReportPageMetrics::of(const ReportTemplate &t)
{
    ReportPageMetrics m;
    if (t.landscape)
        std::swap(m.paperWidth, m.paperHeight);
    return m;
}

ReportDocument::~ReportDocument() = default;

// A page in the work file: the number of its lines, then each line as its kind, the number
// of its cells and each cell as a length and UTF-8 bytes. Rows go from the engine to the
// page without passing through any other form.
namespace {

using Bytes = std::vector<char>;

void putBytes(Bytes &out, const char *data, size_t size) { out.insert(out.end(), data, data + size); }

template<typename T> void put(Bytes &out, T value)
{
    putBytes(out, reinterpret_cast<const char *>(&value), sizeof value);
}

template<typename T> bool take(const QByteArray &in, qsizetype &at, T *value)
{
    if (at + qsizetype(sizeof(T)) > in.size())
        return false;
    std::memcpy(value, in.constData() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

} // namespace

QList<ReportLine> ReportDocument::page(int index) const
{
    if (index < 0 || index >= pageCount() || !m_pages)
        return {};
    if (index == m_cachedIndex)
        return m_cached;
    QList<ReportLine> lines;
    const qint64 end = index + 1 < pageCount() ? m_offsets[index + 1] : m_pages->size();
    if (m_pages->seek(m_offsets[index])) {
        const QByteArray bytes = m_pages->read(end - m_offsets[index]);
        qsizetype at = 0;
        qint32 count = 0;
        take(bytes, at, &count);
        for (qint32 i = 0; i < count; ++i) {
            quint8 kind = 0;
            quint16 cells = 0;
            if (!take(bytes, at, &kind) || !take(bytes, at, &cells))
                break;
            ReportLine line{ReportLine::Kind(kind), {}};
            line.cells.reserve(cells);
            for (quint16 c = 0; c < cells; ++c) {
                quint32 length = 0;
                if (!take(bytes, at, &length) || at + qsizetype(length) > bytes.size())
                    break;
                line.cells << QString::fromUtf8(bytes.constData() + at, length);
                at += length;
            }
            lines.append(line);
        }
    }
    m_cachedIndex = index;
    m_cached = lines;
    return lines;
}

// Fills pages line by line and writes each full page to the document's work file. A
// group's heading never stands alone at the foot of a page, a page that begins inside a
// group repeats the group's heading, and a heading always has a row of its group under it
// on its page (where the group has rows): its footing never follows it alone.
class ReportPageWriter
{
public:
    ReportPageWriter(ReportDocument *doc, int linesPerPage) : m_doc(doc), m_linesPerPage(qMax(3, linesPerPage)) {}

    void startGroup(const QString &heading)
    {
        m_groupHeading = heading;
        m_rowsOnPage = 0;
        if (m_lines > 0) {
            if (m_lines + 3 > m_linesPerPage)
                flush(); // heading, and at least one row under it, on the next page
            else
                begin(ReportLine::Blank, 0);
        }
        headGroup(heading);
    }

    void endGroup() { m_groupHeading.clear(); }

    // Opens a detail line of `cells` cells; each one follows through cell().
    void detail(int cells)
    {
        makeRoom(ReportLine::Detail);
        m_lastRowAt = m_page.size();
        begin(ReportLine::Detail, cells);
        ++m_rowsOnPage;
    }
    void cell(QByteArrayView utf8)
    {
        put(m_page, quint32(utf8.size()));
        putBytes(m_page, utf8.data(), size_t(utf8.size()));
    }

    // A line of one text: a group's heading or footing, or the summary.
    void line(ReportLine::Kind kind, const QString &text)
    {
        if (kind == ReportLine::GroupFooter && m_lines >= m_linesPerPage && m_rowsOnPage > 0)
            carryLastRow();
        else
            makeRoom(kind);
        this->text(kind, text);
    }

    // Writes the last page; a report without a row still has its one page.
    bool finish()
    {
        if (m_lines > 0 || m_doc->m_offsets.isEmpty())
            flush();
        return m_ok && m_doc->m_pages->flush();
    }

private:
    void makeRoom(ReportLine::Kind kind)
    {
        if (m_lines < m_linesPerPage)
            return;
        flush();
        if (!m_groupHeading.isEmpty() && kind != ReportLine::Summary)
            headGroup(m_groupHeading + QStringLiteral(" (continued)"));
    }
    void headGroup(const QString &heading)
    {
        m_headingAt = m_page.size();
        text(ReportLine::GroupHeader, heading);
    }
    // A group's footing that finds its page full takes the group's last row with it to the
    // next page, under the group's heading; the heading too, where that row was the only
    // one under it.
    void carryLastRow()
    {
        const bool headingToo = m_rowsOnPage == 1;
        const size_t from = headingToo ? m_headingAt : m_lastRowAt;
        const size_t rowLength = m_page.size() - m_lastRowAt;
        const Bytes carried(m_page.begin() + qsizetype(from), m_page.end());
        const int lines = headingToo ? 2 : 1;
        m_page.resize(from);
        m_lines -= lines;
        flush();
        if (headingToo)
            m_headingAt = m_page.size();
        else
            headGroup(m_groupHeading + QStringLiteral(" (continued)"));
        putBytes(m_page, carried.data(), carried.size());
        m_lines += lines;
        m_lastRowAt = m_page.size() - rowLength;
        m_rowsOnPage = 1;
    }
    void begin(ReportLine::Kind kind, int cells)
    {
        put(m_page, quint8(kind));
        put(m_page, quint16(cells));
        ++m_lines;
    }
    void text(ReportLine::Kind kind, const QString &text)
    {
        begin(kind, 1);
        cell(text.toUtf8());
    }
    void flush()
    {
        m_doc->m_offsets.append(m_doc->m_pages->pos());
        const qint32 count = m_lines;
        m_ok = m_ok && m_doc->m_pages->write(reinterpret_cast<const char *>(&count), sizeof count) == sizeof count
               && m_doc->m_pages->write(m_page.data(), qint64(m_page.size())) == qint64(m_page.size());
        m_page.clear(); // keeps its room for the next page
        m_lines = 0;
        m_rowsOnPage = 0;
    }

    ReportDocument *m_doc;
    int m_linesPerPage;
    Bytes m_page;
    int m_lines = 0;
    QString m_groupHeading;
    // Where on the page the group's heading and its last row begin, and how many of its rows
    // the page holds.
    size_t m_headingAt = 0;
    size_t m_lastRowAt = 0;
    int m_rowsOnPage = 0;
    bool m_ok = true;
};

namespace {

struct RowShape
{
    QStringList fields;
    QList<int> columns; // the row position of each template column
    int group = -1;
};

Result<RowShape, ReportError> shapeRows(const ReportTemplate &t, const QStringList &fields)
{
    RowShape shape;
    shape.fields = fields;
    auto lacking = [&](int line, const QString &what, const QString &field) {
        return ReportError::make(ReportError::BadTemplate,
                                 ReportTemplate::atLine(line, QStringLiteral("%1 names the field \"%2\", which the "
                                                                             "report's rows lack")
                                                                  .arg(what, field)));
    };
    for (int c = 0; c < t.columns.size(); ++c) {
        const int index = fieldIndex(fields, t.columns[c].field);
        if (index < 0)
            return lacking(t.columns[c].line, QStringLiteral("column %1").arg(c + 1), t.columns[c].field);
        shape.columns << index;
    }
    if (t.group) {
        shape.group = fieldIndex(fields, t.group->field);
        if (shape.group < 0)
            return lacking(t.group->line, QStringLiteral("the group"), t.group->field);
    }
    return shape;
}

// An amount of a money column, kept when it is the widest so far. Every character of an
// amount (digits, sign, point) is about as wide as a digit: the longest is the widest.
void keepWidest(QByteArray *widest, QByteArrayView amount)
{
    if (widest && amount.size() > widest->size())
        *widest = amount.toByteArray();
}

bool isAmount(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!(c.isDigit() || c == u'.' || c == u'-'))
            return false;
    return true;
}

// One cell of the current row, formatted for its column, onto the page. Text goes as the
// engine holds it; only what needs formatting passes through a QString. An amount of a
// money column is also offered to `widest`.
void putCell(ReportPageWriter &pages, const Statement &rows, int index, CellFormat format, QByteArray *widest)
{
    const Statement::Type type = rows.type(index);
    if (type == Statement::Type::Null) {
        pages.cell({});
        return;
    }
    // Text and numbers show as stored; a real number is written anew (the engine's text of
    // it is not the one formatCell gives).
    const bool asStored = (format == CellFormat::Text || format == CellFormat::Number) && type != Statement::Type::Real;
    if (asStored) {
        pages.cell(rows.utf8(index));
        return;
    }
    if (format == CellFormat::Date && type == Statement::Type::Text) {
        const QDate date = DateText::fromIso(rows.utf8(index));
        if (date.isValid()) {
            pages.cell(DateText::toShort(date).toLatin1());
            return;
        }
    }
    if (format == CellFormat::Money && type != Statement::Type::Text) {
        char amount[64];
        const int n = std::snprintf(amount, sizeof amount, "%.2f", rows.realValue(index));
        const QByteArrayView text(amount, qBound(0, n, int(sizeof amount) - 1));
        pages.cell(text);
        keepWidest(widest, text);
        return;
    }
    const QString text = formatCell(rows.value(index), format);
    pages.cell(text.toUtf8());
    if (format == CellFormat::Money && isAmount(text))
        keepWidest(widest, text.toLatin1());
}

bool allEmpty(const Statement &rows, const QList<int> &columns)
{
    for (int i : columns)
        if (rows.type(i) != Statement::Type::Null)
            return false;
    return true;
}

} // namespace

Result<std::unique_ptr<ReportDocument>, ReportError> ReportDocument::build(const Database &db, const ReportTemplate &t,
                                                                           const QVariantHash &values)
{
    std::unique_ptr<ReportDocument> doc(new ReportDocument);
    doc->m_template = t;
    doc->m_printedOn = DateText::toShort(DateText::today());
    doc->m_pages = std::make_unique<QTemporaryFile>();
    if (!doc->m_pages->open())
        return ReportError::make(ReportError::NoWorkFile, doc->m_pages->errorString());
    if (!db.isOpen())
        return ReportError::make(ReportError::NoDataFile, QStringLiteral("No catalogue is open."));

    QVariantHash run = values;
    if (!run.contains(QStringLiteral("today")))
        run.insert(QStringLiteral("today"), DateText::toIso(DateText::today()));
    QVariantList params;
    for (const QString &name : t.parameters) {
        if (!run.contains(name))
            return ReportError::make(ReportError::BadTemplate, QStringLiteral("No value for \"%1\".").arg(name));
        params << run.value(name);
    }

    Statement rows(db.connection(), t.sql);
    auto queryFailed = [&] {
        const DbError e = rows.error();
        return ReportError::make(ReportError::QueryFailed, t.sqlFault(e.text, e.offset));
    };
    if (!rows.isValid() || !rows.bind(params))
        return queryFailed();
    const Result<RowShape, ReportError> shaped = shapeRows(t, rows.columnNames());
    if (!shaped)
        return shaped.error();
    const RowShape &shape = *shaped;
    const PlaceholderText header = t.group ? PlaceholderText(t.group->header, shape.fields, t.columns)
                                           : PlaceholderText();
    const PlaceholderText footer = t.group ? PlaceholderText(t.group->footer, shape.fields, t.columns)
                                           : PlaceholderText();

    ReportPageWriter pages(doc.get(), doc->metrics().linesPerPage());
    qint64 groups = 0;
    qint64 inGroup = 0;
    bool first = true;
    QByteArray groupKey;
    bool groupNull = false;
    QVariantList groupRow;
    auto closeGroup = [&] {
        if (!first && !footer.isEmpty())
            pages.line(ReportLine::GroupFooter, footer.fill(groupRow, inGroup));
        pages.endGroup();
    };
    const int cells = int(shape.columns.size());
    doc->m_widestAmounts.resize(cells);
    while (rows.step()) {
        if (t.group) {
            const bool keyNull = rows.type(shape.group) == Statement::Type::Null;
            const QByteArrayView key = keyNull ? QByteArrayView() : rows.utf8(shape.group);
            if (first || keyNull != groupNull || key != QByteArrayView(groupKey)) {
                closeGroup();
                first = false;
                groupKey = key.toByteArray();
                groupNull = keyNull;
                groupRow = rows.row();
                inGroup = 0;
                ++groups;
                pages.startGroup(header.fill(groupRow));
            }
        }
        if (t.skipEmptyRows && allEmpty(rows, shape.columns))
            continue;
        pages.detail(cells);
        for (int c = 0; c < cells; ++c)
            putCell(pages, rows, shape.columns[c], t.columns[c].format,
                    t.columns[c].format == CellFormat::Money ? &doc->m_widestAmounts[c] : nullptr);
        ++inGroup;
        ++doc->m_detailLines;
    }
    if (rows.hasError())
        return queryFailed();
    if (t.group)
        closeGroup();
    if (!t.summary.isEmpty())
        pages.line(ReportLine::Summary,
                   PlaceholderText(t.summary, shape.fields, t.columns).fill({}, doc->m_detailLines, groups));
    if (!pages.finish())
        return ReportError::make(ReportError::NoWorkFile, doc->m_pages->errorString());
    return doc;
}
