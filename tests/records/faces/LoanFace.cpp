/*
 * Sets up the loans window for the shared record tests. Its catalogue holds two albums on loan,
 * each with a Loans row, and one album that is not on loan. An add has to pass through the find
 * window, so open installs a modal hook that answers that window by choosing its first album.
 * withNoLoans makes a second catalogue that holds only the album that is free to lend. The gone
 * and both-changed cases act on album 1's loan, as another program would.
 */
#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "loans/frmLoans.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"

#include <QPushButton>
#include <QTest>

namespace {

// An add lends an album chosen first in the find window: the first one offered, clicked,
// then OK, as the user chooses it.
void chooseFirstAlbum(Form *find)
{
    auto *grid = find->findChild<FlexGrid *>(QStringLiteral("Grid1"));
    auto *ok = find->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    // The album is read from row 1. With fewer than two rows, or without the grid or the OK
    // button, the find window is left untouched and nothing is chosen.
    if (!grid || !ok || grid->rows() < 2)
        return;
    const QModelIndex first = grid->model()->index(1, 1);
    // The click lands on the centre of the cell at row 1, column 1 in the grid's viewport, so the
    // choice goes through the grid's own mouse handling before OK is pressed.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    ok->click();
}

// No album on loan, one to lend: the register opens on none, and the first loan is shown.
RecordFace withNoLoans(RecordFace face)
{
    // The empty catalogue still gets the medium its album names. The album's Loan column is 0, so
    // it is the one album an add can lend.
    face.emptyCatalog = QStringLiteral(R"(
        INSERT INTO Medium VALUES ('Compact Disc','CD');
        INSERT INTO Albums (ID, Title, Artist, Medium, Loan) VALUES (3, 'Sketches of Spain', 'Miles Davis', 'CD', 0);
    )");
    return face;
}

} // namespace

SONDRILLA_RECORD_FACE(
    Loan, withNoLoans(moving(RecordFace{
              .name = QStringLiteral("loan"),
              .catalog = QStringLiteral(R"(
        INSERT INTO Medium VALUES ('Compact Disc','CD'), ('Long Play Vinyl','LP');
        INSERT INTO Albums (ID, Title, Artist, Medium, Loan) VALUES
            (1, 'Kind of Blue', 'Miles Davis', 'CD', 1), (2, 'Pastel Blues', 'Nina Simone', 'LP', 1),
            (3, 'Sketches of Spain', 'Miles Davis', 'CD', 0);
        INSERT INTO Loans (Album, Borrower, LoanDate, ExpectedBack) VALUES
            (1, 'Ann', '2026-11-01', '2026-12-24'), (2, 'Bob', '2026-10-05', NULL);
    )"),
              .open = [](ProgramFixture &p) -> RecordWindow * {
                  // The hook is set before the menu item opens the window, so it is in place when
                  // an add raises the find window. Any other modal form passes through unanswered.
                  Forms::runtime().setModalHook([](Form *f) {
                      if (f->name() == QLatin1String("frmFind"))
                          chooseFirstAlbum(f);
                  });
                  p.trigger(QStringLiteral("mnuLoans"));
                  // This is null when no form of that name is loaded or when the form is not a
                  // frmLoans.
                  return qobject_cast<frmLoans *>(Forms::runtime().find(QStringLiteral("frmLoans")));
              },
              .count = QStringLiteral("SELECT count(*) FROM Loans"),
              .addField = QStringLiteral("txtBorrower"),
              .editField = QStringLiteral("txtBorrower"),
              .typeNew = [] { Keys::type(QStringLiteral("Cy")); },
              .afterAdd = QStringLiteral("cmdAdd"),
              .afterEntry = QStringLiteral("cmdAdd"),
              // Another program ends the loan shown, as this one does.
              .goneSql = QStringLiteral("DELETE FROM Loans WHERE Album = 1; UPDATE Albums SET Loan = 0 WHERE ID = 1"),
              .goneAtSave = QStringLiteral(
                  "This Loan Record is no longer recorded in this Catalog.\nThe Loan Record has not been saved."),
              .notAdded = QStringLiteral("Loan Record has NOT been added!"),
              .notEdited = QStringLiteral("Loan Record has NOT been edited!"),
              .bothChanged =
                  BothChanged{
                      .field = QStringLiteral("txtBackDate"),
                      .keys = QStringLiteral("24012027"),
                      .otherSql = QStringLiteral(
                          "UPDATE Loans SET ExpectedBack = '2027-02-02', Borrower = 'Anne' WHERE Album = 1"),
                      .named = QStringLiteral("Expected Back"),
                      .theirs = QStringLiteral("02/02/2027"),
                      .left = QStringLiteral("txtBorrower"),
                      .leftShows = QStringLiteral("Anne"),
                      .storedSql = QStringLiteral("SELECT ExpectedBack FROM Loans WHERE Album = 1"),
                      .stored = QStringLiteral("2027-01-24"),
                  },
          })))
