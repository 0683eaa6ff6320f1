// Rows kept by their row id (notes, loans, musicians, lyrics, categories, media): another
// program deletes the row a window shows and adds a row of another owner, which SQLite
// gives the freed row id, before Save or Delete or while Delete's question is open. Save
// and Delete in the window then say the row shown is no longer recorded, and the other
// owner's row stays exactly as that program wrote it. A row another program changed in
// place is shown as stored now: Save says it was changed and keeps what was typed, Delete
// deletes it as it reads now.
//
// And the rows a window lists to load one of them (a track of the album, a musician, a
// note, a category, a medium): a row clicked while another program holds the catalogue
// is said to be unreadable, and the list goes back to the row the window shows.

#include "OtherWriters.h"
#include "faces/HangingWindows.h"

#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/ModalDriver.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "artists/frmNotes.h"
#include "mainwindow/frmMain.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using OtherWriters::othersLookedFor;
using OtherWriters::shownText;
using OtherWriters::started;
using OtherWriters::tableImage;

namespace {

// Each row a window shows is the last of its table, row id 2, so that the next row added
// takes its id once it is deleted; the other owner of each is number 2 (or a value of its
// own, in the lists).
const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Blues'), ('Jazz');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
    INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Miles Davis', 'M423'), (2, 'Nina Simone', 'N525');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Loan) VALUES
        (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD', 1),
        (2, 'Pastel Blues', 'Nina Simone', 2, 'Blues', 'LP', 1),
        (3, 'Sketches of Spain', 'Miles Davis', 1, 'Jazz', 'CD', 0);
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
        (1, 1, 'Kind of Blue', 'So What', 'Miles Davis', 'S3'),
        (2, 2, 'Pastel Blues', 'Be My Husband', 'Nina Simone', 'B52');
    INSERT INTO Loans (Album, Borrower, LoanDate, ExpectedBack) VALUES
        (2, 'Bob', '2026-10-05', NULL), (1, 'Ann', '2026-11-01', '2026-12-24');
    INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) VALUES
        (2, 'Bought', 'Second hand.', '2001-01-01'), (1, 'Gift', 'From Ann.', '2002-02-02');
    INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded) VALUES
        (2, 'Voice', 'Contralto.', '2001-01-01'), (1, 'Early years', 'Born in Alton.', '2002-02-02');
    INSERT INTO LoanNotes (LoanID, Title, Note, DateAdded) VALUES
        (2, 'Due', 'Soon.', '2001-01-01'), (1, 'Lent', 'At the party.', '2002-02-02');
    INSERT INTO AlbumMusicians (AlbumID, Name, Instrument, Soundex) VALUES
        (2, 'Al Schackman', 'Guitar', 'A425'), (1, 'Bill Evans', 'Piano', 'B415');
    INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES
        (2, 'Al Schackman', 'Guitar', 'A425'), (1, 'Bill Evans', 'Piano', 'B415');
    INSERT INTO Lyrics (Track, Lyrics) VALUES (2, 'Be my husband'), (1, 'So what?');
)");

constexpr qint64 kShownRow = 2;

// Opens a window as the user does, showing its row, and runs the steps while it is up (a
// modal window is only up while it runs them); false when it did not open.
using Opener = std::function<bool(ProgramFixture &, const std::function<void(Form *)> &)>;

struct KeptRow
{
    QString table;
    Opener open;
    // The other program's work: the row shown deleted, a row of another owner added.
    QString replace;
    // A click that chooses the row in the window's list, where Delete acts on the row chosen.
    std::function<void(Form *)> choose;
    char edit; // the access keys of Edit and Save; 0: the window edits no row
    char save;
    QString goneAtSave;
    QString goneAtDelete;
    // The other program changes the row shown in place (none: not checked for this row),
    // and what the window then shows of it: `changedText` in the control `changedField`
    // (none: in Delete's question).
    QString change = {};
    QString changedField = {};
    QString changedText = {};
    QString changedAtSave = {};
    // What Delete says of it, changed since it was asked about; none: a category is its
    // name, and one renamed is another category.
    QString changedAtDelete = {};
    // The column the field typed in during an edit stores in.
    QString typedColumn = {};
};

Opener window(const char *menuItem, const char *name)
{
    return [menuItem, name](ProgramFixture &p, const std::function<void(Form *)> &steps) {
        p.trigger(QString::fromLatin1(menuItem));
        Form *w = Forms::runtime().find(QString::fromLatin1(name));
        if (w)
            steps(w);
        return w != nullptr;
    };
}

// The notes window, opened by Notes... of the window the menu item opens.
Opener notesOf(const char *menuItem, const char *owner)
{
    return [menuItem, owner](ProgramFixture &p, const std::function<void(Form *)> &steps) {
        p.trigger(QString::fromLatin1(menuItem));
        Form *w = Forms::runtime().find(QString::fromLatin1(owner));
        auto *notes = w ? w->findChild<QPushButton *>(QStringLiteral("cmdNotes")) : nullptr;
        return notes
               && driveModal<frmNotes>([notes] { QTest::mouseClick(notes, Qt::LeftButton); },
                                       [&steps](frmNotes *n) { steps(n); });
    };
}

// A window hanging on the record the window the menu item opens shows (the one on its
// grid's line `gridRow`, where it has one to click).
Opener hanging(const char *menuItem, const char *owner, int gridRow, const char *button, const char *name)
{
    return [=](ProgramFixture &p, const std::function<void(Form *)> &steps) {
        RecordWindow *w = HangingWindows::openFrom(p, menuItem, owner, gridRow, button, name);
        if (w)
            steps(w);
        return w != nullptr;
    };
}

void clickGridRow(Form *w, int row)
{
    auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"));
    QVERIFY(grid && grid->rows() > row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
}

void clickLine(Form *w, const QString &text)
{
    auto *list = w->findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// What the row shown holds in the column an edit types in.
QString storedTyped(const KeptRow &kept)
{
    return App()
        .CatalogDatabase
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(kept.typedColumn, kept.table), {kShownRow})
        ->toString();
}

// The row's window as an edit by the keys leaves it, "x" typed where the edit puts the
// focus: the box typed in, and what it holds then.
struct Edited
{
    RecordWindow *window = nullptr;
    QWidget *typedIn = nullptr;
    QString typed;
};

// The program started, the row's window opened as the user opens it and its row edited
// with an "x"; `steps` run while the window is up. False when it did not open.
bool edited(ProgramFixture &p, const KeptRow &kept, const std::function<void(const Edited &)> &steps)
{
    return started(p, kCatalog) && kept.open(p, [&](Form *w) {
        Edited e;
        e.window = qobject_cast<RecordWindow *>(w);
        QVERIFY(e.window);
        Keys::alt(kept.edit);
        Keys::type(QStringLiteral("x"));
        e.typedIn = Keys::focus();
        e.typed = shownText(e.typedIn);
        steps(e);
    });
}

QString goneNote() { return QStringLiteral("This Note is no longer recorded in this Catalog."); }
QString noteNotSaved() { return goneNote() + QStringLiteral("\nThe Note has not been saved."); }

KeptRow notes(const QString &table, const QString &ownerColumn, Opener open)
{
    return {table,
            std::move(open),
            QStringLiteral("DELETE FROM %1 WHERE rowid = 2; INSERT INTO %1 (%2, Title, Note, DateAdded) "
                           "VALUES (2, 'Signed', 'By the other owner.', '2026-12-01');")
                .arg(table, ownerColumn),
            {},
            'E',
            'C',
            noteNotSaved(),
            goneNote(),
            QStringLiteral("UPDATE %1 SET Note = 'Rewritten elsewhere.' WHERE rowid = 2;").arg(table),
            QStringLiteral("txtNote"),
            QStringLiteral("Rewritten elsewhere."),
            QStringLiteral("This Note has been changed by another program since it was shown.\n"
                           "The Note has not been saved."),
            QStringLiteral("This Note has been changed by another program since it was shown.\n"
                           "The Note has not been deleted."),
            QStringLiteral("Title")};
}

// `changed`: the other program may also rename the musician shown, in place.
KeptRow musicians(const QString &table, const QString &ownerColumn, qint64 owner, Opener open, bool changed)
{
    KeptRow row{table,
                std::move(open),
                QStringLiteral("DELETE FROM %1 WHERE rowid = 2; INSERT INTO %1 (%2, Name, Instrument, Soundex) "
                               "VALUES (%3, 'Cannonball Adderley', 'Alto Sax', 'C514');")
                    .arg(table, ownerColumn)
                    .arg(owner),
                [](Form *w) { clickGridRow(w, 1); },
                0,
                0,
                QString(),
                QStringLiteral("This Musician is no longer recorded in this Catalog.")};
    if (changed) {
        row.change = QStringLiteral("UPDATE %1 SET Instrument = 'Celeste' WHERE rowid = 2;").arg(table);
        row.changedField = QStringLiteral("txtInstrument");
        row.changedText = QStringLiteral("Celeste");
        row.changedAtDelete = QStringLiteral("This Musician has been changed by another program since it was shown.\n"
                                             "The Musician has not been deleted.");
    }
    return row;
}

// What else the other program may do to the loan shown, in place: nothing, change its
// expected date, or rename its borrower (the field an edit types in first).
enum class LoanChange { None, ExpectedBack, Borrower };
KeptRow loans(const QString &replace, LoanChange change)
{
    KeptRow row{QStringLiteral("Loans"),
                window("mnuLoans", "frmLoans"),
                replace,
                {},
                'E',
                'S',
                QStringLiteral("This Loan Record is no longer recorded in this Catalog.\n"
                               "The Loan Record has not been saved."),
                QStringLiteral("This Loan Record is no longer recorded in this Catalog.")};
    if (change == LoanChange::None)
        return row;
    const bool borrower = change == LoanChange::Borrower;
    row.change = borrower ? QStringLiteral("UPDATE Loans SET Borrower = 'Zed' WHERE rowid = 2;")
                          : QStringLiteral("UPDATE Loans SET ExpectedBack = '2027-02-02' WHERE rowid = 2;");
    row.changedField = borrower ? QStringLiteral("txtBorrower") : QStringLiteral("txtBackDate");
    row.changedText = borrower ? QStringLiteral("Zed") : QStringLiteral("02/02/2027");
    row.changedAtSave = QStringLiteral("This Loan Record has been changed by another program since it was shown.\n"
                                       "The Loan Record has not been saved.");
    // The borrower typed over is kept, and said to be changed by the other program too,
    // with the name it stored.
    if (borrower)
        row.changedAtSave += QStringLiteral("\nThe other program also changed Borrower; what you typed there is kept."
                                            "\nThe other program stored in Borrower: \"Zed\"");
    row.changedAtDelete = QStringLiteral("This Loan Record has been changed by another program since it was shown.\n"
                                         "The Loan Record has not been deleted.");
    row.typedColumn = QStringLiteral("Borrower");
    return row;
}

const QString kLentAgain = QStringLiteral(
    "DELETE FROM Loans WHERE rowid = 2; INSERT INTO Loans VALUES (1, 'Dee', '2026-12-10', '2027-01-10');");

QList<std::pair<const char *, KeptRow>> keptRows()
{
    return {
        {"AlbumNotes",
         notes(QStringLiteral("AlbumNotes"), QStringLiteral("AlbumID"), notesOf("mnuAlbums", "frmAlbumEntry"))},
        {"ArtistNotes",
         notes(QStringLiteral("ArtistNotes"), QStringLiteral("ArtistID"), notesOf("mnuArtists", "frmArtists"))},
        {"LoanNotes", notes(QStringLiteral("LoanNotes"), QStringLiteral("LoanID"), notesOf("mnuLoans", "frmLoans"))},
        {"Loans: another album lent",
         loans(QStringLiteral("DELETE FROM Loans WHERE rowid = 2; UPDATE Albums SET Loan = 0 WHERE ID = 1; "
                              "INSERT INTO Loans VALUES (3, 'Cy', '2026-12-01', NULL); "
                              "UPDATE Albums SET Loan = 1 WHERE ID = 3;"),
               LoanChange::None)},
        // Ended and lent again to someone else: the same album, another loan.
        {"Loans: the album lent again", loans(kLentAgain, LoanChange::ExpectedBack)},
        // The same lending under another borrower's name is that loan changed, not gone.
        {"Loans: the borrower renamed", loans(kLentAgain, LoanChange::Borrower)},
        {"AlbumMusicians",
         musicians(QStringLiteral("AlbumMusicians"), QStringLiteral("AlbumID"), 2,
                   hanging("mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians"), true)},
        {"TrackMusicians",
         musicians(QStringLiteral("TrackMusicians"), QStringLiteral("TrackID"), 2,
                   hanging("mnuTracks", "frmTracksEntry", 1, "cmdMusicians", "frmTrackMusicians"), true)},
        // The same record, another musician in the entry's place.
        {"AlbumMusicians: another of the album's",
         musicians(QStringLiteral("AlbumMusicians"), QStringLiteral("AlbumID"), 1,
                   hanging("mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians"), false)},
        {"Lyrics",
         {QStringLiteral("Lyrics"),
          hanging("mnuTracks", "frmTracksEntry", 1, "cmdLyrics", "frmLyrics"),
          QStringLiteral("DELETE FROM Lyrics WHERE rowid = 2; INSERT INTO Lyrics VALUES (2, 'My husband, be.');"),
          {},
          'E',
          'S',
          QStringLiteral("These Lyrics are no longer recorded in this Catalog.\nThe Lyrics have not been saved."),
          QStringLiteral("These Lyrics are no longer recorded in this Catalog."),
          QStringLiteral("UPDATE Lyrics SET Lyrics = 'So what, then?' WHERE rowid = 2;"),
          QStringLiteral("rtb1"),
          QStringLiteral("So what, then?"),
          // The lyrics typed over are kept, and said to be changed too, with what is stored.
          QStringLiteral("These Lyrics have been changed by another program since they were shown.\n"
                         "The Lyrics have not been saved.\n"
                         "The other program also changed Lyrics; what you typed there is kept.\n"
                         "The other program stored in Lyrics: \"So what, then?\""),
          QStringLiteral("These Lyrics have been changed by another program since they were shown.\n"
                         "The Lyrics have not been deleted."),
          QStringLiteral("Lyrics")}},
        {"Categories",
         {QStringLiteral("Categories"), window("mnuCategories", "frmCategory"),
          QStringLiteral("DELETE FROM Categories WHERE rowid = 2; INSERT INTO Categories VALUES ('Soul');"),
          [](Form *w) { clickLine(w, QStringLiteral("Jazz")); }, 0, 0, QString(),
          QStringLiteral("This Category is no longer recorded in this Catalog."),
          QStringLiteral("UPDATE Categories SET Category = 'Modal Jazz' WHERE rowid = 2;"), QString(),
          QStringLiteral("Modal Jazz")}},
        {"Medium",
         {QStringLiteral("Medium"), window("mnuMediums", "frmMedium"),
          QStringLiteral("DELETE FROM Medium WHERE rowid = 2; INSERT INTO Medium VALUES ('Cassette', 'MC');"),
          [](Form *w) { clickGridRow(w, 2); }, 0, 0, QString(),
          QStringLiteral("This Medium is no longer recorded in this Catalog."),
          QStringLiteral("UPDATE Medium SET Medium = 'Vinyl Record' WHERE rowid = 2;"), QString(),
          QStringLiteral("Vinyl Record"), QString(),
          // Its code, which albums refer to, is still there: the medium changed, not gone.
          QStringLiteral("This Medium has been changed by another program since it was shown.\n"
                         "The Medium has not been deleted.")}},
    };
}

} // namespace

Q_DECLARE_METATYPE(KeptRow)

namespace {

// When the other program writes: before Save, before Delete, or while Delete's question is
// open (the program's look for other writers coming meanwhile, as it does every few seconds).
enum class Meanwhile { BeforeSave, BeforeDelete, WhileAsked };

// The catalogue with a second row in each list of the first album and its first track.
const QString kTwoOfEach = kCatalog + QStringLiteral(R"(
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
        (3, 1, 'Kind of Blue', 'Freddie Freeloader', 'Miles Davis', 'F634');
    INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) VALUES (1, 'Liner', 'By Bill Evans.', '2003-03-03');
    INSERT INTO AlbumMusicians (AlbumID, Name, Instrument, Soundex) VALUES (1, 'Paul Chambers', 'Bass', 'P425');
    INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES (1, 'Paul Chambers', 'Bass', 'P425');
)");

// A window that loads the row clicked in its list: its two rows as the list names them
// (a notes line ends with the title), where they are kept, and the control that shows the
// row loaded (none: the row chosen is all the window shows of it).
struct ListedRows
{
    Opener open;
    QString first;
    QString second;
    QString table;
    QString column;
    QString field = {};
    bool asks = true; // Delete asks before it deletes
};

// The line of the list or grid the user clicks, by what it shows first.
void clickListed(Form *w, const QString &text)
{
    if (auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"))) {
        for (int row = grid->fixedRows(); row < grid->rows(); ++row)
            if (grid->textMatrix(row, 0) == text)
                return clickGridRow(w, row);
        QFAIL(qPrintable(text));
    }
    auto *list = w->findChild<QListWidget *>();
    QVERIFY(list);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().endsWith(text)) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            return;
        }
    QFAIL(qPrintable(text));
}

// The line the list shows chosen: its current line, shown selected alone; empty when the
// two part or none is.
QString chosenLine(Form *w)
{
    if (auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"))) {
        const QModelIndexList selected = grid->selectionModel()->selectedRows();
        const int row = grid->row();
        return selected.size() == 1 && selected.first().row() == row ? grid->textMatrix(row, 0) : QString();
    }
    const QListWidget *list = w->findChild<QListWidget *>();
    const QListWidgetItem *current = list ? list->currentItem() : nullptr;
    return current && list->selectedItems() == QList<QListWidgetItem *>{const_cast<QListWidgetItem *>(current)}
               ? current->text()
               : QString();
}

// Whether a line of the window's list or grid shows the text.
bool listShows(Form *w, const QString &text)
{
    if (auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"))) {
        for (int row = grid->fixedRows(); row < grid->rows(); ++row)
            for (int col = 0; col < grid->cols(); ++col)
                if (grid->textMatrix(row, col) == text)
                    return true;
        return false;
    }
    const QListWidget *list = w->findChild<QListWidget *>();
    return list && !list->findItems(text, Qt::MatchExactly).isEmpty();
}

// The list chosen on the row, and the window showing that row.
bool showsListed(Form *w, const ListedRows &rows, const QString &row)
{
    const QString shown = rows.field.isEmpty() ? chosenLine(w) : shownText(w->findChild<QWidget *>(rows.field));
    return chosenLine(w).endsWith(row) && shown.endsWith(row);
}

} // namespace

Q_DECLARE_METATYPE(Meanwhile)
Q_DECLARE_METATYPE(ListedRows)

class RowKeptByIdTest : public QObject
{
    Q_OBJECT

private slots:
    void aRowReplacedMeanwhileIsNoLongerRecorded_data()
    {
        QTest::addColumn<KeptRow>("kept");
        QTest::addColumn<Meanwhile>("meanwhile");
        for (const auto &[name, kept] : keptRows()) {
            if (kept.edit)
                QTest::addRow("%s, Save", name) << kept << Meanwhile::BeforeSave;
            QTest::addRow("%s, Delete", name) << kept << Meanwhile::BeforeDelete;
            QTest::addRow("%s, Delete asking", name) << kept << Meanwhile::WhileAsked;
        }
    }
    void aRowReplacedMeanwhileIsNoLongerRecorded()
    {
        QFETCH(KeptRow, kept);
        QFETCH(Meanwhile, meanwhile);
        const bool atSave = meanwhile == Meanwhile::BeforeSave;
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        const QString before = tableImage(kept.table);
        QVERIFY(kept.open(p, [&](Form *w) {
            if (kept.choose)
                kept.choose(w);
            if (atSave) {
                Keys::alt(kept.edit);
                Keys::type(QStringLiteral("x"));
            }
            QString replaced;
            // Another program writes between this one's looks for other writers, or while
            // the question is open, this one looking meanwhile.
            const auto replace = [&] {
                QVERIFY(otherConnection(App().CatalogDatabase.path(), kept.replace.toUtf8().constData()));
                // The row added took the id of the row shown.
                replaced = tableImage(kept.table);
                QVERIFY(replaced != before);
                QCOMPARE(App()
                             .CatalogDatabase.scalar(QStringLiteral("SELECT max(rowid) FROM %1").arg(kept.table))
                             ->toLongLong(),
                         kShownRow);
                if (meanwhile == Meanwhile::WhileAsked)
                    othersLookedFor(p);
            };
            if (meanwhile == Meanwhile::WhileAsked)
                p.messages.whileShown = [&](const MessageBoxRequest &) {
                    if (replaced.isEmpty())
                        replace();
                };
            else
                replace();
            if (atSave) {
                p.messages.answer(Vb::OK);
                Keys::alt(kept.save);
            } else {
                auto *remove = w->findChild<QPushButton *>(QStringLiteral("cmdDelete"));
                QVERIFY(remove && remove->isEnabled());
                p.messages.answer(Vb::Yes);
                p.messages.answer(Vb::OK);
                QTest::mouseClick(remove, Qt::LeftButton);
            }
            p.messages.whileShown = {};
            QCOMPARE(tableImage(kept.table), replaced);
            // Delete asks first, then says what became of it.
            QCOMPARE(p.messages.texts().mid(atSave ? 0 : 1), QStringList{atSave ? kept.goneAtSave : kept.goneAtDelete});
        }));
    }

    // A record being edited is deleted by another program, and Save says it is no longer
    // recorded; another program then records another of its own under the same ID. Save
    // again says the same and writes nothing: what was typed never lands on a record the
    // user never saw. The entry stays open with what was typed, until Cancel.
    void aRecordGoneAtSaveIsNeverWrittenOnceItsIdIsTakenAgain_data()
    {
        // `change` deletes the record shown; `replace` records another under its ID.
        QTest::addColumn<KeptRow>("kept");
        const auto gone = [](const char *noun) {
            return QStringLiteral("This %1 is no longer recorded in this Catalog.\nThe %1 has not been saved.")
                .arg(QString::fromLatin1(noun));
        };
        const auto kept = [](const char *table, Opener open, const char *remove, const char *insert, char save,
                             const QString &goneAtSave) {
            KeptRow row{QString::fromLatin1(table),
                        std::move(open),
                        QString::fromLatin1(insert),
                        {},
                        'E',
                        save,
                        goneAtSave,
                        QString()};
            row.change = QString::fromLatin1(remove);
            return row;
        };
        QTest::newRow("album") << kept("Albums", window("mnuAlbums", "frmAlbumEntry"),
                                       "DELETE FROM Albums WHERE ID = 1;",
                                       "INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Loan) "
                                       "VALUES (1, 'Imposter', 'Nobody', 2, 'Blues', 'LP', 0);",
                                       'S', gone("Album"));
        QTest::newRow("artist") << kept(
            "Artists", window("mnuArtists", "frmArtists"), "DELETE FROM Artists WHERE ID = 1;",
            "INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Nobody', 'N130');", 'S', gone("Artist"));
        QTest::newRow("album note") << kept("AlbumNotes", notesOf("mnuAlbums", "frmAlbumEntry"),
                                            "DELETE FROM AlbumNotes WHERE rowid = 2;",
                                            "INSERT INTO AlbumNotes (rowid, AlbumID, Title, Note, DateAdded) "
                                            "VALUES (2, 1, 'Gift', 'From Ann.', '2002-02-02');",
                                            'C', noteNotSaved());
    }
    void aRecordGoneAtSaveIsNeverWrittenOnceItsIdIsTakenAgain()
    {
        QFETCH(KeptRow, kept);
        ProgramFixture p;
        QVERIFY(edited(p, kept, [&](const Edited &e) {
            const QString path = App().CatalogDatabase.path();
            QVERIFY(otherConnection(path, kept.change.toUtf8().constData()));
            p.messages.answer(Vb::OK);
            Keys::alt(kept.save);
            QCOMPARE(p.messages.texts(), QStringList{kept.goneAtSave});

            QVERIFY(otherConnection(path, kept.replace.toUtf8().constData()));
            othersLookedFor(p);
            const QString taken = tableImage(kept.table);
            p.messages.clear();
            p.messages.answer(Vb::OK);
            Keys::alt(kept.save);
            QCOMPARE(p.messages.texts(), QStringList{kept.goneAtSave});
            QCOMPARE(tableImage(kept.table), taken);
            QVERIFY(e.window->isEditing());
            QCOMPARE(shownText(e.typedIn), e.typed);
            // Cancel lets the entry go, the other record untouched.
            p.messages.answer(Vb::OK);
            Keys::alt('L');
            QVERIFY(!e.window->isEditing());
            QCOMPARE(tableImage(kept.table), taken);
        }));
    }

    // Another program gives the row id of the musician chosen to another musician of the
    // same record, and the program looks for other writers: the window does not take that
    // musician for the one chosen. Nothing is chosen in its place (the boxes empty, no line
    // of the list chosen, Delete off) until the user clicks one.
    void aMusicianReplacedMeanwhileIsNotChosenInItsPlace_data()
    {
        QTest::addColumn<KeptRow>("kept");
        QTest::newRow("album") << musicians(
            QStringLiteral("AlbumMusicians"), QStringLiteral("AlbumID"), 1,
            hanging("mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians"), false);
        QTest::newRow("track") << musicians(
            QStringLiteral("TrackMusicians"), QStringLiteral("TrackID"), 1,
            hanging("mnuTracks", "frmTracksEntry", 1, "cmdMusicians", "frmTrackMusicians"), false);
    }
    void aMusicianReplacedMeanwhileIsNotChosenInItsPlace()
    {
        QFETCH(KeptRow, kept);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        QVERIFY(kept.open(p, [&](Form *w) {
            auto *musician = w->findChild<QLineEdit *>(QStringLiteral("txtMusician"));
            auto *instrument = w->findChild<QLineEdit *>(QStringLiteral("txtInstrument"));
            auto *remove = w->findChild<QPushButton *>(QStringLiteral("cmdDelete"));
            QVERIFY(musician && instrument && remove);
            kept.choose(w);
            QCOMPARE(musician->text(), QStringLiteral("Bill Evans"));
            QVERIFY(remove->isEnabled());

            QVERIFY(otherConnection(App().CatalogDatabase.path(), kept.replace.toUtf8().constData()));
            othersLookedFor(p);
            auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"));
            QCOMPARE(grid->textMatrix(grid->rowOfData(kShownRow), 0), QStringLiteral("Cannonball Adderley"));
            QCOMPARE(musician->text(), QString());
            QCOMPARE(instrument->text(), QString());
            QVERIFY(!remove->isEnabled());
            QVERIFY2(!chosenLine(w).startsWith(QStringLiteral("Cannonball")), qPrintable(chosenLine(w)));
            QVERIFY(p.messages.shown.isEmpty());
        }));
    }

    // Another program holds the catalogue while a row is clicked: the window says once that
    // it cannot read, and the list goes back to the row shown; once the lock has gone,
    // Delete deletes that row, no other, and the next click loads the row clicked.
    void aRowClickedWhileLockedGoesBackToTheRowShown_data()
    {
        QTest::addColumn<ListedRows>("rows");
        const auto musicians = [](const char *table, Opener open) {
            return ListedRows{std::move(open),
                              QStringLiteral("Bill Evans"),
                              QStringLiteral("Paul Chambers"),
                              QString::fromLatin1(table),
                              QStringLiteral("Name"),
                              QStringLiteral("txtMusician")};
        };
        // Delete asks nothing in the track window.
        QTest::newRow("tracks") << ListedRows{window("mnuTracks", "frmTracksEntry"),
                                              QStringLiteral("So What"),
                                              QStringLiteral("Freddie Freeloader"),
                                              QStringLiteral("Tracks"),
                                              QStringLiteral("Title"),
                                              QStringLiteral("txtTrack"),
                                              false};
        QTest::newRow("album musicians") << musicians(
            "AlbumMusicians", hanging("mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians"));
        QTest::newRow("track musicians") << musicians(
            "TrackMusicians", hanging("mnuTracks", "frmTracksEntry", 2, "cmdMusicians", "frmTrackMusicians"));
        QTest::newRow("notes") << ListedRows{
            notesOf("mnuAlbums", "frmAlbumEntry"), QStringLiteral("Gift"),  QStringLiteral("Liner"),
            QStringLiteral("AlbumNotes"),          QStringLiteral("Title"), QStringLiteral("txtTitle")};
        QTest::newRow("categories") << ListedRows{window("mnuCategories", "frmCategory"), QStringLiteral("Blues"),
                                                  QStringLiteral("Jazz"), QStringLiteral("Categories"),
                                                  QStringLiteral("Category")};
        QTest::newRow("media") << ListedRows{window("mnuMediums", "frmMedium"), QStringLiteral("CD"),
                                             QStringLiteral("LP"), QStringLiteral("Medium"), QStringLiteral("Code")};
    }
    void aRowClickedWhileLockedGoesBackToTheRowShown()
    {
        QFETCH(ListedRows, rows);
        const ShortLockWaits waits(50);
        ProgramFixture p;
        QVERIFY(started(p, kTwoOfEach));
        const auto stored = [&](const QString &row) {
            return App()
                .CatalogDatabase
                .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(rows.table, rows.column), {row})
                ->toInt();
        };
        QVERIFY(rows.open(p, [&](Form *w) {
            clickListed(w, rows.first);
            QVERIFY(showsListed(w, rows, rows.first));
            QVERIFY(p.messages.shown.isEmpty());

            auto lock = std::make_unique<HeldFile>(App().CatalogDatabase.path());
            QVERIFY(lock->isHeld());
            clickListed(w, rows.second);
            QVERIFY2(p.messages.toldUnreadable(), qPrintable(p.messages.texts().join(u'|')));
            QVERIFY(showsListed(w, rows, rows.first));
            lock.reset();

            p.messages.clear();
            if (rows.asks)
                p.messages.answer(Vb::Yes);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
            ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
            QCOMPARE(p.messages.shown.size(), rows.asks ? 1 : 0);
            QCOMPARE(stored(rows.first), 0);
            QCOMPARE(stored(rows.second), 1);
            clickListed(w, rows.second);
            QVERIFY(showsListed(w, rows, rows.second));
            QCOMPARE(p.messages.shown.size(), rows.asks ? 1 : 0);
        }));
    }

    // Another program changes the row shown in place, and the program looks for other
    // writers: the window shows the row as stored now. An edit's Save writes what was
    // typed over the row as shown, the other program's change kept; only where that change
    // is in the field typed over does it say the row was changed, keep what was typed and
    // write nothing, Cancel then showing the row as it is now. A row chosen for Delete
    // shows as it is now, and Delete deletes it as such.
    void aRowChangedMeanwhileShowsAsStoredNow_data()
    {
        QTest::addColumn<KeptRow>("kept");
        for (const auto &[name, kept] : keptRows())
            if (!kept.change.isEmpty())
                QTest::addRow("%s, %s", name, kept.edit ? "Save" : "Delete") << kept;
    }
    void aRowChangedMeanwhileShowsAsStoredNow()
    {
        QFETCH(KeptRow, kept);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        QVERIFY(kept.open(p, [&](Form *w) {
            // What the window shows of the row, where a control shows it (a list names it in
            // Delete's question).
            const auto changedShown = [&] {
                return kept.changedField.isEmpty()
                       || shownText(w->findChild<QWidget *>(kept.changedField)) == kept.changedText;
            };
            if (kept.choose)
                kept.choose(w);
            QVERIFY(kept.changedField.isEmpty() || !changedShown());
            if (kept.edit) {
                Keys::alt(kept.edit);
                Keys::type(QStringLiteral("x"));
            }
            QWidget *typedIn = Keys::focus();
            const QString typed = shownText(typedIn);
            QVERIFY(otherConnection(App().CatalogDatabase.path(), kept.change.toUtf8().constData()));
            othersLookedFor(p);
            const QString changed = tableImage(kept.table);
            if (kept.edit) {
                p.messages.answer(Vb::OK);
                Keys::alt(kept.save);
                if (w->findChild<QWidget *>(kept.changedField) != typedIn) {
                    QCOMPARE(p.messages.texts(), QStringList());
                    QCOMPARE(storedTyped(kept), typed);
                    QVERIFY(changedShown());
                    return;
                }
                QCOMPARE(p.messages.texts(), QStringList{kept.changedAtSave});
                QCOMPARE(Keys::focus(), typedIn);
                QCOMPARE(shownText(typedIn), typed);
                QCOMPARE(tableImage(kept.table), changed);
                p.messages.answer(Vb::OK);
                Keys::alt('L');
                QVERIFY(changedShown());
                QCOMPARE(tableImage(kept.table), changed);
                return;
            }
            QVERIFY(changedShown());
            const int rows =
                App().CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(kept.table))->toInt();
            p.messages.answer(Vb::Yes);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
            QCOMPARE(p.messages.texts().size(), 1);
            QVERIFY2(!kept.changedField.isEmpty() || p.messages.texts().constFirst().contains(kept.changedText),
                     qPrintable(p.messages.texts().constFirst()));
            QCOMPARE(App().CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(kept.table))->toInt(),
                     rows - 1);
            QCOMPARE(App()
                         .CatalogDatabase
                         .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ?").arg(kept.table), {kShownRow})
                         ->toInt(),
                     0);
        }));
    }

    // Another program changes the row being edited in place, before the program looks for
    // other writers: Save is refused, and the window shows the row as stored now, still in
    // the edit, with what was typed (a field the other program changed too keeps what was
    // typed, and the refusal names it). The next Save writes what was typed over the row as
    // it shows then, the other program's change to the rest kept.
    void aRefusedSaveShowsTheRowAsStoredAndTheNextSaveWrites_data()
    {
        QTest::addColumn<KeptRow>("kept");
        for (const auto &[name, kept] : keptRows())
            if (kept.edit && !kept.change.isEmpty())
                QTest::addRow("%s", name) << kept;
    }
    void aRefusedSaveShowsTheRowAsStoredAndTheNextSaveWrites()
    {
        QFETCH(KeptRow, kept);
        ProgramFixture p;
        QVERIFY(edited(p, kept, [&](const Edited &e) {
            QWidget *changedField = e.window->findChild<QWidget *>(kept.changedField);
            // Where the user typed in the field the other program changes, the typing stays.
            const QString shownNow = changedField == e.typedIn ? e.typed : kept.changedText;
            QVERIFY(otherConnection(App().CatalogDatabase.path(), kept.change.toUtf8().constData()));
            const QString changed = tableImage(kept.table);
            p.messages.answer(Vb::OK);
            Keys::alt(kept.save);
            QCOMPARE(p.messages.texts(), QStringList{kept.changedAtSave});
            QCOMPARE(tableImage(kept.table), changed);
            QVERIFY(e.window->isEditing());
            QCOMPARE(Keys::focus(), e.typedIn);
            QCOMPARE(shownText(e.typedIn), e.typed);
            QCOMPARE(shownText(changedField), shownNow);

            p.messages.clear();
            Keys::alt(kept.save);
            QCOMPARE(p.messages.texts(), QStringList());
            QVERIFY(!e.window->isEditing());
            QCOMPARE(storedTyped(kept), e.typed);
            QCOMPARE(shownText(changedField), shownNow);
        }));
    }

    // Another program changes the row shown in place after Delete was clicked, before the
    // program looks for other writers or while the question is open and it looks: Yes
    // deletes nothing, says the row was changed, not that it has gone, and the window
    // shows the row as stored now.
    void aRowChangedOnceAskedIsNotDeleted_data()
    {
        QTest::addColumn<KeptRow>("kept");
        QTest::addColumn<bool>("looked");
        for (const auto &[name, kept] : keptRows())
            if (!kept.changedAtDelete.isEmpty()) {
                QTest::addRow("%s", name) << kept << false;
                QTest::addRow("%s, looked for", name) << kept << true;
            }
    }
    void aRowChangedOnceAskedIsNotDeleted()
    {
        QFETCH(KeptRow, kept);
        QFETCH(bool, looked);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        QVERIFY(kept.open(p, [&](Form *w) {
            if (kept.choose)
                kept.choose(w);
            QString changed;
            p.messages.whileShown = [&](const MessageBoxRequest &) {
                if (!changed.isEmpty())
                    return;
                QVERIFY(otherConnection(App().CatalogDatabase.path(), kept.change.toUtf8().constData()));
                changed = tableImage(kept.table);
                if (looked)
                    othersLookedFor(p);
            };
            p.messages.answer(Vb::Yes);
            p.messages.answer(Vb::OK);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdDelete")), Qt::LeftButton);
            p.messages.whileShown = {};
            QCOMPARE(p.messages.texts().mid(1), QStringList{kept.changedAtDelete});
            QCOMPARE(tableImage(kept.table), changed);
            if (kept.changedField.isEmpty())
                QVERIFY(listShows(w, kept.changedText));
            else
                QCOMPARE(shownText(w->findChild<QWidget *>(kept.changedField)), kept.changedText);
        }));
    }
};

SONDRILLA_TEST(RowKeptByIdTest)
#include "RowKeptByIdTest.moc"
