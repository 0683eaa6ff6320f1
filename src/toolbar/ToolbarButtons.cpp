#include "ToolbarButtons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ToolbarButtons {

QList<IndexedToolbar::Button> buttons()
{
    using B = IndexedToolbar::Button;
    auto button = [](const char *key, const char *tip, int image, bool enabled = true, bool visible = true) {
        return B{QString::fromLatin1(key), QString::fromLatin1(tip), image, false, visible, enabled};
    };
    auto separator = [](bool visible = true) { return B{QString(), QString(), 0, true, visible, visible}; };
    const bool greyed = false, hidden = false;
    return {
        separator(),                                                             // 1
        button("New Catalog", " Create New Catalog ", 1),                        // 2
        button("Open Catalog", " Open Existing Catalog ", 2),                    // 3
        button("Destroy Catalog", " Destroy Catalog ", 3),                       // 4
        separator(),                                                             // 5
        button("Print", " Print ", 45, greyed),                                  // 6
        separator(),                                                             // 7
        button("Add New", " Add New Record ", 4, greyed),                        // 8
        button("Edit Record", " Edit Current Record", 5, greyed),                // 9
        button("Delete Record", " Delete Current Record ", 6, greyed),           // 10
        button("Save Record", " Save Record ", 7, greyed),                       // 11
        button("Cancel Update", " Cancel Current Update Operation ", 8, greyed), // 12
        button("Notes", " Display Notes Screen ", 9, greyed),                    // 13
        separator(),                                                             // 14
        button("First", " Display First Record ", 10, greyed),                   // 15
        button("Previous", " Display Previous Record ", 11, greyed),             // 16
        button("Next", " Display Next Record ", 12, greyed),                     // 17
        button("Last", " Display Last Record ", 13, greyed),                     // 18
        separator(),                                                             // 19
        button("Find", " Find Record ", 14, greyed),                             // 20
        button("Select", " Set Criteria for Record Selection ", 15, greyed),     // 21
        button("Soundex", " Find Record that Sounds Like... ", 16, greyed),      // 22
        separator(),                                                             // 23
        button("AlbumEntry", " Albums (Data Entry) ", 17),                       // 24
        button("ArtistEntry", " Artists (Data Entry) ", 18),                     // 25
        button("Categories", " Categories (Data Entry) ", 19),                   // 26
        button("Loans", " Loans (Data Entry) ", 20),                             // 27
        button("Mediums", " Mediums (Data Entry) ", 21),                         // 28
        button("TracksEntry", " Tracks (Data Entry) ", 22),                      // 29
        separator(),                                                             // 30
        button("Import", " Import External Data... ", 23, false, hidden),        // 31
        button("Export", " Export Data... ", 24, false, hidden),                 // 32
        separator(hidden),                                                       // 33
        button("Reports", " Display Reports ", 25),                              // 34
        button("Graphs", " Display Graphs ", 26, false, hidden),                 // 35
        separator(),                                                             // 36
        button("AlbumGrid", " Albums (Grid) ", 27),                              // 37
        button("TrackGrid", " Tracks (Grid) ", 28),                              // 38
        button("AlbumView", " Albums (View)", 29),                               // 39
        button("ArtistView", " Artists (View) ", 30),                            // 40
        button("TracksView", " Tracks (View) ", 31),                             // 41
        separator(),                                                             // 42
        button("Quiz", " Quiz ", 32),                                            // 43
        button("QuizMaker", " QuizMaker ", 33),                                  // 44
        button("Scoreboard", " Quiz Scoreboard ", 34),                           // 45
        separator(),                                                             // 46
        button("Calculator", " Calculator ", 37),                                // 47
        button("CDPlayer", " CD Player ", 38),                                   // 48
        button("TapeInlay", " Tape Inlay Maker ", 39),                           // 49
        button("CDInlay", " CD Inlay Maker ", 40),                               // 50
        button("Video", " Video Player ", 41),                                   // 51
        separator(),                                                             // 52
        button("Options", " Options ", 42),                                      // 53
        button("Toolbar", " Hide Toolbar ", 43),                                 // 54
        button("Help", " Help ", 44),                                            // 55
    };
}

const QList<ButtonSet> &sets()
{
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

bool isLarge(int variant) { return variant == 1 || variant == 3; }
bool isColour(int variant) { return variant == 0 || variant == 1; }
int thicknessTwips(int variant) { return isLarge(variant) ? kLargeThicknessTwips : kSmallThicknessTwips; }
QSize imageSize(int variant) { return isLarge(variant) ? QSize(24, 23) : QSize(16, 15); }

namespace {

QImage render(int picture, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(picture, 2, 10, QLatin1Char('0')));
    if (svg.isValid()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

// The grey rendering keeps the light and dark of each pixel.
QImage grey(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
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
    PictureEngine(int picture, QSize size, bool colour) : m_picture(picture), m_size(size), m_colour(colour) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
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
    QIconEngine *clone() const override { return new PictureEngine(*this); }

private:
    const QIcon &drawn()
    {
        if (m_drawn.isNull()) {
            const QImage image = render(m_picture, m_size);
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
    for (int k = 1; k <= 45; ++k) {
        const QSize pictureSize = (k == 36 && !isLarge(variant)) ? QSize(16, 16) : size;
        list.append(QIcon(new PictureEngine(k, pictureSize, isColour(variant))));
    }
    return list;
}

} // namespace ToolbarButtons
