// Rows kept by their row id (notes, loans, musicians, lyrics, categories, media): another
// program deletes the row a window shows and adds a row of another owner, which SQLite
// gives the freed row id. Save and Delete in the window then say the row shown is no
// longer recorded, and the other owner's row stays exactly as that program wrote it.

#include "faces/HangingWindows.h"

#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/ModalDriver.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "artists/frmNotes.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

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
            goneNote()};
}

KeptRow musicians(const QString &table, const QString &ownerColumn, qint64 owner, Opener open)
{
    return {table,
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
}

KeptRow loans(const QString &replace)
{
    return {QStringLiteral("Loans"),
            window("mnuLoans", "frmLoans"),
            replace,
            {},
            'E',
            'S',
            QStringLiteral("This Loan Record is no longer recorded in this Catalog.\n"
                           "The Loan Record has not been saved."),
            QStringLiteral("This Loan Record is no longer recorded in this Catalog.")};
}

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
                              "UPDATE Albums SET Loan = 1 WHERE ID = 3;"))},
        // Ended and lent again to someone else: the same album, another loan.
        {"Loans: the album lent again",
         loans(QStringLiteral("DELETE FROM Loans WHERE rowid = 2; "
                              "INSERT INTO Loans VALUES (1, 'Dee', '2026-12-10', '2027-01-10');"))},
        {"AlbumMusicians", musicians(QStringLiteral("AlbumMusicians"), QStringLiteral("AlbumID"), 2,
                                     hanging("mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians"))},
        {"TrackMusicians", musicians(QStringLiteral("TrackMusicians"), QStringLiteral("TrackID"), 2,
                                     hanging("mnuTracks", "frmTracksEntry", 1, "cmdMusicians", "frmTrackMusicians"))},
        // The same record, another musician in the entry's place.
        {"AlbumMusicians: another of the album's",
         musicians(QStringLiteral("AlbumMusicians"), QStringLiteral("AlbumID"), 1,
                   hanging("mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians"))},
        {"Lyrics",
         {QStringLiteral("Lyrics"),
          hanging("mnuTracks", "frmTracksEntry", 1, "cmdLyrics", "frmLyrics"),
          QStringLiteral("DELETE FROM Lyrics WHERE rowid = 2; INSERT INTO Lyrics VALUES (2, 'My husband, be.');"),
          {},
          'E',
          'S',
          QStringLiteral("These Lyrics are no longer recorded in this Catalog.\nThe Lyrics have not been saved."),
          QStringLiteral("These Lyrics are no longer recorded in this Catalog.")}},
        {"Categories",
         {QStringLiteral("Categories"), window("mnuCategories", "frmCategory"),
          QStringLiteral("DELETE FROM Categories WHERE rowid = 2; INSERT INTO Categories VALUES ('Soul');"),
          [](Form *w) { clickLine(w, QStringLiteral("Jazz")); }, 0, 0, QString(),
          QStringLiteral("This Category is no longer recorded in this Catalog.")}},
        {"Medium",
         {QStringLiteral("Medium"), window("mnuMediums", "frmMedium"),
          QStringLiteral("DELETE FROM Medium WHERE rowid = 2; INSERT INTO Medium VALUES ('Cassette', 'MC');"),
          [](Form *w) { clickGridRow(w, 2); }, 0, 0, QString(),
          QStringLiteral("This Medium is no longer recorded in this Catalog.")}},
    };
}

// Every row of the table as stored, each value quoted as SQL writes it: equal only when
// nothing in it changed, type and bytes.
QString tableImage(const QString &table)
{
    const Database &db = App().CatalogDatabase;
    QStringList quoted;
    for (const QVariantList &column :
         db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}).value().rows)
        quoted << QStringLiteral("quote(%1)").arg(column.value(0).toString());
    return db
        .scalar(QStringLiteral("SELECT group_concat(rowid || ':' || %1, ' / ') FROM (SELECT rowid, * FROM %2 "
                               "ORDER BY rowid)")
                    .arg(quoted.join(QStringLiteral(" || '|' || ")), table))
        ->toString();
}

} // namespace

Q_DECLARE_METATYPE(KeptRow)

class RowKeptByIdTest : public QObject
{
    Q_OBJECT

private slots:
    void aRowReplacedMeanwhileIsNoLongerRecorded_data()
    {
        QTest::addColumn<KeptRow>("kept");
        QTest::addColumn<bool>("atSave");
        for (const auto &[name, kept] : keptRows()) {
            if (kept.edit)
                QTest::addRow("%s, Save", name) << kept << true;
            QTest::addRow("%s, Delete", name) << kept << false;
        }
    }
    void aRowReplacedMeanwhileIsNoLongerRecorded()
    {
        QFETCH(KeptRow, kept);
        QFETCH(bool, atSave);
        ProgramFixture p;
        p.useCatalog(kCatalog);
        QVERIFY(p.start());
        p.messages.clear();
        DateText::setToday(QDate(2026, 12, 12));
        QVERIFY(p.showActive());
        const QString before = tableImage(kept.table);
        QVERIFY(kept.open(p, [&](Form *w) {
            if (kept.choose)
                kept.choose(w);
            if (atSave) {
                Keys::alt(kept.edit);
                Keys::type(QStringLiteral("x"));
            }
            // Another program writes between this one's looks for other writers.
            QVERIFY(otherConnection(App().CatalogDatabase.path(), kept.replace.toUtf8().constData()));
            // The row added took the id of the row shown.
            const QString replaced = tableImage(kept.table);
            QVERIFY(replaced != before);
            QCOMPARE(
                App().CatalogDatabase.scalar(QStringLiteral("SELECT max(rowid) FROM %1").arg(kept.table))->toLongLong(),
                kShownRow);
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
            QCOMPARE(tableImage(kept.table), replaced);
            // Delete asks first, then says what became of it.
            QCOMPARE(p.messages.texts().mid(atSave ? 0 : 1), QStringList{atSave ? kept.goneAtSave : kept.goneAtDelete});
        }));
    }
};

SONDRILLA_TEST(RowKeptByIdTest)
#include "RowKeptByIdTest.moc"
