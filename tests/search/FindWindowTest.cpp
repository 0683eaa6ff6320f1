/*
 * Drives the search window (frmFind) and the album chooser (frmMany) as a user would, through
 * QTest key and mouse events, and checks what they show and what they answer. Each test builds a
 * SearchFixture over a catalogue and often registers a lambda in p.scripts under a form's name.
 * That lambda runs while the modal form is up, and it records into locals captured by reference.
 * The test then starts the find from a record window, or through askWith or Ask, and compares
 * those locals and the asking window once the form has closed. p.ran counts how often each
 * scripted form came up. The anonymous namespace holds SQL that bulk-inserts numbered rows and
 * helpers that click grid rows and read the track window's fields.
 */
#include "SearchFixture.h"
#include "common/Asking.h"
#include "common/FirstPaint.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TableCounts.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "search/frmFind.h"
#include "search/frmMany.h"

#include <QAction>
#include <QClipboard>
#include <QListWidget>
#include <QRadioButton>

namespace {

// A click on a row of the grid, as the user makes it.
void clickRow(FlexGrid *g, int row, bool twice = false)
{
    // Scrolls first because a row off screen has no visible rectangle, so a click at its centre
    // would miss. Column 1 is used because column 0 holds the row numbers.
    g->scrollTo(g->model()->index(row, 1));
    // The click lands on the centre of the row's title cell, in viewport coordinates, which is
    // where QTest::mouseClick expects them.
    const QPoint at = g->visualRect(g->model()->index(row, 1)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    // A double-click is sent after a full single click, so the grid first sees the row chosen and
    // then the double-click on it.
    if (twice)
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
}

// Albums titled "Album 00001" up to "Album <count>", zero-padded to five digits so title order is
// number order. For example, count 3 gives Album 00001, 00002 and 00003. The recursive query's
// first SELECT yields 1 before the limit is tested, so even a count of 0 inserts one album.
QString numbered(int count)
{
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO Albums (Title, Artist, Medium) SELECT printf('Album %05d', i), 'X', 'CD' FROM n;")
        .arg(count);
}

// Tracks titled T00001 to T<count> in title order, more than a first read brings.
QString manyTracks(int count)
{
    // Five-digit padding makes title order match number order. T19000 is therefore the 19000th
    // title, and it is the first one that begins with "T19".
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO Tracks (Title, Artist) SELECT printf('T%05d', i), 'Ann' FROM n;")
        .arg(count);
}

// Tracks that share a title and artist, whatever the case, lie on several albums; a title
// with pattern characters, one with blanks around it and one without an artist each lie
// on one album.
const QString kTracks = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Medium) VALUES (1, 'Teaser', 'LP'), (2, 'Greatest Hits', 'CD'), (3, 'Oddments', 'CD'),
                                                  (4, 'Solo Album', 'CD'), (5, 'Buddha', 'LP');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES
        (1, 1, 'Moonshadow', 'Cat Stevens'), (2, 2, 'moonshadow', 'CAT STEVENS'), (3, 3, 'Moon*', 'Cat Stevens'),
        (4, 4, 'Solo', NULL), (5, 2, ' Spaced ', 'X'), (6, 5, 'Moonshadow', 'Cat Stevens'),
        (7, 2, 'Moonshadow', 'Cat Stevens');
)");

// The fields of the track shown in the track window, which it empties once a find has
// moved it to an album.
const QStringList kTrackFields{QStringLiteral("txtTrackArtist"), QStringLiteral("txtTrack"),
                               QStringLiteral("lblTrackID"),     QStringLiteral("txtRecordedAs"),
                               QStringLiteral("txtSide"),        QStringLiteral("txtPosition"),
                               QStringLiteral("txtMins"),        QStringLiteral("txtSecs"),
                               QStringLiteral("txtMusic"),       QStringLiteral("txtLyrics")};

// Each track field is either a line edit or a label. A line edit's text is taken when the cast
// succeeds; otherwise the widget is read as a label.
QString fieldText(const QWidget *field)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(field))
        return box->text();
    return qobject_cast<const QLabel *>(field)->text();
}

// The track's fields that still show something.
QStringList filledTrackFields(const Form *tracks)
{
    QStringList filled;
    // Walks kTrackFields in its fixed order, so the result lists the filled fields in that order
    // and compares as a plain list.
    for (const QString &field : kTrackFields)
        if (!fieldText(tracks->findChild<QWidget *>(field)).isEmpty())
            filled << field;
    return filled;
}

// The track window from its menu item, finding by album or by track, with a track of its
// album in the form.
Form *trackWindow(SearchFixture &p, bool byAlbum)
{
    // A null form from the menu is passed back for the caller's QVERIFY to catch.
    Form *tracks = p.openFromMenu(QStringLiteral("mnuTracks"), QStringLiteral("frmTracksEntry"));
    if (!tracks)
        return nullptr;
    // The radio button picks the find mode. optAlbum makes the find list albums, and optTrack
    // makes it list tracks.
    tracks->findChild<QRadioButton *>(byAlbum ? QStringLiteral("optAlbum") : QStringLiteral("optTrack"))->click();
    auto *grid = tracks->findChild<FlexGrid *>(QStringLiteral("Grid1"));
    // Row 0 is the heading, so a track exists only when there is more than one row. Clicking row 1
    // loads that track, which fills the fields the tests later expect to be emptied.
    if (grid && grid->rows() > 1) {
        grid->scrollTo(grid->model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    }
    return tracks;
}

QString shownAlbum(const Form *tracks)
{
    // The ID of the record current in the window's Data1 data control, as text. Tests compare it
    // with album IDs such as "7" or "11".
    return tracks->findChild<DataControl *>(QStringLiteral("Data1"))->value(QStringLiteral("ID")).toString();
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies rows to the slot of the
// same name, which reads them with QFETCH and runs once per row.
class FindWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The album window's own Find command, run through the whole keyboard path: type, Return to
    // Search, Return again to find, Return on OK.
    void findsAnAlbumForTheAlbumWindow()
    {
        SearchFixture p;
        Form *albums = p.openFromMenu(QStringLiteral("mnuAlbums"), QStringLiteral("frmAlbumEntry"));
        QVERIFY(albums);
        QAction *cascade = p.main()->menuItem(QStringLiteral("mnuCascade"));
        // The cascade menu item is read inside the script because it is shown only while the
        // search window is up.
        bool menusShown = false;
        QStringList shown;
        // The script runs while frmFind is modal. carryOut returns only after the script has
        // closed the window with OK.
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            menusShown = cascade->isVisible();
            QCOMPARE(w->caption(), QStringLiteral(" Search Window"));
            // 47 rows are the heading row plus 46 albums, the same count the label and the combo
            // box report.
            QCOMPARE(w->Grid1->rows(), 47);
            // The heading row and the first data row are kept as text. They are checked after the
            // window has gone, where a failed compare does not leave the modal window open.
            shown << gridRow(w->Grid1, 0).join(u'|') << gridRow(w->Grid1, 1).join(u'|');
            QCOMPARE(w->lblTotal->text(), QStringLiteral("( 46 records.)"));
            QCOMPARE(w->cboSearch->count(), 46);
            QVERIFY(!w->cmdOK->isEnabled() && !w->cmdSearch->isEnabled());
            QCOMPARE(QApplication::focusWidget(), w->cboSearch);
            // Typing "kin" completes the box to the first album that begins with it, and a hit
            // enables Search.
            QTest::keyClicks(w->cboSearch, QStringLiteral("kin"));
            QCOMPARE(w->cboSearch->currentText(), QStringLiteral("Kind of Blue"));
            QVERIFY(w->cmdSearch->isEnabled());
            // Return in the box only moves focus to Search. Return on Search finds the row and
            // moves focus on to OK.
            QTest::keyClick(w->cboSearch, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdSearch);
            QTest::keyClick(w->cmdSearch, Qt::Key_Return);
            QCOMPARE(w->Grid1->textMatrix(w->Grid1->row(), 1), QStringLiteral("Kind of Blue"));
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
        };
        RecordCommands::carryOut(albums, RecordCommands::Find);
        QCOMPARE(p.ran[QStringLiteral("frmFind")], 1);
        QVERIFY(menusShown);
        // Hidden by the time carryOut returns, so unloading the search window withdraws the item
        // it showed.
        QVERIFY(!cascade->isVisible()); // hidden again when it unloads
        QCOMPARE(shown.value(0), QStringLiteral("|Album*|Artist|Medium|ID"));
        // Row numbers are zero-padded to at least three digits, so the first data row starts
        // "001|".
        QCOMPARE(shown.value(1).left(4), QStringLiteral("001|"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmFind")));
        // ID 7 is the Kind of Blue record, answered by OK and shown by the album window that
        // asked.
        QCOMPARE(albums->findChild<QLabel *>(QStringLiteral("lblID"))->text(), QStringLiteral("7"));
    }

    // Two albums share the title "Same". Search must stop at the upper one, and a second search
    // must not move on to "same old", which only begins with the text.
    void searchTakesTheUpperOfEqualTitlesAndIgnoresNearMisses()
    {
        SearchFixture p(
            QStringLiteral("INSERT INTO Albums (ID, Title) VALUES (1, 'Other'), (2, 'same old'), (3, 'Same'), "
                           "(4, 'Same');"));
        RecordWindow *opener = p.recordWindow(QStringLiteral("frmAlbumEntry"), QStringLiteral("Albums"),
                                              FindRequest::List::Albums);
        // Both start at -1 so a script that never ran fails the row compares.
        int found = -1;
        int afterNearMiss = -1;
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QTest::keyClicks(w->cboSearch, QStringLiteral("sa"));
            QCOMPARE(w->cboSearch->currentText(), QStringLiteral("Same"));
            w->cmdSearch->click();
            found = w->Grid1->row();
            // setEditText changes the text without the key events that drive completion, so only
            // Search acts on it.
            w->cboSearch->setEditText(QStringLiteral("same"));
            w->cmdSearch->click();
            afterNearMiss = w->Grid1->row();
            w->cmdOK->click();
        };
        opener->FindRecord();
        QCOMPARE(found, 2); // rows: Other, Same (3), Same (4), same old
        QCOMPARE(afterNearMiss, 2);
        // OK answers the record on the row Search left chosen, ID 3, the upper of the two.
        QCOMPARE(SearchFixture::shownId(opener), QStringLiteral("3"));
    }

    // The typed keys, the text completion must show, and the grid row Search must then reach. A
    // row of -1 marks a case with no entry, where Search is not pressed and no row is checked.
    void typingFindsTheFirstEntryWhateverItsCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("row");
        // Rows in the list's order are Abba 1, Banana 2, cafe 3, Cafe 4, École 5, étoile 6. "CA"
        // stops at cafe on row 3 although Cafe matches exactly in case.
        QTest::newRow("plain letters") << "CA"
                                       << "cafe" << 3;
        QTest::newRow("a capital typed small") << "éc"
                                               << "École" << 5;
        QTest::newRow("a small letter typed capital") << "Ét"
                                                      << "étoile" << 6;
        QTest::newRow("no entry") << "x"
                                  << "" << -1;
    }

    // The entries are looked for by the engine, in the list's order, not by a walk
    // down a copy of the list.
    void typingFindsTheFirstEntryWhateverItsCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(int, row);
        SearchFixture p(QStringLiteral("INSERT INTO Albums (ID, Title) VALUES (1, 'étoile'), (2, 'cafe'), (3, 'Abba'), "
                                       "(4, 'École'), (5, 'Cafe'), (6, 'Banana');"));
        QString text;
        // Starts at -2, a value the grid would not report, so a skipped Search is told apart from
        // a Search that found nothing.
        int found = -2;
        askWith<frmFind>(FindRequest{FindRequest::List::Albums}, [&](frmFind *w) {
            // Each character goes as text with no key code, so accented letters arrive the way a
            // keyboard that carries them would send them.
            for (const QChar c : typed) // as typed on a keyboard that has the letter
                QTest::sendKeyEvent(QTest::Click, w->cboSearch, Qt::Key_unknown, QString(c), Qt::NoModifier);
            text = w->cboSearch->currentText();
            if (!chosen.isEmpty()) {
                w->cmdSearch->click();
                found = w->Grid1->row();
            }
        });
        QCOMPARE(text, chosen);
        // Only a case with an entry pressed Search, so only those cases check the row.
        if (row > 0)
            QCOMPARE(found, row);
    }

    // An artist's name is found by its beginning whatever the case of each letter typed,
    // the accented ones as well: in the list's order, the first entry that begins so.
    void typingFindsAnArtistWhateverTheCaseOfEachLetter_data()
    {
        // Artists in insertion order are Bjorn Again, Björk, Motörhead, Élan Vital, Ökotopia and
        // éLÉONORE. Each row gives the keys typed and the text completion must show.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("an accented letter typed capital") << "BJÖ"
                                                          << "Björk";
        QTest::newRow("a heavier one") << "motö"
                                       << "Motörhead";
        QTest::newRow("a name with accented letters in cases of their own") << "élé"
                                                                            << "éLÉONORE";
        // "bj" completes to Bjorn Again, the first entry in the list. The ó then continues no
        // entry, so the text stays Bjorn Again.
        QTest::newRow("another accent continues no entry") << "bjó"
                                                           << "Bjorn Again";
    }
    void typingFindsAnArtistWhateverTheCaseOfEachLetter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        SearchFixture p(QStringLiteral("INSERT INTO Artists (ID, Artist) VALUES (1, 'Bjorn Again'), (2, 'Björk'), "
                                       "(3, 'Motörhead'), (4, 'Élan Vital'), (5, 'Ökotopia'), (6, 'éLÉONORE');"));
        // A marker text, so a script that never ran fails the compare instead of matching an empty
        // expected text.
        QString text = QStringLiteral("(not shown)");
        askWith<frmFind>(FindRequest{FindRequest::List::Artists}, [&](frmFind *w) {
            for (const QChar c : typed) // as typed on a keyboard that has the letter
                QTest::sendKeyEvent(QTest::Click, w->cboSearch, Qt::Key_unknown, QString(c), Qt::NoModifier);
            text = w->cboSearch->currentText();
        });
        QCOMPARE(text, chosen);
    }

    // With 300 albums, row 250 lies below the first screen. A search for it must scroll it into
    // view, and a search for row 1 must scroll back up.
    void searchScrollsAFarRowIntoView()
    {
        SearchFixture p(numbered(300));
        int top = -1, chosen = -1;
        bool visibleBefore = true, firstShown = false;
        askWith<frmFind>(FindRequest{FindRequest::List::Albums}, [&](frmFind *w) {
            // Read before any search, to show the row was really off screen to begin with.
            visibleBefore = w->Grid1->rowIsVisible(250);
            // Typing gives a hit, which enables Search. The exact title is then set as text so the
            // search goes to row 250 itself.
            QTest::keyClicks(w->cboSearch, QStringLiteral("album 0025"));
            w->cboSearch->setEditText(QStringLiteral("Album 00250"));
            w->cmdSearch->click();
            chosen = w->Grid1->row();
            top = w->Grid1->topRow();
            // Back to the first row, right under the heading: the list scrolls up to it.
            w->cboSearch->setEditText(QStringLiteral("Album 00001"));
            w->cmdSearch->click();
            firstShown = w->Grid1->row() == 1 && w->Grid1->rowIsVisible(1);
        });
        QVERIFY(!visibleBefore);
        QCOMPARE(chosen, 250);
        // The found row is placed one row below the top, with row 249 above it.
        QCOMPARE(top, 249); // the row above the one found stands at the top
        QVERIFY(firstShown);
    }

    // For each album count, the label text and the width of the number column in twips. The label
    // uses "record" for 0 and 1 and "records" from 2. The width grows with the digits: 400 up to
    // 999, 600 at 1000, and 700 at 40000.
    void countsAndRowNumbers_data()
    {
        QTest::addColumn<int>("albums");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("numberWidth");
        QTest::newRow("none") << 0 << "( 0 record.)" << 400;
        QTest::newRow("one") << 1 << "( 1 record.)" << 400;
        QTest::newRow("two") << 2 << "( 2 records.)" << 400;
        QTest::newRow("999") << 999 << "( 999 records.)" << 400;
        QTest::newRow("1000") << 1000 << "( 1000 records.)" << 600;
        QTest::newRow("40000, past the old limit") << 40000 << "( 40000 records.)" << 700;
    }

    void countsAndRowNumbers()
    {
        QFETCH(int, albums);
        QFETCH(QString, total);
        QFETCH(int, numberWidth);
        // Empty SQL for zero albums, since numbered(0) would still insert one album.
        SearchFixture p(albums ? numbered(albums) : QStringLiteral(""));
        QString label, last;
        int rows = 0, width = 0, listed = 0;
        QFont gridFont;
        askWith<frmFind>(FindRequest{FindRequest::List::Albums}, [&](frmFind *w) {
            // The label and the number column take the count when it comes, after the
            // first screen.
            QTRY_VERIFY(!w->lblTotal->text().isEmpty());
            label = w->lblTotal->text();
            rows = w->Grid1->rows();
            width = w->Grid1->columnWidth(0);
            gridFont = w->Grid1->font();
            // The last row's number. For 0 albums that row is the heading, whose number cell is
            // empty.
            last = w->Grid1->textMatrix(rows - 1, 0);
            listed = w->cboSearch->count();
        });
        QCOMPARE(label, total);
        QCOMPARE(rows, albums + 1);
        QCOMPARE(listed, albums);
        // The twips width is converted with the grid's own font, as the window converts it.
        QCOMPARE(width, Twips::textToPx(numberWidth, gridFont));
        // The number is padded to at least three digits and never cut. 999 gives "999", and 1000
        // gives "1000".
        QCOMPARE(last, albums ? QStringLiteral("%1").arg(albums, 3, 10, QLatin1Char('0')) : QString());
    }

    // Over many tracks the window paints its first screen from the rows on screen, read in
    // title order, before it counts them; the count follows aside, on a reader and a thread
    // of its own, and the label and the scroll bar take it when it comes.
    void theFirstScreenIsPaintedBeforeTheCount()
    {
        // 20000 tracks, far more than one screen, so the first screen can come before the count.
        constexpr int kTracks = 20000;
        SearchFixture p(manyTracks(kTracks));
        // Built before the window loads, so every count over Tracks from loading onward is seen.
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
        // Loaded but not yet shown, so the first-paint hook can be placed on the grid's viewport
        // before anything paints. ShowModal below shows it.
        const QPointer<Form> dialog = LoadFor(FindRequest{FindRequest::List::Tracks});
        auto *w = qobject_cast<frmFind *>(dialog.data());
        QVERIFY(w);
        struct
        {
            int countsBefore = -1;
            QString label = QStringLiteral("(not painted)");
            int rows = -1;
            QString firstTitle;
        } first;
        // Runs at the first paint of the viewport. It records how many counts had run, the label,
        // how many rows the model held, and the first title, all at that moment.
        const FirstPaint painted(w->Grid1->viewport(), [&] {
            first.countsBefore = counts.runs();
            first.label = w->lblTotal->text();
            // Row counts here and below leave out the heading row.
            first.rows = w->Grid1->model()->rowCount() - 1;
            first.firstTitle = w->Grid1->textMatrix(1, 1);
        });
        QString label, typed;
        QStringList around;
        int rows = 0, found = -1, countsRun = -1, countsOnTheCatalogsConnection = -1;
        QString lastNumber, lastTitle;
        // Runs once the dialog is modal. It waits for the first paint and then for the count, and
        // only then reads the totals.
        p.scripts[QStringLiteral("frmFind")] = [&](Form *) {
            QTRY_VERIFY(painted.painted());
            QTRY_VERIFY(!w->lblTotal->text().isEmpty());
            label = w->lblTotal->text();
            countsRun = counts.runs();
            countsOnTheCatalogsConnection = counts.runsOnTheCatalogsConnection();
            rows = w->Grid1->model()->rowCount() - 1;
            lastNumber = w->Grid1->textMatrix(rows, 0);
            lastTitle = w->Grid1->textMatrix(rows, 1);
            // Typing ahead finds an entry far below the first screen.
            QTest::keyClicks(w->cboSearch, QStringLiteral("t19"));
            typed = w->cboSearch->currentText();
            w->cmdSearch->click();
            found = w->Grid1->row();
            // The neighbours show the grid holds the right rows in order around a row read long
            // after the first screen.
            around = {w->Grid1->textMatrix(found - 1, 1), w->Grid1->textMatrix(found, 1),
                      w->Grid1->textMatrix(found + 1, 1)};
            w->cmdCancel->click();
        };
        // Returns after Cancel. The QPointer is null if the dialog has been destroyed, so Unload
        // is called only on a dialog still alive.
        w->ShowModal();
        if (dialog)
            dialog->Unload();
        QVERIFY(painted.painted());
        // No count had run at the first paint, and the label was still empty.
        QCOMPARE(first.countsBefore, 0);
        QCOMPARE(first.label, QString());
        QVERIFY2(first.rows > 0 && first.rows < kTracks, qPrintable(QString::number(first.rows)));
        QCOMPARE(first.firstTitle, QStringLiteral("T00001"));
        QCOMPARE(typed, QStringLiteral("T19000"));
        QCOMPARE(found, 19000);
        QCOMPARE(around, (QStringList{"T18999", "T19000", "T19001"}));
        QCOMPARE(label, QStringLiteral("( %1 records.)").arg(kTracks));
        QCOMPARE(rows, kTracks);
        QCOMPARE(lastNumber, QString::number(kTracks));
        QCOMPARE(lastTitle, QStringLiteral("T%1").arg(kTracks));
        // Exactly one count ran, on a connection other than the catalogue's, on another thread.
        QCOMPARE(countsRun, 1);
        QCOMPARE(countsOnTheCatalogsConnection, 0);
        QVERIFY(TableCounts::ranOnAnotherThread());
    }

    // The text the Tab leaves behind, and the combo index chosen by then. 18999 is T19000's
    // zero-based index, and 4 is T00005's.
    void leavingTheSearchBoxReadsNoWholeList_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("chosen");
        // The entry typing chose stays (T19000), or the one of the text pasted is chosen.
        QTest::newRow("a text no entry holds") << QString() << QStringLiteral("T19") << 18999;
        QTest::newRow("an entry's text pasted") << QStringLiteral("T00005") << QStringLiteral("T00005") << 4;
    }

    // Leaving the search box with a text that is not the entry chosen looks for the entry of
    // that text as typing does, through the index, never by reading down the list: it
    // costs no more reads than typing the text did. An entry of that very text is chosen;
    // otherwise the entry stays the one typing chose.
    void leavingTheSearchBoxReadsNoWholeList()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, left);
        QFETCH(int, chosen);
        constexpr int kTracks = 20000;
        SearchFixture p(manyTracks(kTracks));
        int readsTyping = -1, readsLeaving = -1, index = -2;
        QString text;
        bool leftTheBox = false;
        askWith<frmFind>(FindRequest{FindRequest::List::Tracks}, [&](frmFind *w) {
            QTRY_VERIFY(!w->lblTotal->text().isEmpty());
            // Taken after the count has arrived, so reads() counts only the reads from typing
            // onward.
            const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
            QTest::keyClicks(w->cboSearch, QStringLiteral("t19"));
            // The reads typing cost. Leaving is measured against it as the difference after the
            // Tab.
            readsTyping = counts.reads();
            if (pasted.isEmpty()) {
                QTest::keyClick(w->cboSearch, Qt::Key_Delete); // the rest of "T19000" typed over
            } else {
                QApplication::clipboard()->setText(pasted);
                // Ctrl+A selects the whole text so Ctrl+V replaces it with the clipboard's text.
                QTest::keyClick(w->cboSearch, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(w->cboSearch, Qt::Key_V, Qt::ControlModifier);
            }
            QCOMPARE(w->cboSearch->currentText(), left);
            // Tab takes focus from the box, which is the moment the box looks for the entry of its
            // text.
            QTest::keyClick(w->cboSearch, Qt::Key_Tab);
            leftTheBox = QApplication::focusWidget() != w->cboSearch;
            readsLeaving = counts.reads() - readsTyping;
            text = w->cboSearch->currentText();
            index = w->cboSearch->currentIndex();
        });
        QVERIFY(leftTheBox);
        QVERIFY(readsTyping > 0); // the reads of the list are seen at all
        // Leaving may cost no more reads than typing did. The message shows both counts when it
        // fails.
        QVERIFY2(readsLeaving <= readsTyping, qPrintable(QStringLiteral("%1 > %2").arg(readsLeaving).arg(readsTyping)));
        QCOMPARE(text, left);
        QCOMPARE(index, chosen);
    }

    // A loan window asks for albums to lend and then for albums on loan. Each answer goes only to
    // the window that asked for it.
    void loanModesListTheirAlbums()
    {
        SearchFixture p;
        RecordWindow *loans = p.recordWindow(
            QStringLiteral("frmLoans"), QStringLiteral("Albums"), FindRequest::List::AlbumsOnLoan,
            {QStringLiteral("lblID"), QStringLiteral("lblMedium"), QStringLiteral("lblAlbum")});
        int listed = 0;
        // askWith returns the find's answer, read here through found->record.
        const auto found = askWith<frmFind>(FindRequest{FindRequest::List::AlbumsToLend}, [&](frmFind *w) {
            listed = w->Grid1->rows() - 1;
            QTest::keyClicks(w->cboSearch, QStringLiteral("kind"));
            w->cmdSearch->click();
            w->cmdOK->click();
        });
        // 45 of the 46 albums are offered, because the one on loan is left out.
        QCOMPARE(listed, 45); // the album on loan is not offered
        // The album is answered, for the loan window to take.
        QVERIFY(found);
        // The answer carries the record ID, 7, for Kind of Blue.
        QCOMPARE(found->record, std::optional<qint64>(7));
        // The labels keep the "old" text they held before the find, so this find wrote into no
        // window's labels.
        for (const char *label : {"lblID", "lblMedium", "lblAlbum"}) // no other window's labels are written
            QCOMPARE(loans->findChild<QLabel *>(QString::fromLatin1(label))->text(), QStringLiteral("old"));
        QCOMPARE(SearchFixture::shownId(loans), QStringLiteral("1")); // and the register stays

        QStringList onLoan;
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            for (int r = 1; r < w->Grid1->rows(); ++r)
                onLoan << w->Grid1->textMatrix(r, 1);
            // Row 1 is Blue, the only album on loan, and a double-click answers it without OK.
            clickRow(w->Grid1, 1, true); // a double-click chooses at once
        };
        loans->FindRecord();
        QCOMPARE(onLoan, QStringList{QStringLiteral("Blue")});
        // The loan window now shows Blue's record, ID 11.
        QCOMPARE(SearchFixture::shownId(loans), QStringLiteral("11"));
    }

    // With no album on loan, the list holds only its heading. Clicking the heading and then OK
    // must answer nothing and leave the window up.
    void theHeadingRowIsNoChoice()
    {
        SearchFixture p;
        RecordWindow *loans = p.recordWindow(QStringLiteral("frmLoans"), QStringLiteral("Albums"),
                                             FindRequest::List::AlbumsOnLoan, {QStringLiteral("lblID")});
        // Setting every Loan to 0 empties the on-loan list.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Loan = 0")));
        bool okOn = false, stayed = false;
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QCOMPARE(w->Grid1->rows(), 1);
            clickRow(w->Grid1, 0);
            // OK stays enabled even with the heading clicked, so the click on OK is really made
            // and must be refused.
            okOn = w->cmdOK->isEnabled();
            w->cmdOK->click();
            // The window must still be loaded and its host still visible after OK.
            stayed = w->isLoaded() && w->host()->isVisible();
        };
        loans->FindRecord();
        QVERIFY(okOn);
        QVERIFY(stayed);
        QCOMPARE(SearchFixture::shownId(loans), QStringLiteral("1"));
        QCOMPARE(loans->findChild<QLabel *>(QStringLiteral("lblID"))->text(), QStringLiteral("old"));
    }

    // A record another program deletes while the list is open goes from it as the program
    // hears of the change, whichever list it is; one deleted before the program heard of it
    // is no choice for OK, which says so, drops it and answers nothing. The window that
    // asked stays on the record it showed.
    void aRecordDeletedElsewhereIsNoChoice_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("said");
        QTest::newRow("albums") << "Albums"
                                << "Albums"
                                << "This Album is no longer recorded in this Catalog.";
        QTest::newRow("artists") << "Artists"
                                 << "Artists"
                                 << "This Artist is no longer recorded in this Catalog.";
        QTest::newRow("tracks") << "Tracks"
                                << "Tracks"
                                << "This Track is no longer recorded in this Catalog.";
    }
    void aRecordDeletedElsewhereIsNoChoice()
    {
        QFETCH(QString, list);
        QFETCH(QString, table);
        QFETCH(QString, said);
        SearchFixture p(QStringLiteral(R"(
            INSERT INTO Artists (ID, Artist) VALUES (1, 'Abba'), (2, 'Beck'), (3, 'Cher'), (4, 'Dido');
            INSERT INTO Albums (ID, Title) VALUES (1, 'Arrival'), (2, 'Blue'), (3, 'Cover'), (4, 'Dido Live');
            INSERT INTO Tracks (ID, Album, Title) VALUES (1, 1, 'Alpha'), (2, 2, 'Bravo'), (3, 3, 'Charlie'),
                                                         (4, 4, 'Delta');
        )"));
        // The file path, so a second connection can change the same catalogue behind the program's
        // back.
        const QString path = p.db().path();
        RecordWindow *opener = p.recordWindow(QStringLiteral("frmStandIn"), QStringLiteral("Albums"),
                                              SearchFixture::findIn(list).list);
        // The titles below the heading joined with "/", so counts and names can be checked after
        // the window has gone.
        const auto names = [](const FlexGrid *g) {
            QStringList shown;
            for (int row = 1; row < g->rows(); ++row)
                shown << g->textMatrix(row, 1);
            return shown.join(u'/');
        };
        QString listed, afterNotice, afterOk;
        bool stayed = false;
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            listed = names(w->Grid1);
            QVERIFY(
                otherConnection(path, QStringLiteral("DELETE FROM %1 WHERE ID = 2").arg(table).toUtf8().constData()));
            // The program is told of other writers and its pending notices are delivered now, so
            // the list drops the row while the window is up.
            Database::noticeOtherWriters();
            ChangeNotices::instance().deliverPending();
            afterNotice = names(w->Grid1);
            // The third record goes before the program hears of it, with its row chosen.
            clickRow(w->Grid1, 2);
            QVERIFY(
                otherConnection(path, QStringLiteral("DELETE FROM %1 WHERE ID = 3").arg(table).toUtf8().constData()));
            // OK finds the chosen record gone. It gives the message, drops the row and stays up,
            // and Cancel then closes the window.
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
            stayed = w->isLoaded() && w->host()->isVisible();
            afterOk = names(w->Grid1);
            QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        };
        opener->FindRecord();
        // An empty string would split into one part, so an empty list counts as 0 names.
        QCOMPARE(listed.size() > 0 ? listed.split(u'/').size() : 0, 4);
        QCOMPARE(afterNotice.split(u'/').size(), 3);
        // The second name, the record with ID 2, is no longer in the list.
        QVERIFY(!afterNotice.contains(listed.split(u'/').at(1)));
        QCOMPARE(p.messages.texts(), QStringList{said});
        QVERIFY(stayed);
        // Two names remain once OK has dropped the row of ID 3.
        QCOMPARE(afterOk.split(u'/').size(), 2);
        QCOMPARE(SearchFixture::shownId(opener), QStringLiteral("1"));
    }

    // In album mode, a find moves the track window to the album chosen (Blue, ID 11) and clears
    // every field of the track it showed.
    void trackAlbumsModeMovesTheTrackWindowAndEmptiesItsFields()
    {
        SearchFixture p;
        Form *tracks = trackWindow(p, true);
        QVERIFY(tracks);
        QVERIFY(!filledTrackFields(tracks).isEmpty());
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QTest::keyClicks(w->cboSearch, QStringLiteral("blue"));
            w->cmdSearch->click();
            w->cmdOK->click();
        };
        RecordCommands::carryOut(tracks, RecordCommands::Find);
        QCOMPARE(shownAlbum(tracks), QStringLiteral("11"));
        QCOMPARE(filledTrackFields(tracks), QStringList());
    }

    void aTrackGoesToTheAlbumThatHoldsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("album");
        QTest::newRow("pattern characters are plain characters") << "Moon*"
                                                                 << "3";
        QTest::newRow("blanks around the stored title") << " Spaced "
                                                        << "2";
        QTest::newRow("no artist") << "Solo"
                                   << "4";
    }

    // Each title lies on a single album, so the chooser must not come up. Its script fails the
    // test if it does.
    void aTrackGoesToTheAlbumThatHoldsIt()
    {
        QFETCH(QString, title);
        QFETCH(QString, album);
        SearchFixture p(kTracks);
        Form *tracks = trackWindow(p, false);
        QVERIFY(tracks);
        QVERIFY(!filledTrackFields(tracks).isEmpty());
        p.scripts[QStringLiteral("frmMany")] = [](Form *) { QFAIL("the track lies on one album only"); };
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            // In track mode the heading reads Track and Artist.
            QCOMPARE(gridRow(w->Grid1, 0).join(u'|'), QStringLiteral("|Track*|Artist"));
            // The first character gives a hit, which enables Search. The full title is then set as
            // text, so it is matched exactly, blanks and pattern characters included.
            QTest::keyClicks(w->cboSearch, title.left(1)); // a hit enables Search
            w->cboSearch->setEditText(title);
            w->cmdSearch->click();
            // The row found holds the title exactly as stored, with " Spaced " keeping its blanks
            // and "Moon*" its asterisk.
            QCOMPARE(w->Grid1->textMatrix(w->Grid1->row(), 1), title);
            w->cmdOK->click();
        };
        RecordCommands::carryOut(tracks, RecordCommands::Find);
        QCOMPARE(shownAlbum(tracks), album);
        // Moving to the album empties the track's title field.
        QVERIFY(tracks->findChild<QLineEdit *>(QStringLiteral("txtTrack"))->text().isEmpty());
    }

    // Moonshadow by Cat Stevens, in any case, lies on albums 1, 2 and 5, and twice on album 2. The
    // chooser must list all four lines, and a line picked by typing in it moves the track window.
    void aTrackOnSeveralAlbumsIsChosenInTheChooser()
    {
        SearchFixture p(kTracks);
        Form *tracks = trackWindow(p, false);
        QVERIFY(tracks);
        QVERIFY(!filledTrackFields(tracks).isEmpty());
        QStringList lines;
        QString count, track;
        bool okOn = true, cancelOn = false;
        QWidget *focus = nullptr;
        p.scripts[QStringLiteral("frmMany")] = [&](Form *f) {
            auto *m = qobject_cast<frmMany *>(f);
            for (int i = 0; i < m->lstAlbums->count(); ++i)
                lines << m->lstAlbums->item(i)->text();
            count = m->lblAlbumNumber->text();
            track = m->lblTrack->text();
            okOn = m->cmdOK->isEnabled();
            cancelOn = m->cmdCancel->isEnabled();
            focus = QApplication::focusWidget();
            QTest::keyClicks(m->txtAlbum, QStringLiteral("gr"));
            // Typing "gr" marks the first Greatest Hits line. Return in the text box then takes
            // that line's album, ID 2.
            QCOMPARE(m->lstAlbums->currentItem()->text(), QStringLiteral("Greatest Hits   (AlbumID: 2)"));
            QTest::keyClick(m->txtAlbum, Qt::Key_Return);
        };
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QTest::keyClicks(w->cboSearch, QStringLiteral("moonsh"));
            w->cmdSearch->click();
            w->cmdOK->click();
        };
        RecordCommands::carryOut(tracks, RecordCommands::Find);
        // Every album of the same title and artist, any case; the album holding it twice twice.
        QCOMPARE(lines, (QStringList{"Buddha   (AlbumID: 5)", "Greatest Hits   (AlbumID: 2)",
                                     "Greatest Hits   (AlbumID: 2)", "Teaser   (AlbumID: 1)"}));
        QCOMPARE(count, QStringLiteral("No. of Albums:  4"));
        QCOMPARE(track, QStringLiteral("Moonshadow"));
        // OK starts disabled, Cancel starts enabled, and focus starts in the text box.
        QVERIFY(!okOn);
        QVERIFY(cancelOn);
        QCOMPARE(focus->objectName(), QStringLiteral("txtAlbum"));
        QCOMPARE(shownAlbum(tracks), QStringLiteral("2"));
        // The track ID field is emptied once the window has moved to the album.
        QVERIFY(tracks->findChild<QLabel *>(QStringLiteral("lblTrackID"))->text().isEmpty());
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmMany")));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmFind")));
    }

    // In the standard catalogue, Moonshadow lies on two albums, 46 and 36. Typing "sun" in the
    // chooser takes album 46.
    void theTrackWindowGoesToTheAlbumChosen()
    {
        SearchFixture p;
        Form *tracks = p.openFromMenu(QStringLiteral("mnuTracks"), QStringLiteral("frmTracksEntry"));
        QVERIFY(tracks);
        tracks->findChild<QRadioButton *>(QStringLiteral("optTrack"))->click();
        QStringList lines;
        p.scripts[QStringLiteral("frmFind")] = [](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QTest::keyClicks(w->cboSearch, QStringLiteral("moonsh"));
            w->cmdSearch->click();
            w->cmdOK->click();
        };
        p.scripts[QStringLiteral("frmMany")] = [&](Form *f) {
            auto *m = qobject_cast<frmMany *>(f);
            for (int i = 0; i < m->lstAlbums->count(); ++i)
                lines << m->lstAlbums->item(i)->text();
            QTest::keyClicks(m->txtAlbum, QStringLiteral("sun"));
            QTest::keyClick(m->txtAlbum, Qt::Key_Return);
        };
        RecordCommands::carryOut(tracks, RecordCommands::Find);
        QCOMPARE(lines,
                 (QStringList{"Sunshine & Seventies   (AlbumID: 46)", "Teaser and the Firecat   (AlbumID: 36)"}));
        QCOMPARE(tracks->findChild<DataControl *>(QStringLiteral("Data1"))->value(QStringLiteral("ID")),
                 QVariant(qint64(46)));
        QVERIFY(tracks->findChild<QLineEdit *>(QStringLiteral("txtTrack"))->text().isEmpty());
    }

    // Each record window moves itself to what its own find answered: the other window that
    // shows albums stays where it was, and keeps its track.
    void aFindMovesOnlyTheWindowThatAsked_data()
    {
        QTest::addColumn<bool>("fromTracks");
        QTest::newRow("from the album window") << false;
        QTest::newRow("from the track window") << true;
    }

    // The album window and the track window both show albums. A find from either runs once and
    // moves only that window.
    void aFindMovesOnlyTheWindowThatAsked()
    {
        QFETCH(bool, fromTracks);
        SearchFixture p;
        Form *tracks = trackWindow(p, true);
        Form *albums = p.openFromMenu(QStringLiteral("mnuAlbums"), QStringLiteral("frmAlbumEntry"));
        QVERIFY(tracks && albums);
        QLabel *albumShown = albums->findChild<QLabel *>(QStringLiteral("lblID"));
        const QString albumBefore = albumShown->text();
        const QString trackAlbumBefore = shownAlbum(tracks);
        const QString trackBefore = tracks->findChild<QLabel *>(QStringLiteral("lblTrackID"))->text();
        // Neither window starts on album 7, so a move to it is seen.
        QVERIFY(albumBefore != QLatin1String("7") && trackAlbumBefore != QLatin1String("7"));
        QVERIFY(!trackBefore.isEmpty());
        p.scripts[QStringLiteral("frmFind")] = [](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QTest::keyClicks(w->cboSearch, QStringLiteral("kind"));
            w->cmdSearch->click();
            w->cmdOK->click();
        };
        // The find runs from one window only. Its answer is Kind of Blue, ID 7.
        RecordCommands::carryOut(fromTracks ? tracks : albums, RecordCommands::Find);
        QCOMPARE(p.ran[QStringLiteral("frmFind")], 1);
        QCOMPARE(shownAlbum(tracks), fromTracks ? QStringLiteral("7") : trackAlbumBefore);
        QCOMPARE(tracks->findChild<QLabel *>(QStringLiteral("lblTrackID"))->text(),
                 fromTracks ? QString() : trackBefore);
        QCOMPARE(albumShown->text(), fromTracks ? albumBefore : QStringLiteral("7"));
    }

    // In the chooser a line chosen with the arrow keys is the choice: Enter in the list, or
    // OK by its key, moves the track window to that line's album. Tabbed to, the list marks
    // its first line, which the first Down chooses.
    void aLineChosenByTheArrowsIsTheChoice_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("OK by its key") << false;
    }

    // The chooser for Moonshadow comes up. The list is reached by Tab, its line is chosen with
    // Down, and the choice is made by Enter or by OK's Alt key.
    void aLineChosenByTheArrowsIsTheChoice()
    {
        QFETCH(bool, byEnter);
        SearchFixture p;
        Form *tracks = p.openFromMenu(QStringLiteral("mnuTracks"), QStringLiteral("frmTracksEntry"));
        QVERIFY(tracks);
        tracks->findChild<QRadioButton *>(QStringLiteral("optTrack"))->click();
        p.scripts[QStringLiteral("frmFind")] = [](Form *f) {
            auto *w = qobject_cast<frmFind *>(f);
            QTest::keyClicks(w->cboSearch, QStringLiteral("moonsh"));
            w->cmdSearch->click();
            w->cmdOK->click();
        };
        QString chosen;
        bool okOn = false;
        p.scripts[QStringLiteral("frmMany")] = [&](Form *f) {
            auto *m = qobject_cast<frmMany *>(f);
            // tabTo reports whether Tab brought focus to the list.
            QVERIFY(Keys::tabTo(m->lstAlbums));
            Keys::press(Qt::Key_Down);
            // Read after a single Down, which chooses the line the list marked when tabbed to.
            chosen = m->lstAlbums->currentItem()->text();
            okOn = m->cmdOK->isEnabled();
            if (byEnter)
                Keys::press(Qt::Key_Return);
            else
                Keys::alt('O');
        };
        RecordCommands::carryOut(tracks, RecordCommands::Find);
        QCOMPARE(chosen, QStringLiteral("Sunshine & Seventies   (AlbumID: 46)"));
        QVERIFY(okOn);
        // No message may come up. If one does, its text is shown in the failure.
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmMany")));
        // The track window moved to album 46, the line chosen.
        QCOMPARE(tracks->findChild<DataControl *>(QStringLiteral("Data1"))->value(QStringLiteral("ID")),
                 QVariant(qint64(46)));
    }

    // Another program has taken the listed table away: the user is told that the catalogue
    // cannot be read, and no empty list stands in for it.
    void aCatalogueThatCannotBeReadIsSaidNotListedEmpty_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("table");
        QTest::newRow("albums") << "Albums"
                                << "Albums";
        QTest::newRow("albums to lend") << "AlbumsToLend"
                                        << "Albums";
        QTest::newRow("albums on loan") << "AlbumsOnLoan"
                                        << "Albums";
        QTest::newRow("tracks") << "Tracks"
                                << "Tracks";
        QTest::newRow("artists") << "Artists"
                                 << "Artists";
    }

    // The table behind each list is taken away before Ask. The search window must never come up,
    // and Ask must answer nothing without reporting a cancel.
    void aCatalogueThatCannotBeReadIsSaidNotListedEmpty()
    {
        QFETCH(QString, mode);
        QFETCH(QString, table);
        SearchFixture p;
        QVERIFY(p.takeAway(table));
        // Starts true, so the check proves Ask set it to false rather than leaving it.
        bool cancelled = true;
        const auto found = Ask(SearchFixture::findIn(mode), &cancelled);
        QCOMPARE(p.ran[QStringLiteral("frmFind")], 0); // it never came up
        // Not cancelled yet with no answer, which marks a failure as opposed to the user
        // cancelling.
        QVERIFY(!cancelled && !found);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmFind")));
        // The message must say the table could not be read. All messages shown are given on
        // failure.
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        // The cascade item stays hidden, because the window that would show it never loaded.
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuCascade"))->isVisible());
    }

    void resizingKeepsTheLayout()
    {
        SearchFixture p;
        QRect grid, panel;
        QSize smallest;
        askWith<frmFind>(FindRequest{FindRequest::List::Artists}, [&](frmFind *w) {
            // A resize below the form's smallest size is undone, so the host springs back to it.
            w->host()->resize(100, 100); // springs back to the smallest size
            smallest = w->size();
            // The host grows 150 by 90 pixels past its smallest size.
            w->host()->resize(w->host()->width() + 150, w->host()->height() + 90);
            grid = w->Grid1->geometry();
            panel = w->pnlButtons->geometry();
        });
        // The smallest size is the form's 6600 by 4395 twips less its borders.
        QCOMPARE(smallest, Twips::size(6600 - Form::kBorderWidthTwips, 4395 - Form::kBorderHeightTwips));
        const QSize inner = Twips::size(6600 - Form::kBorderWidthTwips, 4395 - Form::kBorderHeightTwips)
                            + QSize(150, 90);
        // The grid follows the width. Its width is the new outer width in twips, meaning the inner
        // width plus the border, less 400. For example, an inner width of 6600 less the border
        // width gives a grid 6200 twips wide.
        QCOMPARE(grid.width(), Twips::toPx(Twips::fromPx(inner.width()) + Form::kBorderWidthTwips - 400));
        // QRect::bottom is one row above the bottom edge, so the panel starts 75 twips below the
        // grid's last pixel.
        QCOMPARE(panel.top(), grid.bottom() + 1 + Twips::toPx(75));
    }
};

// The Q_OBJECT class is declared in this .cpp file, so its meta-object code comes from
// FindWindowTest.moc, included below. Qt Test finds the test slots through that meta-object code.
SONDRILLA_TEST(FindWindowTest)
#include "FindWindowTest.moc"
