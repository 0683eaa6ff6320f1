/*
 * Describes the main toolbar as one constant table of entries and answers every question about it
 * from that table: the button list handed to the indexed toolbar, what a settings key does, which
 * key runs a menu item or sends a command, and the named button sets. Button sets name entries by
 * the 1-based positions that the table's trailing comments give, so inserting or moving an entry
 * shifts the numbers every set after it must use. Pictures are built lazily: images() wraps each
 * picture in an engine that renders its SVG only when Qt first asks to paint or measure it.
 */
#include "ToolbarButtons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ToolbarButtons {

namespace {

using C = RecordCommands;

// One entry of the toolbar: a button, by the key the settings file keeps for a customised
// toolbar, with its tip and picture, or a separator (no key).
struct Entry
{
    // A null key marks a separator; buttons() derives the separator flag from it, and doesOf()
    // skips such entries.
    const char *key;
    const char *tip;
    // The picture number, matching images(): picture k is at list position k - 1.
    int image;
    // Holds a menu item, a record command, or nothing (std::monostate) for separators and inert
    // buttons.
    Does does;
    bool enabled = true;
    bool visible = true;

    // Greyed until the main window turns it on; hidden, and off.
    constexpr Entry greyed() const
    {
        // A constexpr copy, so the modifiers can be chained inside the constant table.
        Entry entry = *this;
        entry.enabled = false;
        return entry;
    }
    constexpr Entry hidden() const
    {
        // Built on greyed(), so a hidden entry is always disabled as well.
        Entry entry = greyed();
        entry.visible = false;
        return entry;
    }
};

// Aggregate initialisation leaves enabled and visible at their defaults, so a menu button starts
// on and shown.
constexpr Entry runs(const char *key, const char *tip, int image, MenuItem item) { return {key, tip, image, item}; }
// A command's button is greyed until a window in front offers the command.
constexpr Entry sends(const char *key, const char *tip, int image, RecordCommands::Command command)
{
    return Entry{key, tip, image, command}.greyed();
}
// An empty braced value initialises the variant to std::monostate, so doesOf() reports that it
// does nothing.
constexpr Entry inert(const char *key, const char *tip, int image) { return {key, tip, image, {}}; }
// A null key and tip, picture 0 and no action; buttons() turns the null key into the separator
// flag.
constexpr Entry separator() { return {nullptr, nullptr, 0, {}}; }

// The table order is the display order, and the trailing numbers are the positions that sets()
// refers to.
constexpr Entry kEntries[] = {
    separator(),                                                                // 1
    runs("New Catalog", " Create New Catalog ", 1, MenuItem::NewCatalog),       // 2
    runs("Open Catalog", " Open Existing Catalog ", 2, MenuItem::OpenCatalog),  // 3
    runs("Destroy Catalog", " Destroy Catalog ", 3, MenuItem::DestroyCatalog),  // 4
    separator(),                                                                // 5
    sends("Print", " Print ", 45, C::Print),                                    // 6
    separator(),                                                                // 7
    sends("Add New", " Add New Record ", 4, C::Add),                            // 8
    sends("Edit Record", " Edit Current Record", 5, C::Edit),                   // 9
    sends("Delete Record", " Delete Current Record ", 6, C::Delete),            // 10
    sends("Save Record", " Save Record ", 7, C::Confirm),                       // 11
    sends("Cancel Update", " Cancel Current Update Operation ", 8, C::Cancel),  // 12
    sends("Notes", " Display Notes Screen ", 9, C::Notes),                      // 13
    separator(),                                                                // 14
    sends("First", " Display First Record ", 10, C::First),                     // 15
    sends("Previous", " Display Previous Record ", 11, C::Previous),            // 16
    sends("Next", " Display Next Record ", 12, C::Next),                        // 17
    sends("Last", " Display Last Record ", 13, C::Last),                        // 18
    separator(),                                                                // 19
    sends("Find", " Find Record ", 14, C::Find),                                // 20
    sends("Select", " Set Criteria for Record Selection ", 15, C::Select),      // 21
    sends("Soundex", " Find Record that Sounds Like... ", 16, C::Like),         // 22
    separator(),                                                                // 23
    runs("AlbumEntry", " Albums (Data Entry) ", 17, MenuItem::Albums),          // 24
    runs("ArtistEntry", " Artists (Data Entry) ", 18, MenuItem::Artists),       // 25
    runs("Categories", " Categories (Data Entry) ", 19, MenuItem::Categories),  // 26
    runs("Loans", " Loans (Data Entry) ", 20, MenuItem::Loans),                 // 27
    runs("Mediums", " Mediums (Data Entry) ", 21, MenuItem::Mediums),           // 28
    runs("TracksEntry", " Tracks (Data Entry) ", 22, MenuItem::Tracks),         // 29
    separator(),                                                                // 30
    runs("Import", " Import External Data... ", 23, MenuItem::Import).hidden(), // 31
    runs("Export", " Export Data... ", 24, MenuItem::Export).hidden(),          // 32
    separator().hidden(),                                                       // 33
    runs("Reports", " Display Reports ", 25, MenuItem::Reports),                // 34
    inert("Graphs", " Display Graphs ", 26).hidden(),                           // 35
    separator(),                                                                // 36
    runs("AlbumGrid", " Albums (Grid) ", 27, MenuItem::AlbumGrid),              // 37
    runs("TrackGrid", " Tracks (Grid) ", 28, MenuItem::TrackGrid),              // 38
    runs("AlbumView", " Albums (View)", 29, MenuItem::AlbumView),               // 39
    runs("ArtistView", " Artists (View) ", 30, MenuItem::ArtistView),           // 40
    runs("TracksView", " Tracks (View) ", 31, MenuItem::TrackView),             // 41
    separator(),                                                                // 42
    runs("Quiz", " Quiz ", 32, MenuItem::Quiz),                                 // 43
    runs("QuizMaker", " QuizMaker ", 33, MenuItem::QuizMaker),                  // 44
    runs("Scoreboard", " Quiz Scoreboard ", 34, MenuItem::Scoreboard),          // 45
    separator(),                                                                // 46
    runs("Calculator", " Calculator ", 37, MenuItem::Calculator),               // 47
    runs("CDPlayer", " CD Player ", 38, MenuItem::CDPlayer),                    // 48
    runs("TapeInlay", " Tape Inlay Maker ", 39, MenuItem::TapeInlay),           // 49
    runs("CDInlay", " CD Inlay Maker ", 40, MenuItem::CDInlay),                 // 50
    runs("Video", " Video Player ", 41, MenuItem::VideoPlayer),                 // 51
    separator(),                                                                // 52
    runs("Options", " Options ", 42, MenuItem::Options),                        // 53
    runs("Toolbar", " Hide Toolbar ", 43, MenuItem::ShowToolbar),               // 54
    runs("Help", " Help ", 44, MenuItem::Contents),                             // 55
};
// Keeps the header's kCount in step with the table: adding or removing an entry without updating
// kCount fails to compile.
static_assert(std::size(kEntries) == kCount, "the toolbar has another number of entries");

// Linear scan in table order; the first entry whose action holds that alternative with an equal
// value wins. std::get_if yields null when the variant holds another alternative, so a menu item
// never matches a command with the same numeric value, and separators never match. It returns
// nullptr when no entry does it.
template<class Done> const char *keyDoing(Done done)
{
    for (const Entry &entry : kEntries)
        if (const Done *does = std::get_if<Done>(&entry.does); does && *does == done)
            return entry.key;
    return nullptr;
}

} // namespace

// One element per table entry, separators included, so list index i is table position i + 1.
QList<IndexedToolbar::Button> buttons()
{
    QList<IndexedToolbar::Button> list;
    for (const Entry &entry : kEntries) {
        const bool separator = !entry.key;
        // The braced values follow the member order of IndexedToolbar::Button; a separator's null
        // key and tip become empty strings.
        list.append({QString::fromLatin1(entry.key), QString::fromLatin1(entry.tip), entry.image, separator,
                     entry.visible, entry.enabled});
    }
    return list;
}

// Exact, case-sensitive comparison against each button's key; the null check skips separators
// before any comparison. An unknown key gives std::monostate, the same as a separator or an inert
// button.
Does doesOf(QStringView key)
{
    for (const Entry &entry : kEntries)
        if (entry.key && QLatin1String(entry.key) == key)
            return entry.does;
    return {};
}

const char *keyOf(MenuItem item) { return keyDoing(item); }
const char *keyOf(RecordCommands::Command command) { return keyDoing(command); }

const QList<ButtonSet> &sets()
{
    // A function-local static, built once on the first call and returned by reference afterwards.
    // The numbers are table positions: Database {2, 3, 4} is New, Open and Destroy Catalog.
    // Miscellaneous lists Print (6) after 53 to 55, so a set's order need not follow the table.
    // Shipping's set, with its offered flag false, holds the hidden Import and Export entries 31
    // and 32.
    static const QList<ButtonSet> all{
        {"mnuDataEntryButtons", "Data Entry", {24, 25, 26, 27, 28, 29}, "DataEntry"},
        {"mnuDatabaseButtons", "Database", {2, 3, 4}, "Database"},
        {"mnuGridButtons", "Grids", {37, 38}, "Grids"},
        {"mnuMiscButtons", "Miscellaneous", {53, 54, 55, 6}, "Misc"},
        {"mnuNavigationButtons", "Navigation", {15, 16, 17, 18, 20, 21, 22}, "Navigation"},
        {"mnuQuizButtons", "Quiz", {43, 44, 45}, "Quiz"},
        {"mnuRecordsButtons", "Records", {8, 9, 10, 11, 12, 13}, "Records"},
        {"mnuReportingButtons", "Reporting", {34, 35}, "Reporting"},
        {"mnuShippingButtons", "Shipping", {31, 32}, "Shipping", false},
        {"mnuToolsButtons", "Tools", {47, 48, 49, 50, 51}, "Tools"},
        {"mnuViewButtons", "Views", {39, 40, 41}, "View"},
    };
    return all;
}

// The variant packs two choices: 0 is small colour, 1 large colour, 2 small grey, 3 large grey.
// Any other value reads as small and grey.
bool isLarge(int variant) { return variant == 1 || variant == 3; }
bool isColour(int variant) { return variant == 0 || variant == 1; }
int thicknessTwips(int variant) { return isLarge(variant) ? kLargeThicknessTwips : kSmallThicknessTwips; }
// Pixel sizes of the pictures: 24×23 for large variants and 16×15 for small ones, e.g. variant 2
// gives 16×15.
QSize imageSize(int variant) { return isLarge(variant) ? QSize(24, 23) : QSize(16, 15); }

namespace {

QImage render(int picture, QSize size)
{
    // Starts fully transparent, so a picture whose SVG is missing or invalid comes out blank
    // rather than failing.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The resource name is the picture number padded to two digits: picture 7 reads
    // ":/icons/07.svg" and picture 12 reads ":/icons/12.svg".
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(picture, 2, 10, QLatin1Char('0')));
    if (svg.isValid()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing is stretched to fill the whole target rectangle, whatever the SVG's own
        // aspect.
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

// The grey rendering keeps the light and dark of each pixel.
QImage grey(QImage image)
{
    // Converts to non-premultiplied ARGB so each pixel's colour channels are used unscaled by
    // alpha, and the alpha is carried over unchanged.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // In ARGB32 each pixel is one 32-bit QRgb, so a scan line can be walked as an array of
        // width() values.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return image;
}

// A button's picture, drawn from its drawing when it is first shown: of the four toolbars
// one at most is shown, and drawing every picture of all four as the main window is made
// would cost more than the rest of its start. Once drawn it is an icon like any other:
// the greyed look of a disabled button comes from the same picture.
class PictureEngine : public QIconEngine
{
public:
    // Stores only what to draw; nothing is rendered until one of the overrides first needs the
    // icon.
    PictureEngine(int picture, QSize size, bool colour) : m_picture(picture), m_size(size), m_colour(colour) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // paint(), pixmap(), actualSize() and availableSizes() all go through drawn(), so
        // whichever Qt calls first triggers the single render.
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().availableSizes(mode, state);
    }
    // The copy carries m_drawn, so a clone made after drawing reuses the drawn icon, while one
    // made before it renders its own.
    QIconEngine *clone() const override { return new PictureEngine(*this); }

private:
    const QIcon &drawn()
    {
        // A null m_drawn means it has not been drawn yet; after the first call it holds the pixmap
        // icon, and later calls return it unchanged.
        if (m_drawn.isNull()) {
            const QImage image = render(m_picture, m_size);
            // Grey variants turn the rendered image grey here. QIcon then derives the disabled
            // look from this same pixmap.
            m_drawn = QIcon(QPixmap::fromImage(m_colour ? image : grey(image)));
        }
        return m_drawn;
    }

    int m_picture;
    QSize m_size;
    bool m_colour;
    QIcon m_drawn;
};

} // namespace

QList<QIcon> images(int variant)
{
    QList<QIcon> list;
    const QSize size = imageSize(variant);
    // Pictures 1 to 45, so picture k sits at list index k - 1, the numbering the entries' image
    // field uses.
    for (int k = 1; k <= 45; ++k) {
        const QSize pictureSize = (k == 36 && !isLarge(variant)) ? QSize(16, 16) : size;
        // QIcon takes ownership of the engine, so the list's icons own their engines.
        list.append(QIcon(new PictureEngine(k, pictureSize, isColour(variant))));
    }
    return list;
}

} // namespace ToolbarButtons
