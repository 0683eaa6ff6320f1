/*
 * Opens each of the four outline views from its menu item and checks what the user sees. Opening
 * gives a new window each time, and an empty catalogue gives a message and no window. When a table
 * has been taken away, the engine's reason is shown rather than an empty list. The last test
 * chooses a letter's only entry from the keyboard. Each data row names a menu item with the
 * window, caption, panel, table or letter that belongs to it, and each test builds its own
 * ViewsFixture.
 */
#include "ViewsFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"

#include <QFrame>

namespace {
// One row for each view to list.
const QString kOneOfEach = QStringLiteral(R"(
    INSERT INTO Artists (Artist) VALUES ('Miles Davis');
    INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Kind of Blue', 'Miles Davis');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 1, 'So What', 'Miles Davis');
    INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Bill Evans');
)");
} // namespace

class ViewOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void eachMenuItemOpensANewView_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("listPanel");
        QTest::newRow("albums") << "mnuViewAlbums"
                                << "frmAlbumView"
                                << " Albums (View)"
                                << "pnlAlbums";
        QTest::newRow("artists") << "mnuViewArtists"
                                 << "frmArtistView"
                                 << " Artists (View)"
                                 << "pnlArtists";
        QTest::newRow("tracks") << "mnuViewTracks"
                                << "frmTrackView"
                                << " Tracks (View)"
                                << "pnlTracks";
        QTest::newRow("musicians") << "mnuMusiciansView"
                                   << "frmMusicianView"
                                   << " Track Musicians (View)"
                                   << "pnlAlbums";
    }
    void eachMenuItemOpensANewView()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, listPanel);
        ViewsFixture p(kOneOfEach);
        auto *first = p.open<OutlineView>(menuItem);
        // A second open of the same menu item gives a distinct window rather than the first one
        // again.
        auto *second = p.open<OutlineView>(menuItem);
        QVERIFY(first && second && first != second);
        QCOMPARE(second->objectName(), window);
        QCOMPARE(second->caption(), caption);
        QVERIFY(second->findChild<QFrame *>(listPanel));
        // The outline is filled on opening, with at least 26 entries.
        QVERIFY(second->Outline1->listCount() >= 26);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void nothingToViewShowsAMessageAndNoWindow_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("message");
        QTest::newRow("albums") << "mnuViewAlbums"
                                << "The database contains no Albums to view.";
        QTest::newRow("artists") << "mnuViewArtists"
                                 << "The database contains no Artists to view.";
        QTest::newRow("tracks") << "mnuViewTracks"
                                << "The database contains no Tracks to view.";
        QTest::newRow("musicians") << "mnuMusiciansView"
                                   << "The database contains no Musicians to view.";
    }
    void nothingToViewShowsAMessageAndNoWindow()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, message);
        ViewsFixture p(QStringLiteral(""));
        QVERIFY(p.started);
        // The open gives no view and one message: an information box with only OK, under the
        // program's title.
        QVERIFY(!p.open<OutlineView>(menuItem));
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(!p.windowMenuShown());
        // Only the main window is left among the open forms.
        QCOMPARE(Forms::runtime().count(), 1);
    }

    // Another program has taken away the table a view lists: the view says the catalogue
    // cannot be read, in the engine's words, rather than that it holds nothing, and opens
    // no window; an open view told to list its letters again keeps what it shows.
    void aCatalogueThatCannotBeReadIsSaidNotShownEmpty_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("table");
        QTest::newRow("albums") << "mnuViewAlbums"
                                << "Albums";
        QTest::newRow("artists") << "mnuViewArtists"
                                 << "Artists";
        QTest::newRow("tracks") << "mnuViewTracks"
                                << "Tracks";
        QTest::newRow("musicians") << "mnuMusiciansView"
                                   << "TrackMusicians";
    }
    void aCatalogueThatCannotBeReadIsSaidNotShownEmpty()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, table);
        ViewsFixture p(kOneOfEach);
        auto *open = p.open<OutlineView>(menuItem);
        QVERIFY(open);
        // Recorded so the refused refresh below can be shown to leave the list as it was.
        const int listed = open->Outline1->listCount();
        // The table goes after the first view is open, so the second open and the open view's
        // refresh both find it missing.
        QVERIFY(takeTableAway(App().CatalogDatabase.path(), table));

        QVERIFY(!p.open<OutlineView>(menuItem));
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(Forms::runtime().count(), 2); // the main window and the view opened before

        p.messages.shown.clear();
        // The all button is still enabled, so the refresh is reached by a plain click.
        QVERIFY(open->grp[26]->isEnabled());
        open->grp[26]->click();
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(open->Outline1->listCount(), listed);
    }

    // The table taken away after the view opened: pressing a letter that held items, or the
    // next change a letter already shown follows, says the catalogue cannot be read, and the
    // list stays as it was.
    void aLetterThatCannotBeReadIsSaidNotShownEmpty_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("letter");
        QTest::addColumn<bool>("shownBefore");
        // Each view is tried twice: pressing its letter after the table goes, and following a
        // change notice for a letter already shown.
        for (const bool shown : {false, true}) {
            const char *route = shown ? "following a change" : "pressed";
            // K, M, S and B are the initials of the one album, artist, title and musician in
            // kOneOfEach.
            QTest::addRow("albums, %s", route) << "mnuViewAlbums"
                                               << "Albums" << int('K' - 'A') << shown;
            QTest::addRow("artists, %s", route) << "mnuViewArtists"
                                                << "Artists" << int('M' - 'A') << shown;
            QTest::addRow("tracks, %s", route) << "mnuViewTracks"
                                               << "Tracks" << int('S' - 'A') << shown;
            QTest::addRow("musicians, %s", route) << "mnuMusiciansView"
                                                  << "TrackMusicians" << int('B' - 'A') << shown;
        }
    }
    void aLetterThatCannotBeReadIsSaidNotShownEmpty()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, table);
        QFETCH(int, letter);
        QFETCH(bool, shownBefore);
        ViewsFixture p(kOneOfEach);
        auto *open = p.open<OutlineView>(menuItem);
        QVERIFY(open);
        QVERIFY(open->grp[letter]->isEnabled());
        if (shownBefore) {
            // Shown first, so the change notice has a letter on screen to refresh.
            open->grp[letter]->click();
            QVERIFY(p.messages.shown.isEmpty());
            QVERIFY(open->Outline1->listCount() > 0);
        }
        const int listed = open->Outline1->listCount();
        QVERIFY(takeTableAway(App().CatalogDatabase.path(), table));
        if (shownBefore) {
            // A notice naming the removed table for this file; deliverPending hands it over at
            // once, so the checks below see its effect.
            CatalogChanges changes;
            changes.path = App().CatalogDatabase.path();
            changes.addTable(table);
            ChangeNotices::instance().post(changes);
            ChangeNotices::instance().deliverPending();
        } else {
            open->grp[letter]->click();
        }
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(open->Outline1->listCount(), listed);
    }

    // A letter pressed, the keys alone choose its entry, though it is the only one: Tab
    // brings the focus to it, and the first Down, Space or Enter chooses it as a click does.
    void aLettersOnlyEntryIsChosenWithTheKeys_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("key");
        // Each view's letter is the one holding its single kOneOfEach entry.
        const std::pair<const char *, char> views[] = {
            {"mnuViewAlbums", 'K'}, {"mnuViewArtists", 'M'}, {"mnuViewTracks", 'S'}, {"mnuMusiciansView", 'B'}};
        const std::pair<const char *, int> keys[] = {
            {"Down", Qt::Key_Down}, {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}};
        // Every view is paired with each of the three keys, twelve rows in all.
        for (const auto &[menuItem, letter] : views)
            for (const auto &[name, key] : keys)
                QTest::addRow("%s, %s", menuItem, name) << menuItem << int(letter - 'A') << key;
    }
    void aLettersOnlyEntryIsChosenWithTheKeys()
    {
        QFETCH(QString, menuItem);
        QFETCH(int, letter);
        QFETCH(int, key);
        ViewsFixture p(kOneOfEach);
        auto *view = p.open<OutlineView>(menuItem);
        QVERIFY(view);
        // A mouse press on the letter, then keys only: Tab into the list must not open the details
        // by itself.
        QTest::mouseClick(view->grp[letter], Qt::LeftButton);
        QCOMPARE(view->Outline1->listCount(), 1);
        QVERIFY(Keys::tabTo(view->Outline1));
        QVERIFY(!view->detailSetOpen());
        Keys::press(key);
        // The key selects entry 0 and opens the detail grid, whose cell (1, 1) then holds text.
        QCOMPARE(view->Outline1->listIndex(), 0);
        QVERIFY(view->detailSetOpen());
        QVERIFY(!view->Grid1->textMatrix(1, 1).isEmpty());
        QVERIFY(p.messages.shown.isEmpty());
    }
};

SONDRILLA_TEST(ViewOpeningTest)
#include "ViewOpeningTest.moc"
