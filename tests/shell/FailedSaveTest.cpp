// A save that the catalogue or quiz file refuses, in every window that saves what was
// typed: another program's lock, a read-only file or folder, a full disk. Each time the user
// is told, the entry stays as typed, nothing is written, and a second Save once the fault
// is gone stores it.

#include "common/FileFaults.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "albums/frmAlbumEntry.h"
#include "albums/frmAlbumMusicians.h"
#include "artists/frmArtists.h"
#include "artists/frmCategory.h"
#include "artists/frmMedium.h"
#include "artists/frmNotes.h"
#include "loans/frmLoans.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/DateText.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "quiz/frmQuizMaker.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/LayoutStore.h"
#include "tracks/frmLyrics.h"
#include "tracks/frmTrackMusicians.h"
#include "tracks/frmTracksEntry.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

// Rows added on top of the fixture's catalogue, which every test leans on: album 1 by artist 1,
// lent to Ann, holds the only track (1, 'Naima'), so edits to loans, lyrics and track musicians
// all land on ID 1; the first letters J, L and E each match a single category, medium or artist.
const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Jazz'), ('Blues');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
    INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Soundex) VALUES
        (1, 'John Coltrane', ' ', 'Saxophonist', 'Jazz', 'Solo Artist', 'J523'),
        (2, 'Etta James', ' ', 'Singer', 'Blues', 'Solo Artist', 'E352');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Loan) VALUES
        (1, 'Giant Steps', 'John Coltrane', 1, 'Jazz', 'CD', 1),
        (2, 'At Last!', 'Etta James', 2, 'Blues', 'LP', 0);
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) VALUES (1, 1, 'Giant Steps', 'Naima', 'John Coltrane');
    INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (1, 'Ann', '2026-01-10');
)");

// One value per window under test; kWindows counts them and bounds the data loop, so a new window
// goes before it and its name goes at the same place in kWindowNames.
enum Window {
    Album,
    Track,
    Artist,
    Note,
    Loan,
    Lyrics,
    Question,
    Category,
    Medium,
    AlbumMusician,
    TrackMusician,
    kWindows
};

// Indexed by Window to name each data row, so its order must follow the enum.
const char *const kWindowNames[] = {"album",    "track",    "artist", "note",           "loan",          "lyrics",
                                    "question", "category", "medium", "album musician", "track musician"};

// An entry typed into a window, as far as the test needs to know it.
struct Entry
{
    Database file;                  // where the entry is saved
    // Stays null when the builder found no window and returned an empty Entry, which the QVERIFY
    // on save then reports.
    QPointer<QPushButton> save;     // the window's Save button
    // Must be true after a refused save and false after the one that succeeds.
    std::function<bool()> entering; // the window is still adding or editing
    std::function<QString()> shown; // what its fields show of the typed entry
    QString typed;                  // ... which is what was typed
    // Must give 0 after the refused save and 1 after the second, so it has to match the typed row
    // alone.
    QString stored;                 // counts the rows that hold the typed entry
    // Compared with startsWith, so only this beginning of the message is checked.
    QString refusal;                // how the window's message begins
};

// Starts the program on a fresh catalogue and records every message box in messages.
struct Program : ProgramFixture
{
    // The catalogue, and the shipped quiz, with what the scripts take away of their layouts.
    explicit Program(const QString &catalogScript = QString(), const QString &quizScript = QString())
    {
        // The script runs after kCatalog's rows exist, so it can alter tables that already hold
        // data, such as dropping ChartYear from Albums.
        useCatalog(kCatalog + catalogScript);
        // Alters the shipped quiz in the test folder before start(), so the program opens a file
        // that already lacks the dropped field; the script's result is ignored.
        if (!quizScript.isEmpty())
            static_cast<void>(Database::open(folder.file(QStringLiteral("British.mdb")))->execScript(quizScript));
        start();
        // Drops anything shown while the files opened, such as being told a field is missing, so
        // tests count only the messages their own clicks cause.
        messages.clear();
        // Fixes today's date so that any date the windows fill in is the same on every run.
        DateText::setToday(QDate(2026, 6, 1));
        // Kept for each test to check first, since a failed start would make every later step
        // meaningless.
        activeOk = showActive();
    }
    // Opens a window through its menu item, then finds it by the class's kName; gives null when
    // the menu opened nothing of type T.
    template<typename T> T *open(const char *menuItem)
    {
        trigger(QString::fromLatin1(menuItem));
        return qobject_cast<T *>(Forms::runtime().find(QString::fromLatin1(T::kName)));
    }
    // Expects the query to return a value, as count(*) always does.
    int count(const Database &db, const QString &sql) const { return db.scalar(sql)->toInt(); }
    bool activeOk = false;
};

// Clicks the centre of the row's first cell, which is how a user selects that row.
void clickCell(QTableView *view, int row)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
}

} // namespace

class FailedSaveTest : public QObject
{
    Q_OBJECT

    // Save under the fault, then again once it is gone.
    static void saveAgainstTheFault(Program &p, const Entry &e, FileFault::Kind kind)
    {
        // QVERIFY returns only from this helper, so a caller that carries on after it must not
        // rely on the entry.
        QVERIFY(e.save);
        {
            // The fault lives only inside this block; leaving it lifts the fault before the second
            // click.
            FileFault fault(kind, e.file);
            QVERIFY(fault.isArmed());
            QTest::mouseClick(e.save, Qt::LeftButton);
            // Exactly one box: the user is told once, not once per failed step.
            QCOMPARE(p.messages.shown.size(), 1);
            QVERIFY2(p.messages.shown[0].text.startsWith(e.refusal), qPrintable(p.messages.shown[0].text));
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
            // The window is still entering, shows what was typed and can still save, so the user
            // may retry without typing again.
            QVERIFY(e.entering());
            QCOMPARE(e.shown(), e.typed);
            QVERIFY(e.save->isEnabled());
        }
        // Counted after the fault is lifted, so a lock or read-only state cannot hide a row that
        // was written.
        QCOMPARE(p.count(e.file, e.stored), 0);
        // Cleared so the retry is judged only by what it shows itself.
        p.messages.clear();
        QTest::mouseClick(e.save, Qt::LeftButton);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!e.entering());
        // One row, not two: the refused attempt left nothing that the retry adds to.
        QCOMPARE(p.count(e.file, e.stored), 1);
    }

    // Single letters depend on type-ahead: "J" picks Jazz, "L" picks the LP medium and "J" picks
    // John Coltrane, whose ID 1 the query checks.
    static Entry album(Program &p)
    {
        auto *w = p.open<frmAlbumEntry>("mnuAlbums");
        w->cmdAdd->click();
        QTest::keyClicks(w->cboCats, QStringLiteral("J"));
        QTest::keyClicks(w->cboMedium, QStringLiteral("L"));
        QTest::keyClicks(w->txtTitle, QStringLiteral("Blue Train"));
        QTest::keyClicks(w->cboArtist, QStringLiteral("J"));
        return {App().CatalogDatabase,
                w->cmdConfirm,
                [w] { return w->isEntering(); },
                [w] { return w->txtTitle->text() + u'/' + w->cboArtist->currentText(); },
                QStringLiteral("Blue Train/John Coltrane"),
                QStringLiteral("SELECT count(*) FROM Albums WHERE Title = 'Blue Train' AND ArtistID = 1"),
                QStringLiteral("This Album could not be saved.\n")};
    }

    // "E" completes to Etta James; this window's entering state is read from its Confirm button,
    // and the query doubles the apostrophe as SQL needs.
    static Entry track(Program &p)
    {
        auto *w = p.open<frmTracksEntry>("mnuTracks");
        w->cmdAdd->click();
        QTest::keyClicks(w->cboArtist, QStringLiteral("E"));
        QTest::keyClicks(w->txtTrack, QStringLiteral("Moment's Notice"));
        return {
            App().CatalogDatabase,
            w->cmdConfirm,
            [w] { return w->cmdConfirm->isEnabled(); },
            [w] { return w->txtTrack->text() + u'/' + w->cboArtist->currentText(); },
            QStringLiteral("Moment's Notice/Etta James"),
            QStringLiteral("SELECT count(*) FROM Tracks WHERE Title = 'Moment''s Notice' AND Artist = 'Etta James'"),
            QStringLiteral("This Track could not be saved.\n")};
    }

    // This window's message ends with the engine's error number, so its expected text depends on
    // the fault: Lock gives Locked, FullDisk gives General, any other kind gives ReadOnly.
    static Entry artist(Program &p, FileFault::Kind kind)
    {
        auto *w = p.open<frmArtists>("mnuArtists");
        w->cmdAdd->click();
        QTest::keyClicks(w->txtName, QStringLiteral("Sonny Rollins"));
        // The engine's own number tells the user which fault it was.
        const int number = kind == FileFault::Lock       ? DbError::Locked
                           : kind == FileFault::FullDisk ? DbError::General
                                                         : DbError::ReadOnly;
        // The query also checks the stored Soundex against SoundexCode, so the save must write the
        // code along with the name.
        return {App().CatalogDatabase,
                w->cmdConfirm,
                [w] { return w->isEntering(); },
                [w] { return w->txtName->text(); },
                QStringLiteral("Sonny Rollins"),
                QStringLiteral("SELECT count(*) FROM Artists WHERE Artist = 'Sonny Rollins' AND Soundex = '%1'")
                    .arg(SoundexCode(QStringLiteral("Sonny Rollins"))),
                QStringLiteral("The following error has occurred: %1\n").arg(number)};
    }

    // Edits album 1's loan rather than adding one; selectAll makes the typing replace Ann with
    // Bea.
    static Entry loan(Program &p)
    {
        auto *w = p.open<frmLoans>("mnuLoans");
        w->cmdEdit->click();
        w->txtBorrower->selectAll();
        QTest::keyClicks(w->txtBorrower, QStringLiteral("Bea"));
        return {App().CatalogDatabase,
                w->cmdConfirm,
                [w] { return w->isEditing(); },
                [w] { return w->txtBorrower->text(); },
                QStringLiteral("Bea"),
                QStringLiteral("SELECT count(*) FROM Loans WHERE Album = 1 AND Borrower = 'Bea'"),
                QStringLiteral("This Loan Record could not be saved.\n")};
    }

    // Lyrics open from the tracks window for the selected row, taken to be track 1, which the
    // query names.
    static Entry lyrics(Program &p)
    {
        auto *tracks = p.open<frmTracksEntry>("mnuTracks");
        clickCell(tracks->Grid1, 1);
        tracks->cmdLyrics->click();
        auto *w = qobject_cast<frmLyrics *>(Forms::runtime().find(QStringLiteral("frmLyrics")));
        // With no lyrics window an empty Entry goes back, and the test then fails at its QVERIFY
        // on save.
        if (!w)
            return {};
        w->cmdAdd->click();
        QTest::keyClicks(w->rtb1, QStringLiteral("Softly"));
        // The box already holds a blank line and the track title ahead of the typing, so the query
        // matches any lyrics that end in Softly.
        return {App().CatalogDatabase,
                w->cmdConfirm,
                [w] { return w->isEntering(); },
                [w] { return w->rtb1->toPlainText(); },
                QStringLiteral("\nNaima\n\nSoftly"),
                QStringLiteral("SELECT count(*) FROM Lyrics WHERE Track = 1 AND Lyrics LIKE '%Softly'"),
                QStringLiteral("These Lyrics could not be saved.\n")};
    }

    // Questions go to the quiz file, so the fault is put on QuizDatabase and not the catalogue.
    static Entry question(Program &p)
    {
        auto *w = p.open<frmQuizMaker>("mnuQuizMaker");
        w->cmdAdd->click();
        QTest::keyClicks(w->txtQuestion, QStringLiteral("Who played Naima?"));
        const char *answers[] = {"Coltrane", "Rollins", "Parker", "Getz"};
        QLineEdit *boxes[] = {w->txtAns1, w->txtAns2, w->txtAns3, w->txtAns4};
        // The four answers are typed in order; only the question and the fourth answer are
        // compared afterwards.
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(boxes[i], QString::fromLatin1(answers[i]));
        return {App().QuizDatabase,
                w->cmdConfirm,
                [w] { return w->cmdConfirm->isEnabled(); },
                [w] { return w->txtQuestion->toPlainText() + u'/' + w->txtAns4->text(); },
                QStringLiteral("Who played Naima?/Getz"),
                QStringLiteral("SELECT count(*) FROM Quiz WHERE Question = 'Who played Naima?' AND Answer4 = 'Getz'"),
                QStringLiteral("This Question could not be saved.\n")};
    }

    // The new category is read as entering from isAdding.
    static Entry category(Program &p)
    {
        auto *w = p.open<frmCategory>("mnuCategories");
        w->cmdAdd->click();
        QTest::keyClicks(w->txtCategory, QStringLiteral("Bebop"));
        return {App().CatalogDatabase,
                w->cmdConfirm,
                [w] { return w->isAdding(); },
                [w] { return w->txtCategory->text(); },
                QStringLiteral("Bebop"),
                QStringLiteral("SELECT count(*) FROM Categories WHERE Category = 'Bebop'"),
                QStringLiteral("This Category could not be saved.\n")};
    }

    // A medium needs both its name and its code, and the query checks both.
    static Entry medium(Program &p)
    {
        auto *w = p.open<frmMedium>("mnuMediums");
        w->cmdAdd->click();
        QTest::keyClicks(w->txtMedium, QStringLiteral("Cassette Tape"));
        QTest::keyClicks(w->txtCode, QStringLiteral("MC"));
        return {App().CatalogDatabase,
                w->cmdConfirm,
                [w] { return w->isAdding(); },
                [w] { return w->txtMedium->text() + u'/' + w->txtCode->text(); },
                QStringLiteral("Cassette Tape/MC"),
                QStringLiteral("SELECT count(*) FROM Medium WHERE Medium = 'Cassette Tape' AND Code = 'MC'"),
                QStringLiteral("This Medium could not be saved.\n")};
    }

    // The musicians windows: a name and an instrument for the album or track shown.
    template<typename T> static Entry musician(T *w, const QString &table, const QString &owner)
    {
        // No window found gives an empty Entry, caught later by the QVERIFY on save.
        if (!w)
            return {};
        w->cmdAdd->click();
        QTest::keyClicks(w->txtMusician, QStringLiteral("Paul Chambers"));
        QTest::keyClicks(w->txtInstrument, QStringLiteral("Bass"));
        return {
            App().CatalogDatabase,
            w->cmdConfirm,
            [w] { return w->isAdding(); },
            [w] { return w->txtMusician->text() + u'/' + w->txtInstrument->text(); },
            QStringLiteral("Paul Chambers/Bass"),
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 1 AND Name = 'Paul Chambers' AND Instrument = 'Bass'")
                .arg(table, owner),
            QStringLiteral("This Musician could not be saved.\n")};
    }
    // Opens the musicians window for the album the album window shows, taken to be album 1.
    static Entry albumMusician(Program &p)
    {
        p.open<frmAlbumEntry>("mnuAlbums")->cmdMusicians->click();
        return musician(qobject_cast<frmAlbumMusicians *>(Forms::runtime().find(QStringLiteral("frmAlbumMusicians"))),
                        QStringLiteral("AlbumMusicians"), QStringLiteral("AlbumID"));
    }
    // Selects the track row first so the musicians window opens for track 1.
    static Entry trackMusician(Program &p)
    {
        auto *tracks = p.open<frmTracksEntry>("mnuTracks");
        clickCell(tracks->Grid1, 1);
        tracks->cmdMusicians->click();
        return musician(qobject_cast<frmTrackMusicians *>(Forms::runtime().find(QStringLiteral("frmTrackMusicians"))),
                        QStringLiteral("TrackMusicians"), QStringLiteral("TrackID"));
    }

    // A chart position with its week and year, typed into the album window.
    static void chartWeek(frmAlbumEntry *w)
    {
        QVERIFY(w);
        // Each box is cleared before typing so the value is exactly 3, 12 or 59, whatever the
        // window had put there.
        for (auto [box, typed] : {std::pair{w->txtChart, "3"}, {w->txtChartWeek, "12"}, {w->txtChartYear, "59"}}) {
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(typed));
        }
    }

    // The notes window is modal: the whole save runs while it is up.
    static void noteAgainstTheFault(Program &p, FileFault::Kind kind)
    {
        // The artists window stays open so its notes list can be checked once the modal window
        // closes.
        auto *owner = p.open<frmArtists>("mnuArtists");
        bool ran = false;
        // Clicking Notes blocks until the modal window closes, so the whole save is driven from
        // this hook while the window is up.
        Forms::runtime().setModalHook([&](Form *f) {
            auto *w = qobject_cast<frmNotes *>(f);
            // ran lets only the first notes window through; any other modal form, or a second
            // notes window, is left alone.
            if (!w || ran)
                return;
            ran = true;
            w->cmdAdd->click();
            QTest::keyClicks(w->txtTitle, QStringLiteral("Tone"));
            QTest::keyClicks(w->txtNote, QStringLiteral("Warm."));
            saveAgainstTheFault(p,
                                {App().CatalogDatabase, w->cmdConfirm, [w] { return w->isEntering(); },
                                 [w] { return w->txtTitle->text() + u'/' + w->txtNote->toPlainText(); },
                                 QStringLiteral("Tone/Warm."),
                                 QStringLiteral("SELECT count(*) FROM ArtistNotes WHERE ArtistID = 1 AND Title = "
                                                "'Tone' AND Note = 'Warm.'"),
                                 QStringLiteral("This Note could not be saved.\n")},
                                kind);
            // Closing the window is what lets the Notes click return.
            w->Unload();
        });
        owner->cmdNotes->click();
        // Reset so no later test finds this hook still set.
        Forms::runtime().setModalHook({});
        QVERIFY(ran);
        // Without this the artists window has not yet heard of the new note and its list would
        // still be empty.
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        // One note listed: the refused save added nothing, the retry added one.
        QCOMPARE(owner->lstNotes->count(), 1);
    }

private slots:
    // Installed once before all tests, so each FileFault can arm its fault.
    void initTestCase() { FileFault::installFileLayer(); }

    // A save refused because the file lacks a field the window writes (the user was told as
    // the file opened, and went on) names the field, as the file's description finds it
    // lacking whatever the engine's words, and the way to add it; what was typed stays, and once the field is added the
    // same Save stores it.
    void aFieldTheFileLacksIsNamed_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("told");
        QTest::newRow("a new album") << int(Album) << true
                                     << "This Album could not be saved.\nThis Catalog lacks the field ChartYear of the "
                                        "table Albums.\nTo update it, use File > Update Database.";
        QTest::newRow("an album edited") << int(Album) << false
                                         << "This Album could not be saved.\nThis Catalog lacks the field ChartYear of "
                                            "the table Albums.\nTo update it, use File > Update Database.";
        QTest::newRow("a new question") << int(Question) << true
                                        << "This Question could not be saved.\nThis Quiz lacks the field Used of the "
                                           "table Quiz.\nTo repair it, use Quiz > Repair Quiz.";
    }
    void aFieldTheFileLacksIsNamed()
    {
        QFETCH(int, window);
        QFETCH(bool, adding);
        QFETCH(QString, told);
        // Both files lose a field in every row, so the album and question cases start from the
        // same program.
        Program p(QStringLiteral("ALTER TABLE Albums DROP COLUMN ChartYear;"),
                  QStringLiteral("ALTER TABLE Quiz DROP COLUMN Used;"));
        QVERIFY(p.activeOk);
        // Makes the album window write the chart week and year, which is where the dropped
        // ChartYear comes in.
        App().EntryShowsChartWeek = true; // the album window takes the chart week and year
        Entry e;
        // A question ignores adding; only the album is tried both as new and as edited.
        if (window == Question) {
            e = question(p);
        } else if (adding) {
            e = album(p);
            chartWeek(qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry"))));
        } else {
            // Renames album 1 in place; the query also checks ID 1 so a new row would not count.
            auto *w = p.open<frmAlbumEntry>("mnuAlbums");
            w->cmdEdit->click();
            w->txtTitle->selectAll();
            QTest::keyClicks(w->txtTitle, QStringLiteral("Giant Steps (Deluxe)"));
            chartWeek(w);
            e = {App().CatalogDatabase,
                 w->cmdConfirm,
                 [w] { return w->isEntering(); },
                 [w] { return w->txtTitle->text(); },
                 QStringLiteral("Giant Steps (Deluxe)"),
                 QStringLiteral("SELECT count(*) FROM Albums WHERE Title = 'Giant Steps (Deluxe)' AND ID = 1"),
                 QStringLiteral("This Album could not be saved.\n")};
        }
        QVERIFY(e.save);
        // Typing alone must not have shown a message.
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QTest::mouseClick(e.save, Qt::LeftButton);
        // Compared in full, unlike the startsWith check in saveAgainstTheFault, since the field
        // and the way to add it are the point.
        QCOMPARE(p.messages.texts(), QStringList{told});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(e.entering());
        QCOMPARE(e.shown(), e.typed);
        QCOMPARE(p.count(e.file, e.stored), 0);

        // Puts the missing field back in the file the entry is saved to; the same Save is then
        // clicked without retyping.
        QVERIFY(LayoutStore(e.file, window == Question ? Schema::File::Quiz : Schema::File::Catalog).upgrade());
        p.messages.clear();
        QTest::mouseClick(e.save, Qt::LeftButton);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!e.entering());
        QCOMPARE(p.count(e.file, e.stored), 1);
    }

    void entryIsKeptAndSavedOnceTheFaultIsGone_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("fault");
        // Every window meets every fault kind, naming rows as window name, comma, fault name.
        for (int w = 0; w < kWindows; ++w)
            for (int f = 0; f < FileFault::kKinds; ++f)
                QTest::addRow("%s, %s", kWindowNames[w], qPrintable(FileFault::name(FileFault::Kind(f)))) << w << f;
    }
    void entryIsKeptAndSavedOnceTheFaultIsGone()
    {
        QFETCH(int, window);
        QFETCH(int, fault);
        const auto kind = FileFault::Kind(fault);
        Program p;
        QVERIFY(p.activeOk);
        // Notes are modal and run their whole save inside the hook, so they take their own path.
        if (window == Note) {
            noteAgainstTheFault(p, kind);
            return;
        }
        Entry e;
        switch (Window(window)) {
        case Album: e = album(p); break;
        case Track: e = track(p); break;
        case Artist: e = artist(p, kind); break;
        case Loan: e = loan(p); break;
        case Lyrics: e = lyrics(p); break;
        case Question: e = question(p); break;
        case Category: e = category(p); break;
        case Medium: e = medium(p); break;
        case AlbumMusician: e = albumMusician(p); break;
        case TrackMusician: e = trackMusician(p); break;
        // Note is handled above and kWindows is a count, so both leave e empty.
        case Note:
        case kWindows: break;
        }
        // An empty Entry has no shown and an empty typed, so this passes and the failure surfaces
        // at the QVERIFY on save.
        QCOMPARE(e.shown ? e.shown() : QString(), e.typed);
        // Typing alone shows no message, so the one counted in saveAgainstTheFault comes from the
        // save.
        QVERIFY(p.messages.shown.isEmpty());
        saveAgainstTheFault(p, e, kind);
    }
};

SONDRILLA_TEST(FailedSaveTest)
#include "FailedSaveTest.moc"
