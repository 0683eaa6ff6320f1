// The Data menu, File > Print and the toolbar's record buttons follow the window in front:
// every window that offers record commands, in each state its own controls put it in, as it
// comes to the front, as it leaves, and as one such window hands over to another.

#include "common/TestMain.h"
#include "shell/SampleProgram.h"

#include "mainwindow/frmMain.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"
#include "toolbar/ToolbarButtons.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

namespace {

// Two albums, the first with two tracks and on loan.
const char *const kFull = R"(
    INSERT INTO Categories VALUES ('Jazz'), ('Blues');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
    INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Soundex) VALUES
        (1, 'Nina Simone', ' ', 'Singer', 'Jazz', 'Solo Artist', 'N250'),
        (2, 'Otis Rush', ' ', 'Guitarist', 'Blues', 'Solo Artist', 'O362');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Loan) VALUES
        (1, 'Pastel Blues', 'Nina Simone', 1, 'Jazz', 'CD', 1),
        (2, 'Right Place, Wrong Time', 'Otis Rush', 2, 'Blues', 'LP', 0);
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) VALUES
        (1, 1, 'Pastel Blues', 'Be My Husband', 'Nina Simone'),
        (2, 1, 'Pastel Blues', 'Sinnerman', 'Nina Simone');
    INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (1, 'Ann', '2026-01-10');
)";
// What the album window needs before it opens, and no album.
const char *const kNoAlbums = R"(
    INSERT INTO Categories VALUES ('Jazz');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Nina Simone');
)";
// An album that nobody has borrowed.
const char *const kNoLoans = R"(
    INSERT INTO Categories VALUES ('Jazz');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Nina Simone');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Loan) VALUES
        (1, 'Pastel Blues', 'Nina Simone', 1, 'Jazz', 'CD', 0);
)";

enum Files {
    Full, // the catalogue above and the shipped quiz
    NoAlbums,
    NoLoans,
    Nothing, // an empty catalogue and an empty quiz
};

// How the user puts the window in the state of the row after opening it.
enum Step {
    Opened,
    Add,       // its Add button
    Choose,    // a click on the first entry of its list or grid
    AlbumGone, // the track window's album deleted from the album window
};

// Each string reads the items or buttons in order: o on, f off, h hidden, s a shown
// separator, . left as it was (off as the program starts); blanks only group them.
//   menu:    the Data menu's First Previous Next Last | Add Edit Delete Confirm Cancel |
//            Find Like, "" when the Data menu is hidden
//   sSP:     Data > Select, Data > Sort, File > Print
//   buttons: Print | Add New, Edit, Delete, Save, Cancel, Notes | First .. Last | Find,
//            Select, Soundex
struct StateCase
{
    const char *label;
    const char *menuItem; // opens the window
    Files files;
    Step step;
    const char *menu;
    const char *sSP;
    const char *buttons;
};

const StateCase kStates[] = {
    {"albums browsing", "mnuAlbums", Full, Opened, "oooo s ohoff s oo", "...", ". ofoffo oooo o.o"},
    {"albums adding", "mnuAlbums", Full, Add, "ffff s fhfoo s ff", "...", ". fffoof ffff f.f"},
    {"albums empty", "mnuAlbums", NoAlbums, Opened, "hhhh h ohhff h hh", "...", ". offfff ffff f.f"},
    {"artists browsing", "mnuArtists", Full, Opened, "oooo s oooff s oo", "...", ". ooofff oooo o.o"},
    {"artists adding", "mnuArtists", Full, Add, "ffff s fffoo s ff", "...", ". fffoof ffff f.f"},
    {"artists empty", "mnuArtists", Nothing, Opened, "hhhh h ohhff h hh", "...", ". offfff ffff f.f"},
    // Like is not the loans window's: the menu hides it, and its Soundex button stays as it was.
    {"loans browsing", "mnuLoans", Full, Opened, "oooo s oooff s oh", "...", ". ooofff oooo o.."},
    {"loans adding", "mnuLoans", Full, Add, "ffff s fffoo s fh", "...", ". fffoof ffff f.."},
    {"loans empty", "mnuLoans", NoLoans, Opened, "hhhh h ohhff h hh", "...", ". offfff ffff f.."},
    {"quiz editor browsing", "mnuQuizMaker", Full, Opened, "oooo s ohoff h hh", "...", ". ofofff oooo f.."},
    {"quiz editor adding", "mnuQuizMaker", Full, Add, "ffff s fhfoo h hh", "...", ". fffoof ffff f.."},
    {"quiz editor empty", "mnuQuizMaker", Nothing, Opened, "hhhh h ohhff h hh", "...", ". offfff ffff f.."},
    // The lists open with no entry chosen: nothing to delete yet.
    {"categories, none chosen", "mnuCategories", Full, Opened, "hhhh h ohhff h hh", "...", ". offfff ffff f.."},
    {"categories, one chosen", "mnuCategories", Full, Choose, "hhhh h ohoff h hh", "...", ". ofofff ffff f.."},
    {"categories adding", "mnuCategories", Full, Add, "hhhh h fhfoo h hh", "...", ". fffoof ffff f.."},
    {"mediums, none chosen", "mnuMediums", Full, Opened, "hhhh h ohhff h hh", "...", ". offfff ffff f.."},
    {"mediums, one chosen", "mnuMediums", Full, Choose, "hhhh h ohoff h hh", "...", ". ofofff ffff f.."},
    {"mediums adding", "mnuMediums", Full, Add, "hhhh h fhfoo h hh", "...", ". fffoof ffff f.."},
    // The track window opens on the first album with no track chosen.
    {"tracks, album shown", "mnuTracks", Full, Opened, "hhhh h ohhff s oo", "...", ". offfff ffff o.o"},
    {"tracks, track chosen", "mnuTracks", Full, Choose, "hhhh h ohoff s oo", "...", ". ofofff ffff o.o"},
    {"tracks adding", "mnuTracks", Full, Add, "hhhh h fhhoo s ff", "...", ". fffoof ffff f.f"},
    // Its album gone, the window still looks for another, as its own Find and Like do.
    {"tracks, no album", "mnuTracks", Full, AlbumGone, "hhhh h fhhff s oo", "...", ". ffffff ffff o.o"},
    // The grids switch Select alone; the custom grid has no Select and no button at all.
    {"album grid", "mnuAlbumGrid", Full, Opened, "hhhh h hhhhh h hh", "oo.", ". ...... .... .o."},
    {"artist grid", "mnuArtistGrid", Full, Opened, "hhhh h hhhhh h hh", "oo.", ". ...... .... .o."},
    {"track grid", "mnuTrackGrid", Full, Opened, "hhhh h hhhhh h hh", "oo.", ". ...... .... .o."},
    {"custom grid", "mnuCustomGrid", Full, Opened, "hhhh h hhhhh h hh", "fo.", ". ...... .... ..."},
    // The designers switch Print alone and leave the Data menu hidden.
    {"tape inlay", "mnuInlayMaker", Full, Opened, "", "..o", "o ...... .... ..."},
    {"CD inlay", "mnuCDInlay", Full, Opened, "", "..o", "o ...... .... ..."},
};

// What a window leaves as it goes behind another that sets nothing, when the Data menu was
// shown and Select, Sort, Print and all the record buttons were on: the Data menu (o shown,
// h hidden), then sSP and buttons as above. Each window turns off what it turns on, and
// leaves the rest alone.
struct LeavingCase
{
    const char *menuItem;
    const char *leaves;
};

const LeavingCase kLeaving[] = {
    {"mnuAlbums", "h ooo o foffff ffff fof"},
    {"mnuArtists", "h ooo o fffffo ffff fof"},
    {"mnuLoans", "h ooo o fffffo ffff foo"},
    {"mnuQuizMaker", "h ooo o fofffo ffff ooo"},
    {"mnuCategories", "h ooo o fofffo oooo ooo"},
    {"mnuMediums", "h ooo o fofffo oooo ooo"},
    // The track window turns Notes and the moves off too, as the album window does; not Edit.
    {"mnuTracks", "h ooo o foffff ffff fof"},
    {"mnuAlbumGrid", "h ffo o oooooo oooo ofo"},
    {"mnuArtistGrid", "h ffo o oooooo oooo ofo"},
    {"mnuTrackGrid", "h ffo o oooooo oooo ofo"},
    {"mnuCustomGrid", "h ofo o oooooo oooo ooo"},
    {"mnuInlayMaker", "o oof f oooooo oooo ooo"},
    {"mnuCDInlay", "o oof f oooooo oooo ooo"},
};

// A case's string as the main window shows it when what the window leaves alone was on or off.
QString squeezed(const char *text, QChar leftAlone = u'f')
{
    return QString::fromLatin1(text).remove(u' ').replace(u'.', leftAlone);
}

QString catalogOf(Files files)
{
    switch (files) {
    case Full: return QString::fromLatin1(kFull);
    case NoAlbums: return QString::fromLatin1(kNoAlbums);
    case NoLoans: return QString::fromLatin1(kNoLoans);
    case Nothing: break;
    }
    return QStringLiteral("-- no rows");
}

// The program on the files of a case, its main window active, read through the main
// window's menus and toolbar.
struct Program : SampleProgram
{
    explicit Program(Files files) : SampleProgram(catalogOf(files))
    {
        if (files == Nothing)
            useEmptyQuiz();
        showActive();
        for (int k = 1; k <= ToolbarButtons::kCount; ++k)
            if (!kStateButtons.contains(k))
                otherButtons << k;
        untouched = others();
    }

    void useEmptyQuiz()
    {
        const QString path = folder.makeQuiz(QStringLiteral("empty quiz.mdb"));
        if (path.isEmpty())
            return;
        App().QuizPathAndName = path;
        App().QuizDatabase = Database::open(path).value();
    }

    Form *window(const char *menuItem)
    {
        trigger(QString::fromLatin1(menuItem));
        QCoreApplication::processEvents();
        return Forms::runtime().activeChild();
    }

    // Brought to the front as the Window menu's list does.
    void front(Form *w) const
    {
        Forms::runtime().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->host()));
        QCoreApplication::processEvents();
    }

    static void click(Form *w, const char *button)
    {
        if (auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(button)))
            b->click();
        QCoreApplication::processEvents();
    }

    // Puts the window just opened in the state of a case, through its own controls.
    Form *reach(Form *w, Step step)
    {
        switch (step) {
        case Opened: break;
        case Add: click(w, "cmdAdd"); break;
        case Choose:
            if (auto *list = w->findChild<QListWidget *>(QStringLiteral("List1")))
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            else if (auto *grid = w->findChild<QTableView *>(QStringLiteral("Grid1")))
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(grid->model()->index(1, 0)).center());
            break;
        case AlbumGone: {
            Form *albums = window("mnuAlbums");
            messages.answer(Vb::Yes);
            click(albums, "cmdDelete");
            ChangeNotices::instance().deliverPending();
            front(w);
            break;
        }
        }
        return w;
    }

    // The Data menu's items, nothing when it is hidden.
    QString shownDataMenu() const { return dataShown() ? dataMenu() : QString(); }
    // Every other button, on every variant.
    QString others() const
    {
        QString s;
        for (int i = 0; i < 4; ++i)
            s += buttons(i, otherButtons);
        return s;
    }

    // Everything a window may set switched on, and the Data menu shown when asked.
    void allOn(bool dataMenuShown)
    {
        item(QStringLiteral("mnuData"))->setVisible(dataMenuShown);
        for (const char *name : {"mnuSelect", "mnuSort", "mnuPrint"})
            item(QString::fromLatin1(name))->setEnabled(true);
        for (int i = 0; i < 4; ++i)
            for (int k : kStateButtons)
                main()->toolbar(i)->setButtonEnabled(k, true);
    }
    QList<int> otherButtons;
    QString untouched;
};

// The window's state as the main window shows it, compared with a case.
#define COMPARE_STATE(p, c, leftAlone)                                                                                 \
    do {                                                                                                               \
        QCOMPARE((p).shownDataMenu(), squeezed((c).menu));                                                             \
        QCOMPARE((p).selectSortPrint(), squeezed((c).sSP, leftAlone));                                                 \
        QCOMPARE((p).allButtons(), squeezed((c).buttons, leftAlone));                                                  \
        QCOMPARE((p).others(), (p).untouched);                                                                         \
    } while (false)

} // namespace

class CommandTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Each window in each of its states; sent behind another window and brought back, it
    // shows the same again, and sets only what it sets: what it leaves alone stays on.
    void followsEachWindowInEachState_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kStates)); ++i)
            QTest::newRow(kStates[i].label) << i;
    }

    void followsEachWindowInEachState()
    {
        QFETCH(int, index);
        const StateCase &c = kStates[index];
        Program p(c.files);
        Form *w = p.reach(p.window(c.menuItem), c.step);
        QVERIFY(w);
        QCOMPARE(Forms::runtime().activeChild(), w);
        COMPARE_STATE(p, c, u'f');

        p.window("mnuCalculator");
        QVERIFY(Forms::runtime().activeChild() != w);
        p.allOn(false);
        p.front(w);
        QCOMPARE(Forms::runtime().activeChild(), w);
        COMPARE_STATE(p, c, u'o');
        // Lending starts by choosing the album; the album window asks before it deletes.
        QCOMPARE(p.modals,
                 c.step == Add && QLatin1String(c.menuItem) == "mnuLoans" ? QStringList{"frmFind"} : QStringList());
        QCOMPARE(p.messages.unexpected, QStringList());
        QCOMPARE(p.messages.texts().size(), c.step == AlbumGone ? 1 : 0);
    }

    void leavingTurnsOffOnlyWhatTheWindowTurnsOn_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("leaves");
        for (const LeavingCase &c : kLeaving)
            QTest::newRow(c.menuItem) << QString::fromLatin1(c.menuItem) << squeezed(c.leaves);
    }

    void leavingTurnsOffOnlyWhatTheWindowTurnsOn()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, leaves);
        Program p(Full);
        Form *w = p.window(menuItem.toLatin1().constData());
        QVERIFY(w);
        p.allOn(true);
        p.window("mnuCalculator");
        QVERIFY(Forms::runtime().activeChild() != w);
        const QString data = p.item(QStringLiteral("mnuData"))->isVisible() ? QStringLiteral("o") : QStringLiteral("h");
        QCOMPARE(data + p.selectSortPrint() + p.allButtons(), leaves);
        QCOMPARE(p.others(), p.untouched);
    }

    // Every window open at once, brought to the front one after another: each arrives to
    // what the one before it left and shows what it shows alone, as every window turns off
    // what it turned on.
    void handsOverFromWindowToWindow()
    {
        Program p(Full);
        QList<std::pair<Form *, const StateCase *>> open;
        for (const StateCase &c : kStates) {
            if (c.files != Full || c.step != Opened)
                continue;
            Form *w = p.window(c.menuItem);
            QVERIFY2(w, c.label);
            open.append({w, &c});
        }
        QCOMPARE(open.size(), 13);
        // Every window after every other.
        for (qsizetype i = 0; i < open.size(); ++i) {
            for (qsizetype j = 0; j < open.size(); ++j) {
                if (i == j)
                    continue;
                p.front(open[i].first);
                p.front(open[j].first);
                const StateCase &c = *open[j].second;
                const QByteArray where = QByteArray(open[i].second->label) + " then " + c.label;
                QVERIFY2(Forms::runtime().activeChild() == open[j].first, where);
                QVERIFY2(p.shownDataMenu() == squeezed(c.menu), where + ": " + p.shownDataMenu().toLatin1());
                QVERIFY2(p.selectSortPrint() == squeezed(c.sSP), where + ": " + p.selectSortPrint().toLatin1());
                QVERIFY2(p.allButtons() == squeezed(c.buttons), where + ": " + p.allButtons().toLatin1());
            }
        }
        QCOMPARE(p.others(), p.untouched);
        QCOMPARE(p.messages.texts(), QStringList());
    }
};

SONDRILLA_TEST(CommandTableTest)
#include "CommandTableTest.moc"
