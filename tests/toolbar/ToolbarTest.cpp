/*
 * Checks the main window's four toolbar variants: their 55 entries with keys, tool tips, pictures
 * and separators, the design enable and visibility state, and how the Color, Large Buttons, side,
 * show/hide, button-set and Customize menu items change which variant shows and what it holds. The
 * Running fixture can write a [Toolbar] section into the settings file before starting, so restore
 * tests read the variant, side and visibility back, and the exit test reads the file the program
 * writes on close. Other slots drive toolbar clicks, the right-button menu and the overflow arrow
 * with QTest mouse events, and compare the results with the program's menus, signals and active
 * child.
 */
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Positions of the twelve separators among entries 1 to 55, ascending as they are collected below;
// the other 43 positions are push buttons.
const QList<int> kSeparators{1, 5, 7, 14, 19, 23, 30, 33, 36, 42, 46, 52};

// Whether the icon shows anything: a picture missing from the program's resources is drawn
// as a blank square of the right size.
bool drawn(const QIcon &icon, QSize size)
{
    // Converted to ARGB32 so qAlpha reads a real alpha channel whatever format the pixmap came in;
    // the scan stops at the first pixel that is not fully transparent.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// The 43 push buttons, written here from the toolbar's own table rather than taken from
// the program's, so that a slip in either shows: index, key, tool tip (blanks and all),
// picture.
struct ButtonRow
{
    // Toolbar position from 1 to 55, always one that is not a separator.
    int index;
    const char *key;
    const char *toolTip;
    // Compared as a plain number with button().image.
    int image;
};
// Rows are in toolbar order and must total 43, one per non-separator entry; tool tips keep their
// leading and trailing blanks, and two of them have no trailing blank.
const ButtonRow kButtons[] = {
    {2, "New Catalog", " Create New Catalog ", 1},
    {3, "Open Catalog", " Open Existing Catalog ", 2},
    {4, "Destroy Catalog", " Destroy Catalog ", 3},
    {6, "Print", " Print ", 45},
    {8, "Add New", " Add New Record ", 4},
    {9, "Edit Record", " Edit Current Record", 5},
    {10, "Delete Record", " Delete Current Record ", 6},
    {11, "Save Record", " Save Record ", 7},
    {12, "Cancel Update", " Cancel Current Update Operation ", 8},
    {13, "Notes", " Display Notes Screen ", 9},
    {15, "First", " Display First Record ", 10},
    {16, "Previous", " Display Previous Record ", 11},
    {17, "Next", " Display Next Record ", 12},
    {18, "Last", " Display Last Record ", 13},
    {20, "Find", " Find Record ", 14},
    {21, "Select", " Set Criteria for Record Selection ", 15},
    {22, "Soundex", " Find Record that Sounds Like... ", 16},
    {24, "AlbumEntry", " Albums (Data Entry) ", 17},
    {25, "ArtistEntry", " Artists (Data Entry) ", 18},
    {26, "Categories", " Categories (Data Entry) ", 19},
    {27, "Loans", " Loans (Data Entry) ", 20},
    {28, "Mediums", " Mediums (Data Entry) ", 21},
    {29, "TracksEntry", " Tracks (Data Entry) ", 22},
    {31, "Import", " Import External Data... ", 23},
    {32, "Export", " Export Data... ", 24},
    {34, "Reports", " Display Reports ", 25},
    {35, "Graphs", " Display Graphs ", 26},
    {37, "AlbumGrid", " Albums (Grid) ", 27},
    {38, "TrackGrid", " Tracks (Grid) ", 28},
    {39, "AlbumView", " Albums (View)", 29},
    {40, "ArtistView", " Artists (View) ", 30},
    {41, "TracksView", " Tracks (View) ", 31},
    {43, "Quiz", " Quiz ", 32},
    {44, "QuizMaker", " QuizMaker ", 33},
    {45, "Scoreboard", " Quiz Scoreboard ", 34},
    {47, "Calculator", " Calculator ", 37},
    {48, "CDPlayer", " CD Player ", 38},
    {49, "TapeInlay", " Tape Inlay Maker ", 39},
    {50, "CDInlay", " CD Inlay Maker ", 40},
    {51, "Video", " Video Player ", 41},
    {53, "Options", " Options ", 42},
    {54, "Toolbar", " Hide Toolbar ", 43},
    {55, "Help", " Help ", 44},
};

// Fixture that starts the program, optionally from a settings file it writes first, and clears the
// messages logged during start.
struct Running : ProgramFixture
{
    explicit Running(const QByteArray &toolbarKeys = QByteArray())
    {
        // Without keys no settings file is written here; with keys, the Database section names
        // both catalog files in the fixture's folder and the given keys follow under [Toolbar].
        if (!toolbarKeys.isEmpty())
            writeIni("[Database]\ndbPathAndName=" + folder.file(QStringLiteral("Sample.mdb")).toUtf8()
                     + "\nQuizdbPathAndName=" + folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n[Toolbar]\n"
                     + toolbarKeys);
        start();
        messages.clear();
    }
    IndexedToolbar *tb(int i) const { return main()->toolbar(i); }
    // Indices of the variants not hidden, in order; the tests expect at most one, and none while
    // the toolbar is hidden.
    QList<int> shownVariants() const
    {
        QList<int> v;
        for (int i = 0; i < 4; ++i)
            if (!tb(i)->isHidden())
                v << i;
        return v;
    }
    bool checked(const char *item) const { return main()->menuItem(QString::fromLatin1(item))->isChecked(); }
};

} // namespace

class ToolbarTest : public QObject
{
    Q_OBJECT

private slots:
    void fourIdenticalVariantsOf55Entries()
    {
        Running p;
        for (int i = 0; i < 4; ++i) {
            IndexedToolbar *tb = p.tb(i);
            // buttonCount includes separators: 43 buttons plus 12 separators make 55.
            QCOMPARE(tb->buttonCount(), 55);
            QList<int> separators;
            QStringList keys;
            for (int k = 1; k <= 55; ++k) {
                if (tb->button(k).separator)
                    separators << k;
                else
                    keys << tb->button(k).key;
                // Each entry is checked field by field against variant 0, so the four variants may
                // differ only in icon size.
                QCOMPARE(tb->button(k).key, p.tb(0)->button(k).key);
                QCOMPARE(tb->button(k).toolTip, p.tb(0)->button(k).toolTip);
                QCOMPARE(tb->button(k).image, p.tb(0)->button(k).image);
                QCOMPARE(tb->isButtonVisible(k), p.tb(0)->isButtonVisible(k));
                QCOMPARE(tb->isButtonEnabled(k), p.tb(0)->isButtonEnabled(k));
            }
            QCOMPARE(separators, kSeparators);
            QCOMPARE(keys.size(), 43);
            // Putting the keys into a set checks for duplicates, since any repeated key would
            // bring the size below 43.
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 43);
            // Variants 1 and 3 are the large ones at 24 by 23 pixels, 0 and 2 the small ones at 16
            // by 15.
            QCOMPARE(tb->iconSize(), (i == 1 || i == 3) ? QSize(24, 23) : QSize(16, 15));
        }
        IndexedToolbar *tb = p.tb(0);
        QCOMPARE(tb->button(2).key, QStringLiteral("New Catalog"));
        QCOMPARE(tb->button(55).key, QStringLiteral("Help"));
        QCOMPARE(tb->button(54).key, QStringLiteral("Toolbar"));
        QCOMPARE(tb->button(54).toolTip, QStringLiteral(" Hide Toolbar "));
        QCOMPARE(tb->button(47).toolTip, QStringLiteral(" Calculator "));
        // Tool tips are compared exactly, so these two, which lack the trailing blank, are pinned
        // down.
        QCOMPARE(tb->button(9).toolTip, QStringLiteral(" Edit Current Record"));
        QCOMPARE(tb->button(39).toolTip, QStringLiteral(" Albums (View)"));
        QCOMPARE(tb->button(6).image, 45);
        // The QAction's own tool tip must carry the same text as the button entry.
        QCOMPARE(tb->action(54)->toolTip(), QStringLiteral(" Hide Toolbar "));
        // Design state: Print and the record buttons greyed; Import, Export, Graphs and
        // separator 33 hidden; Reports alone between separators 30 and 36.
        for (int k : {6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22})
            QVERIFY2(!tb->isButtonEnabled(k) && tb->isButtonVisible(k), qPrintable(QString::number(k)));
        for (int k : {31, 32, 33, 35})
            QVERIFY(!tb->isButtonVisible(k));
        for (int k : {2, 3, 4, 24, 29, 34, 37, 41, 43, 45, 47, 51, 53, 55})
            QVERIFY(tb->isButtonEnabled(k) && tb->isButtonVisible(k));
        // Every picture rendered.
        for (int k = 1; k <= 55; ++k)
            if (!tb->button(k).separator)
                QVERIFY2(drawn(tb->action(k)->icon(), tb->iconSize()), qPrintable(tb->button(k).key));
    }

    void everyButtonHasItsKeyTipAndPicture()
    {
        Running p;
        // The table's size is checked first so a dropped row cannot pass silently.
        QCOMPARE(int(std::size(kButtons)), 43);
        for (int i = 0; i < 4; ++i) {
            for (const ButtonRow &row : kButtons) {
                const QString at = QStringLiteral("variant %1, button %2").arg(i).arg(row.index);
                QVERIFY2(!p.tb(i)->button(row.index).separator, qPrintable(at));
                QCOMPARE(p.tb(i)->button(row.index).key, QString::fromLatin1(row.key));
                QCOMPARE(p.tb(i)->button(row.index).toolTip, QString::fromLatin1(row.toolTip));
                // Both the stored tool tip and the one on the action are checked, since either can
                // be read.
                QCOMPARE(p.tb(i)->action(row.index)->toolTip(), QString::fromLatin1(row.toolTip));
                QCOMPARE(p.tb(i)->button(row.index).image, row.image);
            }
        }
    }

    void restoreBringsBackVariantSideAndVisibility_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("color");
        QTest::addColumn<bool>("large");
        // Each row gives the [Toolbar] keys written before start and the expected variant, shown
        // list, side and checks; Color is checked for variants 0 and 1, Large Buttons for 1 and 3.
        QTest::newRow("monochrome small")
            << QByteArray("LastToolbar= 2\nVisible=T\nPosition=Top\n") << 2 << QList<int>{2} << "Top" << false << false;
        QTest::newRow("colour large at the left")
            << QByteArray("LastToolbar=1\nPosition=Left\n") << 1 << QList<int>{1} << "Left" << true << true;
        // An out-of-range 7 gives variant 0, colour small.
        QTest::newRow("7 is colour small, bottom")
            << QByteArray("LastToolbar=7\nPosition=Bottom\n") << 0 << QList<int>{0} << "Bottom" << true << false;
        // Side names match case-sensitively: lower-case right is not recognised and the toolbar
        // goes to the top.
        QTest::newRow("lower-case side is the top")
            << QByteArray("LastToolbar=3\nPosition=right\n") << 3 << QList<int>{3} << "Top" << false << true;
        // Visible=F shows no variant but keeps variant 3 and the right side for when it is shown
        // again.
        QTest::newRow("hidden keeps the variant") << QByteArray("LastToolbar=3\nVisible=F\nPosition=Right\n") << 3
                                                  << QList<int>{} << "Right" << false << true;
    }

    void restoreBringsBackVariantSideAndVisibility()
    {
        QFETCH(QByteArray, keys);
        QFETCH(int, variant);
        QFETCH(QList<int>, shown);
        QFETCH(QString, position);
        QFETCH(bool, color);
        QFETCH(bool, large);
        Running p(keys);
        QCOMPARE(App().ToolbarVariant, variant);
        QCOMPARE(p.shownVariants(), shown);
        QCOMPARE(App().ToolbarPosition, position);
        QCOMPARE(p.checked("mnuColor"), color);
        QCOMPARE(p.checked("mnuLargeButtons"), large);
        // Show Toolbar and Hide Toolbar are both checked exactly when a variant shows.
        QCOMPARE(p.checked("mnuShowToolbar"), !shown.isEmpty());
        QCOMPARE(p.checked("mnuHideToolbar"), !shown.isEmpty());
        // The side item is named mnuToolbar plus the side, e.g. mnuToolbarLeft.
        QCOMPARE(p.checked(("mnuToolbar" + position.toLatin1()).constData()), true);
        // Sides number from 1 in the order Top, Bottom, Left, Right, so Left gives 3; every
        // variant takes that alignment, shown or not.
        const int align = QStringList{"Top", "Bottom", "Left", "Right"}.indexOf(position) + 1;
        // Thickness in twips: 630 for the large variants, 390 for the small.
        const int thickness = (variant == 1 || variant == 3) ? 630 : 390;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p.tb(i)->align(), align);
        // Top and Bottom (1 and 2) lay the toolbar across, so its height is the thickness; at the
        // sides it is the width, e.g. variant 2 at the left is Twips::toPx(390) wide.
        const bool across = align <= 2;
        QCOMPARE(across ? p.tb(variant)->height() : p.tb(variant)->width(), Twips::toPx(thickness));
    }

    void exitWritesTheToolbarBackForTheNextStart()
    {
        Running p;
        // From the default colour small, Color switches to monochrome small, variant 2.
        p.trigger(QStringLiteral("mnuColor")); // monochrome small
        p.trigger(QStringLiteral("mnuToolbarLeft"));
        // Show Toolbar toggles, so triggering it while shown hides the toolbar.
        p.trigger(QStringLiteral("mnuShowToolbar")); // hidden
        // Queued for the message box that closing brings up, so the close goes through and the
        // settings are written.
        p.messages.answer(Vb::Yes);
        p.main()->close();
        const QByteArray ini = p.iniContent();
        // The three keys are expected together, in this order and form, blank before the 2
        // included.
        QVERIFY(ini.contains("LastToolbar= 2\nVisible=F\nPosition=Left\n"));
        p.restart();
        // The new start reads the file the close just wrote.
        QVERIFY(p.start());
        QCOMPARE(App().ToolbarVariant, 2);
        QVERIFY(!App().ToolbarVisible);
        QCOMPARE(p.shownVariants(), QList<int>{});
        // Showing it again brings back variant 2 at the left, not the defaults.
        p.trigger(QStringLiteral("mnuShowToolbar"));
        QCOMPARE(p.shownVariants(), QList<int>{2});
        QCOMPARE(p.tb(2)->align(), int(IndexedToolbar::AlignLeft));
    }

    void styleItemsSwitchTheVariant()
    {
        Running p;
        p.trigger(QStringLiteral("mnuColor"));
        QCOMPARE(p.shownVariants(), QList<int>{2});
        // Large Buttons from variant 2 gives 3, the monochrome large variant, and Color stays
        // unchecked.
        p.trigger(QStringLiteral("mnuLargeButtons"));
        QCOMPARE(p.shownVariants(), QList<int>{3});
        QCOMPARE(App().ToolbarVariant, 3);
        QVERIFY(p.checked("mnuLargeButtons"));
        QVERIFY(!p.checked("mnuColor"));
        // At the left edge the new variant takes the width of its own button size.
        p.trigger(QStringLiteral("mnuToolbarLeft"));
        // Back to small at the left, variant 2 takes the width of 390 twips rather than the large
        // 630 and keeps its left alignment.
        p.trigger(QStringLiteral("mnuLargeButtons"));
        QCOMPARE(p.shownVariants(), QList<int>{2});
        QCOMPARE(p.tb(2)->width(), Twips::toPx(390));
        QCOMPARE(p.tb(2)->align(), int(IndexedToolbar::AlignLeft));
        // Hiding and showing brings back the same variant at the same edge.
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Toolbar"));
        QCOMPARE(p.shownVariants(), QList<int>{});
        QVERIFY(!p.checked("mnuShowToolbar") && !p.checked("mnuHideToolbar"));
        // Hide Toolbar toggles too, so with the toolbar hidden it shows it again.
        p.trigger(QStringLiteral("mnuHideToolbar"));
        QCOMPARE(p.shownVariants(), QList<int>{2});
        QVERIFY(p.checked("mnuShowToolbar") && p.checked("mnuHideToolbar"));
    }

    void styleChosenWhileHiddenIsShownLater()
    {
        Running p;
        // Hidden first; the style items then change ToolbarVariant and the checks but show nothing
        // until Show Toolbar is triggered.
        p.trigger(QStringLiteral("mnuShowToolbar"));
        QCOMPARE(p.shownVariants(), QList<int>{});
        p.trigger(QStringLiteral("mnuColor"));
        p.trigger(QStringLiteral("mnuLargeButtons"));
        QVERIFY(!p.checked("mnuColor"));
        QVERIFY(p.checked("mnuLargeButtons"));
        QCOMPARE(App().ToolbarVariant, 3);
        p.trigger(QStringLiteral("mnuShowToolbar"));
        QCOMPARE(p.shownVariants(), QList<int>{3});
    }

    void buttonSetsToggleOnAllVariants()
    {
        Running p;
        QAction *reporting = p.main()->menuItem(QStringLiteral("mnuReportingButtons"));
        // Reporting starts checked, so the first trigger hides Reports and Graphs, buttons 34 and
        // 35, on all four variants.
        p.trigger(QStringLiteral("mnuReportingButtons"));
        QVERIFY(!reporting->isChecked());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!p.tb(i)->isButtonVisible(34) && !p.tb(i)->isButtonVisible(35));
        p.trigger(QStringLiteral("mnuReportingButtons"));
        QVERIFY(reporting->isChecked());
        for (int i = 0; i < 4; ++i) {
            // Graphs, hidden in the design state, becomes visible with its set but keeps its
            // disabled state.
            QVERIFY(p.tb(i)->isButtonVisible(34) && p.tb(i)->isButtonVisible(35)); // Graphs now shows
            QVERIFY(!p.tb(i)->isButtonEnabled(35));                                // and stays disabled
        }
        // Miscellaneous takes Print and the Toolbar button with it; separators stay.
        p.trigger(QStringLiteral("mnuMiscButtons"));
        // Large Buttons while Color is still checked selects variant 1, the one read below.
        p.trigger(QStringLiteral("mnuLargeButtons"));
        for (int k : {6, 53, 54, 55})
            QVERIFY(!p.tb(1)->isButtonVisible(k));
        // The separators beside the Miscellaneous buttons stay visible.
        for (int k : {5, 7, 52})
            QVERIFY(p.tb(1)->isButtonVisible(k));
        // Every set hidden: only the eleven separators that start shown remain.
        for (const char *item :
             {"mnuDataEntryButtons", "mnuDatabaseButtons", "mnuGridButtons", "mnuNavigationButtons", "mnuQuizButtons",
              "mnuRecordsButtons", "mnuReportingButtons", "mnuToolsButtons", "mnuViewButtons"})
            p.trigger(QString::fromLatin1(item));
        QList<int> left;
        for (int k = 1; k <= 55; ++k)
            if (p.tb(1)->isButtonVisible(k))
                left << k;
        // Separator 33 is absent because it starts hidden, so eleven of the twelve remain.
        QCOMPARE(left, (QList<int>{1, 5, 7, 14, 19, 23, 30, 36, 42, 46, 52}));
        // A hidden record button still follows its window and shows the last state given.
        p.main()->ToolbarCheck(p.main(), true);
        // Button 8 is enabled while the Records set is hidden; showing the set again must keep
        // that state rather than reset it.
        p.tb(0)->setButtonEnabled(8, true);
        p.trigger(QStringLiteral("mnuRecordsButtons"));
        QVERIFY(p.tb(0)->isButtonVisible(8) && p.tb(0)->isButtonEnabled(8));
    }

    void clicksRunMenuHandlersEvenWhenTheItemIsDisabled()
    {
        Running p;
        // With the Albums item disabled, the handler can only be reached through the toolbar
        // click.
        p.main()->menuItem(QStringLiteral("mnuAlbums"))->setEnabled(false);
        const QString cat = p.folder.makeCatalog(QStringLiteral("Empty.mdb"));
        // An empty catalog as CatalogDatabase makes the album entry handler refuse with a single
        // message.
        App().CatalogDatabase = Database::open(cat).value();
        p.main()->MainToolbar_ButtonClick(QStringLiteral("AlbumEntry"));
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("New Albums may not be added because...")));
        // A key that differs in case and spacing reaches no handler, so no second message appears.
        p.main()->MainToolbar_ButtonClick(QStringLiteral("album entry")); // keys compare exactly
        QCOMPARE(p.messages.shown.size(), 1);
    }

    void rightButtonOpensTheToolbarMenu()
    {
        Running p;
        p.main()->show();
        QMenu *menu = p.main()->menu(QStringLiteral("mnuToolbar"));
        // A left click leaves the toolbar menu closed; only the right button opens it.
        QTest::mouseClick(p.tb(0), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!menu->isVisible());
        QTest::mouseClick(p.tb(0), Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(menu->isVisible());
        QStringList items;
        for (QAction *a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Items in order with separators as "-": the eleven button sets, the four sides, then the
        // style items, Customize and Toolbar.
        QCOMPARE(items,
                 (QStringList{"Data Entry",    "Database",     "Grids",    "Miscellaneous", "Navigation", "Quiz",
                              "Records",       "Reporting",    "Shipping", "Tools",         "Views",      "-",
                              "Top",           "Bottom",       "Left",     "Right",         "-",          "Color",
                              "Large Buttons", "Customize...", "Toolbar"}));
        menu->hide();

        // Over a button each release is reported once, with its number.
        QList<int> ups;
        // MouseUp carries the released button as its Qt::MouseButton value, so the middle release
        // gives 4 and each right release 2.
        QObject::connect(p.tb(0), &IndexedToolbar::MouseUp, [&](int b) { ups << b; });
        QWidget *button = p.tb(0)->widgetForAction(p.tb(0)->action(54));
        QTest::mouseClick(button, Qt::MiddleButton, {}, QPoint(3, 3));
        QTest::mouseClick(button, Qt::RightButton, {}, QPoint(3, 3));
        QWidget *greyed = p.tb(0)->widgetForAction(p.tb(0)->action(8));
        // A disabled button still reports its release, and the right click still leaves the menu
        // open.
        QTest::mouseClick(greyed, Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(ups, (QList<int>{4, 2, 2}));
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // The arrow at the toolbar's end drops down the buttons that do not fit, in every
    // variant and on every side of the window at the first start's size, in their order and
    // state; one chosen there does what the button does.
    void theArrowDropsDownTheButtonsThatDoNotFit_data()
    {
        // One row per variant and side, sixteen in all.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("side");
        for (int variant = 0; variant < 4; ++variant)
            for (const char *side : {"Top", "Bottom", "Left", "Right"})
                QTest::addRow("variant %d, %s", variant, side) << variant << QByteArray(side);
    }

    void theArrowDropsDownTheButtonsThatDoNotFit()
    {
        QFETCH(int, variant);
        QFETCH(QByteArray, side);
        // The variant and side are written into the settings so the toolbar comes up there at the
        // first start's window size.
        Running p("LastToolbar=" + QByteArray::number(variant) + "\nVisible=T\nPosition=" + side + "\n");
        QVERIFY(p.showActive());
        IndexedToolbar *tb = p.tb(variant);
        QCOMPARE(p.shownVariants(), QList<int>{variant});
        QToolButton *more = tb->moreButton();
        // Waits for the arrow, which may appear only once the toolbar has been laid out.
        QTRY_VERIFY(more && more->isVisible());
        // The buttons shown on the toolbar whose place lies past its end.
        QStringList off;
        QString firstEnabled; // Display Reports where it is off, else the first that can be pressed
        for (int i = 1; i <= tb->buttonCount(); ++i) {
            const QWidget *button = tb->widgetForAction(tb->action(i));
            // A button counts as off when it is visible on the toolbar yet has no widget or a
            // hidden one; separators and hidden buttons are skipped.
            if (tb->button(i).separator || !tb->isButtonVisible(i) || (button && !button->isHidden()))
                continue;
            off << tb->button(i).toolTip.trimmed();
            // Keeps the first enabled key, but Reports replaces it whenever Reports is among the
            // off buttons.
            if (tb->isButtonEnabled(i) && (firstEnabled.isEmpty() || tb->button(i).key == QLatin1String("Reports")))
                firstEnabled = tb->button(i).key;
        }
        QVERIFY(!off.isEmpty() && !firstEnabled.isEmpty());
        // A window the button opens modally is closed as it comes up.
        Forms::runtime().setModalHook([](Form *f) { f->Unload(); });
        const auto noHook = qScopeGuard([] { Forms::runtime().setModalHook({}); });

        QTest::mouseClick(more, Qt::LeftButton);
        QMenu *menu = tb->hiddenButtonsMenu();
        QVERIFY(menu && menu->isVisible());
        QStringList items;
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            items << a->text();
            // Actions are named by button key, so indexOf finds the toolbar entry whose enabled
            // state each menu item must copy.
            QCOMPARE(a->isEnabled(), tb->isButtonEnabled(tb->indexOf(a->objectName())));
            if (a->objectName() == firstEnabled)
                chosen = a;
        }
        // The menu lists the trimmed tool tips in toolbar order, the same as off.
        QCOMPARE(items, off);
        // It opens beside the arrow, on the window's side of it.
        const QRect arrow(more->mapToGlobal(QPoint(0, 0)), more->size());
        const QRect drop = menu->geometry();
        // Grown by 8 pixels on each side the menu must touch the arrow, yet it must not cover the
        // arrow's centre.
        QVERIFY(drop.adjusted(-8, -8, 8, 8).intersects(arrow));
        QVERIFY(!drop.contains(arrow.center()));

        QSignalSpy clicks(tb, &IndexedToolbar::ButtonClick);
        QVERIFY(chosen);
        // Clicked at the centre of the chosen action's rectangle inside the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QCOMPARE(clicks.size(), 1);
        // ButtonClick carries the key as its first argument, as a toolbar click would.
        QCOMPARE(clicks[0][0].toString(), firstEnabled);
        // After a choice the menu goes away, so hiddenButtonsMenu returns null again.
        QTRY_VERIFY(!tb->hiddenButtonsMenu());
        if (firstEnabled == QLatin1String("Reports"))
            QCOMPARE(Forms::runtime().activeChild()->objectName(), QStringLiteral("frmReports"));
    }

    void customisingChangesOneVariantOnly()
    {
        Running p;
        // The zero-delay timer fires from the event loop the Customize dialog runs; it finds the
        // visible dialog, unchecks the list's second row and accepts.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) {
                    auto *list = d->findChild<QListWidget *>();
                    list->item(1)->setCheckState(Qt::Unchecked); // "New Catalog"
                    d->accept();
                }
        });
        p.trigger(QStringLiteral("mnuCustomize"));
        // New Catalog, entry 2, is marked removed on variant 0 and its action hidden, while entry
        // 3 keeps its index.
        QVERIFY(p.tb(0)->isRemoved(2));
        QVERIFY(!p.tb(0)->action(2)->isVisible());
        QCOMPARE(p.tb(0)->button(3).key, QStringLiteral("Open Catalog")); // positions stay
        p.trigger(QStringLiteral("mnuColor"));
        // Customising touched only variant 0: variant 2 still shows entry 2, and switching back
        // finds it still hidden on variant 0.
        QVERIFY(p.tb(2)->action(2)->isVisible()); // the other variant keeps its button
        p.trigger(QStringLiteral("mnuColor"));
        QVERIFY(!p.tb(0)->action(2)->isVisible()); // and back again
    }
};

SONDRILLA_TEST(ToolbarTest)
#include "ToolbarTest.moc"
