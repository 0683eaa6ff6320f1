/*
 * Tests of the modal notes window, frmNotes, as opened for an artist, an album or a loan. Each
 * test starts the program on the artist catalogue through ArtistFixture, hands p.drive the action
 * that opens the notes window and the checks to run while it is up, then checks the rows left in
 * the catalogue and the messages p.messages recorded. A write this program makes reaches the other
 * windows only once ChangeNotices::deliverPending runs, while a write from another connection is
 * picked up when the main window's otherWriters timer fires. NoteReads counts the SELECT
 * statements run on a notes table, to show which writes make the window read again.
 */
#include "ArtistFixture.h"
#include "common/BidiOrder.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "albums/frmAlbumEntry.h"
#include "artists/NoteRules.h"
#include "artists/frmNotes.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/DatabaseTestHooks.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/Twips.h"
#include "records/RecordState.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

namespace {

// The loan window as the notes window sees it: the loan row of the album shown in Data2,
// the album's title in lblAlbum with its ampersands doubled, and GetNotes.
QString noteText(frmNotes *n) { return n->txtTitle->text() + u'/' + n->txtNote->toPlainText(); }

// Another copy of the program writes on the catalogue, and this one's look for other
// writers, every few seconds, comes now.
void anotherProgram(ArtistFixture &p, const QString &sql)
{
    // A second SQLite connection to the same catalogue file, apart from the program's own
    // Database. Without SQLITE_OPEN_CREATE the open fails on a missing file rather than making an
    // empty one, so a wrong path fails the test here.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(p.db().path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    // sqlite3_exec runs every statement in the text, so one call can delete an artist's notes and
    // then the artist. With no open transaction each statement commits at once.
    QCOMPARE(sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The connection is closed before the timer fires, so the program's check sees a committed
    // write and no second connection holding the file.
    sqlite3_close_v2(other);
    // The look for other writers is made to happen now instead of after its interval. QVERIFY
    // fails the test if fireTimer reports false, for example when the main window has no child
    // timer of that name.
    QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
    // Lets whatever the timer's handling posted run, so the caller's next check sees the window
    // after the change.
    QCoreApplication::processEvents();
}

// The statements the catalogue's connection runs on a table's notes, from now on.
class NoteReads
{
public:
    // DatabaseTestHooks::engine hands over the raw sqlite3 handle behind the catalogue's Database.
    // The trace is set in the constructor, so only statements run after this object exists are
    // counted.
    NoteReads(const Database &db, QString table) : m_db(DatabaseTestHooks::engine(db)), m_table(std::move(table))
    {
        // With SQLITE_TRACE_STMT, SQLite calls seen as each prepared statement starts to run,
        // passing this object as the context pointer.
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &NoteReads::seen, this);
    }
    // Clears the trace with a zero mask. Without this, SQLite would keep calling seen with the
    // address of a destroyed object.
    ~NoteReads() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    // Copying is off because the trace holds this object's address. A copy would never be counted
    // into, and its destructor would clear the original's trace.
    NoteReads(const NoteReads &) = delete;
    NoteReads &operator=(const NoteReads &) = delete;

    // The number of matching SELECTs seen since construction. Callers read it after
    // ChangeNotices::deliverPending to tell whether a notice made the window read that table
    // again.
    int runs = 0;

private:
    // Has the shape of a sqlite3_trace_v2 callback. For a statement event the third argument is
    // the sqlite3_stmt being run. It always returns 0.
    static int seen(unsigned, void *self, void *statement, void *)
    {
        auto *reads = static_cast<NoteReads *>(self);
        // sqlite3_sql gives the statement's text as prepared, with bound values still as
        // placeholders, so the match below is on the words of the query alone.
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        // A plain substring test on the whole text. With m_table "AlbumNotes", a SELECT on
        // AlbumNotes counts, a SELECT naming only ArtistNotes does not, and an UPDATE on
        // AlbumNotes does not count because it does not start with SELECT.
        if (sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && sql.contains(reads->m_table))
            ++reads->runs;
        return 0;
    }
    // Borrowed handle, not owned. It must stay open for as long as this object lives.
    sqlite3 *m_db;
    QString m_table;
};

} // namespace

// Each private slot is one test. A slot ending in _data fills the rows that the slot of the same
// name without the suffix runs once for each.
class NotesTest : public QObject
{
    Q_OBJECT

private slots:
    // The artist's three notes in the stored order are Born in Alton, Quote and Juilliard. The
    // first and last both carry the title "Early years".
    void opensOnTheOwnersNotesAndMoves()
    {
        // An ampersand in the artist's name checks that the caption shows it once and not as a
        // menu accelerator.
        ArtistFixture p(artistCatalog()
                        + QStringLiteral("UPDATE Artists SET Artist = 'Simon & Garfunkel' WHERE ID = 1;"));
        QVERIFY(p.drive<frmNotes>([&] { p.w->cmdNotes->click(); },
                                  [&](frmNotes *n) {
                                      // The caption starts with a space and names the owner in
                                      // brackets.
                                      QCOMPARE(n->caption(), QStringLiteral(" Artist Notes (Simon & Garfunkel)"));
                                      QCOMPARE(noteText(n), QStringLiteral("Early years/Born in Alton."));
                                      // DateAdded '2001-03-05' is shown day first as 05/03/2001.
                                      QCOMPARE(n->lblDate->text(), QStringLiteral("05/03/2001"));
                                      // The notes window fills its own list with the same lines as
                                      // the owner's list.
                                      QCOMPARE(ArtistFixture::lines(n->lstNotes), ArtistFixture::lines(p.w->lstNotes));
                                      n->cmdPrevious->click(); // on the first it stays
                                      QCOMPARE(noteText(n), QStringLiteral("Early years/Born in Alton."));
                                      n->cmdLast->click();
                                      n->cmdNext->click(); // on the last it stays
                                      QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard."));
                                      // The third note was stored with a NULL LastUpdate, so the
                                      // updated label stays empty.
                                      QVERIFY(n->lblUpdated->text().isEmpty());
                                      n->cmdClose->click();
                                  }));
        // Once Close is clicked the form is gone from the runtime, so it is unloaded and not
        // merely hidden.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmNotes")));
    }

    // With the two extra notes the artist's list reads Born in Alton, Quote, Juilliard, Abc, A_c,
    // in that order. The rows are picked so that neither the listed title nor a title match can
    // find the right note.
    void clickedLineOpensExactlyItsNote_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("shown");
        // Rows 0 and 2 show the same title, "Early years", and must still open different notes.
        QTest::newRow("first of two alike") << 0 << "Early years/Born in Alton.";
        QTest::newRow("second of two alike") << 2 << "Early years/Juilliard.";
        QTest::newRow("title with a colon") << 1 << "Quote: the best/So what.";
        // In a LIKE pattern the underscore in "A_c" would also match "Abc", so a pattern lookup
        // could open the wrong one of the two.
        QTest::newRow("wildcard is no pattern") << 4 << "A_c/Underscore.";
        QTest::newRow("title changed since it was listed") << 3 << "Renamed/Letters.";
    }
    void clickedLineOpensExactlyItsNote()
    {
        QFETCH(int, line);
        QFETCH(QString, shown);
        ArtistFixture p(artistCatalog()
                        + QStringLiteral("INSERT INTO ArtistNotes (ArtistID, Title, Note) VALUES "
                                         "(1, 'Abc', 'Letters.'), (1, 'A_c', 'Underscore.');"));
        // The list keeps the line it was filled with until it is next refilled.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE ArtistNotes SET Title = 'Renamed' WHERE Title = 'Abc'")));
        // The shown text is copied out while the window is up and compared once drive has
        // returned.
        QString seen;
        QVERIFY(p.drive<frmNotes>([&] { ArtistFixture::clickLine(p.w->lstNotes, line); },
                                  [&](frmNotes *n) { seen = noteText(n); }));
        QCOMPARE(seen, shown);
    }

    // The two owners that list notes besides the artist window, opened from their own menu items.
    void everyOwnersLineOpensItsOwnNote_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("album") << "frmAlbumEntry";
        QTest::newRow("loan") << "frmLoans";
    }
    // Each owner gets a second note with the same title as one it already has, so the two list
    // lines differ only by position.
    void everyOwnersLineOpensItsOwnNote()
    {
        QFETCH(QString, owner);
        // Two notes of one title on the album Kind of Blue and on its loan.
        ArtistFixture p(
            artistCatalog()
            + QStringLiteral("INSERT INTO AlbumNotes (AlbumID, Title, Note) VALUES (2, 'Bought', 'Second hand.');"
                             "INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (2, 'Scratched', 'Side one too.');"
                             "UPDATE Albums SET Loan = 1 WHERE ID IN (2, 4);"));
        // mnuLoans opens frmLoans and mnuAlbums opens frmAlbumEntry. Both windows are reached by
        // object name, since only frmAlbumEntry's class is used here.
        p.trigger(owner == QLatin1String("frmLoans") ? QStringLiteral("mnuLoans") : QStringLiteral("mnuAlbums"));
        Form *w = Forms::runtime().find(owner);
        QVERIFY(w);
        auto *list = w->findChild<QListWidget *>(QStringLiteral("lstNotes"));
        auto *id = w->findChild<QLabel *>(QStringLiteral("lblID"));
        // At most one Next move is made. The QCOMPARE below fails the test if record 2 is not
        // reached that way.
        if (id->text() != QLatin1String("2"))
            RecordCommands::carryOut(w, RecordCommands::Next);
        QCOMPARE(id->text(), QStringLiteral("2"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(NoteRules::titleFromLine(list->item(0)->text()), NoteRules::titleFromLine(list->item(1)->text()));
        QString seen;
        QVERIFY(p.drive<frmNotes>([&] { ArtistFixture::clickLine(list, 1); },
                                  [&](frmNotes *n) { seen = n->txtNote->toPlainText(); }));
        // For frmLoans the second LoanNotes row on ID 2 is expected, and for frmAlbumEntry the
        // second AlbumNotes row on album 2.
        QCOMPARE(seen,
                 owner == QLatin1String("frmLoans") ? QStringLiteral("Side one too.") : QStringLiteral("Second hand."));
    }

    // A right-to-left album title or note title keeps its place in the lines that join it
    // to other texts: the notes list keeps the date before the title, the notes window's
    // caption its words before the album's title; the clicked line still opens its note.
    void aRightToLeftTitleKeepsItsPlaceInTheNotesLines_data()
    {
        // Rows run right-to-left text through both the album's title and the title of a note added
        // to it.
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("note");
        // The Hebrew note title ends in digits, which land next to the date's digits in the list
        // line.
        QTest::newRow("Hebrew") << QStringLiteral("שירי ערש") << QStringLiteral("נקנה ב 1999");
        QTest::newRow("Arabic") << QStringLiteral("أغاني") << QStringLiteral("ملاحظة");
    }
    void aRightToLeftTitleKeepsItsPlaceInTheNotesLines()
    {
        QFETCH(QString, album);
        QFETCH(QString, note);
        ArtistFixture p;
        // Bound as a parameter, so the right-to-left text is stored exactly as given.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Title = ? WHERE ID = 2"), {album}));
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) "
                                           "VALUES (2, ?, 'Second hand.', '2001-03-05')"),
                            {note}));
        p.trigger(QStringLiteral("mnuAlbums"));
        auto *w = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QVERIFY(w);
        auto *id = w->findChild<QLabel *>(QStringLiteral("lblID"));
        auto *list = w->findChild<QListWidget *>(QStringLiteral("lstNotes"));
        // Up to five Next moves, so a window that never reaches album 2 ends the loop and the
        // QCOMPARE after it fails, instead of looping forever.
        for (int i = 0; i < 5 && id->text() != QLatin1String("2"); ++i)
            RecordCommands::carryOut(w, RecordCommands::Next);
        QCOMPARE(id->text(), QStringLiteral("2"));
        int row = 0;
        // Finds the line holding the new note by its title. If none does, row ends equal to count
        // and the QVERIFY after the loop fails.
        while (row < list->count() && !list->item(row)->text().contains(note))
            ++row;
        QVERIFY(row < list->count());
        const QString line = list->item(row)->text();
        QString why;
        // Helpers from common/BidiOrder check that the title is set apart from the rest of the
        // line and that, read in display order, the date comes before it. why receives the reason
        // when the order is wrong.
        QVERIFY(isolatedIn(line, note));
        QVERIFY2(readsLeftToRight(line, {QStringLiteral("05/03/2001"), note}, &why), qPrintable(why));
        QString caption, shown;
        QVERIFY(p.drive<frmNotes>([&] { ArtistFixture::clickLine(list, row); },
                                  [&](frmNotes *n) {
                                      caption = n->caption();
                                      shown = n->txtTitle->text() + u'/' + n->txtNote->toPlainText();
                                  }));
        QVERIFY(isolatedIn(caption, album));
        // The caption must still read "Album Notes" before the right-to-left album title.
        QVERIFY2(readsLeftToRight(caption, {QStringLiteral("Album Notes"), album}, &why), qPrintable(why));
        QCOMPARE(shown, note + QStringLiteral("/Second hand."));
        // Opening and showing the notes leaves the album's stored title exactly as it was written.
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Title FROM Albums WHERE ID = 2"))->toString(), album);
    }

    // Clicks in the notes window's own list move the window itself, with no second window. Row 2
    // is the second "Early years" note and row 1 the title with a colon.
    void ownListFindsTheClickedNoteItself()
    {
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      ArtistFixture::clickLine(n->lstNotes, 2);
                                      QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard."));
                                      ArtistFixture::clickLine(n->lstNotes, 1);
                                      QCOMPARE(noteText(n), QStringLiteral("Quote: the best/So what."));
                                  }));
    }

    // Adds a note to Nina Simone, who has one note, "Voice". The fixture sets today to 2026-12-12,
    // so that date is stored and shown.
    void addingANoteListsItWithTheOwner()
    {
        ArtistFixture p;
        // The move is needed because the artist window opens on Miles Davis.
        p.w->MoveNext(); // Nina Simone
        QVERIFY(p.drive<frmNotes>(
            [&] { p.w->ShowNotes(); },
            [&](frmNotes *n) {
                n->cmdAdd->click();
                // Add clears the title, the note and the date label.
                QVERIFY(n->txtTitle->text().isEmpty() && n->txtNote->toPlainText().isEmpty()
                        && n->lblDate->text().isEmpty());
                QCOMPARE(QApplication::focusWidget(), n->txtTitle);
                // During entry Close and the list are off, so the user can only Confirm or Cancel.
                QVERIFY(!n->cmdClose->isEnabled() && !n->lstNotes->isEnabled() && n->cmdConfirm->isEnabled());
                n->cmdConfirm->click();
                // An empty title is refused before the note is checked.
                QCOMPARE(p.messages.texts(), QStringList{mandatory("Title")});
                // The title is trimmed to "Live". A note of spaces alone counts as empty and is
                // refused in turn.
                n->txtTitle->setText(QStringLiteral("  Live  "));
                n->txtNote->setPlainText(QStringLiteral("   "));
                n->ConfirmUpdate();
                QCOMPARE(p.messages.texts().value(1), mandatory("Note"));
                QCOMPARE(QApplication::focusWidget(), n->txtNote);
                n->txtNote->setPlainText(QStringLiteral(" At Town Hall. "));
                n->ConfirmUpdate();
                // The successful save adds no third message to the two refusals.
                QCOMPARE(p.messages.shown.size(), 2);
                QVERIFY(!n->isEntering() && n->cmdClose->isEnabled());
                QCOMPARE(noteText(n), QStringLiteral("Live/At Town Hall.")); // the last note is shown
                // The date label shows today, day first.
                QCOMPARE(n->lblDate->text(), QStringLiteral("12/12/2026"));
                // Voice plus the new note.
                QCOMPARE(n->lstNotes->count(), 2); // its own list follows the note stored
            }));
        // Both dates are stored as ISO text, and the title and note are stored trimmed.
        QCOMPARE(p.text(QStringLiteral("SELECT ArtistID||'|'||Title||'|'||Note||'|'||DateAdded||'|'||LastUpdate "
                                       "FROM ArtistNotes WHERE Title = 'Live'")),
                 QStringLiteral("2|Live|At Town Hall.|2026-12-12|2026-12-12"));
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        // Each list line is a space, the date, a colon, two spaces and the title. They come in
        // stored order, with the older note first.
        QCOMPARE(ArtistFixture::lines(p.w->lstNotes), (QStringList{" 01/01/2005:  Voice", " 12/12/2026:  Live"}));
    }

    // The edited note is rowid 1, Born in Alton. Its date added stays 2001-03-05 and its last
    // update becomes the fixture's today.
    void editingANoteKeepsItsDateAndBothLists()
    {
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      n->cmdEdit->click();
                                      n->txtTitle->setText(QStringLiteral("Childhood"));
                                      // After the save the window stands on the last note. The
                                      // first line of its own list already shows the new title.
                                      n->cmdConfirm->click();
                                      QCOMPARE(noteText(n),
                                               QStringLiteral("Early years/Juilliard.")); // moved to the last note
                                      QCOMPARE(n->lstNotes->item(0)->text(), QStringLiteral(" 05/03/2001:  Childhood"));
                                  }));
        // A successful edit shows no message.
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.text(QStringLiteral("SELECT Title||'|'||DateAdded||'|'||LastUpdate FROM ArtistNotes "
                                       "WHERE rowid = 1")),
                 QStringLiteral("Childhood|2001-03-05|2026-12-12"));
        // The owner's list follows the edit as every window follows what it shows.
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        // The owner's list keeps its original date on the line.
        QCOMPARE(p.w->lstNotes->item(0)->text(), QStringLiteral(" 05/03/2001:  Childhood"));
    }

    // Cancel and a keyed end of entry both store nothing, and both leave the window browsing with
    // the focus back on Add.
    void cancelledEntryStoresNothingAndBrowsesAgain()
    {
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      // The window moves to Juilliard first, so Cancel has to
                                      // bring back a note other than the first.
                                      n->cmdLast->click();
                                      n->cmdAdd->click();
                                      n->txtTitle->setText(QStringLiteral("Dropped"));
                                      QTest::mouseClick(n->cmdCancel, Qt::LeftButton);
                                      QCOMPARE(noteText(n),
                                               QStringLiteral("Early years/Juilliard.")); // the note shown before
                                      // While browsing, a field clicked into does not keep the
                                      // focus; it passes to Add.
                                      clickInto(n->txtTitle);
                                      QCOMPARE(QApplication::focusWidget(), n->cmdAdd);
                                      n->EditRecord();
                                      clickInto(n->txtNote);
                                      QTest::keyClicks(n->txtNote, QStringLiteral("Changed"));
                                      // Alt+L ends the edit without storing. QTRY_VERIFY retries
                                      // until the window has left entry, in case the key is acted
                                      // on later from the event loop.
                                      QTest::keyClick(n->txtNote, Qt::Key_L, Qt::AltModifier);
                                      QTRY_VERIFY(!n->isEntering());
                                      QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard."));
                                      // Browsing again, the next keys find Add, not the note shown.
                                      QCOMPARE(QApplication::focusWidget(), n->cmdAdd);
                                      // Keys typed with Add focused change neither field.
                                      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("more"));
                                      QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard."));
                                  }));
        // Four notes remain and Juilliard is unchanged, so neither the added "Dropped" nor the
        // typed "Changed" was stored.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes")), 4);
        QCOMPARE(p.text(QStringLiteral("SELECT Note FROM ArtistNotes WHERE rowid = 3")), QStringLiteral("Juilliard."));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The note being edited is deleted by another window: Save is refused, and Cancel
    // then shows the notes as stored, never the deleted one again.
    void aNoteDeletedDuringItsEditIsNotShownAfterCancel()
    {
        // The delete is made on this program's own connection, so it reaches the window through
        // ChangeNotices and not through the timer.
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>(
            [&] { p.w->ShowNotes(); },
            [&](frmNotes *n) {
                n->cmdLast->click();
                QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard."));
                n->cmdEdit->click();
                QVERIFY(n->isEntering());
                // Deletes the note being edited, rowid 3.
                QVERIFY(p.db().exec(QStringLiteral("DELETE FROM ArtistNotes WHERE Note = 'Juilliard.'")));
                ChangeNotices::instance().deliverPending();
                QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard.")); // what is typed stays
                QTest::mouseClick(n->cmdCancel, Qt::LeftButton);
                // After Cancel the window reads the notes as stored. Two remain for Miles Davis
                // and the deleted one is in no line.
                QVERIFY(!n->isEntering());
                QVERIFY(noteText(n) != QStringLiteral("Early years/Juilliard."));
                QVERIFY(!ArtistFixture::lines(n->lstNotes).join(u'|').contains(QStringLiteral("Juilliard")));
                QCOMPARE(n->lstNotes->count(), 2);
            }));
        // Both remaining notes are untouched: nothing was stored by the cancelled edit.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 1")), 2);
    }

    // Another program deletes the note shown: the window shows it gone and offers neither
    // Edit nor Delete, so that no other note takes its place unseen for the Delete question
    // to name and remove. The moves go on from where it stood, and show a note again.
    void aNoteDeletedElsewhereShowsAsGone()
    {
        // The note shown, Juilliard, is the last of three. It is deleted through a separate
        // connection.
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>(
            [&] { p.w->cmdNotes->click(); },
            [&](frmNotes *n) {
                n->cmdLast->click();
                QCOMPARE(noteText(n), QStringLiteral("Early years/Juilliard."));
                anotherProgram(p, QStringLiteral("DELETE FROM ArtistNotes WHERE Note = 'Juilliard.'"));
                QCOMPARE(n->shownState(), RecordState::Gone);
                QVERIFY2(n->windowTitle().endsWith(QStringLiteral("no longer recorded)")),
                         qPrintable(n->windowTitle()));
                // With the note gone both fields are empty, so the joined text is only the
                // separator.
                QCOMPARE(noteText(n), QStringLiteral("/"));
                QVERIFY(!n->cmdEdit->isEnabled() && !n->cmdDelete->isEnabled());
                // A Yes is readied for any question asked, so a Delete question, if one came,
                // would go through and remove a row. The count at the end proves none did.
                p.messages.answer(Vb::Yes);
                // The Delete access key and the Delete and Edit commands used from the menu all do
                // nothing while the note shows as gone.
                Keys::alt('D');
                RecordCommands::carryOut(n, RecordCommands::Delete);
                RecordCommands::carryOut(n, RecordCommands::Edit);
                QVERIFY(!n->isEntering());
                QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
                // Nothing else another program writes brings a note back in its place.
                anotherProgram(p, QStringLiteral("UPDATE ArtistNotes SET Note = 'Cool.' WHERE Note = 'So what.'"));
                // A change to a different note does not put it, or any other note, in the gone
                // note's place.
                QCOMPARE(n->shownState(), RecordState::Gone);
                QCOMPARE(noteText(n), QStringLiteral("/"));

                // Previous moves from where the gone note stood, the third place, to the second
                // note. It shows the note text written by the other program.
                n->cmdPrevious->click();
                QCOMPARE(n->shownState(), RecordState::Shown);
                QCOMPARE(noteText(n), QStringLiteral("Quote: the best/Cool."));
                QVERIFY(n->cmdEdit->isEnabled() && n->cmdDelete->isEnabled());
            }));
        // Only the note deleted by the other program is missing. Born in Alton and the edited
        // Quote remain.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 1")), 2);
    }

    // Another program deletes what Save would store on: the note being edited, or the owner
    // of a note being added. Save says so plainly, stores nothing and keeps what was typed;
    // the list shows the notes as they are stored now.
    void saveOnWhatAnotherProgramDeletedSaysSo_data()
    {
        // entry is the access key letter that starts the entry: E for Edit on the first note, A
        // for Add.
        QTest::addColumn<char>("entry");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("said");
        QTest::newRow("the note edited")
            << 'E' << "DELETE FROM ArtistNotes WHERE Note = 'Born in Alton.'"
            << "This Note is no longer recorded in this Catalog.\nThe Note has not been saved.";
        // The owner's notes are deleted before the artist itself, in one exec.
        QTest::newRow("the owner of a new note")
            << 'A' << "DELETE FROM ArtistNotes WHERE ArtistID = 1; DELETE FROM Artists WHERE ID = 1"
            << "This Artist is no longer recorded in this Catalog.\nThe Note has not been added.";
    }
    void saveOnWhatAnotherProgramDeletedSaysSo()
    {
        QFETCH(char, entry);
        QFETCH(QString, sql);
        QFETCH(QString, said);
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>(
            [&] { p.w->cmdNotes->click(); },
            [&](frmNotes *n) {
                // The entry is started and filled from the keyboard. Return moves from the title
                // box to the note box.
                Keys::alt(entry);
                clickInto(n->txtTitle);
                Keys::type(QStringLiteral("Tone"));
                Keys::press(Qt::Key_Return);
                Keys::type(QStringLiteral("Warm."));
                // What was typed is kept as it appears, so it can be compared after the failed
                // save whatever the title box held before.
                const QString typed = noteText(n);
                anotherProgram(p, sql);
                // Ready an OK for the message the save will show. Alt+C confirms.
                p.messages.answer(Vb::OK);
                Keys::alt('C');
                QCOMPARE(p.messages.texts(), QStringList{said});
                QVERIFY(n->isEntering());
                QCOMPARE(noteText(n), typed);
                // The list is read again from the catalogue: two notes are left for the edit row
                // and none for the deleted owner.
                QCOMPARE(n->lstNotes->count(),
                         p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 1")));
                // 05/03/2001 is the date of Born in Alton, which both rows delete.
                QVERIFY(!ArtistFixture::lines(n->lstNotes).join(u'|').contains(QStringLiteral("05/03/2001")));
            }));
        // LIKE '%Tone' matches the typed title whether it was typed into an empty box or after the
        // title already there, so neither row stored anything.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE Title LIKE '%Tone'")), 0);
    }

    // Tab takes the commands first, Close among them though it sits in the panel below,
    // then the fields and the notes list.
    void tabTakesTheCommandsThenTheFields()
    {
        // Walks the focus chain once around from Add and keeps only the window's own widgets that
        // take focus from Tab. The loop ends on coming back to Add or on a null link.
        ArtistFixture p;
        QStringList order;
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      order << n->cmdAdd->objectName();
                                      for (const QWidget *w = n->cmdAdd->nextInFocusChain(); w && w != n->cmdAdd;
                                           w = w->nextInFocusChain())
                                          if (n->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
                                              order << w->objectName();
                                  }));
        QCOMPARE(order.join(u' '), QStringLiteral("cmdAdd cmdEdit cmdDelete cmdConfirm cmdCancel cmdClose cmdFirst "
                                                  "cmdPrevious cmdNext cmdLast txtTitle txtNote lstNotes"));
    }

    // The note box cannot be entered before a title is given, and Return moves on through the
    // fields to Confirm.
    void noteBoxWaitsForATitle()
    {
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      // While browsing, the note box hands the focus on to Add.
                                      clickInto(n->txtNote); // browsing: on to Add
                                      QCOMPARE(QApplication::focusWidget(), n->cmdAdd);
                                      n->AddNewRecord();
                                      clickInto(n->txtNote);
                                      // With the title still empty, clicking into the note box
                                      // shows the Title message and sends the focus back to the
                                      // title.
                                      QCOMPARE(p.messages.texts(), QStringList{mandatory("Title")});
                                      QCOMPARE(QApplication::focusWidget(), n->txtTitle);
                                      n->txtTitle->setText(QStringLiteral("T"));
                                      QTest::keyClick(n->txtTitle, Qt::Key_Return);
                                      QCOMPARE(QApplication::focusWidget(), n->txtNote);
                                      QTest::keyClicks(n->txtNote, QStringLiteral("ab"));
                                      QTest::keyClick(n->txtNote, Qt::Key_Return);
                                      QCOMPARE(QApplication::focusWidget(), n->cmdConfirm);
                                      QCOMPARE(n->txtNote->toPlainText(),
                                               QStringLiteral("ab")); // Enter starts no new line
                                  }));
        // The window ends while still adding, so the last message is the not-added notice and the
        // four notes stay as they were.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes")), 4); // closed while adding
        QCOMPARE(p.messages.texts().last(), QStringLiteral("Note has NOT been added!"));
    }

    void closeBoxDuringAnEntryStoresNothingAndSaysSo_data()
    {
        // Whether Edit or Add starts the entry, which decides the wording of the notice.
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("said");
        QTest::newRow("adding") << false << "Note has NOT been added!";
        QTest::newRow("editing") << true << "Note has NOT been edited!";
    }
    // Closing the window's frame during an entry stores nothing and shows one information message.
    void closeBoxDuringAnEntryStoresNothingAndSaysSo()
    {
        QFETCH(bool, editing);
        QFETCH(QString, said);
        ArtistFixture p;
        // All notes joined into one string, taken before and after, so a change to any title or
        // note makes the two differ.
        const QString sql = QStringLiteral("SELECT group_concat(Title || '/' || Note, '|') FROM ArtistNotes");
        const QString stored = p.text(sql);
        // The OK is readied before the window opens so the message shown while it closes is
        // answered.
        p.messages.answer(Vb::OK);
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      (editing ? n->cmdEdit : n->cmdAdd)->click();
                                      clickInto(n->txtTitle);
                                      QTest::keyClicks(n->txtTitle, QStringLiteral("Typed"));
                                      clickInto(n->txtNote);
                                      QTest::keyClicks(n->txtNote, QStringLiteral("Not kept."));
                                      // host() is the top-level widget holding the form, and its
                                      // close() is what the close box does.
                                      n->host()->close(); // the window's close box
                                  }));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmNotes")));
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.text(sql), stored);
        // The owner's list still shows the artist's three notes.
        QCOMPARE(p.w->lstNotes->count(), 3);
    }

    // answer is the reply given to the Delete question and left is how many notes Nina Simone
    // keeps.
    void deleteAsksThenRefillsBothLists_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("no") << int(Vb::No) << 1;
        QTest::newRow("yes, the only note") << int(Vb::Yes) << 0;
    }
    // Nina Simone has one note, so a Yes empties the window's list.
    void deleteAsksThenRefillsBothLists()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        ArtistFixture p;
        // The move is needed because the artist window opens on Miles Davis.
        p.w->MoveNext();
        p.messages.answer(answer);
        QVERIFY(p.drive<frmNotes>(
            [&] { p.w->ShowNotes(); },
            [&](frmNotes *n) {
                n->cmdDelete->click();
                QCOMPARE(p.messages.texts(),
                         QStringList{"Are you sure you want to delete the note\nentitled \"Voice\"? "});
                // DefaultButton2 makes No the default answer.
                QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
                QCOMPARE(n->lstNotes->count(), left);
                // With no note left, Edit and the list are off, while Add and Close stay on.
                QCOMPARE(n->cmdEdit->isEnabled(), left > 0);
                QCOMPARE(n->lstNotes->isEnabled(), left > 0);
                QVERIFY(n->cmdAdd->isEnabled() && n->cmdClose->isEnabled());
            }));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 2")), left);
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.w->lstNotes->count(), left);
        // The other three notes, all Miles Davis's, are untouched either way.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes")), 3 + left);
    }

    // A title stored longer than its box (by another program) is asked about whole.
    void deleteAsksAboutATitleLongerThanItsBoxWhole()
    {
        // A title of 37 characters, stored directly, is longer than the title box takes.
        ArtistFixture p(artistCatalog()
                        + QStringLiteral("UPDATE ArtistNotes SET Title = 'Voice lessons with a teacher in Paris' "
                                         "WHERE ArtistID = 2;"));
        p.w->MoveNext();
        p.messages.answer(Vb::No);
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      // The box shows only the first 30 characters.
                                      QCOMPARE(n->txtTitle->text(), QStringLiteral("Voice lessons with a teacher i"));
                                      Keys::alt('D');
                                      // The question quotes the stored title in full, not the text
                                      // in the box.
                                      QCOMPARE(p.messages.texts(),
                                               QStringList{"Are you sure you want to delete the note\nentitled "
                                                           "\"Voice lessons with a teacher in Paris\"? "});
                                  }));
        // The No answer keeps the note.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 2")), 1);
    }

    // A trigger makes every insert into ArtistNotes fail, like a write the disk refuses.
    void refusedSaveIsReportedAndKeepsTheEntry()
    {
        ArtistFixture p(
            artistCatalog()
            + QStringLiteral(
                "CREATE TRIGGER full BEFORE INSERT ON ArtistNotes BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      n->AddNewRecord();
                                      n->txtTitle->setText(QStringLiteral("Lost?"));
                                      n->txtNote->setPlainText(QStringLiteral("Not silently."));
                                      n->ConfirmUpdate();
                                      // Exactly one message is shown, and it starts with the save
                                      // failure. The rest of its text is not checked.
                                      QCOMPARE(p.messages.shown.size(), 1);
                                      QVERIFY(p.messages.shown[0].text.startsWith(
                                          QStringLiteral("This Note could not be saved.\n")));
                                      // The window stays in entry with Confirm on, so what was
                                      // typed can be saved again.
                                      QVERIFY(n->isEntering() && n->cmdConfirm->isEnabled());
                                  }));
        // Four notes in the catalogue and three lines in the owner's list: nothing was added.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM ArtistNotes")), 4);
        QCOMPARE(p.w->lstNotes->count(), 3);
    }

    void ownerWithoutARecordGetsNoNote()
    {
        // The rows argument here only runs a SELECT, so the catalogue has no artists at all.
        ArtistFixture p(QStringLiteral("SELECT 1;"));
        // With no artist the window offers no notes at all...
        QVERIFY(!p.w->cmdNotes->isEnabled() && !p.w->cmdPhoto->isEnabled());
        // ShowNotes opens no window while there is no artist.
        p.w->ShowNotes();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmNotes")));
        // ...and a notes window opened for it anyway adds none.
        QVERIFY(p.drive<frmNotes>(
            [&] {
                // get, unlike find, hands back a form even when none is open, so the window can be
                // served and shown by hand.
                Form *notes = Forms::runtime().get(QStringLiteral("frmNotes"));
                // An artist owner with no ID and no name. The other two arguments are left empty.
                qobject_cast<frmNotes *>(notes)->serveOwner(NoteOwner{NoteStore::Owner::Artist, {}, {}}, {}, {});
                notes->ShowModal();
            },
            [&](frmNotes *n) {
                QVERIFY(!n->cmdAdd->isEnabled() && !n->cmdEdit->isEnabled() && !n->lstNotes->isEnabled());
                // No note to move to: the moves are off, as on the main window's menu.
                QVERIFY(n->cmdClose->isEnabled() && !n->cmdFirst->isEnabled());
                // With Add off, calling AddNewRecord directly still does not start an entry.
                n->AddNewRecord();
                QVERIFY(!n->isEntering());
            }));
    }

    // Browsing with Add off (no owner to add to), a field the user clicks into hands the
    // focus to Close, which is on, for either box.
    void aFieldHandsTheFocusToCloseWhileAddIsOff()
    {
        // No artists, so the served owner is empty and Add is off.
        ArtistFixture p(QStringLiteral("SELECT 1;"));
        QVERIFY(p.drive<frmNotes>(
            [&] {
                Form *notes = Forms::runtime().get(QStringLiteral("frmNotes"));
                qobject_cast<frmNotes *>(notes)->serveOwner(NoteOwner{NoteStore::Owner::Artist, {}, {}}, {}, {});
                notes->ShowModal();
            },
            [&](frmNotes *n) {
                QVERIFY(!n->cmdAdd->isEnabled());
                for (QWidget *field : {static_cast<QWidget *>(n->txtTitle), static_cast<QWidget *>(n->txtNote)}) {
                    // The focus is put on First before each click, so each click into a field is a
                    // fresh gain of focus.
                    n->cmdFirst->setFocus(Qt::OtherFocusReason);
                    clickInto(field);
                    QCOMPARE(QApplication::focusWidget(), n->cmdClose);
                }
            }));
    }

    // The same window serves the album window, storing in AlbumNotes.
    void servesTheAlbumWindow()
    {
        ArtistFixture p;
        p.trigger(QStringLiteral("mnuAlbums"));
        auto *album = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QVERIFY(album);
        // The album window opens on Sketches of Spain, and one move reaches Kind of Blue.
        album->MoveNext(); // Kind of Blue, with one note
        QVERIFY(p.drive<frmNotes>([&] { album->cmdNotes->click(); },
                                  [&](frmNotes *n) {
                                      QCOMPARE(n->caption(), QStringLiteral(" Album Notes (Kind of Blue)"));
                                      QCOMPARE(noteText(n), QStringLiteral("Bought/In a sale."));
                                      n->AddNewRecord();
                                      n->txtTitle->setText(QStringLiteral("Sleeve"));
                                      n->txtNote->setPlainText(QStringLiteral("Worn."));
                                      n->ConfirmUpdate();
                                  }));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM AlbumNotes WHERE AlbumID = 2 AND Title = 'Sleeve'")), 1);
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        // After the notice the album's list shows the new note as its second line.
        QCOMPARE(album->lstNotes->count(), 2);
        QString seen;
        QVERIFY(p.drive<frmNotes>([&] { ArtistFixture::clickLine(album->lstNotes, 1); },
                                  [&](frmNotes *n) { seen = noteText(n); }));
        QCOMPARE(seen, QStringLiteral("Sleeve/Worn."));
    }

    // Served another owner, the window follows that owner's notes alone: what this program
    // writes to the first owner (an artist whose ID is the album's) neither reads the notes
    // shown again nor names the artist.
    void aNotesWindowServedAnotherOwnerNoLongerFollowsTheFirst()
    {
        // Album 1 is Sketches of Spain and artist 1 is Miles Davis, so writes to the artist share
        // the album's ID.
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>(
            [&] { p.w->cmdNotes->click(); },
            [&](frmNotes *n) {
                QCOMPARE(n->caption(), QStringLiteral(" Artist Notes (Miles Davis)"));
                n->serveOwner(NoteOwner{NoteStore::Owner::Album, qint64(1), QStringLiteral("Sketches of Spain")}, {},
                              {});
                // Sketches of Spain has no notes, so the list is emptied.
                QCOMPARE(n->lstNotes->count(), 0);
                // Counting starts after the switch, so the album's first read is not counted.
                NoteReads reads(p.db(), QStringLiteral("AlbumNotes"));
                QVERIFY(p.db().exec(QStringLiteral("UPDATE Artists SET AKA = 'Prince of Darkness' WHERE ID = 1")));
                QVERIFY(p.db().exec(QStringLiteral("INSERT INTO ArtistNotes (ArtistID, Title, Note) "
                                                   "VALUES (1, 'Later', 'Bitches Brew.')")));
                ChangeNotices::instance().deliverPending();
                // Neither the AKA change nor the new artist note made the window read AlbumNotes
                // again.
                QCOMPARE(reads.runs, 0);
                QCOMPARE(n->caption(), QStringLiteral(" Album Notes (Sketches of Spain)"));
                QCOMPARE(n->lstNotes->count(), 0);
                // The album's own notes are still followed.
                QVERIFY(p.db().exec(QStringLiteral("INSERT INTO AlbumNotes (AlbumID, Title, Note) "
                                                   "VALUES (1, 'Sleeve', 'Torn.')")));
                ChangeNotices::instance().deliverPending();
                // A write to AlbumNotes does make it read again, and the new note is shown.
                QVERIFY(reads.runs > 0);
                QCOMPARE(n->lstNotes->count(), 1);
                QCOMPARE(noteText(n), QStringLiteral("Sleeve/Torn."));
                n->cmdClose->click();
            }));
    }

    void servesTheLoanWindow()
    {
        // LoanNotes row (4, 'Due', 'Soon.') is the only note on ID 4 before the test adds one.
        ArtistFixture p;
        // A loan's notes hang on the lent album's ID, handed over with the loan's title.
        QVERIFY(p.drive<frmNotes>(
            [&] {
                Form *notes = Forms::runtime().get(QStringLiteral("frmNotes"));
                qobject_cast<frmNotes *>(notes)->serveOwner(
                    NoteOwner{NoteStore::Owner::Loan, qint64(4), QStringLiteral("Tom && Jerry")}, {}, {});
                notes->ShowModal();
            },
            [&](frmNotes *n) {
                QCOMPARE(n->caption(), QStringLiteral(" Loan Notes (Tom & Jerry)"));
                QCOMPARE(noteText(n), QStringLiteral("Due/Soon."));
                n->AddNewRecord();
                n->txtTitle->setText(QStringLiteral("Back"));
                n->txtNote->setPlainText(QStringLiteral("Returned."));
                n->ConfirmUpdate();
            }));
        // The existing Due note plus the new Back note.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM LoanNotes WHERE LoanID = 4")), 2);
    }

    // Layout is checked in twips, turned to and from pixels by Twips.
    void keepsItsWidthAndAMinimumHeight()
    {
        ArtistFixture p;
        QVERIFY(p.drive<frmNotes>([&] { p.w->ShowNotes(); },
                                  [&](frmNotes *n) {
                                      // The window's width in twips is 7320.
                                      QCOMPARE(n->widthTwips(), 7320);
                                      // The note's box on the line after the title, the
                                      // panel under it, and the foot under the panel.
                                      QCOMPARE(FormPlaces::twipsDown(n->txtTitle, n->txtNote), 450);
                                      // The panel sits 60 twips below the bottom of the note box.
                                      QCOMPARE(FormPlaces::twipsDown(n->txtNote, n->fraData),
                                               Twips::fromPx(n->txtNote->height()) + 60);
                                      QCOMPARE(FormPlaces::twipsUnder(n->fraData), 45);
                                      const QRect designed = n->fraData->geometry();
                                      // After the window grows by 200 px and 100 px, the width in
                                      // twips is unchanged. The note box takes all of the extra
                                      // height, growing 100 px past its 1890 twips, and the panel
                                      // moves down by the same 100 px.
                                      n->host()->resize(n->host()->width() + 200, n->host()->height() + 100);
                                      QCOMPARE(n->widthTwips(), 7320);
                                      QCOMPARE(n->txtNote->height(), Twips::toPx(1890) + 100);
                                      QCOMPARE(n->fraData->y(), designed.y() + 100);
                                      // A height of 10 px is refused: the window keeps a height of
                                      // at least 4830 twips.
                                      n->host()->resize(n->host()->width(), 10);
                                      QVERIFY(n->heightTwips() >= 4830);
                                  }));
    }
};

SONDRILLA_TEST(NotesTest)
#include "NotesTest.moc"
