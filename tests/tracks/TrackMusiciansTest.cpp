// The track musicians window: opened for the track the track window shows, entries added,
// listed and deleted.

#include "TrackFixture.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "tracks/frmTrackMusicians.h"

namespace {

struct MusiciansFixture : TrackFixture
{
    // Each test starts here. Clicking grid row 3 before cmdMusicians makes the track window show
    // track 1 ("So What"), which the window opened by cmdMusicians then serves. The window is then
    // looked up by its object name. If no such window is registered, m stays null, so tests check
    // QVERIFY(p.m) before using it.
    explicit MusiciansFixture(int gridRow = 3)
    {
        clickGrid(gridRow);
        w->cmdMusicians->click();
        m = qobject_cast<frmTrackMusicians *>(Forms::runtime().find(QStringLiteral("frmTrackMusicians")));
    }
    QStringList names() const
    {
        // Row 0 of Grid1's text matrix is the header and is skipped. Each later row becomes
        // "name/instrument", e.g. "Bill Evans/Piano", so a whole list is checked in one QCOMPARE,
        // and an empty grid gives an empty list.
        QStringList cells;
        for (int r = 1; r < m->Grid1->rows(); ++r)
            cells << m->Grid1->textMatrix(r, 0) + u'/' + m->Grid1->textMatrix(r, 1);
        return cells;
    }
    int stored(qint64 track = 1) const
    {
        // Counts the rows in the database itself, not in the grid. The default track 1 is the
        // track the fixture opens, and the scalar result is dereferenced without a check.
        return db().scalar(QStringLiteral("SELECT count(*) FROM TrackMusicians WHERE TrackID = ?"), {track})->toInt();
    }
    void add(const QString &name, const QString &instrument)
    {
        // AddNewRecord has to come first so the boxes take a new entry. ConfirmUpdate then applies
        // the same checks as the Confirm button, so refusals still land in p.messages.
        m->AddNewRecord();
        m->txtMusician->setText(name);
        m->txtInstrument->setText(instrument);
        m->ConfirmUpdate();
    }
    frmTrackMusicians *m = nullptr;
};

// Gives the widget focus as a mouse click would; mandatoryFields relies on this to set off the
// window's check on leaving the musician box.
void click(QWidget *w) { w->setFocus(Qt::MouseFocusReason); }

} // namespace

class TrackMusiciansTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab takes the boxes first, then the commands and the list.
    void tabTakesTheBoxesThenTheCommands()
    {
        MusiciansFixture p;
        QVERIFY(p.m);
        // The first box in place must be txtMusician. The tab chain from it must be every box in
        // that order, then the five commands, then Grid1.
        const QList<QWidget *> boxes = FormPlaces::boxesInPlace(p.m);
        QCOMPARE(boxes.first(), p.m->txtMusician);
        const QStringList after{"cmdAdd", "cmdDelete", "cmdConfirm", "cmdCancel", "cmdClose", "Grid1"};
        QCOMPARE(Keys::tabOrder(p.m->txtMusician), FormPlaces::namesOf(boxes) + after);
    }

    void opensForTheTrackShownAndKeepsIt()
    {
        MusiciansFixture p;
        QVERIFY(p.m);
        // The leading blank in the caption and in the count label is part of the expected text.
        QCOMPARE(p.m->caption(), QStringLiteral(" Musicians (on Track)"));
        QCOMPARE(p.m->lblTrack->text(), QStringLiteral("So What"));
        QCOMPARE(p.m->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.m->lblArtist->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.m->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.names(), QStringList{QStringLiteral("Bill Evans/Piano")});
        QCOMPARE(p.m->lblMusicians->text(), QStringLiteral(" 1 Musician"));
        // Nothing is selected on opening, so Delete is disabled while Add is available.
        QVERIFY(!p.m->cmdDelete->isEnabled() && p.m->cmdAdd->isEnabled());
        // Shown again for another track while open: still the first track.
        p.w->Show();
        // Track 2 is now shown in the track window. The same window object is found afterwards,
        // and it still lists track 1, so asking again while it is open neither makes a new window
        // nor reloads it.
        p.clickGrid(2);
        p.w->cmdMusicians->click();
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmTrackMusicians")), p.m);
        QCOMPARE(p.m->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.names(), QStringList{QStringLiteral("Bill Evans/Piano")});
    }

    void addsEntriesInNameOrder()
    {
        MusiciansFixture p;
        p.m->AddNewRecord();
        // While adding, only Confirm or Cancel lead on: Add and Close are disabled, and the focus
        // is put in the musician box.
        QVERIFY(p.m->cmdConfirm->isEnabled() && !p.m->cmdAdd->isEnabled() && !p.m->cmdClose->isEnabled());
        QCOMPARE(QApplication::focusWidget(), p.m->txtMusician);
        // The blanks around the name are typed on purpose; the list and the stored row both show
        // the name trimmed.
        p.m->txtMusician->setText(QStringLiteral(" Cannonball Adderley "));
        p.m->txtInstrument->setText(QStringLiteral("Alto Sax"));
        p.m->cmdConfirm->click();
        p.add(QStringLiteral("Bill Evans"), QStringLiteral("Piano")); // the same entry twice is allowed
        QVERIFY(p.messages.shown.isEmpty());
        // The list is ordered by name, so both Bill Evans rows come before Cannonball Adderley
        // although they were added later, and the duplicate shows as two rows.
        QCOMPARE(p.names(), QStringList({"Bill Evans/Piano", "Bill Evans/Piano", "Cannonball Adderley/Alto Sax"}));
        QCOMPARE(p.m->lblMusicians->text(), QStringLiteral(" 3 Musicians"));
        // Name and Soundex are joined with '|' in SQL so that one query checks the trimmed name
        // and that the stored code equals SoundexCode of that name.
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT Name||'|'||Soundex FROM TrackMusicians WHERE Instrument = "
                                            "'Alto Sax'"))
                     ->toString(),
                 QStringLiteral("Cannonball Adderley|") + SoundexCode(QStringLiteral("Cannonball Adderley")));
        // A confirmed add clears the boxes and returns the focus to cmdAdd, ready for another
        // entry.
        QVERIFY(p.m->txtMusician->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.m->cmdAdd);
    }

    void mandatoryFields()
    {
        MusiciansFixture p;
        p.m->AddNewRecord();
        // Tabbing on from a blank musician.
        click(p.m->txtInstrument);
        // The refusal returns the cursor to the musician box, so a blank musician cannot be passed
        // by tabbing on.
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("A Mandatory Field for this record has not been "
                                                                "completed.\nThe cursor is being returned to the "
                                                                "Musician Field.")});
        QCOMPARE(QApplication::focusWidget(), p.m->txtMusician);
        p.messages.clear();
        p.m->txtMusician->setText(QStringLiteral("Jimmy Cobb"));
        // An instrument of blanks only counts as empty. Confirm refuses it naming the Instrument
        // field, keeps the add open with the musician text, and empties the instrument box. The
        // stored count stays at the fixture's one entry.
        p.m->txtInstrument->setText(QStringLiteral("   "));
        p.m->ConfirmUpdate();
        QVERIFY(p.messages.texts().value(0).endsWith(QStringLiteral("the Instrument Field.")));
        QVERIFY(p.m->isAdding() && p.m->txtMusician->text() == QLatin1String("Jimmy Cobb"));
        QVERIFY(p.m->txtInstrument->text().isEmpty());
        QCOMPARE(p.stored(), 1);
        // Cancel writes nothing and says nothing.
        p.messages.clear();
        p.m->CancelUpdate();
        QVERIFY(p.messages.shown.isEmpty() && !p.m->isAdding() && p.m->txtMusician->text().isEmpty());
        QCOMPARE(p.stored(), 1);
    }

    void deletesTheClickedEntry()
    {
        MusiciansFixture p;
        // The quote, brackets and wildcard-like characters must pass through the insert, the list
        // and the delete question unchanged.
        p.add(QStringLiteral("O'Brien [*#?]"), QStringLiteral("Drums"));
        p.add(QStringLiteral("Bill Evans"), QStringLiteral("Piano"));
        // With no row clicked, DeleteRecord only reports and removes nothing.
        p.m->DeleteRecord();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("No Musician selected.")});
        p.messages.clear();

        QTableView *view = p.m->Grid1;
        auto clickRow = [view](int row) {
            // Clicks the centre of column 1 of a model row. Row numbers match names()'s, header at
            // 0, so row 3 is the third entry: O'Brien, after the two Bill Evans rows.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(row, 1)).center());
        };
        clickRow(3);
        QCOMPARE(p.m->txtMusician->text(), QStringLiteral("O'Brien [*#?]"));
        QVERIFY(p.m->cmdDelete->isEnabled());
        // The queued answer is given to the next question. With No, the row stays, so the count is
        // still 3. The question has Yes/No buttons with No as the default.
        p.messages.answer(Vb::No);
        p.m->cmdDelete->click();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Are you sure you want to delete this Musician "
                                                                "(O'Brien [*#?]) from this Track?")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(p.stored(), 3);
        p.messages.answer(Vb::Yes);
        p.m->cmdDelete->click();
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.names(), QStringList({"Bill Evans/Piano", "Bill Evans/Piano"}));
        // After the delete, the boxes are cleared and Delete is disabled again until another row
        // is clicked.
        QVERIFY(p.m->txtMusician->text().isEmpty() && !p.m->cmdDelete->isEnabled());
        // One of two identical entries.
        clickRow(2);
        p.messages.answer(Vb::Yes);
        p.m->DeleteRecord();
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.names(), QStringList{QStringLiteral("Bill Evans/Piano")});
        // Track 2 keeps its single entry, so the delete is limited to the track the window serves.
        QCOMPARE(p.stored(2), 1); // another track's entries untouched
    }

    void gridClickWhileAddingMovesTheFocus()
    {
        MusiciansFixture p;
        p.m->AddNewRecord();
        p.m->txtMusician->setText(QStringLiteral("Jimmy Cobb"));
        QTableView *view = p.m->Grid1;
        // While adding, a grid click selects no entry: the typed musician stays and the focus
        // moves on to the instrument box.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(1, 0)).center());
        QCOMPARE(QApplication::focusWidget(), p.m->txtInstrument);
        QCOMPARE(p.m->txtMusician->text(), QStringLiteral("Jimmy Cobb"));
        QVERIFY(p.m->txtInstrument->text().isEmpty());
    }

    void aTrackGoneMeanwhileTakesNoEntry()
    {
        MusiciansFixture p;
        // Track 1 is removed directly in the database behind the open window. The add is refused
        // with a message and no row, and the window stays in adding mode so the typed entry is
        // kept.
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 1")));
        p.add(QStringLiteral("Jimmy Cobb"), QStringLiteral("Drums"));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("This Track is no longer recorded in this Catalog.\n"
                                                                "The Musician has not been added.")});
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM TrackMusicians WHERE Name = 'Jimmy Cobb'")), 0);
        QVERIFY(p.m->isAdding());
    }

    // The track deleted in the track window while a musician is typed: once that is
    // cancelled the window offers nothing for the track that is gone; asked for again from
    // the track window, it serves the track loaded there, as the album musicians do.
    void aTrackGoneLeavesNothingUntilAnotherIsAskedFor()
    {
        MusiciansFixture p;
        QVERIFY(p.m);
        // Real mouse and key events are used here, unlike the add() helper, so the window's own
        // event handling is exercised.
        QTest::mouseClick(p.m->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(p.m->txtMusician, QStringLiteral("Jimmy Cobb"));
        QTest::mouseClick(p.w->cmdDelete, Qt::LeftButton);
        // The track window's delete notice reaches the musicians window only once it is delivered.
        // Until then the typed musician is untouched, as the next checks show.
        ChangeNotices::instance().deliverPending();
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE ID = 1")), 0);
        QVERIFY(p.m->isAdding());
        QCOMPARE(p.m->txtMusician->text(), QStringLiteral("Jimmy Cobb"));
        QTest::mouseClick(p.m->cmdCancel, Qt::LeftButton);
        // After Cancel, the labels and the grid are empty and only Close is enabled, so nothing
        // can be added for the deleted track.
        QVERIFY(p.m->lblTrack->text().isEmpty() && p.m->lblAlbum->text().isEmpty() && p.m->lblID->text().isEmpty());
        QCOMPARE(p.names(), QStringList());
        QVERIFY(!p.m->cmdAdd->isEnabled() && !p.m->cmdDelete->isEnabled() && p.m->cmdClose->isEnabled());

        p.clickGrid(2); // Blue in Green, track 2
        QCOMPARE(p.w->lblTrackID->text(), QStringLiteral("2"));
        QTest::mouseClick(p.w->cmdMusicians, Qt::LeftButton);
        // The same window object is reused and now loads track 2, whose single existing entry is
        // Paul Chambers.
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmTrackMusicians")), p.m);
        QCOMPARE(p.m->lblTrack->text(), QStringLiteral("Blue in Green"));
        QCOMPARE(p.m->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.m->lblArtist->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.names(), QStringList{QStringLiteral("Paul Chambers/Bass")});
        QVERIFY(p.m->cmdAdd->isEnabled() && !p.m->cmdDelete->isEnabled());
        QTest::mouseClick(p.m->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(p.m->txtMusician, QStringLiteral("Jimmy Cobb"));
        QTest::keyClicks(p.m->txtInstrument, QStringLiteral("Drums"));
        QTest::mouseClick(p.m->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList());
        // Two rows for track 2 are the existing Paul Chambers and the new Jimmy Cobb, listed in
        // name order.
        QCOMPARE(p.stored(2), 2);
        QCOMPARE(p.names(), (QStringList{"Jimmy Cobb/Drums", "Paul Chambers/Bass"}));
    }
};

SONDRILLA_TEST(TrackMusiciansTest)
#include "TrackMusiciansTest.moc"
