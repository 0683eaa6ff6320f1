/*
 * A Qt test that opens each window of the program along a route of a menu item and control steps,
 * on the sample catalogue, and checks that the texts it shows fit their boxes. TextFit reads
 * values from the two sample databases through sqlite to tell texts that may be cut from texts
 * that must show whole. Its faults method walks a window's visible widgets and measures each kind
 * in its own way. runStep turns one step string into a click or typing. The test's modal hook
 * looks at each modal window as it opens, feeds it the steps meant for it and closes it.
 */
#include "SampleProgram.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "platform/forms/PathLabel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/Outline.h"
#include "shell/AppState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>

#include <sqlite3.h>

#include <cmath>
#include <optional>

namespace {

// Runs a query on the database file opened read-only and returns the first column of every row,
// trimmed; NULL cells are skipped, and an open or prepare failure yields whatever was gathered so
// far, usually nothing.
QStringList columnOf(const QString &file, const QString &sql)
{
    QStringList out;
    sqlite3 *db = nullptr;
    // sqlite3_open_v2 may hand back a handle even when it fails, so the close further down runs on
    // every path, and closing a null handle does nothing.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                if (const unsigned char *t = sqlite3_column_text(st, 0))
                    out << QString::fromUtf8(reinterpret_cast<const char *>(t)).trimmed();
        // Finalizing a null statement is harmless, so this also runs when prepare failed.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    // Blank values, which trimming can produce, are dropped so they never match a text as a name
    // or as a whole value.
    out.removeAll(QString());
    return out;
}

// What a caption shows: its access-key marks are not drawn.
QString shownCaption(QString text)
{
    // A doubled "&&" is a literal ampersand, so it is parked on a placeholder before single marks
    // are removed; e.g. "Save && &Close" becomes "Save \x01 &Close", then "Save \x01 Close", then
    // "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Says, for every text a window shows, whether it fits its box. Titles, names and
// descriptions (of albums, tracks, artists, musicians, borrowers, notes, reports, players,
// quiz questions) may be cut; every other text, captions and headings above all, a date,
// a number, a code, a category, a medium, an album's place, condition or rating, must show
// whole.
class TextFit
{
public:
    // Reads every listed column once at construction, so the catalogue must already hold what the
    // window will show; later changes to the files are not seen.
    explicit TextFit(const QString &folder)
    {
        const QString catalog = folder + QStringLiteral("/Sample.mdb");
        const QString quiz = folder + QStringLiteral("/British.mdb");
        // Each entry is "Table.Field" in the catalogue and feeds m_names.
        const QStringList names = {"Albums.Title",        "Albums.Artist",
                                   "Albums.Label",        "Albums.Producer",
                                   "Albums.Engineer",     "Tracks.Title",
                                   "Tracks.AlbumTitle",   "Tracks.Artist",
                                   "Tracks.RecordedAs",   "Tracks.MusicBy",
                                   "Tracks.LyricsBy",     "Artists.Artist",
                                   "Artists.AKA",         "Artists.Definition",
                                   "AlbumMusicians.Name", "AlbumMusicians.Instrument",
                                   "TrackMusicians.Name", "TrackMusicians.Instrument",
                                   "AlbumNotes.Title",    "ArtistNotes.Title",
                                   "LoanNotes.Title",     "Loans.Borrower",
                                   "Reports.Name",        "Reports.Description"};
        for (const QString &name : names) {
            // "Albums.Title" splits into ["Albums", "Title"] and becomes "SELECT Title FROM
            // Albums".
            const QStringList tableField = name.split(u'.');
            m_names << columnOf(catalog, QStringLiteral("SELECT %1 FROM %2").arg(tableField[1], tableField[0]));
        }
        // Quiz questions and their four answers may also be cut.
        for (const char *field : {"Question", "Answer1", "Answer2", "Answer3", "Answer4"})
            m_names << columnOf(quiz, QStringLiteral("SELECT %1 FROM Quiz").arg(QLatin1String(field)));
        // Player names on the scoreboard count as names too.
        m_names << columnOf(quiz, QStringLiteral("SELECT Name FROM Scores"));
        // Values that must show whole even where one of them also appears among the names, since
        // the whole list is checked first.
        m_whole << columnOf(catalog, QStringLiteral("SELECT Category FROM Categories"))
                << columnOf(catalog, QStringLiteral("SELECT Medium FROM Medium"))
                << columnOf(catalog, QStringLiteral("SELECT Code FROM Medium"))
                << columnOf(catalog, QStringLiteral("SELECT Location FROM Albums"))
                << columnOf(catalog, QStringLiteral("SELECT Condition FROM Albums"))
                << columnOf(catalog, QStringLiteral("SELECT Rating FROM Albums"));
    }

    // Decides whether a text may be cut: a whole value, a date or a number always wins; otherwise
    // the text must equal a name or contain one.
    bool mayBeCut(const QString &text) const
    {
        // A date or a number (a price, a year, a count, a row number) is never a name.
        static const QRegularExpression dateOrNumber(QStringLiteral("^(\\d+/\\d+/\\d+|[-+]?[\\d.,]+%?)$"));
        // Values are compared trimmed, matching how columnOf stored them.
        const QString t = text.trimmed();
        // The whole values match case-insensitively; the pattern accepts forms such as "3/14/2021"
        // or "-1,234.50%".
        if (m_whole.contains(t, Qt::CaseInsensitive) || dateOrNumber.match(t).hasMatch())
            return false;
        // Names of fewer than four characters count only on an exact match, so a short name does
        // not make every text that happens to contain it cuttable; a longer name such as "Rain"
        // makes "Rain Song (live)" cuttable.
        for (const QString &name : m_names)
            if (t == name || (name.size() >= 4 && t.contains(name)))
                return true;
        return false;
    }

    // Each text of the window that is wider than its box, and each caption that runs into
    // the text beside it.
    QStringList faults(QWidget *window) const
    {
        // Each fault reads as the widget's object name, the text in quotes, an optional place,
        // then the width or height needed and the room there is.
        QStringList found;
        // Reports only when the need exceeds the room and the text is not one that may be cut.
        auto cut = [&](QWidget *w, const QString &text, int need, int room, const QString &where = QString()) {
            if (need > room && !mayBeCut(text))
                found << QStringLiteral("%1 \"%2\"%3 needs %4 px, has %5")
                             .arg(w->objectName(), text, where)
                             .arg(need)
                             .arg(room);
        };
        // Labels are gathered for the run-together check made after every widget is measured.
        QList<QLabel *> labels;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // Widgets hidden within the window are skipped, even if the window itself is not yet
            // shown.
            if (!w->isVisibleTo(window))
                continue;
            // Branch order matters: PathLabel is itself a QLabel, so it must be tested first to
            // take its own branch.
            if (auto *grid = qobject_cast<FlexGrid *>(w)) {
                gridCells(grid, cut);
            } else if (auto *path = qobject_cast<PathLabel *>(w)) {
                // A path is drawn shortened in the middle when it is wider than its label:
                // what is drawn must fit and keep the file's name whole, wherever the file lies.
                const QString shown = path->shownText();
                // An empty path shows nothing to measure.
                if (shown.isEmpty())
                    continue;
                labels << path;
                // What is drawn must fit within the label's contents width.
                cut(path, shown, path->fontMetrics().horizontalAdvance(shown), path->contentsRect().width());
                // The file name is the part after the last separator; e.g. a shortened
                // "C:/Da…/Sample.mdb" still ends with "Sample.mdb" and passes.
                const QString name = QFileInfo(path->text()).fileName();
                if (!shown.endsWith(name))
                    found << QStringLiteral("%1 \"%2\" hides the file's name \"%3\"")
                                 .arg(path->objectName(), shown, name);
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                if (label->text().isEmpty())
                    continue;
                labels << label;
                // A wrapping label is measured by height: the height its text needs at its
                // contents width against the height it has; any other label by its minimum width
                // against its width.
                if (label->wordWrap())
                    cut(label, label->text(), label->heightForWidth(label->contentsRect().width()),
                        label->contentsRect().height());
                else
                    cut(label, label->text(), label->minimumSizeHint().width(), label->width());
            } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
                // Both check boxes and radio buttons are QAbstractButtons, so the static cast
                // holds.
                auto *b = static_cast<QAbstractButton *>(w);
                if (!b->text().isEmpty())
                    cut(b, shownCaption(b->text()), b->sizeHint().width(), b->width());
            } else if (auto *b = qobject_cast<QPushButton *>(w)) {
                // The caption may reach the button's edge, but not beyond.
                const QString shown = shownCaption(b->text());
                if (!shown.isEmpty())
                    cut(b, shown, b->fontMetrics().horizontalAdvance(shown) + 2, b->width());
            } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
                if (g->title().isEmpty())
                    continue;
                // The style is asked where it would draw the title, so the check follows the
                // platform's own group-box layout.
                QStyleOptionGroupBox opt;
                opt.initFrom(g);
                opt.text = g->title();
                opt.subControls = QStyle::SC_GroupBoxLabel;
                opt.textAlignment = g->alignment();
                const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
                // The title needs up to one past its right edge; e.g. a label rect ending at x 119
                // needs 120 px, and a box 110 px wide reports a fault.
                cut(g, g->title(), r.right() + 1, g->width());
            } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
                // Each tab must end within the bar; a tab laid out beyond the bar's width counts
                // as cut.
                for (int i = 0; i < bar->count(); ++i)
                    cut(bar, shownCaption(bar->tabText(i)), bar->tabRect(i).right() + 1, bar->width());
            }
        }
        // Captions that run into each other are added after all sizes are checked.
        found << runTogether(labels);
        return found;
    }

private:
    // Checks each visible column of a grid against its width, using the widest cell that must show
    // whole in the rows on screen.
    template<typename Cut> void gridCells(FlexGrid *grid, Cut cut) const
    {
        // A cell's text is inset by the focus-frame margin plus one pixel on each side.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        // A drawn grid line takes one more pixel from the cell.
        const int line = grid->showGrid() ? 1 : 0;
        QList<int> rows;
        // Fixed rows such as headings are always in view.
        for (int r = 0; r < qMin(grid->fixedRows(), grid->rows()); ++r)
            rows << r;
        // Scrolling rows start at the top row but never inside the fixed rows, so no row is listed
        // twice; the loop stops at the first row out of view.
        for (int r = qMax(grid->topRow(), grid->fixedRows()); r < grid->rows() && grid->rowIsVisible(r); ++r)
            rows << r;
        // The widest text of each column that must show whole stands for the column.
        for (int c = 0; c < grid->cols(); ++c) {
            // Hidden or zero-width columns show nothing to cut.
            if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 0)
                continue;
            QString widest;
            QString where;
            int need = 0;
            for (int r : rows) {
                const QString text = grid->textMatrix(r, c);
                // Cells with a picture draw no text, and cuttable texts are not measured at all.
                if (text.isEmpty() || !grid->cellPicture(r, c).isNull() || mayBeCut(text))
                    continue;
                // E.g. an advance of 40.3 px with a margin of 3 and grid lines needs 41 + 6 + 1 =
                // 48 px.
                const int w = int(std::ceil(QFontMetricsF(grid->font()).horizontalAdvance(text))) + 2 * margin + line;
                if (w > need) {
                    need = w;
                    widest = text;
                    where = QStringLiteral(" (row %1, column %2)").arg(r).arg(c);
                }
            }
            // With no measured text, need stays 0 and nothing is reported; the place names the row
            // and column of the widest text.
            cut(grid, widest, need, grid->columnWidth(c), where);
        }
    }

    // Where a label's text stands inside the window.
    static QRect textRect(const QLabel *label)
    {
        // A negative indent lets the label choose: half an "x" when it has a frame, otherwise
        // none.
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
        // Margin and indent shrink the box horizontally on both sides; the vertical extent is
        // kept.
        const QRect box = label->contentsRect().adjusted(label->margin() + indent, 0, -label->margin() - indent, 0);
        // The text is never taken as wider than its box, since the label clips what goes beyond.
        const int width = qMin(box.width(), label->fontMetrics().horizontalAdvance(shownCaption(label->text())));
        QRect r(0, box.top(), width, box.height());
        // visualAlignment swaps left and right for right-to-left layouts, so the text lands where
        // it is drawn.
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignRight)
            r.moveRight(box.right());
        else if (a & Qt::AlignHCenter)
            r.moveLeft(box.left() + (box.width() - width) / 2);
        else
            r.moveLeft(box.left());
        // Mapped to window coordinates so labels with different parents can be compared.
        return QRect(label->mapTo(label->window(), r.topLeft()), r.size());
    }

    // Two texts on one line need at least a blank between them.
    static QStringList runTogether(const QList<QLabel *> &labels)
    {
        // Checks each ordered pair of labels, with a the one starting at or left of b; wrapping
        // labels are left out.
        QStringList found;
        for (QLabel *a : labels) {
            const QRect ra = textRect(a);
            for (QLabel *b : labels) {
                const QRect rb = textRect(b);
                if (a == b || ra.left() > rb.left() || a->wordWrap() || b->wordWrap())
                    continue;
                const int blank = qMin(a->fontMetrics().horizontalAdvance(u' '),
                                       b->fontMetrics().horizontalAdvance(u' '));
                // Two texts are on one line when they overlap vertically by at least half the
                // shorter one's height.
                const int overlap = qMin(ra.bottom(), rb.bottom()) - qMax(ra.top(), rb.top());
                if (overlap < qMin(ra.height(), rb.height()) / 2)
                    continue;
                // The gap between them must be at least one blank; e.g. a ending at x 99 and b
                // starting at 102 leaves 2 px, a fault where a blank is 4 px. Pairs where a
                // reaches to or past b's right end are not reported.
                if (rb.left() - ra.right() - 1 < blank && ra.right() < rb.right())
                    found << QStringLiteral("\"%1\" runs into \"%2\"").arg(a->text(), b->text());
            }
        }
        return found;
    }

    // Texts that may be cut, read from the name, title and description columns.
    QStringList m_names;
    // Values that must show whole whatever else they match.
    QStringList m_whole;
};

// Walks the loaded forms from the end of the list backwards, so of two windows sharing a name the
// later one in the list is returned; nullptr when none has the name.
Form *loadedForm(const QString &name)
{
    const QList<Form *> forms = Forms::runtime().loadedForms();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        if ((*it)->objectName() == name)
            return *it;
    return nullptr;
}

// One step of a route: "window.control" clicks a button; "window.control=text" types into a
// box; "window.control@n" clicks row n of a grid or a list, or, on an outline, opens the
// letter n and clicks the first entry under it.
void runStep(const QString &step)
{
    // Groups are window, control, an optional "=" or "@", and the rest; e.g.
    // "frmSoundex.txtSearch=Paranoid" gives frmSoundex, txtSearch, "=", "Paranoid".
    static const QRegularExpression form(QStringLiteral("^(\\w+)\\.(\\w+)(?:([=@])(.*))?$"));
    const QRegularExpressionMatch m = form.match(step);
    // A failed check returns from this function only; callers look at QTest::currentTestFailed to
    // stop.
    QVERIFY2(m.hasMatch(), qPrintable(step));
    Form *window = loadedForm(m.captured(1));
    QVERIFY2(window, qPrintable(step + QStringLiteral(": no such window")));
    QWidget *control = window->findChild<QWidget *>(m.captured(2));
    QVERIFY2(control, qPrintable(step + QStringLiteral(": no such control")));
    const QString how = m.captured(3);
    const QString what = m.captured(4);
    if (how.isEmpty()) {
        // A disabled control would ignore the click, so that is reported as a failure instead.
        QVERIFY2(control->isEnabled(), qPrintable(step + QStringLiteral(": disabled")));
        // Buttons get click(), which fires even if the button lies off screen; other controls get
        // a mouse click at their centre.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->click();
        else
            QTest::mouseClick(control, Qt::LeftButton);
    } else if (how == QLatin1String("=")) {
        // Typing works on any control; only "@" depends on the control's kind.
        QTest::keyClicks(control, what);
    } else if (auto *grid = qobject_cast<FlexGrid *>(control)) {
        // A row that is not a number reads as 0.
        const int row = what.toInt();
        // The row is scrolled to the top first so its rect lies within the viewport when clicked.
        grid->setTopRow(row);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    } else if (auto *list = qobject_cast<QListView *>(control)) {
        // An out-of-range row gives an invalid index and fails the step.
        const QModelIndex item = list->model()->index(what.toInt(), 0);
        QVERIFY2(item.isValid(), qPrintable(step));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    } else if (auto *outline = qobject_cast<Outline *>(control)) {
        // Looks for the entry whose text equals the letter; when none does, letter ends at the
        // count.
        int letter = 0;
        while (letter < outline->listCount() && outline->list(letter) != what)
            ++letter;
        // Fails if the letter is missing or is the last entry, since then no entry follows it.
        QVERIFY2(letter + 1 < outline->listCount(), qPrintable(step));
        // Expanding comes first so the entry after the letter is the first one under it and can be
        // shown.
        outline->setItemExpanded(letter, true);
        const QModelIndex first = outline->modelIndex(letter + 1);
        outline->scrollTo(first);
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, outline->visualRect(first).center());
    } else {
        // "@" on a control that is not a grid, list or outline has no row to choose.
        QFAIL(qPrintable(step + QStringLiteral(": nothing to choose in")));
    }
}

// A picture for the first album, for the picture viewer.
void attachCoverPicture(const QString &path)
{
    // A plain 120 by 90 image; save picks the format from the path's suffix.
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path));
    // Points album 1's photo at the saved file.
    QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Photo = ? WHERE ID = 1"), {path}));
}

// A board of high scores, as a good player leaves it.
void fillScoreboard()
{
    // Ten players with falling scores: 17771 for the first down to 17771 - 977 × 9 = 8978, and
    // correct answers from 18 down to 9; the first three get Gold.
    for (int k = 0; k < 10; ++k)
        QVERIFY(App().QuizDatabase.exec(
            QStringLiteral("INSERT INTO Scores (Name, Score, Correct, Award, Date) VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("Player %1").arg(k), 17771 - 977 * k, 18 - k,
             k < 3 ? QStringLiteral("Gold") : QStringLiteral("Silver"), QStringLiteral("2024-11-%1").arg(k + 10)}));
}

} // namespace

// Each data row is one route: the menu item to trigger, the steps to take, and the window that
// must be looked at.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    // Every window the menus and the windows' buttons open, at its own size on the sample
    // catalogue: no caption, heading or check-box text is cut, and no date, number, code,
    // category or medium in a grid's rows in view; no caption runs into its neighbour.
    void everyWindowShowsItsTextsWhole_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("window");
        // Adds one row named by its first argument, so a row's data tag can differ from its menu
        // item.
        auto route = [](const char *name, const char *item, const QStringList &steps, const char *window) {
            QTest::newRow(name) << QString::fromLatin1(item) << steps << QString::fromLatin1(window);
        };
        // Each menu item opens its window directly, with no steps.
        const std::pair<const char *, const char *> menuItems[] = {{"mnuNewCat", "frmCreateDB"},
                                                                   {"mnuOpenCat", "frmDBPath"},
                                                                   {"mnuDestroyCat", "frmDBDestroy"},
                                                                   {"mnuUpdateDB", "frmDBUpdate"},
                                                                   {"mnuViewReports", "frmReports"},
                                                                   {"mnuAlbums", "frmAlbumEntry"},
                                                                   {"mnuArtists", "frmArtists"},
                                                                   {"mnuCategories", "frmCategory"},
                                                                   {"mnuLoans", "frmLoans"},
                                                                   {"mnuMediums", "frmMedium"},
                                                                   {"mnuTracks", "frmTracksEntry"},
                                                                   {"mnuViewAlbums", "frmAlbumView"},
                                                                   {"mnuViewArtists", "frmArtistView"},
                                                                   {"mnuMusiciansView", "frmMusicianView"},
                                                                   {"mnuViewTracks", "frmTrackView"},
                                                                   {"mnuAlbumGrid", "frmAGrid"},
                                                                   {"mnuArtistGrid", "frmArtistGrid"},
                                                                   {"mnuTrackGrid", "frmTGrid"},
                                                                   {"mnuCustomGrid", "frmCustomGrid"},
                                                                   {"mnuShowGraph", "GraphWindow"},
                                                                   {"mnuStartQuiz", "frmQuiz"},
                                                                   {"mnuQuizMaker", "frmQuizMaker"},
                                                                   {"mnuScoreboard", "frmScoreboard"},
                                                                   {"mnuCalculator", "frmCalculator"},
                                                                   {"mnuCalendar", "frmDate"},
                                                                   {"mnuCDInlay", "frmCDInlay"},
                                                                   {"mnuCDPlayer", "frmCD"},
                                                                   {"mnuInlayMaker", "frmInlay"},
                                                                   {"mnuValueAdjuster", "frmValueAdjuster"},
                                                                   {"mnuVideoPlayer", "frmVPlayer"},
                                                                   {"mnuWavePlayer", "frmWave"},
                                                                   {"mnuOptions", "frmOptions"},
                                                                   {"mnuAbout", "frmAbout"}};
        // These rows are named after their menu item.
        for (const auto &[item, window] : menuItems)
            route(item, item, {}, window);
        // The routes below reach windows that open from buttons of another window.
        route("album musicians", "mnuAlbums", {"frmAlbumEntry.cmdMusicians"}, "frmAlbumMusicians");
        route("album notes", "mnuAlbums", {"frmAlbumEntry.cmdNotes"}, "frmNotes");
        route("album find", "mnuAlbums", {"frmAlbumEntry.cmdFind"}, "frmFind");
        // Searches for similar names, then picks row 1 of the results.
        route("album like", "mnuAlbums",
              {"frmAlbumEntry.cmdSoundex", "frmSoundex.txtSearch=Paranoid", "frmSoundex.cmdOK", "frmSoundex.Grid1@1"},
              "frmSoundex");
        route("album tracks", "mnuAlbums", {"frmAlbumEntry.cmdTracks"}, "frmTracksEntry");
        route("album photos", "mnuAlbums", {"frmAlbumEntry.cmdPhoto"}, "frmMultimedia");
        route("album video", "mnuAlbums", {"frmAlbumEntry.cmdVideo"}, "frmMultimedia");
        // "photo" is not a control step; the test takes it as a cue to attach a cover picture
        // before opening the menu.
        route("album picture", "mnuAlbums", {"photo", "frmAlbumEntry.cmdPhoto", "frmMultimedia.cmdPlay"},
              "frmBMPViewer");
        route("artist find", "mnuArtists", {"frmArtists.cmdFind"}, "frmFind");
        route("artist like", "mnuArtists", {"frmArtists.cmdSoundex"}, "frmSoundex");
        route("artist notes", "mnuArtists", {"frmArtists.cmdNotes"}, "frmNotes");
        route("artist photos", "mnuArtists", {"frmArtists.cmdPhoto"}, "frmMultimedia");
        route("artist's albums", "mnuArtists", {"frmArtists.cmdDelete"}, "frmAlbumList");
        route("loan find", "mnuLoans", {"frmLoans.cmdFind"}, "frmFind");
        route("loan album chooser", "mnuLoans", {"frmLoans.cmdAdd"}, "frmFind");
        route("loan notes", "mnuLoans", {"frmLoans.cmdNotes"}, "frmNotes");
        route("track find", "mnuTracks", {"frmTracksEntry.cmdFind"}, "frmFind");
        route("track like", "mnuTracks", {"frmTracksEntry.cmdSoundex"}, "frmSoundex");
        // A track row is chosen first so the buttons acting on a track have one.
        route("track lyrics", "mnuTracks", {"frmTracksEntry.Grid1@1", "frmTracksEntry.cmdLyrics"}, "frmLyrics");
        route("track musicians", "mnuTracks", {"frmTracksEntry.Grid1@1", "frmTracksEntry.cmdMusicians"},
              "frmTrackMusicians");
        route("track sample", "mnuTracks", {"frmTracksEntry.Grid1@1", "frmTracksEntry.cmdSample"}, "frmMultimedia");
        // Searching by track for a title found on more than one album is what opens frmMany.
        route("track on several albums", "mnuTracks",
              {"frmTracksEntry.optTrack", "frmTracksEntry.cmdFind", "frmFind.cboSearch=Moonshadow", "frmFind.cmdSearch",
               "frmFind.cmdOK"},
              "frmMany");
        route("tracks with chart dates", "mnuAlbums",
              {"frmAlbumEntry.cmdFind", "frmFind.cboSearch=Paranoid", "frmFind.cmdSearch", "frmFind.cmdOK",
               "frmAlbumEntry.cmdTracks"},
              "frmTracksEntry");
        route("album grid find", "mnuAlbumGrid", {"frmAGrid.cmdFind"}, "frmSGrid");
        route("album grid select", "mnuAlbumGrid", {"frmAGrid.cmdSelect"}, "frmAlbumSelect");
        route("album grid sort", "mnuAlbumGrid", {"frmAGrid.cmdSort"}, "frmSort");
        // Ticking the box and choosing a date row shows the tracks within the same window.
        route("album grid tracks", "mnuAlbumGrid", {"frmAGrid.chkTracks", "frmAGrid.grdDate@1"}, "frmAGrid");
        route("artist grid select", "mnuArtistGrid", {"frmArtistGrid.cmdSelect"}, "frmArtistSelect");
        route("track grid select", "mnuTrackGrid", {"frmTGrid.cmdSelect"}, "frmTrackSelect");
        route("custom grid sort", "mnuCustomGrid", {"frmCustomGrid.cmdSort"}, "frmCustomSort");
        // "@B" opens the outline's letter B and clicks the first entry under it.
        route("album view", "mnuViewAlbums", {"frmAlbumView.Outline1@B"}, "frmAlbumView");
        route("artist view", "mnuViewArtists", {"frmArtistView.Outline1@B"}, "frmArtistView");
        route("musician view", "mnuMusiciansView", {"frmMusicianView.Outline1@B"}, "frmMusicianView");
        route("track view", "mnuViewTracks", {"frmTrackView.Outline1@B"}, "frmTrackView");
        // Starts a game and answers two questions, so the window is looked at mid-game.
        route("quiz game", "mnuStartQuiz", {"frmQuiz.cmdStart", "frmQuiz.lblAnswer_0", "frmQuiz.lblAnswer_1"},
              "frmQuiz");
        route("quiz open", "mnuStartQuiz", {"frmQuiz.cmdOpen"}, "frmDBPath");
        route("quiz scoreboard", "mnuStartQuiz", {"frmQuiz.cmdScoreBoard"}, "frmScoreboard");
        // "scores" is a cue to fill the scoreboard before opening it.
        route("high scores", "mnuScoreboard", {"scores"}, "frmScoreboard");
        route("quiz editor new", "mnuQuizMaker", {"frmQuizMaker.cmdNew"}, "frmNewQuiz");
        route("quiz editor destroy", "mnuQuizMaker", {"frmQuizMaker.cmdDestroy"}, "frmDBDestroy");
        route("CD inlay tracks", "mnuCDInlay", {"frmCDInlay.cmdTracks"}, "frmTrkInlay");
        route("CD inlay spine", "mnuCDInlay", {"frmCDInlay.optSpine", "frmCDInlay.cmdText"}, "frmSpine");
        // An album and a track are chosen in the track picker before its OK opens the side picker.
        route("tape inlay sides", "mnuInlayMaker",
              {"frmInlay.cmdTracks", "frmTrkInlay.lstAlbums@0", "frmTrkInlay.lstTracks@0", "frmTrkInlay.cmdOK"},
              "frmSidePicker");
        // A report is chosen before it is run.
        route("report preview", "mnuViewReports", {"frmReports.Grid1@1", "frmReports.cmdRun"}, "ReportWindow");
        route("video file", "mnuVideoPlayer", {"frmVPlayer.cmdFile"}, "frmDBPath");
        route("wave file", "mnuWavePlayer", {"frmWave.cmdGetWave"}, "frmDBPath");
    }

    void everyWindowShowsItsTextsWhole()
    {
        // Each row runs on a fresh sample program, so routes do not affect one another.
        QFETCH(QString, item);
        QFETCH(QStringList, steps);
        QFETCH(QString, window);
        SampleProgram p;
        // The report files are copied into the program's folder for the report windows.
        for (const char *name : {"albums.rpt", "aandt.rpt", "artists.rpt", "tracks.rpt"})
            p.folder.copyShipped(QString::fromLatin1(name));
        // Built later, once the seed steps have run, yet captured by the look function now.
        std::optional<TextFit> fit;
        QStringList faults;
        QStringList seen;
        // SHOTS=<folder> keeps a picture of each window there, to look at.
        const QString shots = qEnvironmentVariable("SHOTS");
        // Pending events are handled first so layouts and contents are settled before measuring.
        auto look = [&](Form *f) {
            QCoreApplication::processEvents();
            const QString name = f->objectName();
            seen << name;
            for (const QString &fault : fit->faults(f))
                faults << name + QStringLiteral(": ") + fault;
            if (!shots.isEmpty())
                f->host()->grab().save(shots + u'/' + QString(QTest::currentDataTag()).replace(u' ', u'_') + u'-' + name
                                       + QStringLiteral(".png"));
        };
        // Index of the next step to run, shared by the modal hook and the main loop, so steps are
        // consumed in order wherever they run.
        int next = 0;
        // A modal window is looked at as it opens, takes the steps meant for it, is looked
        // at again if they leave it open, and is closed.
        Forms::runtime().setModalHook([&](Form *f) {
            // The pointer becomes null if a step deletes the window.
            QPointer<Form> modal(f);
            look(f);
            bool stepped = false;
            // Only the leading steps addressed to this window run here, while it is modal; later
            // steps wait for the window they name.
            while (next < steps.size() && steps[next].startsWith(f->objectName() + u'.')) {
                runStep(steps[next++]);
                stepped = true;
                // A step that closed the window leaves nothing further to look at or close.
                if (!modal || !modal->isLoaded())
                    return;
                // After a failure the remaining steps are skipped, but the window is still closed
                // below.
                if (QTest::currentTestFailed())
                    break;
            }
            // A window hidden by its own step stays loaded, for its opener to read what was
            // chosen.
            if (!modal->host()->isVisible())
                return; // hidden with its answer, for its opener to read
            // It was already looked at as it opened, so it is looked at again only if steps
            // changed it.
            if (stepped)
                look(modal);
            // Unloading lets the modal call return to the window that opened it.
            modal->Unload();
        });
        // Two routes first give the catalogue what their window shows.
        if (steps.value(next) == QLatin1String("photo")) {
            attachCoverPicture(p.folder.file(QStringLiteral("cover.bmp")));
            ++next;
        }
        if (steps.value(next) == QLatin1String("scores")) {
            fillScoreboard();
            ++next;
        }
        // Built after the seeding, so player names just added to the scoreboard count as names.
        fit.emplace(p.folder.path());
        // Steps for modal windows opened here are taken by the hook before this returns.
        p.trigger(item);
        QCoreApplication::processEvents();
        // The remaining steps address windows that are not modal, or open modal ones that the hook
        // takes over.
        while (next < steps.size()) {
            runStep(steps[next++]);
            if (QTest::currentTestFailed())
                return;
            QCoreApplication::processEvents();
        }
        // The track window moves to its album a quarter of a second after it opens: its
        // timer is fired now, and the window looked at as it stands then.
        if (Form *tracks = loadedForm(QStringLiteral("frmTracksEntry"))) {
            auto *moveToAlbum = tracks->findChild<QTimer *>(QStringLiteral("Timer1"));
            QVERIFY(moveToAlbum);
            // fireTimer makes the timer's timeout run now, without waiting.
            fireTimer(moveToAlbum);
            // Fired, the timer must have stopped, so the window will not move again after it is
            // looked at.
            QVERIFY(!moveToAlbum->isActive());
        }
        // Every window still loaded is looked at as the route leaves it, whether or not it was
        // seen in the hook.
        for (Form *f : Forms::runtime().loadedForms())
            look(f);
        // The route failed to reach its window unless that name was looked at somewhere; the
        // message lists what was seen.
        QVERIFY2(seen.contains(window), qPrintable(seen.join(u' ')));
        // Every fault of every window is shown at once, one per line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

SONDRILLA_TEST(TextFitTest)
#include "TextFitTest.moc"
