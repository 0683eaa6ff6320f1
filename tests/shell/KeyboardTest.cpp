#include "SampleProgram.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"
#include "platform/report/ReportPainter.h"
#include "shell/AppState.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

namespace {

// The sample program with the keyboard in the main window. A modal window with a script
// runs it (and is closed if the script left it open); any other is noted and closed.
struct KeyProgram : SampleProgram
{
    std::map<QString, std::function<void(Form *)>> scripts;

    KeyProgram()
    {
        Forms::runtime().setModalHook([this](Form *f) {
            modals << f->objectName();
            QPointer<Form> keep(f);
            const auto it = scripts.find(f->objectName());
            if (it != scripts.end()) {
                const auto script = it->second;
                script(f);
            }
            if (keep && keep->isLoaded() && keep->host()->isVisible())
                keep->Unload();
        });
        showActive();
    }

    Form *open(const QString &item)
    {
        trigger(item);
        QCoreApplication::processEvents();
        return Forms::runtime().activeChild();
    }
};

template<typename T = QWidget> T *control(const Form *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

QString openMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu ? menu->objectName() : QString();
}

QImage look(QWidget *w) { return w->grab().toImage(); }

// Where a control shows its focus: a grid or a list at its current cell, any other control
// as a whole.
QRect focusPlace(QWidget *w)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        const QRect cell = view->visualRect(view->currentIndex());
        if (cell.isValid())
            return cell.translated(view->viewport()->pos());
    }
    return w->rect();
}

// The control drawn with the focus differs from its look without it by a frame that can
// be seen: pixels of a clearly other brightness along at least a third of the outline of
// the place that shows the focus.
bool showsAFocusFrame(QWidget *w, const QImage &withFocus, const QImage &without)
{
    if (withFocus.size() != without.size())
        return false;
    const QRect place = focusPlace(w).intersected(withFocus.rect());
    int strong = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (qAbs(qGray(withFocus.pixel(x, y)) - qGray(without.pixel(x, y))) > 96)
                ++strong;
    return strong > 0 && strong * 3 >= place.width() + place.height();
}

} // namespace

// The keyboard as users of these windows expect it, pressed on the real main window with
// its real child windows.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ReportPainter::setPdfFile(QString()); }

    // Enter on a button with the focus presses it.
    void enterPressesTheFocusedButton()
    {
        KeyProgram p;
        Form *albums = p.open(QStringLiteral("mnuAlbums"));
        QVERIFY(Keys::tabTo(control(albums, "cmdFind")));
        Keys::press(Qt::Key_Return);
        QCOMPARE(p.modals, QStringList{"frmFind"});
    }

    // The control with the focus shows it from the moment its window opens, buttons and
    // the calculator's keys among them.
    void theFocusShowsFromTheStart_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("album window") << "mnuAlbums";
        QTest::newRow("calculator") << "mnuCalculator";
        QTest::newRow("reports") << "mnuViewReports";
        QTest::newRow("album view (a letter button)") << "mnuViewAlbums";
    }

    void theFocusShowsFromTheStart()
    {
        QFETCH(QString, item);
        KeyProgram p;
        Form *w = p.open(item);
        QVERIFY(w);
        QPointer<QWidget> focused = Keys::focus();
        QVERIFY(focused && w->isAncestorOf(focused));
        const QImage withFocus = look(focused);
        Keys::press(Qt::Key_Tab);
        QVERIFY(Keys::focus() != focused);
        QVERIFY2(showsAFocusFrame(focused, withFocus, look(focused)), qPrintable(focused->objectName()));
        // Back on a button, the frame is there again.
        QVERIFY(Keys::tabTo(control(w, "cmdClose") ? control(w, "cmdClose") : focused.data()));
        QPointer<QWidget> button = Keys::focus();
        const QImage buttonWithFocus = look(button);
        Keys::press(Qt::Key_Tab);
        QVERIFY2(showsAFocusFrame(button, buttonWithFocus, look(button)), qPrintable(button->objectName()));
    }

    // Every stop shows that it has the focus: a notes list with no note in it, which has no
    // line to frame, and the box a note is typed in, which would show no more than its
    // cursor.
    void anEmptyListAndABoxOfSeveralLinesShowTheirFocus()
    {
        KeyProgram p;
        Form *artists = p.open(QStringLiteral("mnuArtists"));
        auto *notes = control<QListWidget>(artists, "lstNotes");
        QVERIFY(notes);
        QCOMPARE(notes->count(), 0);
        const QImage listWithout = look(notes);
        QVERIFY(Keys::tabTo(notes));
        QVERIFY(showsAFocusFrame(notes, look(notes), listWithout));

        bool boxShows = false;
        p.scripts["frmNotes"] = [&boxShows](Form *f) {
            QWidget *box = control(f, "txtNote");
            QVERIFY(Keys::tabTo(control(f, "cmdAdd")));
            Keys::press(Qt::Key_Return);
            Keys::type(QStringLiteral("Signed copy"));
            QVERIFY(Keys::tabTo(box));
            const QImage with = look(box);
            Keys::press(Qt::Key_Tab);
            QVERIFY(Keys::focus() != box);
            boxShows = showsAFocusFrame(box, with, look(box));
            QVERIFY(Keys::tabTo(control(f, "cmdCancel")));
            Keys::press(Qt::Key_Return);
        };
        QVERIFY(Keys::tabTo(control(artists, "cmdNotes")));
        Keys::press(Qt::Key_Return);
        QCOMPARE(p.modals, QStringList{"frmNotes"});
        QVERIFY(boxShows);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A grid with no row, which still takes its Tab stop, shows the focus on its frame:
    // the musicians of an album that has none, the tracks of an album that has none.
    void anEmptyGridShowsItsFocus_data()
    {
        QTest::addColumn<QString>("emptying");
        QTest::addColumn<QString>("item");
        QTest::addColumn<char>("button"); // its access key, pressed then; 0: none
        QTest::newRow("album musicians") << "DELETE FROM AlbumMusicians"
                                         << "mnuAlbums" << 'M';
        QTest::newRow("tracks of an album") << "DELETE FROM Tracks"
                                            << "mnuTracks" << char(0);
    }

    void anEmptyGridShowsItsFocus()
    {
        QFETCH(QString, emptying);
        QFETCH(QString, item);
        QFETCH(char, button);
        KeyProgram p;
        QVERIFY(App().CatalogDatabase.exec(emptying));
        p.open(item);
        if (button)
            Keys::alt(button);
        auto *grid = control<FlexGrid>(Forms::runtime().activeChild(), "Grid1");
        QVERIFY(grid && grid->isVisible());
        QCOMPARE(grid->rows(), grid->fixedRows());
        const QImage without = look(grid);
        QVERIFY(Keys::tabTo(grid));
        QVERIFY(showsAFocusFrame(grid, look(grid), without));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // One press of Alt and a letter presses the active window's button with that access
    // key, even where a menu has the same letter.
    void oneAltPressPressesTheWindowsButton_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before"); // access keys pressed first
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("button");
        QTest::newRow("albums: Find") << "mnuAlbums"
                                      << "" << 'F' << "cmdFind";
        QTest::newRow("albums: Tracks") << "mnuAlbums"
                                        << "" << 'T' << "cmdTracks";
        QTest::newRow("albums: Video") << "mnuAlbums"
                                       << "" << 'V' << "cmdVideo";
        QTest::newRow("artists: Delete") << "mnuArtists"
                                         << "" << 'D' << "cmdDelete";
        QTest::newRow("loans: Find") << "mnuLoans"
                                     << "" << 'F' << "cmdFind";
        QTest::newRow("album grid: Sort") << "mnuAlbumGrid"
                                          << "" << 'R' << "cmdSort";
        QTest::newRow("album grid: Find") << "mnuAlbumGrid"
                                          << "" << 'F' << "cmdFind";
        QTest::newRow("reports: Run") << "mnuViewReports"
                                      << "" << 'R' << "cmdRun";
        QTest::newRow("quiz: Quit") << "mnuStartQuiz"
                                    << "S" << 'Q' << "cmdQuit";
        QTest::newRow("quiz editor: Delete") << "mnuQuizMaker"
                                             << "" << 'D' << "cmdDelete";
        QTest::newRow("tape inlay: Tracks") << "mnuInlayMaker"
                                            << "" << 'T' << "cmdTracks";
        QTest::newRow("calendar: Today") << "mnuCalendar"
                                         << "" << 'T' << "cmdToday";
    }

    void oneAltPressPressesTheWindowsButton()
    {
        QFETCH(QString, item);
        QFETCH(QString, before);
        QFETCH(char, letter);
        QFETCH(QString, button);
        KeyProgram p;
        Form *w = p.open(item);
        for (QChar key : before)
            Keys::alt(key.toLatin1());
        p.messages.answer(Vb::No); // a delete asks first
        auto *b = control<QPushButton>(w, button.toLatin1().constData());
        QVERIFY(b && b->isEnabled());
        QSignalSpy pressed(b, &QPushButton::clicked);
        Keys::alt(letter);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(openMenu(), QString());
    }

    // With no window holding the letter, the menu bar opens its shown and enabled menu
    // with it; menus that share a letter open one after the other.
    void altOpensTheMenusThatShowTheLetter()
    {
        KeyProgram p;
        // No window: the hidden Data menu takes nothing, Data Entry opens at once.
        Keys::alt('D');
        QCOMPARE(openMenu(), QStringLiteral("mnuDataEntry"));
        Keys::press(Qt::Key_Escape);
        QCOMPARE(openMenu(), QString());
        // A disabled menu takes nothing either.
        p.main()->menu(QStringLiteral("mnuGraph"))->menuAction()->setEnabled(false);
        Keys::alt('P');
        QCOMPARE(openMenu(), QString());
        // The album grid shows the Data menu and has no control with D: Data, Data Entry,
        // Data again.
        p.open(QStringLiteral("mnuAlbumGrid"));
        QStringList opened;
        for (int i = 0; i < 3; ++i) {
            Keys::alt('D');
            opened << openMenu();
        }
        QCOMPARE(opened, (QStringList{"mnuData", "mnuDataEntry", "mnuData"}));
        // Opened from the keyboard, the menu highlights its first item, and Down and Enter
        // choose from there (the keys fail the test when the highlight starts elsewhere).
        Keys::press(Qt::Key_Escape);
        QVERIFY(p.chooseByKeys(MenuItem::Artists));
        QCOMPARE(Forms::runtime().activeChild()->objectName(), QStringLiteral("frmArtists"));
        // Alt alone gives the keys to the menu bar: then a letter is a menu's, not the
        // window's (the artist window's Delete stays unpressed).
        QSignalSpy deleted(control<QPushButton>(Forms::runtime().activeChild(), "cmdDelete"), &QPushButton::clicked);
        Keys::press(Qt::Key_Alt);
        QVERIFY(p.main()->menuBar()->hasFocus());
        Keys::alt('D');
        QCOMPARE(openMenu(), QStringLiteral("mnuData"));
        QCOMPARE(deleted.count(), 0);
    }

    // F10, and Alt pressed and let go alone, give the keys to the menu bar at its first
    // menu, without opening it, also from the album window, whose buttons take the letters
    // of the Data, View, Tools and File menus with Alt: there a letter opens its menu. The
    // same key again gives the keys back to the window, where they were.
    void f10AndAltAloneGiveTheKeysToTheMenuBar_data()
    {
        QTest::addColumn<bool>("f10");
        QTest::newRow("F10") << true;
        QTest::newRow("Alt alone") << false;
    }

    void f10AndAltAloneGiveTheKeysToTheMenuBar()
    {
        QFETCH(bool, f10);
        const auto barKey = [f10] { f10 ? Keys::press(Qt::Key_F10) : Keys::altAlone(); };
        KeyProgram p;
        QMenuBar *bar = p.main()->menuBar();
        Form *albums = p.open(QStringLiteral("mnuAlbums"));
        QWidget *start = Keys::focus();
        QVERIFY(start && albums->isAncestorOf(start));
        QList<QSignalSpy *> pressed;
        for (const char *button : {"cmdDelete", "cmdVideo", "cmdTracks", "cmdFind"})
            pressed << new QSignalSpy(control<QPushButton>(albums, button), &QPushButton::clicked);
        const auto cleanup = qScopeGuard([&pressed] { qDeleteAll(pressed); });

        barKey();
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), p.main()->menu(QStringLiteral("mnuFile"))->menuAction());
        QCOMPARE(openMenu(), QString());
        barKey();
        QVERIFY(!bar->hasFocus());
        QCOMPARE(Keys::focus(), start);

        QStringList opened;
        for (const char *letter : {"v", "t", "f"}) {
            barKey();
            Keys::type(QString::fromLatin1(letter));
            opened << openMenu();
            Keys::press(Qt::Key_Escape);
        }
        QCOMPARE(opened, (QStringList{"mnuView", "mnuTools", "mnuFile"}));
        QCOMPARE(Keys::focus(), start);
        // Down opens the menu highlighted; the drop-down closes with the same key.
        barKey();
        Keys::press(Qt::Key_Down);
        QCOMPARE(openMenu(), QStringLiteral("mnuFile"));
        barKey();
        QCOMPARE(openMenu(), QString());
        QCOMPARE(Keys::focus(), start);
        for (QSignalSpy *spy : std::as_const(pressed))
            QCOMPARE(spy->count(), 0);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Esc, and Alt pressed and let go alone, close a drop-down and the keys go back to the
    // window (Alt held with a letter keeps it open for that letter).
    void aDropDownClosesAndGivesTheKeysBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Alt alone") << int(Qt::Key_Alt);
    }

    void aDropDownClosesAndGivesTheKeysBack()
    {
        QFETCH(int, key);
        KeyProgram p;
        Form *albums = p.open(QStringLiteral("mnuAlbums"));
        QWidget *start = Keys::focus();
        QVERIFY(start && albums->isAncestorOf(start));
        Keys::alt('Q');
        QCOMPARE(openMenu(), QStringLiteral("mnuQuiz"));
        Keys::press(key);
        QCOMPARE(openMenu(), QString());
        QVERIFY(!p.main()->menuBar()->hasFocus());
        QCOMPARE(Keys::focus(), start);
        Keys::press(Qt::Key_Tab);
        QVERIFY(Keys::focus() != start && albums->isAncestorOf(Keys::focus()));
    }

    // Alt with a letter is never typed: right after a number field's warning, Alt+S saves.
    void altIsNeverTypedIntoAField()
    {
        KeyProgram p;
        Form *albums = p.open(QStringLiteral("mnuAlbums"));
        Keys::alt('E');
        auto *price = control<QLineEdit>(albums, "txtPurchasePrice");
        QVERIFY(Keys::tabTo(price));
        const QString before = price->text();
        p.messages.answer(Vb::OK);
        Keys::type(QStringLiteral("x"));
        QCOMPARE(p.messages.shown.size(), 1);
        QSignalSpy saved(control<QPushButton>(albums, "cmdConfirm"), &QPushButton::clicked);
        Keys::alt('S');
        QCOMPARE(saved.count(), 1);
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(price->text(), before);
        QVERIFY(!control<QPushButton>(albums, "cmdConfirm")->isEnabled()); // browsing again
    }

    // The report window keeps the focus inside, answers to its access keys and closes
    // with Esc.
    void theReportWindowWorksFromTheKeyboard()
    {
        KeyProgram p;
        const QString pdf = p.folder.file(QStringLiteral("report.pdf"));
        ReportPainter::setPdfFile(pdf);
        p.open(QStringLiteral("mnuViewReports"));
        Keys::alt('R');
        Form *report = Forms::runtime().activeChild();
        QCOMPARE(report->objectName(), QStringLiteral("ReportWindow"));
        QVERIFY(report->isAncestorOf(Keys::focus()));
        for (int i = 0; i < 12; ++i) {
            Keys::press(i < 6 ? Qt::Key_Tab : Qt::Key_Backtab, i < 6 ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY2(report->isAncestorOf(Keys::focus()), qPrintable(QString::number(i)));
        }
        Keys::alt('P');
        QVERIFY(QFileInfo(pdf).size() > 0);
        QPointer<Form> open(report);
        Keys::press(Qt::Key_Escape);
        QVERIFY(!open || !open->isLoaded());
        QCOMPARE(Forms::runtime().activeChild()->objectName(), QStringLiteral("frmReports"));
    }

    // Ctrl+F4 closes the active child window, Ctrl+F6 and Ctrl+Tab move to the next one
    // and back with Shift; the graphs and the calculator close so too.
    void childWindowsCloseAndTakeTurnsFromTheKeyboard()
    {
        KeyProgram p;
        for (const char *item : {"mnuAlbums", "mnuViewReports", "mnuCalculator"})
            p.open(QString::fromLatin1(item));
        auto active = [] { return Forms::runtime().activeChild()->objectName(); };
        QCOMPARE(active(), QStringLiteral("frmCalculator"));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            Keys::press(i == 1 ? Qt::Key_Tab : Qt::Key_F6, Qt::ControlModifier);
            seen << active();
        }
        QCOMPARE(seen, (QStringList{"frmAlbumEntry", "frmReports", "frmCalculator"}));
        Keys::press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(active(), QStringLiteral("frmReports"));
        Keys::press(Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(p.loadedNames(), (QStringList{"frmAlbumEntry", "frmCalculator"}));
        QVERIFY(Forms::runtime().activeChild());
        Keys::press(Qt::Key_F4, Qt::ControlModifier);
        Keys::press(Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(p.loadedNames(), QStringList());

        // The graphs: the Window menu offers to close them, and Ctrl+F4 does.
        p.open(QStringLiteral("mnuShowGraph"));
        QCOMPARE(active(), QStringLiteral("GraphWindow"));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuCloseActive"))->isVisible());
        Keys::press(Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(p.loadedNames(), QStringList());
    }

    // Every Tab stop of the graphs window shows that it has the focus, the area the graphs
    // scroll in too.
    void everyStopOfTheGraphsShowsItsFocus()
    {
        KeyProgram p;
        Form *graphs = p.open(QStringLiteral("mnuShowGraph"));
        QCOMPARE(graphs->objectName(), QStringLiteral("GraphWindow"));
        QPointer<QWidget> first = Keys::focus();
        QVERIFY(first && graphs->isAncestorOf(first));
        QStringList stops;
        QPointer<QWidget> at = first;
        do {
            const QImage withFocus = look(at);
            Keys::press(Qt::Key_Tab);
            QWidget *next = Keys::focus();
            QVERIFY(next && next != at && graphs->isAncestorOf(next));
            stops << QString::fromLatin1(at->metaObject()->className());
            QVERIFY2(showsAFocusFrame(at, withFocus, look(at)), qPrintable(stops.join(u' ')));
            at = next;
        } while (at != first && stops.size() < 10);
        QCOMPARE(at, first); // Tab comes round
        QVERIFY2(stops.size() >= 2, qPrintable(stops.join(u' ')));
    }

    // A child window that closes hands the keys back to the window that was in front
    // before it: the lyrics to the track window they came from, that to the album window,
    // however each is closed.
    void aClosedWindowHandsTheKeysBackToTheOneBeforeIt_data()
    {
        QTest::addColumn<QString>("closeLyrics");
        QTest::addColumn<QString>("closeTracks");
        QTest::newRow("Ctrl+F4") << "Ctrl+F4"
                                 << "Ctrl+F4";
        QTest::newRow("Close buttons") << "Close"
                                       << "Close";
        QTest::newRow("close box, Esc") << "close box"
                                        << "Esc";
    }

    void aClosedWindowHandsTheKeysBackToTheOneBeforeIt()
    {
        QFETCH(QString, closeLyrics);
        QFETCH(QString, closeTracks);
        KeyProgram p;
        Form *albums = p.open(QStringLiteral("mnuAlbums"));
        QVERIFY(albums);
        // A window opened elsewhere before: it was in front long before the others.
        Form *calculator = p.open(QStringLiteral("mnuCalculator"));
        QVERIFY(calculator);
        albums->host()->setFocus();
        Forms::runtime().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(albums->host()));
        QCOMPARE(Forms::runtime().activeChild(), albums);
        control<QPushButton>(albums, "cmdTracks")->click();
        QTRY_COMPARE(Forms::runtime().activeChild()->objectName(), QStringLiteral("frmTracksEntry"));
        Form *tracks = Forms::runtime().activeChild();
        auto *grid = control<QAbstractItemView>(tracks, "Grid1");
        QTRY_VERIFY(grid->model()->rowCount() > 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
        const QString tracksMenu = p.dataMenu();
        control<QPushButton>(tracks, "cmdLyrics")->click();
        QCoreApplication::processEvents();
        QPointer<Form> lyrics = Forms::runtime().activeChild();
        QCOMPARE(lyrics->objectName(), QStringLiteral("frmLyrics"));

        auto close = [](Form *w, const QString &how) {
            if (how == QLatin1String("Ctrl+F4"))
                Keys::press(Qt::Key_F4, Qt::ControlModifier);
            else if (how == QLatin1String("Esc"))
                Keys::press(Qt::Key_Escape);
            else if (how == QLatin1String("Close"))
                control<QPushButton>(w, "cmdClose")->click();
            else
                w->host()->close();
            QCoreApplication::processEvents();
        };
        // The window in front has the keys: it is the active one and the focus is in it.
        auto inFront = [](Form *w) {
            QWidget *focus = Keys::focus();
            return Forms::runtime().activeChild() == w && Forms::runtime().mdiArea()->activeSubWindow() == w->host()
                   && focus && w->isAncestorOf(focus);
        };
        close(lyrics, closeLyrics);
        QVERIFY(!lyrics || !lyrics->isLoaded());
        QVERIFY(inFront(tracks));
        QCOMPARE(p.dataMenu(), tracksMenu);
        QPointer<Form> closing(tracks);
        close(tracks, closeTracks);
        QVERIFY(!closing || !closing->isLoaded());
        QVERIFY(inFront(albums));
        QCOMPARE(p.loadedNames(), (QStringList{"frmAlbumEntry", "frmCalculator"}));
    }

    // A choice made with the keys runs the click's rule.
    void aChoiceWithTheKeysDoesWhatTheClickDoes()
    {
        KeyProgram p;
        Form *categories = p.open(QStringLiteral("mnuCategories"));
        auto *remove = control<QPushButton>(categories, "cmdDelete");
        QVERIFY(!remove->isEnabled());
        QVERIFY(Keys::tabTo(control(categories, "List1")));
        Keys::press(Qt::Key_Down);
        QVERIFY(remove->isEnabled());
        p.closeAll();

        // A notes list opens the note chosen (the album window moved on, with Enter on
        // its Next button, to an album with notes).
        for (const char *item : {"mnuLoans", "mnuAlbums"}) {
            p.modals.clear();
            Form *w = p.open(QString::fromLatin1(item));
            auto *notes = control<QListWidget>(w, "lstNotes");
            if (notes->count() == 0) {
                QVERIFY(Keys::tabTo(control(w, "cmdNext")));
                for (int i = 0; i < 50 && notes->count() == 0; ++i)
                    Keys::press(Qt::Key_Return);
            }
            QVERIFY2(notes->count() > 0, item);
            QVERIFY(Keys::tabTo(notes));
            // Each arrow that chooses another note opens it.
            const int choices = qMin(2, notes->count());
            for (int i = 0; i < choices; ++i)
                Keys::press(Qt::Key_Down);
            QVERIFY2(p.modals == QStringList(choices, QStringLiteral("frmNotes")), item);
            p.closeAll();
        }

        // An option chosen with the arrows: the value adjuster's rate box takes what is
        // typed next.
        QString rate;
        p.scripts["frmValueAdjuster"] = [&rate](Form *f) {
            QVERIFY(Keys::tabTo(control(f, "optIncrease")));
            Keys::press(Qt::Key_Down);
            QVERIFY(control<QRadioButton>(f, "optDecrease")->isChecked());
            Keys::type(QStringLiteral("5"));
            rate = control<QLineEdit>(f, "txtNewRate")->text();
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(rate, QStringLiteral("5"));

        // The sort dialog's order chosen with the arrows sends the focus on to OK.
        QString focusAfter;
        p.scripts["frmSort"] = [&focusAfter](Form *f) {
            QVERIFY(Keys::tabTo(control(f, "optAsc1")));
            Keys::press(Qt::Key_Down);
            QVERIFY(control<QRadioButton>(f, "optDesc1")->isChecked());
            focusAfter = Keys::focus()->objectName();
            Keys::press(Qt::Key_Escape);
        };
        p.open(QStringLiteral("mnuAlbumGrid"));
        Keys::alt('R');
        QCOMPARE(focusAfter, QStringLiteral("cmdOK"));
    }

    // Tabbed to with no row chosen, a list or a grid marks its first row; the first Down
    // chooses that row, not the one after it.
    void theFirstDownChoosesTheFirstRow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("list");
        QTest::newRow("categories") << "mnuCategories"
                                    << "List1";
        QTest::newRow("mediums") << "mnuMediums"
                                 << "Grid1";
    }

    void theFirstDownChoosesTheFirstRow()
    {
        QFETCH(QString, item);
        QFETCH(QString, list);
        KeyProgram p;
        Form *w = p.open(item);
        auto *rows = control<QAbstractItemView>(w, list.toLatin1().constData());
        QVERIFY(rows && !rows->selectionModel()->hasSelection());
        QVERIFY(Keys::tabTo(rows));
        Keys::press(Qt::Key_Down);
        const QModelIndexList chosen = rows->selectionModel()->selectedRows();
        QCOMPARE(chosen.size(), 1);
        // The first row under a grid's headings.
        const auto *grid = qobject_cast<FlexGrid *>(rows);
        QCOMPARE(chosen[0].row(), grid ? grid->fixedRows() : 0);
        QVERIFY(control<QPushButton>(w, "cmdDelete")->isEnabled());
    }

    // In the category and medium lists a row shows chosen exactly while Delete is offered
    // for it: chosen with the arrows, given up by Add, and none chosen once the new row is
    // saved, when Delete's access key does nothing; the next arrow chooses again.
    void aListShowsARowChosenJustWhileDeleteIsOffered_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("typed"); // into the boxes of a new row, Enter after each
        QTest::newRow("categories") << "mnuCategories"
                                    << "List1" << QStringList{"Zydeco"};
        QTest::newRow("mediums") << "mnuMediums"
                                 << "Grid1" << QStringList{"Minidisc", "MD"};
    }

    void aListShowsARowChosenJustWhileDeleteIsOffered()
    {
        QFETCH(QString, item);
        QFETCH(QString, list);
        QFETCH(QStringList, typed);
        KeyProgram p;
        Form *w = p.open(item);
        auto *rows = control<QAbstractItemView>(w, list.toLatin1().constData());
        auto *remove = control<QPushButton>(w, "cmdDelete");
        const auto agree = [&] { return rows->selectionModel()->hasSelection() == remove->isEnabled(); };
        QVERIFY(agree() && !remove->isEnabled());
        QVERIFY(Keys::tabTo(rows));
        Keys::press(Qt::Key_Down);
        QVERIFY(remove->isEnabled() && agree());
        Keys::alt('A');
        QVERIFY(!remove->isEnabled() && agree());
        for (const QString &text : typed) {
            Keys::type(text);
            Keys::press(Qt::Key_Return);
        }
        Keys::alt('S');
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!remove->isEnabled() && agree());
        // Delete's access key asks about no row: the letter goes on to the menus.
        Keys::alt('D');
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!openMenu().isEmpty());
        Keys::press(Qt::Key_Escape);
        QVERIFY(Keys::tabTo(rows));
        Keys::press(Qt::Key_Down);
        QVERIFY(remove->isEnabled() && agree());
    }

    // Tab and Shift+Tab come to a group of options at its chosen option, however it was
    // chosen: the tape inlay's element options (the outer label chosen as it opens, then
    // the tracks label chosen with the arrows).
    void tabComesToAGroupAtItsChosenOption()
    {
        KeyProgram p;
        Form *inlay = p.open(QStringLiteral("mnuInlayMaker"));
        auto *outer = control<QRadioButton>(inlay, "optOuter");
        auto *songs = control<QRadioButton>(inlay, "optSongs");
        QVERIFY(outer->isChecked());
        auto toGroup = [&](int key, Qt::KeyboardModifiers modifiers) {
            for (int i = 0; i < 60 && Keys::focus()->parentWidget() != outer->parentWidget(); ++i)
                Keys::press(key, modifiers);
            return Keys::focus();
        };
        // Back from the outer label's box, where the window opens, past no box that
        // chooses another label.
        QCOMPARE(Keys::focus(), control(inlay, "txtOuter"));
        QCOMPARE(toGroup(Qt::Key_Backtab, Qt::ShiftModifier), outer);
        Keys::press(Qt::Key_Right);
        QVERIFY(songs->isChecked());
        for (const auto &[away, back] :
             {std::pair{Qt::Key_Backtab, Qt::Key_Tab}, std::pair{Qt::Key_Tab, Qt::Key_Backtab}}) {
            Keys::press(away, away == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(Keys::focus()->parentWidget() != outer->parentWidget());
            Keys::press(back, back == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(Keys::focus(), songs);
        }
    }

    // Tab leaves a text box of several lines; it is never typed into one.
    void tabLeavesABoxOfSeveralLines()
    {
        KeyProgram p;
        Form *quiz = p.open(QStringLiteral("mnuQuizMaker"));
        Keys::alt('A');
        auto *question = control(quiz, "txtQuestion");
        QCOMPARE(Keys::focus(), question);
        Keys::type(QStringLiteral("Who?"));
        Keys::press(Qt::Key_Tab);
        QCOMPARE(Keys::focus(), control(quiz, "txtAns1"));
        QCOMPARE(question->property("plainText").toString(), QStringLiteral("Who?"));
    }

    // A grid row chosen with the keys does what a click on it does, whether the arrows
    // alone reach it, Enter follows them, or Space chooses the row the focus marks as it
    // comes to the grid.
    void aGridRowChosenWithTheKeysActsAsAClick_data()
    {
        QTest::addColumn<bool>("arrows");
        QTest::addColumn<int>("key"); // pressed after the arrows; 0: none
        QTest::newRow("arrows") << true << 0;
        QTest::newRow("arrows, then Enter") << true << int(Qt::Key_Return);
        QTest::newRow("Space on the row the focus marks") << false << int(Qt::Key_Space);
    }

    void aGridRowChosenWithTheKeysActsAsAClick()
    {
        QFETCH(bool, arrows);
        QFETCH(int, key);
        auto choose = [arrows, key](int downs) {
            for (int i = 0; arrows && i < downs; ++i)
                Keys::press(Qt::Key_Down);
            if (key)
                Keys::press(key);
        };
        KeyProgram p;
        // The track window loads the track.
        Form *tracks = p.open(QStringLiteral("mnuTracks"));
        auto *grid = control<FlexGrid>(tracks, "Grid1");
        QVERIFY(Keys::tabTo(grid));
        choose(2);
        const int row = grid->currentIndex().row();
        QVERIFY(row >= (arrows ? 2 : 1));
        QCOMPARE(control<QLineEdit>(tracks, "txtTrack")->text(), grid->textMatrix(row, 0));
        QVERIFY(control<QPushButton>(tracks, "cmdMusicians")->isEnabled());
        p.closeAll();

        // The medium list offers Delete for the medium chosen.
        Form *mediums = p.open(QStringLiteral("mnuMediums"));
        QVERIFY(!control<QPushButton>(mediums, "cmdDelete")->isEnabled());
        QVERIFY(Keys::tabTo(control(mediums, "Grid1")));
        choose(1);
        QVERIFY(control<QPushButton>(mediums, "cmdDelete")->isEnabled());
        p.closeAll();

        // A musician is chosen from the album's list.
        p.open(QStringLiteral("mnuAlbums"));
        Keys::alt('M');
        Form *musicians = Forms::runtime().activeChild();
        QCOMPARE(musicians->objectName(), QStringLiteral("frmAlbumMusicians"));
        auto *players = control<FlexGrid>(musicians, "Grid1");
        QVERIFY(players->rows() > 2);
        QVERIFY(Keys::tabTo(players));
        choose(1);
        QCOMPARE(control<QLineEdit>(musicians, "txtMusician")->text(),
                 players->textMatrix(players->currentIndex().row(), 0));
        QVERIFY(!control<QLineEdit>(musicians, "txtMusician")->text().isEmpty());
        p.closeAll();

        // The album grid shows the album's tracks.
        Form *albumGrid = p.open(QStringLiteral("mnuAlbumGrid"));
        auto *albums = control<FlexGrid>(albumGrid, "grdDate");
        auto *albumTracks = control<FlexGrid>(albumGrid, "grdDateTracks");
        QVERIFY(albums && albumTracks && !albumTracks->isVisible());
        QVERIFY(Keys::tabTo(albums));
        choose(1);
        QVERIFY(albumTracks->isVisible());
        QVERIFY(albumTracks->rows() > 1 && !albumTracks->textMatrix(1, 1).isEmpty());
        p.closeAll();

        // The find window's OK comes with the row chosen.
        bool okEnabled = false;
        p.scripts["frmFind"] = [&okEnabled, &choose](Form *f) {
            QVERIFY(Keys::tabTo(control(f, "Grid1")));
            QVERIFY(!control<QPushButton>(f, "cmdOK")->isEnabled());
            choose(1);
            okEnabled = control<QPushButton>(f, "cmdOK")->isEnabled();
            Keys::press(Qt::Key_Escape);
        };
        p.open(QStringLiteral("mnuAlbums"));
        Keys::alt('F');
        QVERIFY(okEnabled);
    }

    // A grid is one Tab stop, with the arrows inside it.
    void aGridIsOneTabStop()
    {
        KeyProgram p;
        Form *reports = p.open(QStringLiteral("mnuViewReports"));
        auto *grid = control<FlexGrid>(reports, "Grid1");
        QCOMPARE(Keys::focus(), grid);
        Keys::press(Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), 2);
        Keys::press(Qt::Key_Tab);
        QCOMPARE(Keys::focus(), control(reports, "cmdRun"));
    }

    // An outline view opens with the focus on its letter buttons, one Tab stop: Enter
    // presses the one with the focus, and the arrows walk along them, past the letters
    // that list nothing, pressing each they come to as a click does.
    void theLetterButtonsWorkFromTheKeyboard()
    {
        KeyProgram p;
        Form *view = p.open(QStringLiteral("mnuViewAlbums"));
        auto *outline = control<Outline>(view, "Outline1");
        auto *expand = control(view, "cmdExpand");
        QSet<QString> offered;
        for (QAbstractButton *b : view->findChildren<RibbonButton *>())
            if (b->isEnabled())
                offered << b->objectName();
        QVERIFY(offered.contains(QStringLiteral("grp_26")) && offered.size() > 5);
        auto *first = qobject_cast<RibbonButton *>(Keys::focus());
        QVERIFY(first && first != control(view, "grp_26") && !first->isChecked());
        Keys::press(Qt::Key_Return);
        QVERIFY(first->isChecked());
        QVERIFY(!expand->isEnabled()); // letter mode: that letter's albums alone
        const QChar letter(u'A' + first->objectName().mid(4).toInt());
        QVERIFY(outline->listCount() > 0);
        for (int i = 0; i < outline->listCount(); ++i)
            QVERIFY2(outline->list(i).startsWith(letter, Qt::CaseInsensitive), qPrintable(outline->list(i)));
        QSet<QString> walked;
        for (int i = 0; i < 27; ++i) {
            Keys::press(Qt::Key_Right);
            auto *b = qobject_cast<QAbstractButton *>(Keys::focus());
            QVERIFY(b);
            walked << b->objectName();
            QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
            QCOMPARE(expand->isEnabled(), b->objectName() == QLatin1String("grp_26"));
        }
        QCOMPARE(walked, offered);
        // Left goes back.
        const QString here = Keys::focus()->objectName();
        Keys::press(Qt::Key_Right);
        Keys::press(Qt::Key_Left);
        QCOMPARE(Keys::focus()->objectName(), here);
    }

    // In each outline view the keys pick an item as the mouse does: the view does not open
    // in its empty detail grid, Enter acts on the item its focus frame is drawn on, and an
    // item reached with the arrows fills the detail grid.
    void anOutlineItemIsPickedWithTheKeys_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("albums") << "mnuViewAlbums";
        QTest::newRow("artists") << "mnuViewArtists";
        QTest::newRow("tracks") << "mnuViewTracks";
        QTest::newRow("musicians") << "mnuMusiciansView";
    }

    void anOutlineItemIsPickedWithTheKeys()
    {
        QFETCH(QString, item);
        KeyProgram p;
        Form *view = p.open(item);
        auto *outline = control<Outline>(view, "Outline1");
        auto *grid = control<FlexGrid>(view, "Grid1");
        QVERIFY(Keys::focus() && view->isAncestorOf(Keys::focus()));
        QVERIFY(Keys::focus() != grid);
        QVERIFY(Keys::tabTo(outline));
        // Enter on the letter with the frame opens it (the tree shows the letters alone).
        const int framed = outline->currentIndex().row();
        QVERIFY(framed >= 0 && outline->indent(framed) == 1);
        Keys::press(Qt::Key_Return);
        QVERIFY(outline->isItemExpanded(framed));
        Keys::press(Qt::Key_Return);
        QVERIFY(!outline->isItemExpanded(framed));
        // Down to a letter that lists something, Right opens it, Down comes to its first
        // item: the grid shows that item's details.
        for (int i = 0; i < 30 && !outline->hasSubItems(outline->listIndex()); ++i)
            Keys::press(Qt::Key_Down);
        const int letter = outline->listIndex();
        QVERIFY(outline->hasSubItems(letter));
        Keys::press(Qt::Key_Right);
        QVERIFY(outline->isItemExpanded(letter));
        QCOMPARE(grid->textMatrix(1, 1), QString());
        Keys::press(Qt::Key_Down);
        QCOMPARE(outline->listIndex(), letter + 1);
        QCOMPARE(outline->indent(letter + 1), 2);
        QVERIFY(!grid->textMatrix(1, 1).isEmpty());
    }

    // A text box without the focus draws no caret: browsing, the track window's boxes
    // hand the focus on as it comes.
    void noCaretInABoxWithoutTheFocus()
    {
        KeyProgram p;
        Form *tracks = p.open(QStringLiteral("mnuTracks"));
        for (int i = 0; i < 12; ++i)
            Keys::press(Qt::Key_Tab);
        int checked = 0;
        for (QLineEdit *box : tracks->findChildren<QLineEdit *>()) {
            if (!box->isVisible() || box->hasFocus() || !box->text().isEmpty())
                continue;
            // An empty box is one colour inside its frame.
            const QImage face = look(box);
            const QRect inside = face.rect().adjusted(3, 3, -3, -3);
            const QRgb colour = face.pixel(inside.topLeft());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    QVERIFY2(face.pixel(x, y) == colour, qPrintable(box->objectName()));
            ++checked;
        }
        QVERIFY(checked >= 5);
    }

    // After the album grid's Find the found row shows with its first columns.
    void aFoundRowShowsFromItsFirstColumns()
    {
        KeyProgram p;
        int asked = 0;
        p.scripts["frmSGrid"] = [&asked](Form *) {
            if (++asked > 1) {
                Keys::alt('L'); // not found: no second search
                return;
            }
            Keys::type(QStringLiteral("A")); // the album's title
            Keys::press(Qt::Key_Return);
            Keys::type(QStringLiteral("Disintegration"));
            Keys::alt('O');
        };
        Form *grid = p.open(QStringLiteral("mnuAlbumGrid"));
        Keys::alt('F');
        QCOMPARE(asked, 1);
        auto *albums = control<FlexGrid>(grid, "grdDate"); // the chart-date layout of the sample
        QVERIFY(albums && albums->isVisible());
        const int row = albums->currentIndex().row();
        QVERIFY(row >= 1);
        QVERIFY(albums->rowIsVisible(row));
        QCOMPARE(albums->horizontalScrollBar()->value(), albums->horizontalScrollBar()->minimum());
    }

    // A grid scrolled away from its chosen row and then clicked into chooses the row
    // clicked: the view does not jump back to the chosen row under the pointer first.
    void aClickIntoAScrolledGridChoosesTheRowClicked()
    {
        KeyProgram p;
        Form *grid = p.open(QStringLiteral("mnuAlbumGrid"));
        auto *albums = control<FlexGrid>(grid, "grdDate");
        QVERIFY(albums && albums->isVisible());
        const auto click = [albums](int row) {
            QTest::mouseClick(albums->viewport(), Qt::LeftButton, {},
                              albums->visualRect(albums->model()->index(row, 0)).center());
        };
        click(1);
        QCOMPARE(albums->row(), 1);
        albums->clearFocus();
        albums->verticalScrollBar()->setValue(albums->verticalScrollBar()->value() + 20);
        const int top = albums->topRow();
        QVERIFY(top > 1 && !albums->rowIsVisible(1));
        click(top + 2);
        QVERIFY(albums->hasFocus());
        QCOMPARE(albums->topRow(), top);
        QCOMPARE(albums->row(), top + 2);
    }

    // No menu shows a "-": a separator is a line alone.
    void separatorsAreLinesAlone()
    {
        KeyProgram p;
        QList<QMenu *> menus{p.main()->menu(QStringLiteral("mnuToolbar"))};
        for (QAction *a : p.main()->menuBar()->actions())
            if (a->menu())
                menus << a->menu();
        int separators = 0;
        for (QMenu *m : menus) {
            for (QAction *a : m->actions()) {
                QVERIFY2(a->text() != QLatin1String("-"), qPrintable(a->objectName()));
                if (a->isSeparator()) {
                    QVERIFY2(a->text().isEmpty(), qPrintable(a->objectName()));
                    ++separators;
                }
            }
        }
        QVERIFY(separators >= 10);
    }
};

SONDRILLA_TEST(KeyboardTest)
#include "KeyboardTest.moc"
