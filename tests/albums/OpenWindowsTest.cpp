// Several record windows open at once: what one window stores, renames or deletes reaches
// the others, which show the catalogue as it is now and act only on what they show.

#include "AlbumFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "albums/frmAlbumMusicians.h"
#include "artists/frmAlbumList.h"
#include "artists/frmArtists.h"
#include "artists/frmCategory.h"
#include "artists/frmMedium.h"
#include "artists/frmNotes.h"
#include "catalog/CatalogFiles.h"
#include "platform/db/ChangeNotices.h"
#include "platform/grid/FlexGrid.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "stores/CascadeDeletes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

#include <sqlite3.h>

namespace {

// Björk with two albums and tracks on them and on a compilation (one copy of her name
// written in another case), Nina Simone with one album.
QString sharedCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('Blues');
        INSERT INTO Medium VALUES ('Compact Disc','CD'), ('Long Play Vinyl','LP');
        INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Soundex) VALUES
            (1, 'Björk', ' ', 'Singer', 'Jazz', ' ', 'B620'),
            (2, 'Nina Simone', ' ', 'Singer', 'Blues', ' ', 'N525'),
            (3, 'Various', ' ', ' ', ' ', ' ', 'V62');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium) VALUES
            (1, 'Debut', 'Björk', 1, 'Jazz', 'CD'), (2, 'Post', 'Björk', 1, 'Jazz', 'LP'),
            (3, 'Pastel Blues', 'Nina Simone', 2, 'Blues', 'LP'), (4, 'Mixed', 'Various', 3, 'Jazz', 'CD');
        INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) VALUES
            (1, 1, 'Debut', 'Human Behaviour', 'Björk'), (2, 2, 'Post', 'Army of Me', 'björk'),
            (3, 4, 'Mixed', 'Hyperballad', 'Björk'), (4, 3, 'Pastel Blues', 'Be My Husband', 'Nina Simone');
        INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (1, 'Nellee Hooper', 'Keyboards');
    )");
}

void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

// What the windows then see: the notices of the writes delivered, as the event loop does.
void settle() { ChangeNotices::instance().deliverPending(); }

// Another copy of the program writes on the same catalogue, through a connection of its own.
bool otherProgramRuns(const QString &catalog, const char *sql)
{
    sqlite3 *other = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(catalog).constData(), &other, SQLITE_OPEN_READWRITE, nullptr)
                        == SQLITE_OK;
    const bool ran = opened && sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(other);
    return ran;
}

frmArtists *openArtists(AlbumFixture &p)
{
    p.trigger(QStringLiteral("mnuArtists"));
    return qobject_cast<frmArtists *>(Forms::runtime().find(QStringLiteral("frmArtists")));
}

// The musicians window, opened from the album window on the album it shows.
frmAlbumMusicians *openMusicians(AlbumFixture &p)
{
    click(p.w->cmdMusicians);
    return qobject_cast<frmAlbumMusicians *>(Forms::runtime().find(QStringLiteral("frmAlbumMusicians")));
}

// Every stored copy of an artist's name: the Artists rows, then the albums' and the
// tracks' copies, by ID.
QString names(const Database &db)
{
    QStringList out;
    for (const char *table : {"Artists", "Albums", "Tracks"})
        out << db.scalar(QStringLiteral("SELECT group_concat(ID || '=' || Artist, ', ') FROM (SELECT ID, Artist "
                                        "FROM %1 ORDER BY ID)")
                             .arg(QLatin1String(table)))
                   ->toString();
    return out.join(QStringLiteral(" | "));
}

void rename(frmArtists *artists, const QString &name)
{
    artists->Show();
    click(artists->cmdEdit);
    Keys::pasteOver(artists->txtName, name); // names beyond the keys of a test keyboard
    click(artists->cmdConfirm);
}

// The Data menu (each item's visibility and enabling) and the toolbar's buttons (enabled
// or not), as the user sees them.
QString commandState(const AlbumFixture &p)
{
    QStringList out;
    for (QAction *item : p.main()->menu(QStringLiteral("mnuData"))->actions())
        out << QStringLiteral("%1:%2%3").arg(item->objectName()).arg(item->isVisible()).arg(item->isEnabled());
    IndexedToolbar *toolbar = p.main()->toolbar(0);
    for (int i = 1; i <= toolbar->buttonCount(); ++i)
        out << QStringLiteral("%1:%2").arg(toolbar->button(i).key).arg(toolbar->isButtonEnabled(i));
    return out.join(u' ');
}

// A list's last entry chosen with a click, as the user chooses the one to delete.
void chooseLast(Form *window)
{
    if (auto *categories = qobject_cast<frmCategory *>(window)) {
        QListWidget *list = categories->List1;
        const QRect line = list->visualItemRect(list->item(list->count() - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QVERIFY(categories->cmdDelete->isEnabled());
    } else if (auto *media = qobject_cast<frmMedium *>(window)) {
        FlexGrid *grid = media->Grid1;
        const QModelIndex last = grid->model()->index(grid->rows() - 1, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(last).center());
        QVERIFY(media->cmdDelete->isEnabled());
    }
}

// What a window behind shows of what it follows.
QString shownBy(Form *window)
{
    if (auto *album = qobject_cast<frmAlbumEntry *>(window))
        return album->lblID->text() + u'/' + album->txtTitle->text();
    if (auto *categories = qobject_cast<frmCategory *>(window)) {
        QStringList names;
        for (int i = 0; i < categories->List1->count(); ++i)
            names << categories->List1->item(i)->text();
        return names.join(u',');
    }
    auto *media = qobject_cast<frmMedium *>(window);
    QStringList codes;
    for (int r = media->Grid1->fixedRows(); r < media->Grid1->rows(); ++r)
        codes << media->Grid1->textMatrix(r, 0);
    return codes.join(u',');
}

} // namespace

class OpenWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // A window behind follows a write to what it shows, but the menus and the toolbar stay
    // those of the window in front: it never reports its state over that window's.
    void aWindowBehindLeavesTheMenusToTheOneInFront_data()
    {
        QTest::addColumn<QString>("opens"); // the menu item that opens the window behind
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("album lent") << QStringLiteral("mnuAlbums")
                                    << QStringLiteral("UPDATE Albums SET Loan = 1, Title = 'Debut (Lent)' WHERE ID = 1")
                                    << QStringLiteral("1/Debut") << QStringLiteral("1/Debut (Lent)");
        QTest::newRow("album deleted") << QStringLiteral("mnuAlbums")
                                       << QStringLiteral("DELETE FROM Albums WHERE ID = 1") << QStringLiteral("1/Debut")
                                       << QStringLiteral("/");
        // The lists' chosen entry deleted elsewhere: its Delete goes off.
        QTest::newRow("category deleted")
            << QStringLiteral("mnuCategories") << QStringLiteral("DELETE FROM Categories WHERE Category = 'Jazz'")
            << QStringLiteral("Blues,Jazz") << QStringLiteral("Blues");
        QTest::newRow("medium deleted") << QStringLiteral("mnuMediums")
                                        << QStringLiteral("DELETE FROM Medium WHERE Code = 'LP'")
                                        << QStringLiteral("CD,LP") << QStringLiteral("CD");
    }
    void aWindowBehindLeavesTheMenusToTheOneInFront()
    {
        QFETCH(QString, opens);
        QFETCH(QString, write);
        QFETCH(QString, shownBefore);
        QFETCH(QString, shownAfter);
        AlbumFixture p(sharedCatalog(), false);
        p.trigger(opens);
        Form *behind = Forms::runtime().activeChild();
        QVERIFY(behind);
        QCOMPARE(shownBy(behind), shownBefore);
        chooseLast(behind);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        QCOMPARE(Forms::runtime().activeChild(), artists);
        const QString commands = commandState(p);
        QVERIFY(commands.contains(QStringLiteral("mnuEdit:11")));

        QVERIFY(p.db().exec(write)); // as another window writes, on the shared connection
        settle();
        QCOMPARE(shownBy(behind), shownAfter);
        QCOMPARE(Forms::runtime().activeChild(), artists);
        QCOMPARE(commandState(p), commands);
    }

    // Another copy of the program on the same catalogue deletes the album shown: within a
    // few seconds the window shows no album and offers nothing that acts on one, as after
    // a delete in this program. It stays so while that program writes on (never showing
    // another album in its place), and a move goes on from where the album stood.
    void anotherProgramsDeleteIsHeard_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("next") << QStringLiteral("cmdNext") << QStringLiteral("3");
        QTest::newRow("previous") << QStringLiteral("cmdPrevious") << QStringLiteral("1");
    }
    void anotherProgramsDeleteIsHeard()
    {
        QFETCH(QString, move);
        QFETCH(QString, shownAfter);
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        click(p.w->cmdNext);
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));
        QVERIFY(p.w->cmdEdit->isEnabled());
        // The program's look for other writers, every few seconds, is fired here at once.
        auto *lookForWriters = p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"));
        QVERIFY(lookForWriters);
        QCOMPARE(lookForWriters->interval(), NoticeRouting::kOtherWritersIntervalMs);
        QVERIFY(otherProgramRuns(p.db().path(), "DELETE FROM Albums WHERE ID = 2"));
        QVERIFY(fireTimer(lookForWriters));
        QTRY_COMPARE(p.w->lblID->text(), QString());
        QCOMPARE(p.w->txtTitle->text(), QString());
        for (QPushButton *b : {p.w->cmdDelete, p.w->cmdEdit, p.w->cmdNotes, p.w->cmdTracks, p.w->cmdMusicians})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));

        QVERIFY(otherProgramRuns(p.db().path(), "INSERT INTO Categories VALUES ('Soul')"));
        int heard = 0;
        QObject listening;
        connect(&ChangeNotices::instance(), &ChangeNotices::changed, &listening, [&heard] { ++heard; });
        QVERIFY(fireTimer(lookForWriters));
        QTRY_COMPARE(heard, 1);             // the windows were told to read everything
        QVERIFY(fireTimer(lookForWriters)); // and the next look finds nothing new
        QCoreApplication::processEvents();
        QCOMPARE(heard, 1);
        QCOMPARE(p.w->lblID->text(), QString());
        QVERIFY(!p.w->cmdEdit->isEnabled());

        click(p.w->findChild<QPushButton *>(move));
        QCOMPARE(p.w->lblID->text(), shownAfter);
        QVERIFY(p.w->cmdEdit->isEnabled());
    }

    // Renaming an artist renames every album's and track's copy of the name with the
    // artist's row, or nothing at all.
    void renameCarriesEveryCopyOrNothing_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("failure"); // SQL that makes the catalogue refuse a write
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("renamed") << QStringLiteral("Björk (Iceland)") << QString() << QString() << true;
        QTest::newRow("same name in another case") << QStringLiteral("BJöRK") << QString() << QString() << true;
        QTest::newRow("tracks refuse the new name")
            << QStringLiteral("Björk (Iceland)")
            << QStringLiteral("CREATE TRIGGER NoRename BEFORE UPDATE OF Artist ON Tracks "
                              "BEGIN SELECT RAISE(ABORT, 'tracks are read-only'); END")
            << QStringLiteral("The following error has occurred") << false;
        QTest::newRow("a recorded name") << QStringLiteral("Nina Simone") << QString()
                                         << QStringLiteral("This Artist is already recorded in this Catalog.") << false;
    }
    void renameCarriesEveryCopyOrNothing()
    {
        QFETCH(QString, newName);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QFETCH(bool, renamed);
        AlbumFixture p(sharedCatalog(), false);
        if (!failure.isEmpty())
            QVERIFY(p.db().exec(failure));
        const QString before = names(p.db());
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        QCOMPARE(artists->txtName->text(), QStringLiteral("Björk"));
        rename(artists, newName);
        settle();
        if (renamed) {
            QCOMPARE(p.messages.texts(), QStringList());
            QString expected = before;
            expected.replace(QStringLiteral("=Björk"), u'=' + newName)
                .replace(QStringLiteral("=björk"), u'=' + newName);
            QCOMPARE(names(p.db()), expected);
            QCOMPARE(artists->txtName->text(), newName);
        } else {
            QCOMPARE(p.messages.shown.size(), 1);
            QVERIFY2(p.messages.texts().first().startsWith(message), qPrintable(p.messages.texts().first()));
            QCOMPARE(names(p.db()), before);
        }
    }

    // The catalogue chosen again under another name of the same file (a path through
    // another folder): the windows opened on it still follow what another program writes.
    void windowsFollowTheCatalogueChosenUnderAnotherName()
    {
        AlbumFixture p(sharedCatalog(), false);
        const QFileInfo file(p.db().path());
        const QString otherName = file.absolutePath() + QStringLiteral("/../") + file.dir().dirName() + u'/'
                                  + file.fileName();
        QVERIFY(otherName != p.db().path());
        QVERIFY(CatalogFiles::switchCatalog(otherName));
        settle();
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        QCOMPARE(artists->txtName->text(), QStringLiteral("Björk"));
        QVERIFY(otherProgramRuns(otherName, "UPDATE Artists SET Artist = 'Bjork' WHERE ID = 1"));
        Database::noticeOtherWriters();
        settle();
        QCOMPARE(artists->txtName->text(), QStringLiteral("Bjork"));
    }

    // An album edit goes on after another window renamed its artist: the list offers the
    // new name, the chosen artist follows it, and Save stores the album under it. A shown
    // album shows the new name too.
    void albumWindowFollowsAnArtistRename()
    {
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        rename(artists, QStringLiteral("Björk (Iceland)"));
        settle();
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Björk (Iceland)"));

        p.w->Show();
        click(p.w->cmdEdit);
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Björk (Iceland)"));
        Keys::typeOver(p.w->txtTitle, QStringLiteral("Debut (Remaster)"));
        rename(artists, QStringLiteral("Guðmundsdóttir"));
        settle();
        p.w->Show();
        QVERIFY(p.w->isEntering());
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Debut (Remaster)"));
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Guðmundsdóttir"));
        QCOMPARE(p.w->cboArtist->findText(QStringLiteral("Björk (Iceland)")), -1);
        QVERIFY(p.w->cboArtist->findText(QStringLiteral("Guðmundsdóttir")) >= 0);
        click(p.w->cmdConfirm);
        settle();
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!p.w->isEntering());
        QCOMPARE(
            p.db()
                .scalar(QStringLiteral("SELECT Title || '/' || Artist || '/' || ArtistID FROM Albums WHERE ID = 1"))
                ->toString(),
            QStringLiteral("Debut (Remaster)/Guðmundsdóttir/1"));
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Guðmundsdóttir"));
    }

    // An album edit left for the artist window and taken up again from the Window menu:
    // the keys are back in the field they were in, and Enter goes on along the fields
    // instead of saving the album half typed.
    void entryTakenUpAgainKeepsItsField()
    {
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        const auto bringToFront = [&p](const QString &title) {
            QMenu *window = p.main()->menu(QStringLiteral("mnuWindow"));
            emit window->aboutToShow();
            for (QAction *item : window->actions())
                if (item->text().contains(title))
                    item->trigger();
        };
        bringToFront(QStringLiteral("Albums"));
        click(p.w->cmdEdit);
        QVERIFY(Keys::tabTo(p.w->txtLabel));
        Keys::type(QStringLiteral("Mother"));
        bringToFront(QStringLiteral("Artists"));
        QVERIFY(artists->isAncestorOf(Keys::focus()));
        bringToFront(QStringLiteral("Albums"));
        QCOMPARE(Keys::focus(), p.w->txtLabel);
        Keys::press(Qt::Key_Return);
        QCOMPARE(Keys::focus(), p.w->txtPurchaseDate);
        QVERIFY(p.w->isEntering());
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Label IS NULL FROM Albums WHERE ID = 1"))->toInt(), 1);
    }

    // A cascade delete in the artist window takes the album the album window and the
    // musicians window show: both show no album and offer nothing that acts on one; a
    // move in the album window shows an album again.
    void cascadeDeleteEmptiesTheWindowsOnIt()
    {
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        App().RestrictedDeletes = false;
        frmAlbumMusicians *musicians = openMusicians(p);
        QVERIFY(musicians);
        QCOMPARE(musicians->Grid1->rows(), 2);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::Yes);
        click(artists->cmdDelete);
        settle();
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT group_concat(ID) FROM Albums"))->toString(),
                 QStringLiteral("3,4"));

        QCOMPARE(p.w->lblID->text(), QString());
        QCOMPARE(p.w->txtTitle->text(), QString());
        QCOMPARE(p.w->txtArtist->text(), QString());
        QCOMPARE(p.w->lstNotes->count(), 0);
        for (QPushButton *b : {p.w->cmdDelete, p.w->cmdEdit, p.w->cmdPhoto, p.w->cmdSample, p.w->cmdVideo,
                               p.w->cmdMusicians, p.w->cmdNotes, p.w->cmdTracks})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(musicians->lblAlbum->text(), QString());
        QCOMPARE(musicians->lblArtist->text(), QString());
        QCOMPARE(musicians->Grid1->rows(), 1);
        QVERIFY(!musicians->cmdAdd->isEnabled());
        QVERIFY(!musicians->cmdDelete->isEnabled());

        // Data > Delete with the album window in front deletes nothing and asks nothing.
        p.messages.clear();
        p.w->Show();
        p.trigger(QStringLiteral("mnuDelete"));
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(p.albums(), 2);

        click(p.w->cmdNext);
        QVERIFY(!p.w->lblID->text().isEmpty());
        QVERIFY(p.w->cmdDelete->isEnabled() && p.w->cmdEdit->isEnabled() && p.w->cmdTracks->isEnabled());
    }

    // An album edited while another window's cascade delete, or another program, takes it
    // keeps what was typed; its Save says plainly that the album has gone and stores nothing.
    void albumDeletedWhileBeingEdited_data()
    {
        QTest::addColumn<bool>("otherProgram");
        QTest::newRow("by another window") << false;
        QTest::newRow("by another program") << true;
    }
    void albumDeletedWhileBeingEdited()
    {
        QFETCH(bool, otherProgram);
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        click(p.w->cmdEdit);
        Keys::typeOver(p.w->txtTitle, QStringLiteral("Debut (Remaster)"));
        if (otherProgram) {
            QVERIFY(otherProgramRuns(p.db().path(), "DELETE FROM Albums WHERE ID = 1"));
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        } else {
            QVERIFY(DeleteAlbumCascade(p.db(), 1));
        }
        settle();
        QVERIFY(p.w->isEntering());
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Debut (Remaster)"));
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Björk"));
        click(p.w->cmdConfirm);
        // Said plainly, not in the engine's words; what was typed stays in the entry.
        QCOMPARE(p.messages.texts(), QStringList{"This Album is no longer recorded in this Catalog.\n"
                                                 "The Album has not been saved."});
        QVERIFY(p.w->isEntering());
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Debut (Remaster)"));
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT group_concat(Title) FROM (SELECT Title FROM Albums ORDER BY ID)"))
                     ->toString(),
                 QStringLiteral("Post,Pastel Blues,Mixed"));
    }

    // The album edited and its artist both deleted by another program, heard of or not yet:
    // Save says first that the album has gone, never asks for another artist for it, and
    // stores nothing, also once another artist is chosen.
    void albumAndItsArtistDeletedWhileBeingEdited_data()
    {
        QTest::addColumn<bool>("heard");
        QTest::newRow("heard") << true;
        QTest::newRow("not yet heard") << false;
    }
    void albumAndItsArtistDeletedWhileBeingEdited()
    {
        QFETCH(bool, heard);
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        click(p.w->cmdNext);
        click(p.w->cmdNext);
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Pastel Blues"));
        click(p.w->cmdEdit);
        Keys::typeOver(p.w->txtTitle, QStringLiteral("Pastel Blues (Mono)"));
        QVERIFY(otherProgramRuns(p.db().path(), "DELETE FROM Albums WHERE ID = 3; DELETE FROM Artists WHERE ID = 2"));
        if (heard) {
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            settle();
        }
        QVERIFY(p.w->isEditing());
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Nina Simone"));
        const QStringList gone{"This Album is no longer recorded in this Catalog.\nThe Album has not been saved."};
        Keys::alt('s');
        QCOMPARE(p.messages.texts(), gone);
        QVERIFY(p.w->isEditing());
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Pastel Blues (Mono)"));
        p.messages.clear();
        p.w->cboArtist->setEditText(QStringLiteral("Björk"));
        Keys::alt('s');
        QCOMPARE(p.messages.texts(), gone);
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT group_concat(Title) FROM (SELECT Title FROM Albums ORDER BY ID)"))
                     ->toString(),
                 QStringLiteral("Debut,Post,Mixed"));
    }

    // An artist deleted by another writer: the artist window shows none and deletes none;
    // a move shows an artist again.
    void artistDeletedElsewhere()
    {
        AlbumFixture p(sharedCatalog(), false);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Artists WHERE ID = 1")));
        settle();
        QCOMPARE(artists->lblID->text(), QString());
        QCOMPARE(artists->txtName->text(), QString());
        for (QWidget *w : {static_cast<QWidget *>(artists->cmdEdit), static_cast<QWidget *>(artists->cmdDelete),
                           static_cast<QWidget *>(artists->cmdPhoto), static_cast<QWidget *>(artists->cmdNotes)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        p.trigger(QStringLiteral("mnuDelete"));
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT count(*) FROM Artists"))->toInt(), 2);
        click(artists->cmdNext);
        QVERIFY(!artists->txtName->text().isEmpty());
        QVERIFY(artists->cmdEdit->isEnabled() && artists->cmdDelete->isEnabled());
    }

    // Delete on a record another program has just deleted, before this program has heard
    // of it, asks nothing: the album window says the album is no longer recorded, the artist
    // window that the artist cannot be located. An album that goes while its question is
    // open is said so after it. Either way the window shows the record gone, and nothing
    // that hung on it is deleted behind the message.
    void deleteOfWhatAnotherProgramJustDeletedAsksNothing_data()
    {
        QTest::addColumn<QString>("window"); // the Data Entry item that opens it
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<bool>("whileAsked");
        QTest::addColumn<QStringList>("said");
        const QByteArray album("DELETE FROM Albums WHERE ID = 1");
        const QString gone = QStringLiteral("This Album is no longer recorded in this Catalog.");
        QTest::newRow("album") << "mnuAlbums" << album << false << QStringList{gone};
        QTest::newRow("album, while asked")
            << "mnuAlbums" << album << true
            << QStringList{QStringLiteral("Are you sure you want to delete \n\"Debut\" by Björk?"), gone};
        QTest::newRow("artist") << "mnuArtists" << QByteArray("DELETE FROM Artists WHERE ID = 1") << false
                                << QStringList{QStringLiteral("Artist cannot be located.\nNo deletion made.")};
    }
    void deleteOfWhatAnotherProgramJustDeletedAsksNothing()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, sql);
        QFETCH(bool, whileAsked);
        QFETCH(QStringList, said);
        AlbumFixture p(sharedCatalog(), false);
        p.trigger(window);
        auto *w = qobject_cast<RecordWindow *>(Forms::runtime().activeChild());
        QVERIFY(w && w->showsRecord());
        const auto otherProgramDeletes = [&] { QVERIFY(otherProgramRuns(p.db().path(), sql.constData())); };
        if (whileAsked) {
            p.messages.whileShown = [&](const MessageBoxRequest &) {
                if (p.messages.shown.size() == 1)
                    otherProgramDeletes();
            };
            p.messages.answer(Vb::Yes);
        } else {
            otherProgramDeletes();
        }
        p.messages.answer(Vb::OK);
        Keys::alt('D');
        QCOMPARE(p.messages.texts(), said);
        QVERIFY(p.messages.unexpected.isEmpty());
        QCOMPARE(w->shownState(), RecordState::Gone);
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->isEnabled());
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT (SELECT count(*) FROM Albums) || '/' || (SELECT count(*) FROM "
                                            "Tracks) || '/' || (SELECT count(*) FROM AlbumMusicians)"))
                     ->toString(),
                 window == QLatin1String("mnuAlbums") ? QStringLiteral("3/4/1") : QStringLiteral("4/4/1"));
    }

    // An album retitled in the album window: the artist's album list and the musicians
    // window open on it show the new title.
    void retitledAlbumReachesTheListsOnIt()
    {
        AlbumFixture p(sharedCatalog());
        QVERIFY(p.w);
        App().RestrictedDeletes = true;
        frmAlbumMusicians *musicians = openMusicians(p);
        QVERIFY(musicians);
        frmArtists *artists = openArtists(p);
        p.messages.answer(Vb::Yes); // delete Björk?
        p.messages.answer(Vb::Yes); // view the albums that stand in the way
        click(artists->cmdDelete);
        auto *list = qobject_cast<frmAlbumList *>(Forms::runtime().find(QStringLiteral("frmAlbumList")));
        QVERIFY(list);
        QCOMPARE(list->List1->count(), 2);

        p.w->Show();
        click(p.w->cmdEdit);
        Keys::typeOver(p.w->txtTitle, QStringLiteral("Debut (Remaster)"));
        click(p.w->cmdConfirm);
        settle();
        QCOMPARE(list->List1->count(), 2);
        QCOMPARE(list->List1->item(0)->text(), QStringLiteral("Debut (Remaster)"));
        QCOMPARE(list->List1->item(1)->text(), QStringLiteral("Post"));
        QCOMPARE(musicians->lblAlbum->text(), QStringLiteral("Debut (Remaster)"));
        QCOMPARE(musicians->Grid1->rows(), 2);
        // The album window's own save comes back to it as a notice: it stays where it was.
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Debut (Remaster)"));
        QVERIFY(p.w->cmdDelete->isEnabled());
    }

    // The notes window and the artist window's notes list follow notes deleted by another
    // writer; once the artist is gone the notes window offers nothing to act on.
    void notesFollowTheCatalogue()
    {
        AlbumFixture p(sharedCatalog() + QStringLiteral(R"(
            INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded) VALUES
                (1, 'Voice', 'High.', '2001-01-01'), (1, 'Early', 'Reykjavik.', '2001-01-02');)"),
                       false);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        QCOMPARE(artists->lstNotes->count(), 2);
        QStringList seen;
        auto state = [&seen](frmNotes *n) {
            seen << QStringLiteral("%1 notes, title '%2', add %3 edit %4 delete %5")
                        .arg(n->lstNotes->count())
                        .arg(n->txtTitle->text())
                        .arg(n->cmdAdd->isEnabled())
                        .arg(n->cmdEdit->isEnabled())
                        .arg(n->cmdDelete->isEnabled());
        };
        Forms::runtime().setModalHook([&](Form *f) {
            auto *notes = qobject_cast<frmNotes *>(f);
            if (!notes)
                return;
            state(notes);
            QVERIFY(p.db().exec(QStringLiteral("DELETE FROM ArtistNotes WHERE Title = 'Voice'")));
            settle();
            state(notes);
            seen << QString::number(artists->lstNotes->count());
            QVERIFY(p.db().exec(QStringLiteral("DELETE FROM ArtistNotes WHERE ArtistID = 1")));
            QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Artists WHERE ID = 1")));
            settle();
            state(notes);
            f->Unload();
        });
        click(artists->cmdNotes);
        Forms::runtime().setModalHook({});
        QCOMPARE(seen, QStringList({QStringLiteral("2 notes, title 'Voice', add 1 edit 1 delete 1"),
                                    QStringLiteral("1 notes, title 'Early', add 1 edit 1 delete 1"),
                                    QStringLiteral("1"), QStringLiteral("0 notes, title '', add 0 edit 0 delete 0")}));
    }

    void aNoteOfAnOwnerDeletedMeanwhileIsRefused()
    {
        AlbumFixture p(sharedCatalog(), false);
        frmArtists *artists = openArtists(p);
        QVERIFY(artists);
        QString typed;
        Forms::runtime().setModalHook([&](Form *f) {
            auto *notes = qobject_cast<frmNotes *>(f);
            if (!notes)
                return;
            click(notes->cmdAdd);
            QTest::keyClicks(notes->txtTitle, QStringLiteral("Voice"));
            notes->txtNote->setPlainText(QStringLiteral("High."));
            QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Artists WHERE ID = 1")));
            settle();
            click(notes->cmdConfirm);
            typed = notes->txtTitle->text() + u'/' + notes->txtNote->toPlainText();
            p.messages.answer(Vb::OK); // "Note has NOT been added!"
            f->Unload();
        });
        p.messages.answer(Vb::OK);
        click(artists->cmdNotes);
        Forms::runtime().setModalHook({});
        QCOMPARE(p.messages.texts().value(0),
                 QStringLiteral("This Artist is no longer recorded in this Catalog.\nThe Note has not been added."));
        QCOMPARE(typed, QStringLiteral("Voice/High."));
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 1"))->toInt(), 0);
    }
};

SONDRILLA_TEST(OpenWindowsTest)
#include "OpenWindowsTest.moc"
