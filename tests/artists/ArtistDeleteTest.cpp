/*
 * Drives the artist window's delete command against a seeded catalogue. It checks the questions
 * and refusals shown, which rows stay in each table, and what the artist window and the album list
 * window show afterwards. Each slot builds its own ArtistFixture and queues answers on its message
 * service in the order the boxes will appear. It then starts the delete through the main window,
 * the Delete button or DeleteRecord. Both delete methods, chosen by App().RestrictedDeletes, are
 * exercised, and some slots stand in for other programs through a second connection, a file lock
 * or change notices posted by hand.
 */
#include "ArtistFixture.h"
#include "common/TestMain.h"

#include "artists/ArtistRules.h"
#include "artists/frmAlbumList.h"
#include "common/CursorProbe.h"
#include "common/FileFaults.h"
#include "common/OtherProgram.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <utility>

namespace {

// What hangs on the artist Miles Davis (ID 1) and on the others, counted table by table.
QString everything(const ArtistFixture &p)
{
    // Counts are gathered in the fixed order of this table list, so any expected string compared
    // with this helper must follow the same order.
    QStringList counts;
    for (const char *table : {"Artists", "ArtistNotes", "Albums", "Tracks", "TrackMusicians", "Lyrics", "Loans",
                              "LoanNotes", "AlbumNotes", "AlbumMusicians"})
        counts << QString::number(p.count(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)));
    // Joining with single spaces gives one string, so a whole-catalogue check is a single QCOMPARE
    // whose failure shows every count at once.
    return counts.join(u' ');
}

// The untouched catalogue in loop order: 3 artists, 4 artist notes, 4 albums and 4 tracks, then 2
// rows in each of the remaining six tables.
const QString kBefore = QStringLiteral("3 4 4 4 2 2 2 2 2 2");

} // namespace

class ArtistDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row runs the same slot once with restricted deletes on and once with them off, since an
    // artist without albums must go either way.
    void artistWithoutAlbumsGoesWithItsNotes_data()
    {
        QTest::addColumn<bool>("restricted");
        QTest::newRow("restricted") << true;
        QTest::newRow("cascading") << false;
    }
    void artistWithoutAlbumsGoesWithItsNotes()
    {
        QFETCH(bool, restricted);
        // Removing Nina Simone's albums sends the delete down the no-albums path, where the delete
        // method should not matter.
        ArtistFixture p(artistCatalog() + QStringLiteral("DELETE FROM Albums WHERE ArtistID = 2;"));
        App().RestrictedDeletes = restricted;
        // The window opens on Miles Davis, so one MoveNext selects Nina Simone, as the question
        // text then confirms.
        p.w->MoveNext();
        p.messages.answer(Vb::Yes);
        p.main()->sendToActiveChild(RecordCommands::Delete);
        QCOMPARE(p.messages.texts(), QStringList{"Do you wish to delete Nina Simone?"});
        // DefaultButton2 makes No the default answer, so pressing Enter alone never deletes.
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists WHERE ID = 2")), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 2")), 0);
        // The catalogue starts with 4 artist notes and Nina Simone had one, so 3 must remain; this
        // proves only her notes went.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes")), 3);
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Miles Davis")); // the first artist after a delete
    }

    void noToTheQuestionKeepsEverything()
    {
        ArtistFixture p;
        p.messages.answer(Vb::No);
        // Unlike the slot above, this one goes through the Delete button rather than the main
        // window's command, and the single No ends the delete after its first box.
        p.w->cmdDelete->click();
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(everything(p), kBefore);
    }

    void restrictedMethodRefusesAndListsTheAlbums()
    {
        ArtistFixture p;
        App().RestrictedDeletes = true;
        p.messages.answer(Vb::Yes);
        // The second No declines to view the albums, which is why no album list window may exist
        // afterwards.
        p.messages.answer(Vb::No);
        p.w->DeleteRecord();
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(p.messages.shown[1].text,
                 QStringLiteral("This Artist may not be deleted at this time as 1) the Artist appears\n"
                                "on Albums recorded in this Catalog, and 2) the Delete Method\n"
                                "for the program is currently set to \"Restricted\".\n"
                                "Do you wish to view the Albums on which the Artist appears?"));
        QCOMPARE(p.messages.shown[1].flags, Vb::Question | Vb::YesNo);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumList")));

        // The first Yes confirms the delete and the second accepts viewing the albums that block
        // it.
        for (int answer : {Vb::Yes, Vb::Yes})
            p.messages.answer(answer);
        p.w->DeleteRecord();
        auto *list = qobject_cast<frmAlbumList *>(Forms::runtime().find(QStringLiteral("frmAlbumList")));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->caption(), QStringLiteral(" Albums"));
        QCOMPARE(list->widthTwips(), 4635);
        QCOMPARE(list->heightTwips(), 4725);
        // Sizable, with the list and Close following the window.
        const QRect before = list->List1->geometry();
        // Growing the hosting window by 30 by 60 pixels must grow the list by exactly the same
        // amount.
        list->host()->resize(list->host()->size() + QSize(30, 60));
        QCOMPARE(list->List1->size(), before.size() + QSize(30, 60));
        // The Close button's top must stay at the list's bottom edge plus a fixed twip-derived
        // offset, so it moves down with the list.
        QCOMPARE(list->cmdClose->y(), list->List1->geometry().bottom() + 1 - Twips::toPx(150) + Twips::toPx(285));
        QCOMPARE(ArtistFixture::lines(list->List1), (QStringList{"Kind of Blue", "Sketches of Spain"}));
        QCOMPARE(everything(p), kBefore);

        // A second refusal, for another artist, refills the same window.
        p.w->MoveNext();
        for (int answer : {Vb::Yes, Vb::Yes})
            p.messages.answer(answer);
        p.w->DeleteRecord();
        // The very same window object is expected, refilled for Nina Simone rather than opened a
        // second time.
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmAlbumList")), list);
        QCOMPARE(ArtistFixture::lines(list->List1), QStringList{"Pastel Blues"});
        list->cmdClose->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumList")));
    }

    // The albums in the way, left open while another window retitles one or gives it to
    // another artist: the album chosen stays chosen under its new title, wherever the order
    // now puts it, and goes from the list once it is no longer the artist's.
    void albumListKeepsTheChosenAlbumAsItIsNow()
    {
        ArtistFixture p;
        App().RestrictedDeletes = true;
        for (int answer : {Vb::Yes, Vb::Yes})
            p.messages.answer(answer);
        p.w->DeleteRecord();
        auto *list = qobject_cast<frmAlbumList *>(Forms::runtime().find(QStringLiteral("frmAlbumList")));
        QVERIFY(list);
        QCOMPARE(ArtistFixture::lines(list->List1), (QStringList{"Kind of Blue", "Sketches of Spain"}));
        // Row 1 is the second line, "Sketches of Spain", because the rows are zero-based.
        ArtistFixture::clickLine(list->List1, 1);
        const auto chosen = [list] {
            return list->List1->selectedItems().isEmpty() ? QString() : list->List1->selectedItems().first()->text();
        };
        QCOMPARE(chosen(), QStringLiteral("Sketches of Spain"));

        // Album ID 1 is the chosen "Sketches of Spain"; renamed, it sorts before "Kind of Blue",
        // so the selection must follow it from row 1 to row 0.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Title = 'Ascenseur' WHERE ID = 1")));
        // Delivering queued notices at once makes the list refresh before the next comparison,
        // with no event loop needed.
        ChangeNotices::instance().deliverPending();
        QCOMPARE(ArtistFixture::lines(list->List1), (QStringList{"Ascenseur", "Kind of Blue"}));
        QCOMPARE(chosen(), QStringLiteral("Ascenseur"));

        // Handing the album to artist 2 takes it off Miles Davis's list, and with it the
        // selection, which leaves nothing chosen.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET ArtistID = 2 WHERE ID = 1")));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(ArtistFixture::lines(list->List1), QStringList{"Kind of Blue"});
        QCOMPARE(chosen(), QString());

        // Another program gives the album back, then takes the albums away: the list
        // follows the first, and says once that it cannot read the second, keeping its
        // titles until the albums can be read again.
        p.messages.clear(); // the delete's questions
        const QString path = p.db().path();
        // A change made through another connection is announced here by posting a notice for the
        // Albums table by hand and delivering it straight away.
        const auto notice = [&path] {
            CatalogChanges changes;
            changes.path = path;
            changes.addTable(QStringLiteral("Albums"));
            ChangeNotices::instance().post(changes);
            ChangeNotices::instance().deliverPending();
        };
        // The subquery gives the album back to whichever artist owns "Kind of Blue", with no
        // artist ID written into the statement.
        QVERIFY(otherConnection(path, "UPDATE Albums SET ArtistID = "
                                      "(SELECT ArtistID FROM Albums WHERE Title = 'Kind of Blue') WHERE ID = 1"));
        notice();
        QCOMPARE(ArtistFixture::lines(list->List1), (QStringList{"Ascenseur", "Kind of Blue"}));
        QVERIFY(p.messages.texts().isEmpty());
        QVERIFY(takeTableAway(path, QStringLiteral("Albums")));
        notice();
        // Two notices while the table is unreadable check that the list reports the failure yet
        // keeps its last titles.
        notice();
        // On failure, every message text is printed, joined by bars, to show what was said
        // instead.
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Albums")), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(ArtistFixture::lines(list->List1), (QStringList{"Ascenseur", "Kind of Blue"}));
        p.messages.clear();
        // Restoring the table and deleting album 1 in one step checks that the list recovers
        // silently and drops the vanished title.
        QVERIFY(otherConnection(path, "ALTER TABLE Away RENAME TO Albums; DELETE FROM Albums WHERE ID = 1"));
        notice();
        QVERIFY(p.messages.texts().isEmpty());
        QCOMPARE(ArtistFixture::lines(list->List1), QStringList{"Kind of Blue"});
    }

    void cascadingMethodWarnsThenDeletesTheAlbumsWithEverythingOnThem()
    {
        ArtistFixture p;
        App().RestrictedDeletes = false;
        p.messages.answer(Vb::Yes);
        // Declining the cascading warning must leave every table exactly as seeded.
        p.messages.answer(Vb::No);
        p.w->DeleteRecord();
        QCOMPARE(p.messages.shown.size(), 2);
        QVERIFY(p.messages.shown[1].text.startsWith(
            QStringLiteral("This Artist currently appears on Albums recorded in this Catalog.\n")));
        QVERIFY(p.messages.shown[1].text.endsWith(QStringLiteral("\n\nDo you still wish to delete this Artist?")));
        QCOMPARE(p.messages.shown[1].flags, Vb::Exclamation | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(everything(p), kBefore);

        // The probe records the cursor shape each time the delete trigger on Albums fires, here
        // once per deleted album.
        const CursorProbe pointer(App().CatalogDatabase, QStringLiteral("AFTER DELETE ON Albums"));
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::Yes);
        p.w->DeleteRecord();
        // Four boxes means the two from the first attempt plus the question and warning of this
        // one, with nothing after success.
        QCOMPARE(p.messages.shown.size(), 4);                              // no word after a completed delete
        // Two wait cursors match Miles Davis's two albums being deleted one after the other.
        QCOMPARE(pointer.seen, QList<Qt::CursorShape>(2, Qt::WaitCursor)); // the hourglass while the albums go
        QVERIFY(!QApplication::overrideCursor());
        // Miles Davis's two albums went with their tracks, musicians, lyrics, loan, loan
        // notes and album notes, then his notes and his row; the compilation stays, with
        // his track on it.
        QCOMPARE(everything(p), QStringLiteral("2 1 2 2 1 1 1 1 1 1"));
        // Ordering by ID before group_concat gives the surviving titles a fixed order to compare.
        QCOMPARE(p.text(QStringLiteral("SELECT group_concat(Title) FROM (SELECT Title FROM Albums ORDER BY ID)")),
                 QStringLiteral("Pastel Blues,Jazz Giants"));
        // The compilation keeps its track credited to Miles Davis, because only his own albums
        // went.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE Artist = 'Miles Davis'")), 1);
        // After the cascade the window moves to the next artist, Nina Simone, and shows her single
        // note.
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Nina Simone"));
        QCOMPARE(ArtistFixture::lines(p.w->lstNotes), QStringList{" 01/01/2005:  Voice"});
    }

    void failedDeleteChangesNothingAndSaysSo_data()
    {
        QTest::addColumn<QString>("table");
        // The rows make the failure strike at the artist row itself, at a row deep under an album,
        // and at an album midway through the cascade.
        QTest::newRow("the artist") << "Artists";
        QTest::newRow("a track musician of an album") << "TrackMusicians";
        QTest::newRow("the second album") << "Albums";
    }
    void failedDeleteChangesNothingAndSaysSo()
    {
        QFETCH(QString, table);
        // The trigger aborts a delete while the table has fewer rows than the threshold. With 99,
        // the first delete already aborts. With 4 for Albums, the first album goes (4 is not below
        // 4) and the second aborts (3 is).
        ArtistFixture p(
            artistCatalog()
            + QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 WHEN (SELECT count(*) FROM %1) < %2 "
                             "BEGIN SELECT RAISE(ABORT, 'kept'); END;")
                  .arg(table, table == QLatin1String("Albums") ? QStringLiteral("4") : QStringLiteral("99")));
        App().RestrictedDeletes = false;
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::Yes);
        p.w->DeleteRecord();
        // Three boxes: the question, the cascading warning, and the failure report.
        QCOMPARE(p.messages.shown.size(), 3);
        QVERIFY(p.messages.shown[2].text.startsWith(QStringLiteral("The Artist could not be deleted:\n")));
        // Every table matches the seed, so the album deleted before the abort was rolled back with
        // the rest.
        QCOMPARE(everything(p), kBefore); // the albums deleted before the failure came back
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Miles Davis"));
    }

    void unknownAlbumsStopTheDelete()
    {
        ArtistFixture p;
        App().RestrictedDeletes = true;
        // Another program takes the catalogue while the question is read, so that whether
        // the artist has albums cannot be learnt, and lets it go at the next box.
        std::unique_ptr<FileFault> lock;
        // The hook runs at each box: at the first it locks the catalogue, and at the next it
        // releases the lock.
        p.messages.whileShown = [&](const MessageBoxRequest &) {
            if (lock) {
                lock.reset();
                return;
            }
            lock = std::make_unique<FileFault>(FileFault::Lock, p.db());
            QVERIFY(lock->isArmed());
        };
        p.messages.answer(Vb::Yes);
        // The OK answers the failure report, which is an OK-only box.
        p.messages.answer(Vb::OK);
        p.w->cmdDelete->click();
        QCOMPARE(p.messages.shown.size(), 2);
        QVERIFY(p.messages.shown[1].text.startsWith(QStringLiteral("The Artist could not be deleted:\n")));
        QCOMPARE(p.messages.shown[1].flags, Vb::Exclamation | Vb::OKOnly);
        // A null lock proves that the second box, the failure report, was actually shown.
        QVERIFY(!lock);
        QCOMPARE(everything(p), kBefore);
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Miles Davis"));
    }

    // Another program adds an album for the artist while the delete question is open: the
    // delete finds it, and the delete method holds for it as for any album.
    void anAlbumAddedWhileTheQuestionIsOpenIsFoundByTheDelete_data()
    {
        QTest::addColumn<bool>("restricted");
        QTest::newRow("restricted") << true;
        QTest::newRow("cascading") << false;
    }
    void anAlbumAddedWhileTheQuestionIsOpenIsFoundByTheDelete()
    {
        QFETCH(bool, restricted);
        ArtistFixture p(artistCatalog() + QStringLiteral("DELETE FROM Albums WHERE ArtistID = 2;"));
        App().RestrictedDeletes = restricted;
        p.w->MoveNext();
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Nina Simone"));
        const QString path = p.db().path();
        bool added = false;
        // std::exchange returns the old flag, so the insert runs only while the first box, the
        // delete question, is open.
        p.messages.whileShown = [&](const MessageBoxRequest &) {
            if (!std::exchange(added, true))
                QVERIFY(otherConnection(path, "INSERT INTO Albums (Title, ArtistID) VALUES ('Wild Is the Wind', 2)"));
        };
        const auto ninaAndHerAlbum = [&p] {
            return QString::number(p.count(QStringLiteral("SELECT count(*) FROM Artists WHERE ID = 2"))) + u'/'
                   + QString::number(p.count(QStringLiteral("SELECT count(*) FROM Albums WHERE ArtistID = 2")));
        };
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::No);
        p.w->cmdDelete->click();
        const QString question = QStringLiteral("Do you wish to delete Nina Simone?");
        // The second message comes from ArtistRules, showing that the delete saw the album
        // inserted after the question was asked.
        QCOMPARE(p.messages.texts(), (QStringList{question, restricted ? ArtistRules::restrictedRefusal()
                                                                       : ArtistRules::cascadingWarning()}));
        QCOMPARE(ninaAndHerAlbum(), QStringLiteral("1/1"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumList")));
        // Under restricted deletes the refusal is final, so only the cascading case goes on to a
        // second attempt.
        if (restricted)
            return;
        p.messages.clear();
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::Yes);
        p.w->cmdDelete->click();
        QCOMPARE(p.messages.texts(), (QStringList{question, ArtistRules::cascadingWarning()}));
        // Nina Simone and the album added behind the window's back must both be gone.
        QCOMPARE(ninaAndHerAlbum(), QStringLiteral("0/0"));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Miles Davis"));
    }

    void deletingTheLastArtistEmptiesTheWindow()
    {
        // This fixture is seeded only with the given SQL, one artist with one note, so the delete
        // removes the last artist.
        ArtistFixture p(QStringLiteral("INSERT INTO Artists (Artist) VALUES ('Solo');"
                                       "INSERT INTO ArtistNotes (ArtistID, Title) VALUES (1, 'Only');"));
        QCOMPARE(p.w->lstNotes->count(), 1);
        p.messages.answer(Vb::Yes);
        p.w->DeleteRecord();
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists")), 0);
        QVERIFY(p.w->txtName->text().isEmpty() && p.w->lblID->text().isEmpty());
        QCOMPARE(p.w->lstNotes->count(), 0);
        // Every record button must be disabled once there is no artist left to act on.
        for (QPushButton *b :
             {p.w->cmdEdit, p.w->cmdDelete, p.w->cmdFind, p.w->cmdSoundex, p.w->cmdPhoto, p.w->cmdNotes})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffhh"));
    }
};

SONDRILLA_TEST(ArtistDeleteTest)
#include "ArtistDeleteTest.moc"
