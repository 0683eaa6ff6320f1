#include "ReportDocument.h"

#include "platform/db/DateText.h"

#include <QDataStream>
#include <QTemporaryFile>

ReportPageMetrics ReportPageMetrics::of(const ReportTemplate &t)
{
    ReportPageMetrics m;
    if (t.landscape)
        std::swap(m.paperWidth, m.paperHeight);
    return m;
}

ReportDocument::~ReportDocument() = default;

QList<ReportLine> ReportDocument::page(int index) const
{
    if (index < 0 || index >= pageCount() || !m_pages)
        return {};
    if (index == m_cachedIndex)
        return m_cached;
    QList<ReportLine> lines;
    if (m_pages->seek(m_offsets[index])) {
        QDataStream in(m_pages.get());
        qint32 count = 0;
        in >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            quint8 kind = 0;
            ReportLine line;
            in >> kind >> line.cells;
            line.kind = ReportLine::Kind(kind);
            lines.append(line);
        }
    }
    m_cachedIndex = index;
    m_cached = lines;
    return lines;
}

// Fills pages line by line and writes each full page to the document's work file. A
// group's heading never stands alone at the foot of a page, and a page that begins inside
// a group repeats the group's heading.
class ReportPageWriter
{
public:
    ReportPageWriter(ReportDocument *doc, int linesPerPage)
        : m_doc(doc), m_out(doc->m_pages.get()), m_linesPerPage(qMax(3, linesPerPage))
    { }

    void startGroup(const QString &heading)
    {
        m_groupHeading = heading;
        if (!m_lines.isEmpty()) {
            if (m_lines.size() + 3 > m_linesPerPage)
                flush(); // heading, and at least one row under it, on the next page
            else
                m_lines.append(ReportLine{ReportLine::Blank, {}});
        }
        m_lines.append(ReportLine{ReportLine::GroupHeader, {heading}});
    }

    void endGroup() { m_groupHeading.clear(); }

    void add(ReportLine line)
    {
        if (m_lines.size() >= m_linesPerPage) {
            flush();
            if (!m_groupHeading.isEmpty() && line.kind != ReportLine::Summary)
                m_lines.append(ReportLine{ReportLine::GroupHeader, {m_groupHeading + QStringLiteral(" (continued)")}});
        }
        m_lines.append(std::move(line));
    }

    // Writes the last page; a report without a row still has its one page.
    bool finish()
    {
        if (!m_lines.isEmpty() || m_doc->m_offsets.isEmpty())
            flush();
        return m_out.status() == QDataStream::Ok && m_doc->m_pages->flush();
    }

private:
    void flush()
    {
        m_doc->m_offsets.append(m_doc->m_pages->pos());
        m_out << qint32(m_lines.size());
        for (const ReportLine &line : std::as_const(m_lines))
            m_out << quint8(line.kind) << line.cells;
        m_lines.clear();
    }

    ReportDocument *m_doc;
    QDataStream m_out;
    int m_linesPerPage;
    QList<ReportLine> m_lines;
    QString m_groupHeading;
};

namespace {

struct RowShape
{
    QStringList fields;
    QList<int> columns; // the row position of each template column
    int group = -1;
};

bool shapeRows(const ReportTemplate &t, const QStringList &fields, RowShape *shape, ReportError *error)
{
    shape->fields = fields;
    for (const ReportColumn &c : t.columns) {
        const int index = fieldIndex(fields, c.field);
        if (index < 0) {
            *error = ReportError::make(ReportError::BadTemplate,
                                       QStringLiteral("The report's rows have no field \"%1\".").arg(c.field));
            return false;
        }
        shape->columns << index;
    }
    if (t.group) {
        shape->group = fieldIndex(fields, t.group->field);
        if (shape->group < 0) {
            *error = ReportError::make(ReportError::BadTemplate,
                                       QStringLiteral("The report's rows have no field \"%1\".").arg(t.group->field));
            return false;
        }
    }
    return true;
}

bool allEmpty(const QVariantList &row, const QList<int> &columns)
{
    for (int i : columns)
        if (row.value(i).isValid() && !row.value(i).isNull())
            return false;
    return true;
}

} // namespace

std::unique_ptr<ReportDocument> ReportDocument::build(const Database &db, const ReportTemplate &t,
                                                      const QVariantHash &values, ReportError *error)
{
    ReportError none;
    error = error ? error : &none;
    *error = ReportError();
    std::unique_ptr<ReportDocument> doc(new ReportDocument);
    doc->m_template = t;
    doc->m_printedOn = DateText::toShort(DateText::today());
    doc->m_pages = std::make_unique<QTemporaryFile>();
    if (!doc->m_pages->open()) {
        *error = ReportError::make(ReportError::NoWorkFile, doc->m_pages->errorString());
        return nullptr;
    }
    if (!db.isOpen()) {
        *error = ReportError::make(ReportError::NoDataFile, QStringLiteral("No catalogue is open."));
        return nullptr;
    }

    QVariantHash run = values;
    if (!run.contains(QStringLiteral("today")))
        run.insert(QStringLiteral("today"), DateText::toIso(DateText::today()));
    QVariantList params;
    for (const QString &name : t.parameters) {
        if (!run.contains(name)) {
            *error = ReportError::make(ReportError::BadTemplate, QStringLiteral("No value for \"%1\".").arg(name));
            return nullptr;
        }
        params << run.value(name);
    }

    Statement rows(db.connection(), t.sql);
    auto queryFailed = [&] {
        *error = ReportError::make(ReportError::QueryFailed, db.lastError().text);
        return nullptr;
    };
    if (!rows.isValid() || !rows.bind(params))
        return queryFailed();
    RowShape shape;
    if (!shapeRows(t, rows.columnNames(), &shape, error))
        return nullptr;

    ReportPageWriter pages(doc.get(), doc->metrics().linesPerPage());
    qint64 groups = 0;
    qint64 inGroup = 0;
    bool first = true;
    QString groupKey;
    QVariantList groupRow;
    auto closeGroup = [&] {
        if (!first && t.group && !t.group->footer.isEmpty())
            pages.add({ReportLine::GroupFooter,
                       {fillPlaceholders(t.group->footer, shape.fields, groupRow, t.columns, inGroup)}});
        pages.endGroup();
    };
    while (rows.step()) {
        const QVariantList row = rows.row();
        if (t.group) {
            const QVariant key = row.value(shape.group);
            const QString keyText = key.isNull() ? QString() : key.toString();
            if (first || keyText != groupKey || key.isNull() != groupRow.value(shape.group).isNull()) {
                closeGroup();
                first = false;
                groupKey = keyText;
                groupRow = row;
                inGroup = 0;
                ++groups;
                pages.startGroup(fillPlaceholders(t.group->header, shape.fields, row, t.columns));
            }
        }
        if (t.skipEmptyRows && allEmpty(row, shape.columns))
            continue;
        QStringList cells;
        cells.reserve(shape.columns.size());
        for (int c = 0; c < shape.columns.size(); ++c)
            cells << formatCell(row.value(shape.columns[c]), t.columns[c].format);
        pages.add({ReportLine::Detail, cells});
        ++inGroup;
        ++doc->m_detailLines;
    }
    if (rows.hasError())
        return queryFailed();
    if (t.group)
        closeGroup();
    if (!t.summary.isEmpty())
        pages.add({ReportLine::Summary,
                   {fillPlaceholders(t.summary, shape.fields, {}, t.columns, doc->m_detailLines, groups)}});
    if (!pages.finish()) {
        *error = ReportError::make(ReportError::NoWorkFile, doc->m_pages->errorString());
        return nullptr;
    }
    return doc;
}
