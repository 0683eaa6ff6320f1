/*
 * Turns the custom grid's dialog choices into query parts. One fixed table pairs each sort-key
 * entry with a track column; the key lists and `sortOrder` both read it, so the dialog's entries
 * and the texts accepted as keys stay in step. `sortOrder` builds up to three order terms from
 * those entries. A second table gives each column-chooser box its caption, column and place, and
 * `columnsQuery` hands the columns of the ticked boxes, in table order, to
 * `CustomGridReads::query`.
 */
#include "CustomGridRules.h"

#include "stores/GridReads.h"
#include "stores/Tables.h"

namespace CustomGrid {

namespace {

namespace Col = Column::Tracks;

// One sort-key entry: the text the dialog lists and the column it orders by.
struct Key
{
    QString entry;
    QString field;
};

const QList<Key> &keys()
{
    // The order here is the order of `firstKeys`. `laterKeys` also looks up "Track" in it to place
    // None.
    static const QList<Key> all{
        {QStringLiteral("Album"), Col::Album},       {QStringLiteral("Artist"), Col::Artist},
        {QStringLiteral("Chart"), Col::Chart},       {QStringLiteral("Chart Date"), Col::ChartDate},
        {QStringLiteral("Credit"), Col::RecordedAs}, {QStringLiteral("Lyrics"), Col::LyricsBy},
        {QStringLiteral("Music"), Col::MusicBy},     {QStringLiteral("Track"), Col::Title}};
    return all;
}

// The field a key's entry stands for; empty for any other text. Only these fixed names
// ever reach the SQL.
QString fieldOf(const QString &entry)
{
    // Compared exactly, case included, so a text differing only in case finds no field.
    for (const Key &k : keys())
        if (k.entry == entry)
            return k.field;
    return QString();
}

} // namespace

QStringList firstKeys()
{
    QStringList entries;
    for (const Key &k : keys())
        entries << k.entry;
    return entries;
}

QStringList laterKeys()
{
    QStringList entries = firstKeys();
    // "Track" is the eighth entry (index 7), so None goes in at 7 and Track moves to 8: …, Music,
    // None, Track.
    entries.insert(entries.indexOf(QStringLiteral("Track")), kNone);
    return entries;
}

// Example: Artist ascending, Artist descending, Album ascending gives Artist ascending then Album
// ascending. The second repeats the first and is skipped, and the third differs from both.
QList<SortField> sortOrder(const std::array<SortChoice, 3> &choices)
{
    QList<SortField> parts;
    const auto add = [&parts](const SortChoice &c) {
        const QString field = fieldOf(c.key);
        if (!field.isEmpty())
            parts << SortField{field, c.ascending};
    };
    add(choices[0]);
    const QString &first = choices[0].key;
    const QString &second = choices[1].key;
    // Keys are compared by their entry texts, so a repeat is caught before any field is looked up.
    if (second != kNone && second != first)
        add(choices[1]);
    // The third counts against both texts above, whether or not the second counted.
    const QString &third = choices[2].key;
    if (third != kNone && third != first && third != second)
        add(choices[2]);
    return parts;
}

const QList<ColumnBox> &columnBoxes()
{
    // Two columns of boxes, at left 1275 and at left 3525. Within each column the tops start at
    // 450 and step by 375. A box's place in this list is its index in `ticked`.
    static const QList<ColumnBox> boxes{{QStringLiteral("Album"), Col::AlbumTitle, 1275, 450, 915},
                                        {QStringLiteral("Artist"), Col::Artist, 1275, 825, 840},
                                        {QStringLiteral("Chart Position"), Col::Chart, 1275, 1200, 1515},
                                        {QStringLiteral("Chart Date"), Col::ChartDate, 1275, 1575, 1290},
                                        {QStringLiteral("Chart Week"), Col::ChartWeek, 1275, 1950, 1365},
                                        {QStringLiteral("Chart Year"), Col::ChartYear, 1275, 2325, 1290},
                                        {QStringLiteral("Lyrics"), Col::LyricsBy, 1275, 2700, 840},
                                        {QStringLiteral("Minutes"), Col::Minutes, 1275, 3075, 1140},
                                        {QStringLiteral("Music"), Col::MusicBy, 3525, 450, 915},
                                        {QStringLiteral("Position"), Col::Position, 3525, 825, 1140},
                                        {QStringLiteral("Credit (Recorded As)"), Col::RecordedAs, 3525, 1200, 2040},
                                        {QStringLiteral("Seconds"), Col::Seconds, 3525, 1575, 1140},
                                        {QStringLiteral("Side"), Col::Side, 3525, 1950, 840},
                                        {QStringLiteral("Sound"), Column::Common::Sound, 3525, 2325, 990},
                                        {QStringLiteral("Video"), Column::Common::Video, 3525, 2700, 840}};
    return boxes;
}

GridQuery columnsQuery(const QList<bool> &ticked)
{
    QStringList columns;
    const QList<ColumnBox> &boxes = columnBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        if (ticked.value(i))
            columns << boxes[i].column;
    return CustomGridReads::query(columns);
}

} // namespace CustomGrid
