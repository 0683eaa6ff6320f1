#include "GridRules.h"

#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "stores/Tables.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kHeadingRowTwips = 450;

// A search item and the column it looks in, named as the grid's query names it, in each
// layout (the same column in both where the layouts do not differ).
struct SearchItem
{
    QString item;
    QString date;
    QString week = {};
    GridMatch how = GridMatch::Contains;

    const QString &column(bool inWeek) const { return inWeek && !week.isEmpty() ? week : date; }
};

const SearchItem *itemNamed(const QList<SearchItem> &items, const QString &item)
{
    for (const SearchItem &s : items)
        if (s.item == item)
            return &s;
    return nullptr;
}

// The item's column in the layout's query; an item the grid does not have (the list
// emptied) searches the first column. -1: the item's column is not in that layout.
SearchColumn lookUp(const QList<SearchItem> &items, const QString &item, const GridQuery &query, bool week,
                    GridMatch otherwise)
{
    if (const SearchItem *s = itemNamed(items, item))
        return {query.columnOf(s->column(week)), s->how};
    return {0, otherwise};
}

QStringList offered(const QList<SearchItem> &items, const GridQuery &query, bool week)
{
    QStringList list;
    for (const SearchItem &s : items)
        if (query.columnOf(s.column(week)) >= 0)
            list << s.item;
    return list;
}

QString searched(const QList<SearchItem> &items, const QString &item, bool week)
{
    const SearchItem *s = itemNamed(items, item);
    return s ? s->column(week) : QString();
}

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
        GridColumn c = plainColumn(QString::fromLatin1(f.heading), f.widthTwips ? f.widthTwips : idWidthTwips,
                                   f.alignment);
        if (f.thenBy)
            c.marks = {{*f.column}, {*f.thenBy}};
        else if (f.traits & Field::Sorted)
            c.marks = {{*f.column}};
        c.whole = (f.traits & Field::Whole) != 0;
        layout << c;
    }
    return layout;
}

QString question(const QString &opening, const QString &word, const QString &field, const QString &sought,
                 const QString &ask)
{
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
    grid->setRow(0);
    for (int c = 0; c < n; ++c) {
        grid->setCol(c);
        grid->setText(shownHeading(layout[c], order));
    }
}

QList<SortField> orderByFor(const QList<SortKey> &keys, const QString &key, bool ascending,
                            const QList<SortField> &current)
{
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
    {&Col::ID, "ID", 0, kRight, Field::Sorted},
    {&Col::Loan, "LM", 400, kLeft},
    {&Col::Title, "Album", 2300, kLeft, Field::Sorted},
    {&Col::Artist, "Album Artist", 2150, kLeft},
    {&Col::Category, "Category", 900, kLeft, Field::Sorted | Field::Whole},
    {&Col::Medium, "Medium", 700, kLeft, Field::Sorted | Field::Whole},
    {&Col::Chart, "Chart", 600, kCentre, Field::Sorted},
    {&Col::ChartDate, "Date", 530, kRight, Field::Sorted | Field::Date, In::DateLayout},
    {&Col::ChartWeek, "Week", 530, kRight, Field::Plain, In::WeekLayout, &Col::ChartYear},
    {&Col::ChartYear, "Year", 530, kRight, Field::Plain, In::WeekLayout},
    {&Col::Sound, "Snd", 400, kLeft},
    {&Col::Video, "Vid", 400, kLeft},
    {&Col::CatalogNumber, "Cat. No.", 950, kLeft, Field::Whole},
    {&Col::Condition, "Condition", 800, kLeft, Field::Whole},
    {&Col::Rating, "Rating", 600, kLeft, Field::Sorted | Field::Whole},
    {&Col::ReplacementCost, "R. Cost", 700, kRight, Field::Sorted},
    {&Col::Label, "Label", 1400, kLeft},
    {&Col::YearReleased, "Year", 500, kLeft, Field::Sorted},
    {&Col::CountryReleased, "Country", 1000, kLeft, Field::Whole},
    {&Col::Location, "Location", 1000, kLeft, Field::Whole},
};

GridQuery query(bool week)
{
    static const GridQuery date = AlbumGridReads::query(selected(kFields, false));
    static const GridQuery weekly = AlbumGridReads::query(selected(kFields, true));
    return week ? weekly : date;
}

GridLayout layout(bool week, int idWidthTwips) { return laidOut(kFields, week, idWidthTwips); }

const QList<SortKey> &sortKeys()
{
    static const QList<SortKey> keys{{QStringLiteral("Album"), Col::Title},
                                     {QStringLiteral("Artist"), Col::Artist},
                                     {QStringLiteral("Category"), Col::Category},
                                     {QStringLiteral("Chart Position"), Col::Chart},
                                     {QStringLiteral("Chart Date"), Col::ChartDate},
                                     {QStringLiteral("ID"), Col::ID},
                                     {QStringLiteral("Medium"), Col::Medium},
                                     {QStringLiteral("Rating"), Col::Rating},
                                     {QStringLiteral("Replacement Cost"), Col::ReplacementCost},
                                     {QStringLiteral("Year Released"), Col::YearReleased}};
    return keys;
}

// In the order the grid adds them to the search dialog.
static const QList<SearchItem> &searchTable()
{
    static const QList<SearchItem> items{{QStringLiteral("Album"), Col::Title},
                                         {QStringLiteral("Album Artist"), Col::Artist},
                                         {QStringLiteral("Album ID"), Col::ID, {}, GridMatch::Exact},
                                         {QStringLiteral("Category"), Col::Category},
                                         {QStringLiteral("Chart Date"), Col::ChartDate},
                                         {QStringLiteral("Chart Week"), Col::ChartWeek},
                                         {QStringLiteral("Chart Year"), Col::ChartYear},
                                         {QStringLiteral("Chart Position"), Col::Chart},
                                         {QStringLiteral("Condition"), Col::Condition},
                                         {QStringLiteral("Country"), Col::CountryReleased},
                                         {QStringLiteral("Label"), Col::Label},
                                         {QStringLiteral("Loan Marker"), Col::Loan, {}, GridMatch::Exact},
                                         {QStringLiteral("Location"), Col::Location},
                                         {QStringLiteral("Medium"), Col::Medium},
                                         {QStringLiteral("Rating"), Col::Rating},
                                         {QStringLiteral("Year"), Col::YearReleased}};
    return items;
}

QStringList searchItems(bool week) { return offered(searchTable(), query(week), week); }

QString searchedColumn(const QString &item, bool week) { return searched(searchTable(), item, week); }

SearchColumn searchColumn(const QString &item, bool week)
{
    const SearchColumn found = lookUp(searchTable(), item, query(week), week, GridMatch::Exact);
    // An item of the other layout is no item of this one: the ID column, compared exactly.
    return found.col < 0 ? SearchColumn{0, GridMatch::Exact} : found;
}

// The pane's columns after its running number, which has no heading and keeps its
// alignment. Its two orders mark the title, or the side (then the position).
constexpr GridField kTracksFields[] = {
    {&Column::Tracks::Title, "Track", 3300, kLeft, Field::Sorted},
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
    const QList<SortField> order = alphabetical ? QList<SortField>{{Column::Tracks::Title}}
                                                : QList<SortField>{{Column::Tracks::Side}, {Column::Tracks::Position}};
    GridLayout columns{plainColumn(QString(), 400, kLeft)};
    for (GridColumn c : laidOut(kTracksFields, false))
        columns << plainColumn(shownHeading(c, order), c.widthTwips, c.alignment);
    return columns;
}

QStringList tracksRow(int n, const QVariantList &values)
{
    QStringList row{rowNumber(n)};
    for (qsizetype i = 0; i < std::ssize(kTracksFields); ++i)
        row << (kTracksFields[i].traits & Field::Seconds ? twoDigitSeconds(values.value(i))
                                                         : gridCellText(values.value(i)));
    return row;
}

int numberColumnTwips(int rows) { return rows > 9999 ? 700 : rows > 999 ? 600 : 400; }

QString rowNumber(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QString twoDigitSeconds(const QVariant &seconds)
{
    if (!seconds.isValid() || seconds.isNull())
        return QString();
    bool ok = false;
    const qint64 s = seconds.toLongLong(&ok);
    return ok ? QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')) : seconds.toString();
}

} // namespace AlbumGrid

// ---- artist grid ---------------------------------------------------------------------

namespace ArtistGrid {

namespace Col = Column::Artists;

constexpr GridField kFields[] = {
    {&Col::Artist, "Artist", 3000, kLeft, Field::Sorted},
    {&Col::AKA, "A.K.A.", 1500, kLeft, Field::Sorted},
    {&Col::PrimaryRole, "Primary Role", 1500, kLeft, Field::Sorted},
    {&Col::PrimaryCategory, "Primary Category", 1500, kLeft, Field::Sorted | Field::Whole},
    {&Col::Definition, "Definition", 1500, kLeft, Field::Sorted},
    {&Col::Photo, "Photo", 1500, kLeft},
};

GridQuery query()
{
    static const GridQuery q = ArtistGridReads::query(selected(kFields, false));
    return q;
}

GridLayout layout() { return laidOut(kFields, false); }

const QList<SortKey> &sortKeys()
{
    static const QList<SortKey> keys{{QStringLiteral("AKA"), Col::AKA},
                                     {QStringLiteral("Artist"), Col::Artist},
                                     {QStringLiteral("Category"), Col::PrimaryCategory},
                                     {QStringLiteral("Definition"), Col::Definition},
                                     {QStringLiteral("Role"), Col::PrimaryRole}};
    return keys;
}

static const QList<SearchItem> &searchTable()
{
    static const QList<SearchItem> items{{QStringLiteral("Also Known As..."), Col::AKA},
                                         {QStringLiteral("Artist"), Col::Artist},
                                         {QStringLiteral("Category"), Col::PrimaryCategory},
                                         {QStringLiteral("Definition"), Col::Definition},
                                         {QStringLiteral("Role"), Col::PrimaryRole}};
    return items;
}

QStringList searchItems() { return offered(searchTable(), query(), false); }

QString searchedColumn(const QString &item) { return searched(searchTable(), item, false); }

SearchColumn searchColumn(const QString &item)
{
    return lookUp(searchTable(), item, query(), false, GridMatch::Contains);
}

} // namespace ArtistGrid

// ---- track grid ----------------------------------------------------------------------

namespace TrackGrid {

namespace Col = Column::Tracks;

constexpr GridField kFields[] = {
    {&Col::Title, "Track", 2300, kLeft, Field::Sorted},
    {&Col::Artist, "Artist", 2150, kLeft, Field::Sorted},
    {&Col::Chart, "Chart", 600, kCentre, Field::Sorted},
    {&Col::ChartDate, "Date", 530, kRight, Field::Sorted | Field::Date, In::DateLayout},
    {&Col::ChartWeek, "Week", 530, kRight, Field::Plain, In::WeekLayout},
    {&Col::ChartYear, "Year", 530, kRight, Field::Plain, In::WeekLayout},
    {&Col::RecordedAs, "Recorded As...", 1900, kLeft},
    {&Col::AlbumTitle, "Album", 2150, kLeft},
    {&Col::Side, "Side", 700, kRight},
    {&Col::Position, "Position", 700, kRight},
    {&Col::Minutes, "Mins.", 700, kRight},
    {&Col::Seconds, "Secs.", 550, kRight},
    {&Column::Common::Video, "Video", 1200, kLeft},
    {&Column::Common::Sound, "Sound", 500, kLeft},
};

GridQuery query(bool week)
{
    static const GridQuery date = TrackGridReads::query(selected(kFields, false));
    static const GridQuery weekly = TrackGridReads::query(selected(kFields, true));
    return week ? weekly : date;
}

GridLayout layout(bool week) { return laidOut(kFields, week); }

const QList<SortKey> &sortKeys()
{
    static const QList<SortKey> keys{{QStringLiteral("Artist"), Col::Artist},
                                     {QStringLiteral("Chart Position"), Col::Chart},
                                     {QStringLiteral("Chart Date"), Col::ChartDate},
                                     {QStringLiteral("Title"), Col::Title}};
    return keys;
}

static const QList<SearchItem> &searchTable()
{
    // The chart date stands where the week stands in the chart-week layout, which never
    // offers it.
    static const QList<SearchItem> items{{QStringLiteral("Album"), Col::AlbumTitle},
                                         {QStringLiteral("Artist"), Col::Artist},
                                         {QStringLiteral("Chart Date"), Col::ChartDate, Col::ChartWeek},
                                         {QStringLiteral("Chart Position"), Col::Chart},
                                         {QStringLiteral("Chart Week"), Col::ChartWeek},
                                         {QStringLiteral("Chart Year"), Col::ChartYear},
                                         {QStringLiteral("Recorded As..."), Col::RecordedAs},
                                         {QStringLiteral("Track"), Col::Title}};
    return items;
}

QStringList searchItems(bool week)
{
    // The chart-date layout offers no week or year, the chart-week layout no date.
    QStringList items;
    for (const QString &item : offered(searchTable(), query(week), week))
        if (week ? item != QLatin1String("Chart Date")
                 : item != QLatin1String("Chart Week") && item != QLatin1String("Chart Year"))
            items << item;
    return items;
}

QString searchedColumn(const QString &item, bool week) { return searched(searchTable(), item, week); }

SearchColumn searchColumn(const QString &item, bool week)
{
    // An item of the other layout looks in the first column.
    const SearchColumn found = lookUp(searchTable(), item, query(week), week, GridMatch::Contains);
    return found.col < 0 ? SearchColumn{0, found.how} : found;
}

} // namespace TrackGrid
