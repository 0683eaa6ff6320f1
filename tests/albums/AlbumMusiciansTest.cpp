/*
 * Exercises the musicians-on-album window as a user reaches it. Each test builds MusiciansFixture,
 * which starts the program on the small catalogue with five more Kind of Blue musicians, opens the
 * album window on Kind of Blue and clicks its Musicians command. Tests then drive the window
 * through clicks, keys and its public record methods. They check the grid, the labels, which
 * commands are enabled, the message boxes the fixture captures, and the rows left in
 * AlbumMusicians. Answers to Yes/No boxes are queued before the click that asks. Two tests delete
 * the served album from the album window mid-add and deliver the pending change notices before
 * checking.
 */
#include "AlbumFixture.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "albums/frmAlbumMusicians.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"

#include <QLabel>

namespace {

struct MusiciansFixture : AlbumFixture
{
    // The extra SQL runs after every insert of the catalogue. A trigger passed here therefore acts
    // only on writes the test itself makes. The exact duplicate "Jimmy [Cobb]*" rows and the plain
    // "Jimmy Cobb" are there for the delete tests.
    explicit MusiciansFixture(const QString &extra = QString())
        : AlbumFixture(smallCatalog() + QStringLiteral(R"(
              INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES
                  (1, 'Paul Chambers', 'Bass'), (1, 'Cannonball Adderley', 'Alto Sax'),
                  (1, 'Jimmy [Cobb]*', 'Drums'), (1, 'Jimmy [Cobb]*', 'Drums'), (1, 'Jimmy Cobb', 'Drums');
          )") + extra)
    {
        // m stays null if the click opened no musicians window, which is why tests begin with
        // QVERIFY(p.m).
        w->cmdMusicians->click();
        m = qobject_cast<frmAlbumMusicians *>(Forms::runtime().find(QStringLiteral("frmAlbumMusicians")));
    }
    QStringList gridRows() const
    {
        QStringList rows;
        // Grid row 0 holds the headings, so data starts at row 1; each entry reads
        // "Name/Instrument".
        for (int r = 1; r < m->Grid1->rows(); ++r)
            rows << m->Grid1->textMatrix(r, 0) + u'/' + m->Grid1->textMatrix(r, 1);
        return rows;
    }
    int stored(const QString &name) const
    {
        // Plain equality, so brackets and asterisks in a name are matched literally.
        return db().scalar(QStringLiteral("SELECT count(*) FROM AlbumMusicians WHERE Name = ?"), {name})->toInt();
    }
    void clickRow(int row)
    {
        // Column 0 of the given grid row is clicked at the centre of its on-screen rectangle. The
        // grid answers this as it would a user's click.
        const QModelIndex index = m->Grid1->model()->index(row, 0);
        QTest::mouseClick(m->Grid1->viewport(), Qt::LeftButton, {}, m->Grid1->visualRect(index).center());
    }
    // A musician being typed when the album window deletes the album the window serves
    // (Kind of Blue); the album window then shows the album left, Pastel Blues.
    void albumDeletedWhileTyping()
    {
        // The add is started through the window's own button, so the window is in adding mode when
        // the album goes.
        QTest::mouseClick(m->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(m->txtMusician, QStringLiteral("Wynton Kelly"));
        // The Yes is queued first because the album window's delete asks for confirmation.
        messages.answer(Vb::Yes);
        QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
        // The musicians window learns of the deletion only when the pending notices are delivered.
        // The clear leaves later checks seeing only their own messages.
        ChangeNotices::instance().deliverPending();
        messages.clear();
    }
    // The musicians window opened by the constructor, or null if none opened.
    frmAlbumMusicians *m = nullptr;
};

// Album 2 with a musician of its own.
const QString kPastelBluesDrummer = QStringLiteral(
    "INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (2, 'Art Blakey', 'Drums');");

} // namespace

class AlbumMusiciansTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab takes the boxes first, in the order they stand, then the commands and the list.
    void tabTakesTheBoxesThenTheCommands()
    {
        MusiciansFixture p;
        QVERIFY(p.m);
        // Boxes are ordered by where they stand on the form, and the musician box must lead.
        const QList<QWidget *> boxes = FormPlaces::boxesInPlace(p.m);
        QCOMPARE(boxes.first(), p.m->txtMusician);
        const QStringList after{"cmdClose", "cmdAdd", "cmdDelete", "cmdConfirm", "cmdCancel", "Grid1"};
        // Tabbing from the musician box must pass through every box and then the six names in
        // after, in that order.
        QCOMPARE(Keys::tabOrder(p.m->txtMusician), FormPlaces::namesOf(boxes) + after);
    }

    void listsTheAlbumsMusiciansByName()
    {
        MusiciansFixture p;
        QVERIFY(p.m);
        QCOMPARE(p.m->caption(), QStringLiteral(" Musicians (on Album)"));
        QCOMPARE(p.m->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.m->lblArtist->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.m->Grid1->textMatrix(0, 0), QStringLiteral("Musician*"));
        QCOMPARE(p.m->Grid1->textMatrix(0, 1), QStringLiteral("Instrument(s)"));
        // Rows come sorted by name, and the duplicate pair is shown twice rather than merged. Six
        // rows: five from the fixture plus John Coltrane from the small catalogue.
        QCOMPARE(p.gridRows(),
                 (QStringList{"Cannonball Adderley/Alto Sax", "Jimmy [Cobb]*/Drums", "Jimmy [Cobb]*/Drums",
                              "Jimmy Cobb/Drums", "John Coltrane/Tenor Sax", "Paul Chambers/Bass"}));
        QCOMPARE(p.m->lblMusicians->text(), QStringLiteral(" 6 Musicians"));
        QVERIFY(!p.m->cmdDelete->isEnabled());
        QCOMPARE(QApplication::focusWidget(), p.m->cmdAdd); // the boxes pass it on

        // Asked again for another album while open: it keeps the album it was loaded for.
        p.w->MoveNext();
        // Clicking Musicians again must reuse the open window without reloading it, even though
        // the album window has moved on.
        p.w->cmdMusicians->click();
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmAlbumMusicians")), p.m);
        QCOMPARE(p.m->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.m->lblID->text(), QStringLiteral("1"));
    }

    void addsATrimmedMusicianAfterTheMandatoryChecks()
    {
        MusiciansFixture p;
        p.m->cmdAdd->click();
        QVERIFY(p.m->isAdding() && !p.m->cmdClose->isEnabled());
        // A name of spaces only counts as empty, so the window refuses it and clears the box.
        p.m->txtMusician->setText(QStringLiteral("   "));
        p.m->cmdConfirm->click();
        QVERIFY(p.messages.texts().value(0).endsWith(QStringLiteral("returned to the Musician Field.")));
        QVERIFY(p.m->txtMusician->text().isEmpty());
        // The surrounding spaces must be trimmed before saving. The apostrophe must reach the
        // database unchanged.
        p.m->txtMusician->setText(QStringLiteral("  Bill O'Evans "));
        p.m->cmdConfirm->click();
        QVERIFY(p.messages.texts().value(1).endsWith(QStringLiteral("returned to the Instrument Field.")));
        p.m->txtInstrument->setText(QStringLiteral(" Piano "));
        p.m->cmdConfirm->click();
        // Only the two refusals were shown; the third confirm saved without any message.
        QCOMPARE(p.messages.shown.size(), 2);
        QVERIFY(!p.m->isAdding());
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT Name||'|'||Instrument||'|'||Soundex FROM AlbumMusicians "
                                            "WHERE Name LIKE 'Bill%'"))
                     ->toString(),
                 QStringLiteral("Bill O'Evans|Piano|B415"));
        QCOMPARE(p.m->lblMusicians->text(), QStringLiteral(" 7 Musicians"));
    }

    void deletesExactlyTheChosenRow()
    {
        MusiciansFixture p;
        p.clickRow(0); // the heading row names no musician
        QVERIFY(p.m->txtMusician->text().isEmpty());
        // Called directly, since the Delete button is disabled while nothing is chosen.
        p.m->DeleteRecord();
        QCOMPARE(p.messages.texts(), QStringList{"No Musician selected."});
        p.messages.clear();

        p.clickRow(2); // one of the two "Jimmy [Cobb]*" rows
        QCOMPARE(p.m->txtMusician->text(), QStringLiteral("Jimmy [Cobb]*"));
        QVERIFY(p.m->cmdDelete->isEnabled());
        p.messages.answer(Vb::Yes);
        // One row of the duplicate pair is chosen. Only that row may go, leaving its twin and
        // "Jimmy Cobb".
        p.m->cmdDelete->click();
        QCOMPARE(p.messages.shown[0].text,
                 QStringLiteral("Are you sure you want to delete this Musician (Jimmy [Cobb]*) from this Album?"));
        // DefaultButton2 makes No the default, so pressing Enter would keep the musician.
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(p.stored(QStringLiteral("Jimmy [Cobb]*")), 1); // one of the pair went
        QCOMPARE(p.stored(QStringLiteral("Jimmy Cobb")), 1);    // a pattern could not reach it
        QVERIFY(p.m->txtMusician->text().isEmpty());
    }

    void refusedDeleteIsReportedAndTheMusicianStays()
    {
        MusiciansFixture p;
        const QStringList listed = p.gridRows();
        p.clickRow(6); // Paul Chambers
        // The delete is tried while the catalogue is locked. The box that reported the failure is
        // returned for checking.
        const MessageBoxRequest said = p.deleteWhileLocked(p.m->cmdDelete);
        QVERIFY2(said.text.startsWith(QStringLiteral("The Musician could not be deleted:\n")), qPrintable(said.text));
        QCOMPARE(said.flags, Vb::Exclamation | Vb::OKOnly);
        // A failed delete must leave the list, the selection and the stored row as they were.
        QCOMPARE(p.gridRows(), listed);
        QCOMPARE(p.m->txtMusician->text(), QStringLiteral("Paul Chambers"));
        QCOMPARE(p.stored(QStringLiteral("Paul Chambers")), 1);
        // Once the catalogue is free the same choice deletes it.
        p.messages.answer(Vb::Yes);
        p.m->cmdDelete->click();
        QCOMPARE(p.stored(QStringLiteral("Paul Chambers")), 0);
    }

    void refusedSaveIsReported()
    {
        // Every insert into AlbumMusicians now aborts with "no room", so any save fails in the
        // database.
        MusiciansFixture p(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON AlbumMusicians BEGIN SELECT RAISE(ABORT, 'no room'); END;"));
        p.m->AddNewRecord();
        p.m->txtMusician->setText(QStringLiteral("Wynton Kelly"));
        p.m->txtInstrument->setText(QStringLiteral("Piano"));
        p.m->ConfirmUpdate();
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("This Musician could not be saved.\n")));
        // The window stays in adding mode after the failure, keeping the typed values for another
        // try.
        QVERIFY(p.m->isAdding());
    }

    void noMusicianIsAddedToADeletedAlbum()
    {
        MusiciansFixture p;
        // The album row is removed straight from the database while the musicians window still
        // shows it. The check must happen at confirm time.
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Albums WHERE ID = 1")));
        p.m->AddNewRecord();
        p.m->txtMusician->setText(QStringLiteral("Wynton Kelly"));
        p.m->txtInstrument->setText(QStringLiteral("Piano"));
        p.m->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{"This Album is no longer recorded in this Catalog.\n"
                                                 "The Musician has not been added."});
        QCOMPARE(p.stored(QStringLiteral("Wynton Kelly")), 0);
    }

    // The album deleted while a musician is typed: the typing stays, and once it is
    // cancelled the window offers nothing for the album that is gone.
    void cancelAfterTheAlbumWentOffersNoAdd()
    {
        // Album 2 gets a musician of its own, so a later reload onto it has a row to list.
        MusiciansFixture p(kPastelBluesDrummer);
        QVERIFY(p.m);
        p.albumDeletedWhileTyping();
        // Only Pastel Blues remains.
        QCOMPARE(p.albums(), 1);
        // The typing survives the deletion, while the headings and the list are emptied at once.
        QVERIFY(p.m->isAdding());
        QCOMPARE(p.m->txtMusician->text(), QStringLiteral("Wynton Kelly"));
        QCOMPARE(p.m->lblAlbum->text(), QString());
        QCOMPARE(p.m->lblArtist->text(), QString());
        QCOMPARE(p.gridRows(), QStringList());

        QTest::mouseClick(p.m->cmdCancel, Qt::LeftButton);
        QVERIFY(!p.m->isAdding());
        QVERIFY(p.m->txtMusician->text().isEmpty());
        // With no album served, Add stays off after the cancel, and Close is the only way out.
        QVERIFY(!p.m->cmdAdd->isEnabled());
        QVERIFY(!p.m->cmdDelete->isEnabled());
        QVERIFY(p.m->cmdClose->isEnabled());
        QCOMPARE(p.m->lblAlbum->text(), QString());
        QCOMPARE(p.m->lblArtist->text(), QString());
        QCOMPARE(p.gridRows(), QStringList());
        QCOMPARE(p.messages.texts(), QStringList());
    }

    // Asked for again from the album window once its album has gone, the window serves the
    // album shown there: its heading, its musicians, and an Add that stores on it.
    void musiciansOnAnotherAlbumOnceTheAlbumWentServesThatAlbum()
    {
        MusiciansFixture p(kPastelBluesDrummer);
        QVERIFY(p.m);
        p.albumDeletedWhileTyping();
        QTest::mouseClick(p.m->cmdCancel, Qt::LeftButton);
        // After its delete, the album window shows the album that is left.
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));

        QTest::mouseClick(p.w->cmdMusicians, Qt::LeftButton);
        // The same window is reused and brought to the front, now loaded for album 2.
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmAlbumMusicians")), p.m);
        QCOMPARE(Forms::runtime().activeChild(), p.m);
        QCOMPARE(p.m->lblAlbum->text(), QStringLiteral("Pastel Blues"));
        QCOMPARE(p.m->lblArtist->text(), QStringLiteral("Nina Simone"));
        QCOMPARE(p.m->lblID->text(), QStringLiteral("2"));
        QCOMPARE(p.gridRows(), QStringList{QStringLiteral("Art Blakey/Drums")});
        // The count label uses the singular for one musician.
        QCOMPARE(p.m->lblMusicians->text(), QStringLiteral(" 1 Musician"));
        QVERIFY(p.m->cmdAdd->isEnabled());
        QVERIFY(!p.m->cmdDelete->isEnabled());

        QTest::mouseClick(p.m->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(p.m->txtMusician, QStringLiteral("Wynton Kelly"));
        QTest::keyClicks(p.m->txtInstrument, QStringLiteral("Piano"));
        QTest::mouseClick(p.m->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!p.m->isAdding());
        // group_concat returning just "2" shows exactly one row was stored, and that it is on
        // album 2.
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT group_concat(AlbumID) FROM AlbumMusicians WHERE Name = ?"),
                             {QStringLiteral("Wynton Kelly")})
                     ->toString(),
                 QStringLiteral("2"));
        QCOMPARE(p.gridRows(), (QStringList{"Art Blakey/Drums", "Wynton Kelly/Piano"}));
        QVERIFY(p.m->cmdAdd->isEnabled());
    }

    void browsingKeepsTheBoxesShut()
    {
        MusiciansFixture p;
        // While browsing, focus sent to a box is passed on to Add.
        p.m->txtMusician->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), p.m->cmdAdd);
        p.m->AddNewRecord();
        // Tabbing into the instrument before a musician is typed is refused. The message is shown
        // and focus goes back to the musician box.
        p.m->txtInstrument->setFocus(Qt::TabFocusReason); // the musician first
        QVERIFY(p.messages.texts().value(0).endsWith(QStringLiteral("returned to the Musician Field.")));
        QCOMPARE(QApplication::focusWidget(), p.m->txtMusician);
        p.m->txtMusician->setText(QStringLiteral("Red Garland"));
        // Return moves focus to the next box, and from the last box on to Confirm.
        QTest::keyClick(p.m->txtMusician, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.m->txtInstrument);
        QTest::keyClick(p.m->txtInstrument, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.m->cmdConfirm);
        p.m->CancelUpdate();
        // Cancelling the add leaves nothing stored.
        QCOMPARE(p.stored(QStringLiteral("Red Garland")), 0);
    }
};

SONDRILLA_TEST(AlbumMusiciansTest)
#include "AlbumMusiciansTest.moc"
