/*
 * Tests the soundex search window in its modes: Albums, TrackAlbums, Artists and Tracks. The
 * window is opened either from the album entry window's commands and keys, or directly through
 * SearchFixture::soundexOf(mode) and showModalFor. Each script runs while the window is modal: it
 * types a search, presses Enter to reach OK, presses OK to search, then reads the grid, the
 * candidate labels and the focus before accepting or leaving. Extra catalogue rows come from SQL
 * handed to the SearchFixture constructor. Raised messages are gathered in p.messages and checked
 * by text, flags and title.
 */
#include "SearchFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/forms/RecordCommands.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "search/frmSoundex.h"
#include "shell/SharedRoutines.h"

namespace {

// Builds the no-match message from the mode's plural noun and the search text exactly as typed,
// spaces included. For example, Albums and "Zzyzx " give a message ending in: match against the
// sound "Zzyzx ".
QString noMatch(const char *word, const QString &typed)
{
    return QStringLiteral("There are no %1 held in the Catalog which match against the sound \"%2\"")
        .arg(QLatin1String(word), typed);
}

} // namespace

class SoundexWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theAlbumWindowMovesToTheChosenAlbum()
    {
        SearchFixture p;
        // openFromMenu gives the album entry window, and RecordCommands::Like below opens the
        // soundex window from it.
        Form *albums = p.openFromMenu(QStringLiteral("mnuAlbums"), QStringLiteral("frmAlbumEntry"));
        QVERIFY(albums);
        QStringList headings, first;
        QString id, item;
        bool labelsOn = false;
        QWidget *focusAfterSearch = nullptr;
        // The script stores what it sees in the captured locals, because the checks on them run
        // only after the modal window has gone.
        p.scripts[QStringLiteral("frmSoundex")] = [&](Form *f) {
            auto *w = qobject_cast<frmSoundex *>(f);
            QCOMPARE(w->caption(), QStringLiteral(" Soundex Search"));
            QCOMPARE(w->Label[2]->text(), QStringLiteral("Title"));
            // Before any search, OK, Clear Grid and the first candidate label are all off, and the
            // grid holds just its heading row and one empty row.
            QVERIFY(!w->cmdOK->isEnabled() && !w->cmdClear->isEnabled() && !w->Label[0]->isEnabled());
            QCOMPARE(w->Grid1->rows(), 2);
            // Leading blanks and misspellings still leave Kind of Blue as the first candidate.
            QTest::keyClicks(w->txtSearch, QStringLiteral("  Kinned of Bloo"));
            QTest::keyClick(w->txtSearch, Qt::Key_Return); // to OK, which searches
            // The first Enter on OK runs the search. That search disables the search box, enables
            // Clear Grid and leaves focus on OK, so the second Enter on OK accepts.
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
            headings = gridRow(w->Grid1, 0);
            first = gridRow(w->Grid1, 1);
            id = w->lblID->text();
            item = w->lblSelectedItem->text();
            labelsOn = w->Label[0]->isEnabled() && w->Label[1]->isEnabled() && w->Label[2]->isEnabled();
            focusAfterSearch = QApplication::focusWidget();
            QVERIFY(!w->txtSearch->isEnabled() && w->cmdClear->isEnabled());
            QTest::keyClick(w->cmdOK, Qt::Key_Return); // now it accepts
        };
        RecordCommands::carryOut(albums, RecordCommands::Like);
        // Column 0 numbers the candidates with three digits, and its heading is empty.
        QCOMPARE(headings, (QStringList{"", "ID", "Title*", "Artist", "Medium", "Category"}));
        QCOMPARE(first, (QStringList{"001", "7", "Kind of Blue", "Miles Davis", "LP", "Jazz"}));
        QCOMPARE(id, QStringLiteral("7"));
        QCOMPARE(item, QStringLiteral("Kind of Blue"));
        QVERIFY(labelsOn);
        QCOMPARE(focusAfterSearch ? focusAfterSearch->objectName() : QString(), QStringLiteral("cmdOK"));
        // Accepting moves the album window to the chosen record, whose ID shows in the album
        // window's own lblID, and the soundex window is unloaded.
        QCOMPARE(albums->findChild<QLabel *>(QStringLiteral("lblID"))->text(), QStringLiteral("7"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSoundex")));
    }

    void noMatchKeepsTheGridAndTheWindow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("albums") << "Albums"
                                << "Zzyzx " << noMatch("Albums", "Zzyzx ");
        // TrackAlbums searches albums, so its message names Albums. The quote and the star are
        // taken as plain characters and match nothing here.
        QTest::newRow("a quote is a character") << "TrackAlbums"
                                                << "'Blue" << noMatch("Albums", "'Blue");
        QTest::newRow("a star is a character") << "Artists"
                                               << "*" << noMatch("Artists", "*");
        QTest::newRow("tracks") << "Tracks"
                                << "Qqq" << noMatch("Tracks", "Qqq");
    }

    void noMatchKeepsTheGridAndTheWindow()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        SearchFixture p;
        QWidget *focus = nullptr;
        bool okOn = false, labelsOn = false, visible = false;
        int rows = 0;
        QString id;
        auto *d = p.showModalFor<frmSoundex>(SearchFixture::soundexOf(mode), [&](frmSoundex *w) {
            w->txtSearch->setText(typed);
            QTest::keyClick(w->txtSearch, Qt::Key_Return); // to OK, which searches
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
            focus = QApplication::focusWidget();
            okOn = w->cmdOK->isEnabled();
            labelsOn = w->Label[0]->isEnabled();
            rows = w->Grid1->rows();
            id = w->lblID->text();
            visible = w->host()->isVisible();
        });
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(visible);
        QCOMPARE(rows, 2); // the cleared grid, row 1 chosen although empty
        QVERIFY(id.isEmpty());
        // After no match, OK stays on for another search and focus returns to the search box.
        QVERIFY(okOn && labelsOn);
        QCOMPARE(focus ? focus->objectName() : QString(), QStringLiteral("txtSearch"));
        QVERIFY(!d || !d->isLoaded()); // still shown after the script: the fixture unloaded it
    }

    // The quote is the code's first character: a title that begins with one is found by
    // the same code, and not confused with the title without it.
    void aLeadingQuoteIsPartOfTheCode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("album window") << "Albums";
        QTest::newRow("track window, by album") << "TrackAlbums";
    }
    void aLeadingQuoteIsPartOfTheCode()
    {
        QFETCH(QString, mode);
        // Two albums whose titles differ only by a leading quote, and whose stored codes differ in
        // their first character.
        SearchFixture p(QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist, Medium, Category, Soundex) VALUES
                (1, '''Round Midnight', 'Thelonious Monk', 'LP', 'Jazz', '''653'),
                (2, 'Round Midnight', 'Someone Else', 'CD', 'Jazz', 'R535');
        )"));
        QStringList rows;
        QString id;
        p.showModalFor<frmSoundex>(SearchFixture::soundexOf(mode), [&](frmSoundex *w) {
            QTest::keyClicks(w->txtSearch, QStringLiteral("'Round Midnight"));
            QTest::keyClick(w->txtSearch, Qt::Key_Return); // to OK, which searches
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
            // Row 0 is the heading row. mid(1, 3) takes the ID, Title and Artist cells that follow
            // the numbering column.
            for (int r = 1; r < w->Grid1->rows(); ++r)
                rows << gridRow(w->Grid1, r).mid(1, 3).join(u'|');
            id = w->lblID->text();
        });
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(rows, QStringList{"1|'Round Midnight|Thelonious Monk"});
        QCOMPARE(id, QStringLiteral("1"));
    }

    void artistsAndTracksHandBackTheirIds()
    {
        // Two artists share one code and two tracks share another. The second track names album 9,
        // which the Albums table does not hold.
        SearchFixture p(QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Teaser', 'Cat Stevens');
            INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Soundex) VALUES
                (4, 'Smith', 'Smithy', 'Singer', 'Folk', 'S53'), (5, 'Smyth', NULL, NULL, NULL, 'S53');
            INSERT INTO Tracks (ID, Album, Title, Artist, RecordedAs, Soundex) VALUES
                (1, 1, 'Moonshadow', 'Cat Stevens', 'Live', 'M523'), (2, 9, 'Moonshadows', 'Yusuf', NULL, 'M523');
        )"));
        QStringList artistRows;
        int idWidthBefore = 0, idWidthAfter = 0;
        QFont gridFont;
        QString artistLabel;
        auto *a = p.showModalFor<frmSoundex>(SearchFixture::soundexOf(QStringLiteral("Artists")), [&](frmSoundex *w) {
            artistLabel = w->Label[2]->text();
            QVERIFY(w->Label[2]->width() >= w->Label[2]->sizeHint().width());
            // Column 1 is the ID column. It is 400 twips wide before a search and 600 twips after
            // this one, each turned into pixels with the grid's own font.
            idWidthBefore = w->Grid1->columnWidth(1);
            gridFont = w->Grid1->font();
            w->txtSearch->setText(QStringLiteral("smith"));
            w->cmdOK->click();
            idWidthAfter = w->Grid1->columnWidth(1);
            for (int r = 0; r < w->Grid1->rows(); ++r)
                artistRows << gridRow(w->Grid1, r).join(u'|');
            // Clicking the centre of row 2's artist cell chooses Smyth as the candidate.
            const QPoint at = w->Grid1->visualRect(w->Grid1->model()->index(2, 2)).center();
            QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, at);
            // A click on the headings chooses no candidate: row 2 stays chosen.
            const QPoint heading = w->Grid1->visualRect(w->Grid1->model()->index(0, 2)).center();
            QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, heading);
            QCOMPARE(w->Grid1->row(), 2);
            w->cmdOK->click();
        });
        QCOMPARE(artistLabel, QStringLiteral("Artist"));
        QCOMPARE(idWidthBefore, Twips::textToPx(400, gridFont));
        QCOMPARE(idWidthAfter, Twips::textToPx(600, gridFont));
        // NULL fields show as empty cells, and the numbering column's heading is empty.
        QCOMPARE(artistRows, (QStringList{"|ID|Artist*|Also Known As...|Role|Category",
                                          "001|4|Smith|Smithy|Singer|Folk", "002|5|Smyth|||"}));
        // An accepted run leaves the Cancel caption different from AnsweringDialog::kCancelled.
        QVERIFY(a->cmdCancel->text() != AnsweringDialog::kCancelled);
        QCOMPARE(a->lblID->text(), QStringLiteral("5"));
        QCOMPARE(a->answer(), std::optional<qint64>(5)); // answered
        QCOMPARE(a->lblSelectedItem->text(), QStringLiteral("Smyth"));
        // Artist mode leaves the album ID label empty.
        QVERIFY(a->lblAlbumID->text().isEmpty());
        a->Unload();

        QStringList trackRows;
        auto *t = p.showModalFor<frmSoundex>(SearchFixture::soundexOf(QStringLiteral("Tracks")), [&](frmSoundex *w) {
            w->txtSearch->setText(QStringLiteral("moonshadow"));
            w->cmdOK->click();
            for (int r = 0; r < w->Grid1->rows(); ++r)
                trackRows << gridRow(w->Grid1, r).join(u'|');
            w->cmdOK->click();
        });
        // For the missing album 9, the Album and Album Artist cells are empty and its NULL
        // RecordedAs is empty too, yet Album ID still shows 9.
        QCOMPARE(trackRows, (QStringList{"|Title|Artist*|Album|Album Artist|Recorded As...|Album ID",
                                         "001|Moonshadow|Cat Stevens|Teaser|Cat Stevens|Live|1",
                                         "002|Moonshadows|Yusuf||||9"})); // its album is missing
        // The candidate shown is the track itself: its ID and its title.
        QCOMPARE(t->lblID->text(), QStringLiteral("1"));
        QCOMPARE(t->lblSelectedItem->text(), QStringLiteral("Moonshadow"));
        QCOMPARE(t->lblAlbumID->text(), QStringLiteral("1"));
        QCOMPARE(t->answer(), std::optional<qint64>(1)); // the album that holds the track
        t->Unload();
    }

    // A long title is cut short inside its label: neither label runs into the caption
    // beside it or out of the window.
    void theCandidateLabelsKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("mode");
        for (const char *mode : {"Albums", "Artists", "Tracks"})
            QTest::newRow(mode) << mode;
    }
    void theCandidateLabelsKeepTheirPlaces()
    {
        QFETCH(QString, mode);
        // The title is Moonshadow followed by seventy z characters, eighty in all, which is long
        // enough that its label must cut it.
        const QString title = QStringLiteral("Moonshadow") + QString(70, u'z');
        // The same ID, title and code go into all three tables, so each mode finds exactly one
        // candidate for moonshadow.
        SearchFixture p(QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist, Soundex) VALUES (31, '%1', 'Cat Stevens', 'M523');
            INSERT INTO Artists (ID, Artist, Soundex) VALUES (31, '%1', 'M523');
            INSERT INTO Tracks (ID, Album, Title, Artist, Soundex) VALUES (31, 31, '%1', 'Cat Stevens', 'M523');
        )")
                            .arg(title));
        QString shownId, shownTitle;
        QRect idBox, titleBox, titleCaption;
        int textWidth = 0, window = 0;
        p.showModalFor<frmSoundex>(SearchFixture::soundexOf(mode), [&](frmSoundex *w) {
            QTest::keyClicks(w->txtSearch, QStringLiteral("moonshadow"));
            QTest::keyClick(w->txtSearch, Qt::Key_Return); // to OK, which searches
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
            shownId = w->lblID->text();
            shownTitle = w->lblSelectedItem->text();
            idBox = w->lblID->geometry();
            titleBox = w->lblSelectedItem->geometry();
            titleCaption = w->Label[2]->geometry();
            textWidth = w->lblSelectedItem->fontMetrics().horizontalAdvance(shownTitle);
            window = w->width();
        });
        QCOMPARE(shownId, QStringLiteral("31"));
        // The shown title keeps its start and is cut at the end, marked with the ellipsis
        // character U+2026.
        QVERIFY2(shownTitle.startsWith(QStringLiteral("Moonshadow")) && shownTitle.endsWith(QChar(0x2026)),
                 qPrintable(shownTitle));
        QVERIFY(textWidth <= titleBox.width());
        // From left to right come the ID label, the title caption and the title label, and all of
        // them end inside the window's width.
        QVERIFY(idBox.right() < titleCaption.left());
        QVERIFY(titleCaption.right() < titleBox.left());
        QVERIFY(titleBox.right() < window);
    }

    // A search that cannot read the catalogue says so; it is never told as no match.
    void aCatalogueThatCannotBeReadIsSaidNotTakenForNoMatch_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("table");
        QTest::newRow("albums") << "Albums"
                                << "Albums";
        QTest::newRow("artists") << "Artists"
                                 << "Artists";
        QTest::newRow("tracks") << "Tracks"
                                << "Tracks";
    }

    void aCatalogueThatCannotBeReadIsSaidNotTakenForNoMatch()
    {
        QFETCH(QString, mode);
        QFETCH(QString, table);
        SearchFixture p;
        bool visible = false, searchOn = false;
        QString typed;
        p.showModalFor<frmSoundex>(SearchFixture::soundexOf(mode), [&](frmSoundex *w) {
            // takeAway runs inside the script, after the window has loaded, so the failure is met
            // by the search and not by the window's opening.
            QVERIFY(p.takeAway(table));
            w->txtSearch->setText(QStringLiteral("Blue"));
            w->cmdOK->click();
            visible = w->host()->isVisible();
            searchOn = w->txtSearch->isEnabled();
            typed = w->txtSearch->text();
        });
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        // The window stays, with what was typed, for another try or Cancel.
        QVERIFY(visible && searchOn);
        QCOMPARE(typed, QStringLiteral("Blue"));
    }

    void clearGridStartsAgain()
    {
        SearchFixture p;
        p.showModalFor<frmSoundex>(SearchFixture::soundexOf(QStringLiteral("Albums")), [&](frmSoundex *w) {
            w->txtSearch->setText(QStringLiteral("Blue"));
            w->cmdOK->click();
            QVERIFY(w->cmdClear->isEnabled());
            w->cmdClear->click();
            QCOMPARE(w->Grid1->rows(), 2);
            // After Clear Grid, the five cells past the numbering column are empty and the window
            // is back in its before-search state.
            QCOMPARE(gridRow(w->Grid1, 1).mid(1), QStringList(5, QString()));
            QVERIFY(w->txtSearch->isEnabled() && w->txtSearch->text().isEmpty());
            QVERIFY(w->lblID->text().isEmpty() && !w->Label[0]->isEnabled());
            QVERIFY(!w->cmdOK->isEnabled() && !w->cmdClear->isEnabled());
            w->txtSearch->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->txtSearch, Qt::Key_Return); // OK is off: on to Cancel
            QCOMPARE(QApplication::focusWidget(), w->cmdCancel);
            QTest::keyClick(w->cmdCancel, Qt::Key_Return);
        });
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Clear Grid puts the keys back where a search is typed: the next search is typed and
    // run with Enter as the first was, and never reaches Cancel.
    void clearGridHandsTheKeysToTheSearchBox()
    {
        SearchFixture p;
        Form *albums = p.openFromMenu(QStringLiteral("mnuAlbums"), QStringLiteral("frmAlbumEntry"));
        QVERIFY(albums);
        QString afterClear, second;
        bool open = false;
        p.scripts[QStringLiteral("frmSoundex")] = [&](Form *f) {
            auto *w = qobject_cast<frmSoundex *>(f);
            // No widget is named for these keystrokes, so each one lands wherever focus has been
            // left. After Alt+C, focus must be on txtSearch for the second search to be typed
            // there.
            Keys::type(QStringLiteral("Bukends"));
            Keys::press(Qt::Key_Return); // to OK, which searches
            Keys::press(Qt::Key_Return);
            QVERIFY(w->cmdClear->isEnabled());
            Keys::alt('C');
            afterClear = Keys::focus() ? Keys::focus()->objectName() : QString();
            Keys::type(QStringLiteral("Kinned of Bloo"));
            Keys::press(Qt::Key_Return);
            Keys::press(Qt::Key_Return);
            second = w->Grid1->textMatrix(1, 2);
            open = w->host()->isVisible();
            Keys::press(Qt::Key_Return); // accepts
        };
        // Alt+K from the album window opens the soundex window. p.ran counts the script's runs,
        // and a count of one shows that both searches happened in the same window.
        Keys::alt('K');
        QCOMPARE(p.ran[QStringLiteral("frmSoundex")], 1);
        QCOMPARE(afterClear, QStringLiteral("txtSearch"));
        QVERIFY(open);
        QCOMPARE(second, QStringLiteral("Kind of Blue"));
        QCOMPARE(albums->findChild<QLabel *>(QStringLiteral("lblID"))->text(), QStringLiteral("7"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void numberColumnWidensWithTheCandidates_data()
    {
        QTest::addColumn<int>("candidates");
        QTest::addColumn<int>("width");
        // The numbering column is 400 twips for up to three digits, 600 for four and 700 for five.
        QTest::newRow("999") << 999 << 400;
        QTest::newRow("1000") << 1000 << 600;
        QTest::newRow("10000") << 10000 << 700;
    }

    void numberColumnWidensWithTheCandidates()
    {
        QFETCH(int, candidates);
        QFETCH(int, width);
        // A recursive query inserts the given number of albums, all titled Blue with code B4, so
        // searching for blue returns exactly that many candidates.
        SearchFixture p(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO Albums (Title, Soundex) SELECT 'Blue', 'B4' FROM n;")
                            .arg(candidates));
        int shown = 0, px = 0;
        QString last;
        QFont gridFont;
        p.showModalFor<frmSoundex>(SearchFixture::soundexOf(QStringLiteral("Albums")), [&](frmSoundex *w) {
            w->txtSearch->setText(QStringLiteral("blue"));
            w->cmdOK->click();
            // The heading row is left out of the count.
            shown = w->Grid1->rows() - 1;
            px = w->Grid1->columnWidth(0);
            gridFont = w->Grid1->font();
            // Past three digits the last number is not padded: 1000 candidates end with 1000, and
            // 10000 end with 10000.
            last = w->Grid1->textMatrix(shown, 0);
        });
        QCOMPARE(shown, candidates);
        QCOMPARE(px, Twips::textToPx(width, gridFont));
        QCOMPARE(last, QString::number(candidates));
    }
};

SONDRILLA_TEST(SoundexWindowTest)
#include "SoundexWindowTest.moc"
