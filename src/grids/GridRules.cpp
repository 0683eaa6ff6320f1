/*
 * Describes each grid window's columns once, as constant `GridField` tables. From each table it
 * derives the query's columns, the heading layout, the sort keys and the search items and columns,
 * so these cannot drift apart. The album and track grids have a chart-date and a chart-week
 * layout; a `week` flag picks which rows count, through `GridField::shownIn`. The artist grid has
 * one layout. Shared helpers put a layout onto a `FlexGrid`, star the heading of the column the
 * current order sorts by, and word the search dialogs' questions.
 */
#include "GridRules.h"

#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "stores/Tables.h"

#include <algorithm>

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kHeadingRowTwips = 450;

using Field = GridField;
using In = GridField::In;

// The layout's columns of the list, as the query selects them.
QList<GridQuery::Column> selected(std::span<const GridField> fields, bool week)
{
    QList<GridQuery::Column> columns;
    for (const GridField &f : fields)
        if (f.shownIn(week))
            columns << GridQuery::Column{.column = *f.column, .date = (f.traits & Field::Date) != 0};
    return columns;
}

// The layout's columns of the list, as the grid heads them.
GridLayout laidOut(std::span<const GridField> fields, bool week, int idWidthTwips = 0)
{
    GridLayout layout;
    for (const GridField &f : fields) {
        if (!f.shownIn(week))
            continue;
        // Only the album ID row has width 0, and it takes `idWidthTwips`, itself 0 when not given.
        // A `thenBy` row gets a two-term mark (Side then Position). A Marked row gets a one-term
        // mark, and any other row is never starred.
        GridColumn c = plainColumn(f.shownHeading(), f.widthTwips ? f.widthTwips : idWidthTwips, f.alignment);
        if (f.thenBy)
            c.marks = {{*f.column}, {*f.thenBy}};
        else if (f.traits & Field::Marked)
            c.marks = {{*f.column}};
        c.whole = (f.traits & Field::Whole) != 0;
        layout << c;
    }
    return layout;
}

// The row whose search item it is (null: the grid has no such item).
const GridField *searchRow(std::span<const GridField> fields, const QString &item)
{
    for (const GridField &f : fields)
        if (f.searchable && item == f.item())
            return &f;
    return nullptr;
}

// The items the layout offers its search, in the alphabetical order of their captions, as
// the dialog lists them.
QStringList offered(std::span<const GridField> fields, bool week)
{
    QStringList items;
    for (const GridField &f : fields)
        if (f.searchable && f.shownIn(week))
            items << f.item();
    // Sorted without regard to case, and stable, so items that compare equal keep the table's
    // order. Example: "Album", "Album Artist" and "Album ID" come out in that order.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return items;
}

// The column of the grid's query the item looks in while the layout shows; empty for no
// item of the grid's.
QString searched(std::span<const GridField> fields, const QString &item, bool week)
{
    const GridField *f = searchRow(fields, item);
    if (!f)
        return QString();
    // Only a row with `searchedInWeek` looks elsewhere in the week layout. The track grid's Chart
    // Date looks in ChartWeek there, the column in its place.
    return week && f->searchedInWeek ? *f->searchedInWeek : *f->column;
}

// Where the item looks in the layout's query and how it compares. An item the layout does
// not show (the list emptied, or an item of the other layout) searches the first column, as
// that column's own item does.
SearchColumn lookUp(std::span<const GridField> fields, const QString &item, const GridQuery &query, bool week)
{
    // Falls through when the item is unknown or the layout's query lacks its column (an item of
    // the other layout).
    if (const GridField *f = searchRow(fields, item))
        if (const int at = query.columnOf(searched(fields, item, week)); at >= 0)
            return {at, f->match};
    const auto first = std::find_if(fields.begin(), fields.end(), [&](const GridField &f) { return f.shownIn(week); });
    // Column 0, compared the way the first row shown in this layout compares.
    return {0, first->match};
}

// The sort keys of the list, each with the column it orders by.
QList<SortKey> sortKeysOf(std::span<const GridField> fields)
{
    QList<SortKey> keys;
    for (const GridField &f : fields)
        if (f.sortKey)
            keys << SortKey{QString::fromLatin1(f.sortKey), *f.column};
    return keys;
}

QString question(const QString &opening, const QString &word, const QString &field, const QString &sought,
                 const QString &ask)
{
    // Example: word "Tracks", field "Artist", sought "X" gives "No Tracks found with a Artist of
    // 'X'." followed by a new line and the question.
    return opening + word + QStringLiteral(" found with a ") + field + QStringLiteral(" of '") + sought
           + QStringLiteral("'.\n") + ask;
}

} // namespace

GridColumn plainColumn(const QString &heading, int widthTwips, Qt::Alignment alignment)
{
    return {heading, widthTwips, alignment};
}

QString shownHeading(const GridColumn &column, const QList<SortField> &order)
{
    // Example: marks {Side, Position} with the order [Side ascending, Position ascending] gives
    // "Side*". [Side ascending, Position descending] gives no star, and [Side] alone gives none,
    // because the counts differ.
    bool marked = !column.marks.isEmpty() && order.size() == column.marks.size();
    // Every term on the mark's column, in its place, and all of them one way.
    for (qsizetype i = 0; marked && i < order.size(); ++i)
        marked = order[i].column == column.marks[i].column && order[i].ascending == order.first().ascending;
    return marked ? column.heading + u'*' : column.heading;
}

void applyLayout(FlexGrid *grid, const GridLayout &layout, const QList<SortField> &order)
{
    const int n = int(layout.size());
    // The same count leaves the rows and the view's place alone.
    if (grid->cols() != n)
        grid->setCols(n);
    for (int c = 0; c < n; ++c) {
        grid->setColWidthTwips(c, layout[c].widthTwips);
        grid->setColShowsWhole(c, layout[c].whole);
    }
    grid->setRowHeightTwips(0, kHeadingRowTwips);
    for (int c = 0; c < n; ++c)
        grid->setColAlignment(c, layout[c].alignment);
    // Text goes to the current cell, so row 0 is chosen once and each column in turn to write the
    // headings.
    grid->setRow(0);
    for (int c = 0; c < n; ++c) {
        grid->setCol(c);
        grid->setText(shownHeading(layout[c], order));
    }
}

QList<SortField> orderByFor(const QList<SortKey> &keys, const QString &key, bool ascending,
                            const QList<SortField> &current)
{
    // The first key of that name wins. The new order has that single term, with no tie-breakers
    // kept from `current`.
    for (const SortKey &k : keys)
        if (k.key == key)
            return {{k.field, ascending}};
    return current;
}

QString notFoundQuestion(const QString &word, const QString &field, const QString &sought)
{
    return question(QStringLiteral("No "), word, field, sought, QStringLiteral("Do you wish to make another search?"));
}

QString noFurtherQuestion(const QString &word, const QString &field, const QString &sought)
{
    return question(QStringLiteral("No further "), word, field, sought,
                    QStringLiteral("Do you wish to re-start from the top of the grid?"));
}

// ---- album grid ----------------------------------------------------------------------

namespace AlbumGrid {

namespace Col = Column::Albums;

// No sort of the grid orders by week then year; a chart-date order marks no column of the
// chart-week layout.
constexpr GridField kFields[] = {
    Field{&Col::ID, "ID", 0, kRight, Field::Marked}.searched("Album ID", GridMatch::Exact).sortedAs("ID"),
    Field{&Col::Loan, "LM", 400, kLeft}.searched("Loan Marker", GridMatch::Exact),
    Field{&Col::Title, "Album", 2300, kLeft, Field::Marked}.searched("Album").sortedAs("Album"),
    Field{&Col::Artist, "Album Artist", 2150, kLeft}.searched("Album Artist").sortedAs("Artist"),
    Field{&Col::Category, "Category", 900, kLeft, Field::Marked | Field::Whole}
        .searched("Category")
        .sortedAs("Category"),
    Field{&Col::Medium, "Medium", 700, kLeft, Field::Marked | Field::Whole}.searched("Medium").sortedAs("Medium"),
    Field{&Col::Chart, "Chart", 600, kCentre, Field::Marked}.searched("Chart Position").sortedAs("Chart Position"),
    Field{&Col::ChartDate, "Date", 530, kRight, Field::Marked | Field::Date, In::DateLayout}
        .searched("Chart Date")
        .sortedAs("Chart Date"),
    Field{&Col::ChartWeek, "Week", 530, kRight, Field::Plain, In::WeekLayout, &Col::ChartYear}.searched("Chart Week"),
    Field{&Col::ChartYear, "Year", 530, kRight, Field::Plain, In::WeekLayout}.searched("Chart Year"),
    {&Column::Common::Sound, "Snd", 400, kLeft},
    {&Column::Common::Video, "Vid", 400, kLeft},
    {&Col::CatalogNumber, "Cat. No.", 950, kLeft, Field::Whole},
    Field{&Col::Condition, {}, 800, kLeft, Field::Whole}.searched(),
    Field{&Col::Rating, "Rating", 600, kLeft, Field::Marked | Field::Whole}.searched("Rating").sortedAs("Rating"),
    Field{&Col::ReplacementCost, "R. Cost", 700, kRight, Field::Marked}.sortedAs("Replacement Cost"),
    Field{&Col::Label, {}, 1400, kLeft}.searched(),
    Field{&Col::YearReleased, "Year", 500, kLeft, Field::Marked}.searched("Year").sortedAs("Year Released"),
    Field{&Col::CountryReleased, "Country", 1000, kLeft, Field::Whole}.searched("Country"),
    Field{&Col::Location, {}, 1000, kLeft, Field::Whole}.searched(),
};

GridQuery query(bool week)
{
    // Each layout's query is built once, on first use, and then handed out as a copy.
    static const GridQuery date = AlbumGridReads::query(selected(kFields, false));
    static const GridQuery weekly = AlbumGridReads::query(selected(kFields, true));
    return week ? weekly : date;
}

GridLayout layout(bool week, int idWidthTwips) { return laidOut(kFields, week, idWidthTwips); }

const QList<SortKey> &sortKeys()
{
    static const QList<SortKey> keys = sortKeysOf(kFields);
    return keys;
}

QStringList searchItems(bool week) { return offered(kFields, week); }

QString searchedColumn(const QString &item, bool week) { return searched(kFields, item, week); }

// Looked up in the same layout's query, so the index returned is a column of the query the grid
// shows.
SearchColumn searchColumn(const QString &item, bool week) { return lookUp(kFields, item, query(week), week); }

// The pane's columns after its running number, which has no heading and keeps its
// alignment. Its two orders mark the title, or the side (then the position).
constexpr GridField kTracksFields[] = {
    {&Column::Tracks::Title, "Track", 3300, kLeft, Field::Marked},
    {&Column::Tracks::Artist, "Artist", 3300, kLeft},
    {&Column::Tracks::RecordedAs, "Recorded As...", 3300, kLeft},
    {&Column::Tracks::Side, "Side", 500, kCentre, Field::Plain, In::Both, &Column::Tracks::Position},
    {&Column::Tracks::Position, "Pos.", 500, kCentre},
    {&Column::Tracks::Minutes, "Mins.", 500, kRight},
    {&Column::Tracks::Seconds, "Secs.", 500, kLeft, Field::Seconds},
};

QStringList tracksColumns()
{
    QStringList columns;
    for (const GridField &f : kTracksFields)
        columns << *f.column;
    return columns;
}

GridLayout tracksLayout(bool alphabetical)
{
    // The alphabetical order stars Track. The other order stars Side, whose mark is Side then
    // Position.
    const QList<SortField> order = alphabetical ? QList<SortField>{{Column::Tracks::Title}}
                                                : QList<SortField>{{Column::Tracks::Side}, {Column::Tracks::Position}};
    // A blank number column 400 wide comes first. The others are rebuilt with `plainColumn`, so
    // only the heading (its star already in the text), width and alignment carry over.
    GridLayout columns{plainColumn(QString(), 400, kLeft)};
    for (GridColumn c : laidOut(kTracksFields, false))
        columns << plainColumn(shownHeading(c, order), c.widthTwips, c.alignment);
    return columns;
}

QStringList tracksRow(int n, const QVariantList &values)
{
    // `values` must follow `tracksColumns`' order, since index i is read for row i. Missing values
    // come back invalid, and the seconds cell shows them empty.
    QStringList row{rowNumber(n)};
    for (qsizetype i = 0; i < std::ssize(kTracksFields); ++i)
        row << (kTracksFields[i].traits & Field::Seconds ? twoDigitSeconds(values.value(i))
                                                         : gridCellText(values.value(i)));
    return row;
}

// Example: 999 rows gives 400, 1000 gives 600 and 10000 gives 700.
int numberColumnTwips(int rows) { return rows > 9999 ? 700 : rows > 999 ? 600 : 400; }

// Zero-padded to at least three digits: 7 gives "007", 1234 gives "1234".
QString rowNumber(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QString twoDigitSeconds(const QVariant &seconds)
{
    // Invalid and null values both give empty text rather than "00".
    if (!seconds.isValid() || seconds.isNull())
        return QString();
    bool ok = false;
    const qint64 s = seconds.toLongLong(&ok);
    // Example: 5 gives "05". A value that is not a whole number shows its own text unchanged.
    return ok ? QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')) : seconds.toString();
}

} // namespace AlbumGrid

// ---- artist grid ---------------------------------------------------------------------

namespace ArtistGrid {

namespace Col = Column::Artists;

// One layout only. Photo is neither searched nor sorted, and the rows with an empty heading are
// searched under their column's own item.
constexpr GridField kFields[] = {
    Field{&Col::Artist, "Artist", 3000, kLeft, Field::Marked}.searched("Artist").sortedAs("Artist"),
    Field{&Col::AKA, "A.K.A.", 1500, kLeft, Field::Marked}.searched("Also Known As...").sortedAs("AKA"),
    Field{&Col::PrimaryRole, {}, 1500, kLeft, Field::Marked}.searched("Role").sortedAs("Role"),
    Field{&Col::PrimaryCategory, "Primary Category", 1500, kLeft, Field::Marked | Field::Whole}
        .searched("Category")
        .sortedAs("Category"),
    Field{&Col::Definition, {}, 1500, kLeft, Field::Marked}.searched().sortedAs("Definition"),
    {&Column::Common::Photo, "Photo", 1500, kLeft},
};

GridQuery query()
{
    // Built once, on first use, over the single layout's columns.
    static const GridQuery q = ArtistGridReads::query(selected(kFields, false));
    return q;
}

GridLayout layout() { return laidOut(kFields, false); }

const QList<SortKey> &sortKeys()
{
    static const QList<SortKey> keys = sortKeysOf(kFields);
    return keys;
}

QStringList searchItems() { return offered(kFields, false); }

QString searchedColumn(const QString &item) { return searched(kFields, item, false); }

SearchColumn searchColumn(const QString &item) { return lookUp(kFields, item, query(), false); }

} // namespace ArtistGrid

// ---- track grid ----------------------------------------------------------------------

namespace TrackGrid {

namespace Col = Column::Tracks;

// The last six rows (Side through Sound) are shown but offer no search item and no sort key.
constexpr GridField kFields[] = {
    Field{&Col::Title, "Track", 2300, kLeft, Field::Marked}.searched("Track").sortedAs("Title"),
    Field{&Col::Artist, "Artist", 2150, kLeft, Field::Marked}.searched("Artist").sortedAs("Artist"),
    Field{&Col::Chart, "Chart", 600, kCentre, Field::Marked}.searched("Chart Position").sortedAs("Chart Position"),
    // Its item looks in the column that stands in its place in the chart-week layout, which
    // never offers it.
    Field{&Col::ChartDate, "Date", 530, kRight, Field::Marked | Field::Date, In::DateLayout}
        .searched("Chart Date")
        .searchedInWeekAt(&Col::ChartWeek)
        .sortedAs("Chart Date"),
    Field{&Col::ChartWeek, "Week", 530, kRight, Field::Plain, In::WeekLayout}.searched("Chart Week"),
    Field{&Col::ChartYear, "Year", 530, kRight, Field::Plain, In::WeekLayout}.searched("Chart Year"),
    Field{&Col::RecordedAs, "Recorded As...", 1900, kLeft}.searched("Recorded As..."),
    Field{&Col::AlbumTitle, "Album", 2150, kLeft}.searched("Album"),
    {&Col::Side, "Side", 700, kRight},
    {&Col::Position, "Position", 700, kRight},
    {&Col::Minutes, "Mins.", 700, kRight},
    {&Col::Seconds, "Secs.", 550, kRight},
    {&Column::Common::Video, "Video", 1200, kLeft},
    {&Column::Common::Sound, "Sound", 500, kLeft},
};

GridQuery query(bool week)
{
    // As for the album grid: each layout's query is built once and copied out.
    static const GridQuery date = TrackGridReads::query(selected(kFields, false));
    static const GridQuery weekly = TrackGridReads::query(selected(kFields, true));
    return week ? weekly : date;
}

GridLayout layout(bool week) { return laidOut(kFields, week); }

const QList<SortKey> &sortKeys()
{
    static const QList<SortKey> keys = sortKeysOf(kFields);
    return keys;
}

QStringList searchItems(bool week) { return offered(kFields, week); }

QString searchedColumn(const QString &item, bool week) { return searched(kFields, item, week); }

// Looked up in that layout's query, so a chart date sought in the week layout finds the ChartWeek
// column's index.
SearchColumn searchColumn(const QString &item, bool week) { return lookUp(kFields, item, query(week), week); }

} // namespace TrackGrid
