/*
 * Drives the custom viewing grid through the main window on a four-track catalogue and checks what
 * it shows and how its sort and column dialogs change its query. Each test builds its own
 * GridFixture and opens the window from its menu item. Dialogs are answered by storing a script
 * under the dialog's form name in p.scripts before pressing the button or menu item that opens it;
 * the script then runs against the dialog once it is shown. sortWith and pressAndRelease hold the
 * two interactions several tests share.
 */
#include "GridFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "grids/frmCustomColumns.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmCustomSort.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Twips.h"
#include "platform/toolbar/IndexedToolbar.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

namespace {

// Two artists, three albums; album IDs run against album titles, so that an order by the
// album's ID and one by its title differ.
const QString kTracks = QStringLiteral(R"(
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, RecordedAs, Chart, ChartDate, ChartWeek, ChartYear,
                        Position, Side, Minutes, Seconds, MusicBy, LyricsBy, Video, Sound)
    VALUES (1, 9, 'Alpha LP', 'Zulu', 'Ann', 'A', 3, '1999-05-06', 18, '99', 1, 'A', 3, 7, 'M1', 'L1', 'v', 's'),
           (2, 9, 'Alpha LP', 'Kilo', 'Ann', NULL, 1, NULL, NULL, NULL, 2, 'A', 4, 0, 'M2', NULL, NULL, NULL),
           (3, 8, 'Beta LP', 'Echo', 'Ann', NULL, 2, NULL, NULL, NULL, 1, 'A', 2, 5, NULL, NULL, NULL, NULL),
           (4, 7, 'Gamma LP', 'Bravo', 'Bob', NULL, NULL, NULL, NULL, NULL, 1, 'B', 5, 59, NULL, NULL, NULL, NULL);
)");

// Returns the texts of column col as gridColumn reads them. The tests pass 2, the Track column
// while the query's default layout stands.
QStringList column(const FlexGrid *g, int col) { return gridColumn(g, col); }

// Answers the sort dialog: each key's text and direction, then OK.
void sortWith(GridFixture &p, const QStringList &keys, const QList<bool> &ascending)
{
    // The lambda captures keys and ascending by value, so the lists may go out of scope before the
    // dialog opens. Each must hold at least three entries, one per sort list, because the loop
    // indexes 0 to 2 without a check.
    p.scripts[QStringLiteral("frmCustomSort")] = [keys, ascending](Form *f) {
        auto *d = qobject_cast<frmCustomSort *>(f);
        for (int k = 0; k < 3; ++k) {
            // setEditText puts the text into the list's editor even when it names no entry, so a
            // test can pass an empty or unlisted key, as the "first key emptied" row does.
            d->cboSort[k]->setEditText(keys[k]);
            (ascending[k] ? d->optAsc[k] : d->optDesc[k])->setChecked(true);
        }
        // OK is clicked only after all three lists and directions are set, so the dialog reads the
        // keys and directions together.
        d->cmdOK->click();
    };
}

// As the user does it: a press on the heading lands on the strip that shows it above the
// rows, which keeps the mouse until the release.
void pressAndRelease(FlexGrid *g, int pressRow, int pressCol, int releaseRow, int releaseCol)
{
    // at gives a cell's centre in the grid viewport's coordinates, as visualRect reports it.
    const auto at = [g](int r, int c) { return g->visualRect(g->model()->index(r, c)).center(); };
    // A press on row 0 goes to the header's viewport and any other row goes to the grid's own
    // viewport. The release goes to that same widget even when its point lies outside it, the way
    // a mouse grab routes it.
    QWidget *pressed = pressRow == 0 ? g->horizontalHeader()->viewport() : g->viewport();
    // on lifts a viewport point up to the grid and back down into the pressed widget, so the
    // header viewport receives coordinates relative to its own origin.
    const auto on = [g, pressed](QPoint inCells) { return pressed->mapFrom(g, g->viewport()->mapTo(g, inCells)); };
    QTest::mousePress(pressed, Qt::LeftButton, {}, on(at(pressRow, pressCol)));
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, on(at(releaseRow, releaseCol)));
}

} // namespace

// Each slot builds its own GridFixture, so scripts and the catalogue are set up anew in each test.
class CustomGridTest : public QObject
{
    Q_OBJECT

private slots:
    void opensEveryTrackWithItsAlbum()
    {
        GridFixture p(kTracks);
        // The status text is set before opening and compared afterwards, so opening the grid must
        // leave it as it was.
        p.main()->setStatusText(QStringLiteral("Catalog: here"));
        // Button 21's state is read before the window opens, so the final check shows that opening
        // leaves it unchanged, whatever state start-up gave it.
        const bool selectButton = p.main()->toolbar(0)->isButtonEnabled(21);
        auto *w = p.open<frmCustomGrid>("mnuCustomGrid");
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Custom Viewing Grid  ( Albums & Tracks )"));
        // The Window menu names it as its caption reads, the "&" a letter and not an access key.
        QMenu *windows = p.main()->menu(QStringLiteral("mnuWindow"));
        // The signal is emitted directly, as showing the menu would, so whatever fills the menu on
        // that signal runs before its actions are read.
        emit windows->aboutToShow();
        // The one window open, listed last.
        const QString named = windows->actions().last()->text();
        // Worked: the trimmed caption "Custom Viewing Grid  ( Albums & Tracks )" becomes "&1
        // Custom Viewing Grid  ( Albums && Tracks )", so the only access key is the "&1".
        QCOMPARE(named, QStringLiteral("&1 ") + w->caption().trimmed().replace(u'&', QStringLiteral("&&")));
        // mnemonic therefore finds Alt+1 and nothing from the doubled ampersand.
        QCOMPARE(QKeySequence::mnemonic(named), QKeySequence(Qt::ALT | Qt::Key_1));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        // Row 0 is the heading row with sixteen entries, so data rows start at row 1.
        QCOMPARE(gridRow(w->grd, 0),
                 (QStringList{"Artist", "Album", "Track", "Credit", "Chart", "ChartDate", "Week", "Year", "Position",
                              "Side", "Mins", "Secs", "Music", "Lyrics", "Video", "Sound"}));
        // Worked: the first order is Artist, then AlbumTitle, then Title. Ann's Alpha LP gives
        // Kilo before Zulu, Ann's Beta LP gives Echo, and Bob's Gamma LP gives Bravo last.
        QCOMPARE(column(w->grd, 2), (QStringList{"Kilo", "Zulu", "Echo", "Bravo"}));
        // Row 2 is Zulu, the one track with chart data; cells 4 to 7 are Chart, ChartDate, Week
        // and Year. The stored 1999-05-06 shows day first as 06/05/1999, and ChartYear stays the
        // text "99".
        QCOMPARE(gridRow(w->grd, 2).mid(4, 4), (QStringList{"3", "06/05/1999", "18", "99"}));
        QCOMPARE(w->grd->rowHeight(0), Twips::toPx(450));
        // Repeated artists and albums are merged into one cell.
        for (int c = 0; c < 16; ++c)
            QVERIFY(w->grd->mergeCol(c));
        // continuesAbove(r, c) is true where a cell repeats the one above. Rows 2 and 3 repeat
        // Ann, row 2 repeats Alpha LP, row 3 starts Beta LP and row 4 starts Bob.
        QVERIFY(w->grd->continuesAbove(2, 0));
        QVERIFY(w->grd->continuesAbove(3, 0));
        QVERIFY(w->grd->continuesAbove(2, 1));
        QVERIFY(!w->grd->continuesAbove(3, 1));
        QVERIFY(!w->grd->continuesAbove(4, 0));
        // Its load height lies under the minimum; the first sizing raises it.
        QCOMPARE(w->widthTwips(), 8505);
        QCOMPARE(w->heightTwips(), 6195);
        // The grid sits 75 twips in from the window's left and top edges.
        QCOMPARE(w->grd->geometry(), Twips::rect(75, 75, 8205, 5130));
        // Sort only; the toolbar is left alone.
        QVERIFY(p.main()->menu(QStringLiteral("mnuData"))->menuAction()->isVisible());
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuSort"))->isEnabled());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuSelect"))->isEnabled());
        QCOMPARE(p.main()->toolbar(0)->isButtonEnabled(21), selectButton);
        // The three buttons start hidden, yet the column test below still presses two of them with
        // click(), which works on a hidden button.
        QVERIFY(w->cmdSelect->isHidden() && w->cmdColumns->isHidden() && w->cmdRefresh->isHidden());
    }

    void noTracksNoWindow()
    {
        GridFixture p(QStringLiteral(""));
        p.main()->setStatusText(QStringLiteral("Catalog: before"));
        // With no records the menu item opens no window. It shows one information box, keeps the
        // status text set before, and leaves the Data menu hidden.
        p.trigger(QStringLiteral("mnuCustomGrid"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmCustomGrid")));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The database holds no records to display.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: before"));
        QVERIFY(!p.main()->menu(QStringLiteral("mnuData"))->menuAction()->isVisible());
    }

    void headingDragMovesAColumnUntilTheNextQuery()
    {
        GridFixture p(kTracks);
        auto *w = p.open<frmCustomGrid>("mnuCustomGrid");
        // Pressed on a heading, released over a data row of another column.
        pressAndRelease(w->grd, 0, 0, 3, 2);
        QCOMPARE(gridRow(w->grd, 0).mid(0, 3), (QStringList{"Album", "Track", "Artist"}));
        QCOMPARE(gridRow(w->grd, 1).mid(0, 3), (QStringList{"Alpha LP", "Kilo", "Ann"}));
        // After the drag the window's cursor must not be left as the horizontal resize shape.
        QVERIFY(w->cursor().shape() != Qt::SizeHorCursor);
        // Pressed on a data cell: nothing moves.
        pressAndRelease(w->grd, 2, 0, 0, 1);
        QCOMPARE(gridRow(w->grd, 0).mid(0, 3), (QStringList{"Album", "Track", "Artist"}));
        // The window is one for the program: choosing it again keeps the order shown.
        p.trigger(QStringLiteral("mnuCustomGrid"));
        // Choosing the menu item again activates the same window instead of opening a second one,
        // and it does not query again.
        QCOMPARE(Forms::runtime().activeChild(), w);
        QCOMPARE(gridRow(w->grd, 0).mid(0, 3), (QStringList{"Album", "Track", "Artist"}));
        // A sort lays the columns out from the query again.
        sortWith(p, {"Track", "None", "None"}, {true, true, true});
        w->cmdSort->click();
        QCOMPARE(gridRow(w->grd, 0).mid(0, 3), (QStringList{"Artist", "Album", "Track"}));
        QCOMPARE(column(w->grd, 2), (QStringList{"Bravo", "Echo", "Kilo", "Zulu"}));
    }

    void sortOrdersByUpToThreeKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("ascending");
        QTest::addColumn<QString>("orderSql");
        QTest::addColumn<QStringList>("tracks");
        // The untouched default keys name Album, which maps to the album ID column and not to
        // AlbumTitle as the opening order does.
        QTest::newRow("untouched") << QStringList{"Artist", "Album", "Track"} << QList<bool>{true, true, true}
                                   << " ORDER BY Artist, Album, Title" << QStringList{"Kilo", "Zulu", "Echo", "Bravo"};
        // Worked: Artist Desc puts Bob's Bravo first, then Ann's tracks go by Chart: Kilo 1, Echo
        // 2, Zulu 3. The third key repeats Chart and adds nothing.
        QTest::newRow("artist down, chart")
            << QStringList{"Artist", "Chart", "Chart"} << QList<bool>{false, true, true}
            << " ORDER BY Artist Desc, Chart" << QStringList{"Bravo", "Kilo", "Echo", "Zulu"};
        // The empty first key names nothing, so its direction is ignored and Credit (RecordedAs)
        // leads, descending. Zulu, the one track with a RecordedAs, comes first and the rest
        // follow by Title Desc.
        QTest::newRow("first key emptied")
            << QStringList{"", "Credit", "Track"} << QList<bool>{true, false, false}
            << " ORDER BY RecordedAs Desc, Title Desc" << QStringList{"Zulu", "Kilo", "Echo", "Bravo"};
    }

    void sortOrdersByUpToThreeKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, ascending);
        QFETCH(QString, orderSql);
        QFETCH(QStringList, tracks);
        GridFixture p(kTracks);
        auto *w = p.open<frmCustomGrid>("mnuCustomGrid");
        sortWith(p, keys, ascending);
        // The Data menu's Sort item must reach the same dialog that the window's button opens.
        p.trigger(QStringLiteral("mnuSort"));
        QCOMPARE(w->OrderSql(), orderSql);
        // The grid's statement is the column list followed directly by the order text.
        QCOMPARE(w->GridSql(), w->ColumnsSql() + orderSql);
        QCOMPARE(column(w->grd, 2), tracks);
        // After OK the sort dialog must be gone.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmCustomSort")));
    }

    void sortDialogOpensFreshAndTypesAhead()
    {
        GridFixture p(kTracks);
        auto *w = p.open<frmCustomGrid>("mnuCustomGrid");
        p.scripts[QStringLiteral("frmCustomSort")] = [](Form *f) {
            auto *d = qobject_cast<frmCustomSort *>(f);
            // The first list offers eight keys and the later ones nine, as many as
            // CustomGrid::laterKeys lists.
            QCOMPARE(entries(d->cboSort[0]).size(), 8);
            QCOMPARE(entries(d->cboSort[1]).size(), 9);
            QCOMPARE(d->cboSort[0]->currentText(), QStringLiteral("Artist"));
            QCOMPARE(d->cboSort[1]->currentText(), QStringLiteral("Album"));
            QCOMPARE(d->cboSort[2]->currentText(), QStringLiteral("Track"));
            QVERIFY(d->optAsc[0]->isChecked() && d->optAsc[1]->isChecked() && d->optAsc[2]->isChecked());
            // The first list takes the first character typed as a new choice, as does
            // each list the focus reaches.
            QCOMPARE(Keys::focus(), d->cboSort[0]);
            Keys::type(QStringLiteral("t"));
            QCOMPARE(d->cboSort[0]->currentText(), QStringLiteral("Track"));
            // Leaving the list with Backtab and entering it again with Tab makes it take the next
            // letter as a fresh choice.
            Keys::press(Qt::Key_Backtab);
            Keys::press(Qt::Key_Tab);
            Keys::type(QStringLiteral("c"));
            QCOMPARE(d->cboSort[0]->currentText(), QStringLiteral("Chart"));
            // The letters after the typed "c" stay selected, so the next character typed would
            // replace them.
            QCOMPARE(d->cboSort[0]->lineEdit()->selectedText(), QStringLiteral("hart"));
            // End drops that selection, so the space is added after "Chart" and completes to the
            // first entry starting "Chart ", which is Chart Date.
            Keys::press(Qt::Key_End);
            Keys::type(QStringLiteral(" "));
            QCOMPARE(d->cboSort[0]->currentText(), QStringLiteral("Chart Date"));
            // Return moves the focus on, here from the first list to the second.
            Keys::press(Qt::Key_Return);
            QCOMPARE(Keys::focus(), d->cboSort[1]);
            Keys::type(QStringLiteral("n"));
            QCOMPARE(d->cboSort[1]->currentText(), QStringLiteral("None"));
            Keys::press(Qt::Key_Return);
            Keys::press(Qt::Key_Return); // to OK, which it does not press
            QCOMPARE(Keys::focus(), d->cmdOK);
            QVERIFY(d->host()->isVisible());
            d->optDesc[0]->setChecked(true);
            // Escape cancels, so the Chart Date and None choices and the descending flag are all
            // discarded.
            Keys::press(Qt::Key_Escape);
        };
        w->cmdSort->click();
        // The cancelled dialog leaves the first order in place, with its own "ORDER By" spelling.
        QCOMPARE(w->OrderSql(), QStringLiteral(" ORDER By Artist, AlbumTitle, Title"));
        // The next opening starts from the defaults again.
        sortWith(p, {"Artist", "Album", "Track"}, {true, true, true});
        QStringList firstKey;
        // ok holds the script sortWith just stored, so the wrapper can record the first list's
        // text at opening and then run it.
        const auto ok = p.scripts[QStringLiteral("frmCustomSort")];
        p.scripts[QStringLiteral("frmCustomSort")] = [&](Form *f) {
            firstKey << qobject_cast<frmCustomSort *>(f)->cboSort[0]->currentText();
            ok(f);
        };
        w->cmdSort->click();
        // The first list opens at Artist again and not at the Chart Date chosen and cancelled
        // before.
        QCOMPARE(firstKey, QStringList{"Artist"});
        QCOMPARE(w->OrderSql(), QStringLiteral(" ORDER BY Artist, Album, Title"));
    }

    void closeBoxCancelsTheSortDialog()
    {
        GridFixture p(kTracks);
        auto *w = p.open<frmCustomGrid>("mnuCustomGrid");
        // The script closes the dialog as its control-menu box would, and the Unload call must
        // return false.
        p.scripts[QStringLiteral("frmCustomSort")] = [](Form *f) { QVERIFY(!f->Unload(Form::FormControlMenu)); };
        w->cmdSort->click();
        // ran counts how often the dialog's script ran: once.
        QCOMPARE(p.ran[QStringLiteral("frmCustomSort")], 1);
        QCOMPARE(w->OrderSql(), CustomGridReads::firstOrder());
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmCustomSort")));
    }

    void columnChooserSetsTheNextQuery()
    {
        GridFixture p(kTracks);
        auto *w = p.open<frmCustomGrid>("mnuCustomGrid");
        QList<bool> openedTicked;
        p.scripts[QStringLiteral("frmCustomColumns")] = [&](Form *f) {
            auto *d = qobject_cast<frmCustomColumns *>(f);
            // ticked() is read as the dialog opens, before any button is clicked.
            openedTicked = d->ticked();
            d->cmd[3]->click(); // All
            d->cmd[2]->click(); // Clear
            QVERIFY(d->host()->isVisible());
            d->chk[1]->setChecked(true);
            // Boxes 1 and 10 stand for Artist and RecordedAs. Title always leads the list, as
            // customColumnList in the rules tests shows.
            d->chk[10]->setChecked(true);
            d->cmd[1]->click(); // OK
        };
        w->cmdColumns->click();
        // The dialog opens with all fifteen boxes unticked, one for each column besides Title.
        QCOMPARE(openedTicked, QList<bool>(15, false));
        QCOMPARE(w->ColumnsSql(), QStringLiteral("SELECT Title, Artist, RecordedAs FROM Tracks"));
        // OK keeps the first order after the new column list.
        QCOMPARE(w->GridSql(), w->ColumnsSql() + CustomGridReads::firstOrder());
        QCOMPARE(w->grd->cols(), 16); // shown at the next query only
        w->cmdRefresh->click();
        // After the refresh the headings are the columns' own names, not the labels of the default
        // layout.
        QCOMPARE(gridRow(w->grd, 0), (QStringList{"Title", "Artist", "RecordedAs"}));
        // Cancelled: the columns stay; the boxes start unticked again.
        p.scripts[QStringLiteral("frmCustomColumns")] = [&](Form *f) {
            auto *d = qobject_cast<frmCustomColumns *>(f);
            openedTicked = d->ticked();
            d->cmd[3]->click();
            // Escape cancels the dialog after All has ticked every box.
            QTest::keyClick(d, Qt::Key_Escape);
        };
        w->cmdColumns->click();
        // The boxes open unticked again although the query now holds Artist and RecordedAs.
        QCOMPARE(openedTicked, QList<bool>(15, false));
        QCOMPARE(w->ColumnsSql(), QStringLiteral("SELECT Title, Artist, RecordedAs FROM Tracks"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmCustomColumns")));
    }
};

SONDRILLA_TEST(CustomGridTest)
#include "CustomGridTest.moc"
