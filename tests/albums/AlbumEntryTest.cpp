/*
 * Drives the album entry window through AlbumFixture, which opens it on a small seeded catalogue
 * and records every message box. The tests check what is shown, stored and enabled after browsing,
 * adding, editing, cancelling, deleting and saving. Helpers at the top turn the Data menu and the
 * record toolbar into letter strings and measure whether captions and text boxes show their text
 * whole, so one comparison covers many controls. Several tests stage outside faults: triggers that
 * abort writes, a second SQLite connection holding a lock, and tables taken away and put back.
 * Each row-driven test pairs a _data function with the test of the same name.
 */
#include "AlbumFixture.h"
#include "common/ControlText.h"
#include "common/FileFaults.h"
#include "common/FileLayer.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"
#include "common/TestWindows.h"

#include "artists/frmArtists.h"
#include "grids/frmTGrid.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/DatabaseTestHooks.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/frmDate.h"
#include "stores/Tables.h"
#include "tracks/frmTracksEntry.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>

#include <sqlite3.h>

namespace {

// Reads the seven items in the order listed, one letter each. Visibility is tested first, so a
// hidden item reads h whether or not it is enabled, and the result is always seven letters long.
QString dataMenu(frmMain *m)
{
    // Add, Edit, Delete, Confirm, Cancel, Find: o on, f off, h hidden.
    QString s;
    for (const char *item : {"mnuFirst", "mnuAdd", "mnuEdit", "mnuDelete", "mnuConfirm", "mnuCancel", "mnuFind"}) {
        QAction *a = m->menuItem(QString::fromLatin1(item));
        s += !a->isVisible() ? u'h' : a->isEnabled() ? u'o' : u'f';
    }
    return s;
}

// Eight buttons of the first toolbar, by index, one letter each: o when enabled, f when not.
// Unlike dataMenu, a hidden button is not told apart.
QString recordButtons(frmMain *m)
{
    QString s;
    for (int k : {8, 9, 10, 11, 12, 13, 15, 20})
        s += m->toolbar(0)->isButtonEnabled(k) ? u'o' : u'f';
    return s;
}

// The captions of a window whose text the program's font draws wider than the room they
// have, or that stand outside their window.
QStringList clippedCaptions(QWidget *window)
{
    QStringList clipped;
    // Hidden, empty and word-wrapped labels are skipped; each remaining label is tested against
    // its own width and its parent's rect.
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || l->wordWrap())
            continue;
        // Either test is enough: a size hint wider than the label, or a geometry not wholly inside
        // the parent's rect. Each hit is recorded as the object name, a space and the text.
        if (l->sizeHint().width() > l->width() || !l->parentWidget()->rect().contains(l->geometry()))
            clipped << l->objectName() + QStringLiteral(" ") + l->text();
    }
    return clipped;
}

// The mouse pointer the program shows now.
Qt::CursorShape pointer()
{
    // Only the override cursor is read; with none set, the arrow is reported.
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// True when the box's whole text fits inside its frame.
bool showsWhole(QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // The text advance plus fixed margins and both frame sides must fit. With a frame of 2 and
    // text 80 wide, 80 + 1 + 4 + 4 = 89, so the box must be at least 89 wide.
    return box->fontMetrics().horizontalAdvance(box->text()) + 1 + 4 + 2 * frame <= box->width();
}

} // namespace

class AlbumEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstAlbumAndBrowses()
    {
        AlbumFixture p(smallCatalog());
        // A null window means the fixture could not open it, and every check after this would
        // crash.
        QVERIFY(p.w);
        // The caption and album 1's seeded values, notes included; dates show day first.
        QCOMPARE(p.w->caption(), QStringLiteral(" Albums (Data Entry)"));
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.w->txtPurchaseDate->text(), QStringLiteral("05/03/2001"));
        QCOMPARE(p.w->txtPurchasePrice->text(), QStringLiteral("12.5"));
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.w->lstNotes->count(), 2);
        QCOMPARE(p.w->lstNotes->item(0)->text(), QStringLiteral(" 05/03/2001:  Bought"));
        // The Albums menu item stays disabled while the entry window is open and is enabled again
        // once the window closes.
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuAlbums"))->isEnabled());
        // The browsing state of the Data menu and the record toolbar for a catalogue that has
        // albums.
        QCOMPARE(dataMenu(p.main()), QStringLiteral("oohoffo"));
        QCOMPARE(recordButtons(p.main()), QStringLiteral("ofoffooo"));
        // Every text box, the chart boxes too, and the notes list start on the button face.
        const QColor face = QApplication::palette().color(QPalette::Button);
        // If the platform palette drew the base and button colours alike, the loop below would
        // pass without proving anything.
        QVERIFY(face != QApplication::palette().color(QPalette::Base));
        // Text boxes, chart boxes and the notes list are all checked while browsing, before any
        // entry starts.
        for (QWidget *w : {static_cast<QWidget *>(p.w->txtTitle), static_cast<QWidget *>(p.w->txtChartDate),
                           static_cast<QWidget *>(p.w->txtChartWeek), static_cast<QWidget *>(p.w->lstNotes)})
            QCOMPARE(w->palette().color(QPalette::Base), face);

        p.w->MovePrevious(); // on the first album it stays
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        // The toolbar Next goes through the main window and moves just as MoveNext does.
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Next"));
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Nina Simone"));
        QCOMPARE(p.w->lstNotes->count(), 0);
        p.w->MoveNext(); // on the last it stays
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));
        p.w->cmdFirst->click();
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        p.w->cmdLast->click();
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));

        p.w->cmdClose->click();
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuAlbums"))->isEnabled());
        // After the close, the Data menu is hidden.
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
    }

    void emptyCatalogOpensInTheEmptyState()
    {
        // No albums, but a category, a medium and an artist, so an add could still be completed.
        AlbumFixture p(QStringLiteral("INSERT INTO Categories VALUES ('Jazz'); INSERT INTO Medium VALUES ('CD','CD');"
                                      "INSERT INTO Artists (Artist) VALUES ('Nina Simone');"));
        QVERIFY(p.w);
        // Every button that needs an album on show is off.
        for (QPushButton *b : {p.w->cmdDelete, p.w->cmdEdit, p.w->cmdFind, p.w->cmdSoundex, p.w->cmdNotes,
                               p.w->cmdTracks, p.w->cmdSample, p.w->cmdPhoto, p.w->cmdVideo, p.w->cmdMusicians})
            QVERIFY(!b->isEnabled());
        QVERIFY(p.w->cmdAdd->isEnabled());
        // Only Add stays usable in the empty state; compare these with the browsing strings of the
        // first test.
        QCOMPARE(dataMenu(p.main()), QStringLiteral("hohhffh"));
        QCOMPARE(recordButtons(p.main()), QStringLiteral("offfffff"));
        // Moves on an empty catalogue change nothing and leave no ID on show.
        p.w->MoveFirst();
        p.w->MoveNext();
        p.w->MoveLast();
        QVERIFY(p.w->lblID->text().isEmpty());
    }

    void addsAnAlbumWithEveryField()
    {
        AlbumFixture p(smallCatalog());
        // Starting an add from the toolbar turns Confirm on and Add off, and the category combo
        // stands where the category text box was.
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New"));
        QVERIFY(p.w->cmdConfirm->isEnabled() && !p.w->cmdAdd->isEnabled());
        QVERIFY(p.w->cboCats->isVisible() && !p.w->txtCategory->isVisible());
        // The artist combo holds all three seeded artists and starts with no choice made.
        QCOMPARE(p.w->cboArtist->count(), 3);
        QVERIFY(p.w->cboArtist->currentText().isEmpty());
        QCOMPARE(dataMenu(p.main()), QStringLiteral("ffhfoof"));
        QCOMPARE(recordButtons(p.main()), QStringLiteral("fffoofff"));
        // A new album starts with no notes and an empty title.
        QVERIFY(p.w->lstNotes->count() == 0 && p.w->txtTitle->text().isEmpty());
        QVERIFY(!p.w->txtChartDate->isEnabled()); // until a chart position is typed

        // Single keys pick list entries by prefix, as a user types them; the stored values below
        // show which entries they chose.
        QTest::keyClicks(p.w->cboCats, QStringLiteral("r"));
        QTest::keyClicks(p.w->cboMedium, QStringLiteral("l"));
        p.w->txtTitle->setText(QStringLiteral("Wild Is the Wind"));
        QTest::keyClicks(p.w->cboArtist, QStringLiteral("nin"));
        p.w->txtCatalog->setText(QStringLiteral("PHS 600-207"));
        p.w->txtLabel->setText(QStringLiteral("Philips"));
        p.w->txtPurchaseDate->setText(QStringLiteral("14/01/1998"));
        p.w->txtReleaseYear->setText(QStringLiteral("1966"));
        // The chart position is typed by keys, so the box reacts as it would to a user, and only
        // then is the chart date box enabled.
        QTest::keyClicks(p.w->txtChart, QStringLiteral("3"));
        QVERIFY(p.w->txtChartDate->isEnabled());
        p.w->txtChartDate->setText(QStringLiteral("14/01/1998"));
        p.w->txtCountry->setText(QStringLiteral("USA"));
        p.w->txtLocation->setText(QStringLiteral("Shelf B"));
        p.w->txtCondition->setText(QStringLiteral("Good"));
        p.w->txtRating->setText(QStringLiteral("*****"));
        p.w->txtPurchasePrice->setText(QStringLiteral("9.99"));
        p.w->txtReplacementCost->setText(QStringLiteral("15"));
        p.w->txtProducer->setText(QStringLiteral("Hal Mooney"));
        p.w->txtEngineer->setText(QStringLiteral("Someone"));
        // The save goes through the main window to the active child, as the menu and toolbar send
        // it.
        p.main()->sendToActiveChild(RecordCommands::Confirm);

        // No message at all; any refusal would show up here.
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.albums(), 3);
        // The new album's ID is read from the window, which shows the saved album.
        const qint64 id = p.w->lblID->text().toLongLong();
        QCOMPARE(id, 3);
        // What each typed field stores, and what the album is given beside them; every other
        // column of the layout is left empty, so a field added later breaks nothing here.
        namespace A = Column::Albums;
        const QHash<QString, QString> stored = {
            {A::ID, QStringLiteral("3")},
            {A::Title, QStringLiteral("'Wild Is the Wind'")},
            {A::Artist, QStringLiteral("'Nina Simone'")},
            {A::ArtistID, QStringLiteral("2")},
            {A::Category, QStringLiteral("'Rock'")},
            {A::Medium, QStringLiteral("'LP'")},
            {A::CatalogNumber, QStringLiteral("'PHS 600-207'")},
            {A::Label, QStringLiteral("'Philips'")},
            {A::PurchaseDate, QStringLiteral("'1998-01-14'")},
            {A::PurchasePrice, QStringLiteral("9.99")},
            {A::ReplacementCost, QStringLiteral("15")},
            {A::YearReleased, QStringLiteral("1966")},
            {A::CountryReleased, QStringLiteral("'USA'")},
            {A::Location, QStringLiteral("'Shelf B'")},
            {A::Condition, QStringLiteral("'Good'")},
            {A::Rating, QStringLiteral("'*****'")},
            {A::Producer, QStringLiteral("'Hal Mooney'")},
            {A::Engineer, QStringLiteral("'Someone'")},
            {A::Chart, QStringLiteral("3")},
            {A::ChartDate, QStringLiteral("'1998-01-08'")}, // the Thursday of the week typed
            {A::ChartWeek, QStringLiteral("2")},
            {A::ChartYear, QStringLiteral("'98'")},
            {A::Soundex, QStringLiteral("'W432'")},
            {A::Loan, QStringLiteral("0")},
        };
        // Every column of the Albums layout is read through quote(), so text comes back in quotes,
        // numbers bare and an empty column as NULL; a '15' stored as text would not match 15.
        for (const Schema::Column &c : Schema::table(Table::Albums)->columns) {
            const QString value = p.db()
                                      .scalar(QStringLiteral("SELECT quote(%1) FROM Albums WHERE ID = ?").arg(c.name()),
                                              {id})
                                      ->toString();
            // Any column missing from the table above must be NULL.
            QCOMPARE(value, stored.value(c.name(), QStringLiteral("NULL")));
        }
        // The date box now shows the derived date, not the one typed.
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("08/01/1998"));
        // After the save, the focus moves to the Tracks button and the category text box is back
        // in place of the combo.
        QCOMPARE(p.w->focusWidget(), p.w->cmdTracks);
        QVERIFY(!p.w->cboCats->isVisible() && p.w->txtCategory->isVisible());
        QCOMPARE(dataMenu(p.main()), QStringLiteral("oohoffo"));
    }

    void mandatoryFieldsAreRefusedInOrder()
    {
        AlbumFixture p(smallCatalog());
        // Each Confirm below refuses with the next empty mandatory field, in the order Category,
        // Medium, Title, Artist.
        p.w->AddNewRecord();
        struct Step
        {
            const char *field;
            QWidget *focus;
        };
        const Step steps[] = {{"Category", p.w->cboCats},
                              {"Medium", p.w->cboMedium},
                              {"Title", p.w->txtTitle},
                              {"Artist", p.w->cboArtist}};
        // Each pass clears the messages, saves, checks the single refusal and where the focus
        // went, then fills that field so the next save moves on.
        for (const Step &s : steps) {
            p.messages.clear();
            p.w->ConfirmUpdate();
            QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("A Mandatory Field for this record has not been "
                                                                    "completed.\nThe cursor is being returned to "
                                                                    "the %1 Field.")
                                                         .arg(QLatin1String(s.field))});
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
            QCOMPARE(p.w->focusWidget(), s.focus);
            // Fill it, the title with blanks first: a title of blanks counts as blank.
            if (s.focus == p.w->cboCats)
                p.w->cboCats->setEditText(QStringLiteral("Jazz"));
            else if (s.focus == p.w->cboMedium) {
                p.w->cboMedium->setEditText(QStringLiteral("CD"));
                // Blanks go into the title now, so the Title step meets a title made only of
                // spaces.
                p.w->txtTitle->setText(QStringLiteral("   "));
            } else if (s.focus == p.w->txtTitle) {
                // The refusal emptied the blank title before putting the focus on it.
                QVERIFY(p.w->txtTitle->text().isEmpty());
                p.w->txtTitle->setText(QStringLiteral("Sketches"));
            }
        }
        // Four refusals stored nothing, and the Artist was never filled, so the entry is still
        // open.
        QCOMPARE(p.albums(), 2);
        QVERIFY(p.w->cmdConfirm->isEnabled()); // still adding
    }

    void mandatoryFieldsAreCheckedBeforeTheChartDate()
    {
        AlbumFixture p(smallCatalog());
        // An empty category together with an impossible chart date: only the category is reported.
        p.w->EditRecord();
        p.w->cboCats->setEditText(QString());
        p.w->txtChartDate->setText(QStringLiteral("31/02/98"));
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.endsWith(QStringLiteral("the Category Field.")));
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("31/02/98")); // not looked at yet
        QCOMPARE(p.w->focusWidget(), p.w->cboCats);
    }

    void chartFieldsAreDerivedOnSave_data()
    {
        // Each row sets the display mode and the three chart boxes. stored holds either
        // ChartDate|ChartWeek|ChartYear as quote() gives them, or the one message expected.
        QTest::addColumn<bool>("week");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekText");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("stored"); // ChartDate|ChartWeek|ChartYear, or the message
        // A date is stored as the Thursday of its week, with the week number and the two-digit
        // year.
        QTest::newRow("date 14/01/1998") << false << "14/01/1998"
                                         << ""
                                         << ""
                                         << "'1998-01-08'|2|'98'";
        // In date mode the week and year boxes are ignored, so an empty date clears all three
        // columns.
        QTest::newRow("date empty empties all") << false << ""
                                                << "7"
                                                << "98"
                                                << "NULL|NULL|NULL";
        // Week 53 is accepted; in week mode the date is derived from the week and the year.
        QTest::newRow("week 53 of 98") << true << ""
                                       << "53"
                                       << "98"
                                       << "'1998-12-31'|53|'98'";
        QTest::newRow("week 53 of 00") << true << ""
                                       << "53"
                                       << "00"
                                       << "'2000-12-30'|53|'00'";
        // The leading zero is dropped, and the week is stored as the number 5.
        QTest::newRow("week 05 stored as 5") << true << ""
                                             << "05"
                                             << "98"
                                             << "'1998-01-29'|5|'98'";
        // In week mode the date box is ignored, so an empty week and year clear all three columns.
        QTest::newRow("week and year empty empty all") << true << "01/01/1998"
                                                       << ""
                                                       << ""
                                                       << "NULL|NULL|NULL";
        QTest::newRow("not a date") << false << "31/02/98"
                                    << ""
                                    << ""
                                    << "The value entered into the Chart Date field - \"31/02/98\" - is not a valid "
                                       "date.\nPlease re-enter.";
        // Completed as leaving the box completes it (today is 12 December 2026).
        QTest::newRow("partial date") << false << "07-"
                                      << ""
                                      << ""
                                      << "'2026-12-03'|49|'26'";
        // Weeks outside 1 to 53 are refused, here 54 and 0.
        QTest::newRow("week 54") << true << ""
                                 << "54"
                                 << "98"
                                 << "The value entered into the Chart Week field ('54') is not an acceptable week."
                                    "\nPlease re-enter.";
        QTest::newRow("week 0") << true << ""
                                << "0"
                                << "98"
                                << "The value entered into the Chart Week field ('0') is not an acceptable week."
                                   "\nPlease re-enter.";
        // Week and year must come together; each alone is refused with its own message.
        QTest::newRow("week without year")
            << true << ""
            << "5"
            << ""
            << "The Year must be entered into the Chart Year field (if you wish to enter the Week Number).";
        QTest::newRow("year without week")
            << true << ""
            << ""
            << "98"
            << "The Week Number must be entered into the Chart Week field (if you wish to enter the Chart Year).";
    }

    void chartFieldsAreDerivedOnSave()
    {
        QFETCH(bool, week);
        QFETCH(QString, date);
        QFETCH(QString, weekText);
        QFETCH(QString, year);
        QFETCH(QString, stored);
        AlbumFixture p(smallCatalog());
        p.w->EditRecord();
        // cmdWeek toggles, so it is clicked only when the row wants the other mode.
        if (week != p.w->showsChartWeek())
            p.w->cmdWeek->click();
        p.w->txtChartDate->setText(date);
        p.w->txtChartWeek->setText(weekText);
        p.w->txtChartYear->setText(year);
        p.w->ConfirmUpdate();
        // The three quoted columns as one string, compared with the row in a single step.
        const QString now = p.db()
                                .scalar(QStringLiteral("SELECT quote(ChartDate)||'|'||quote(ChartWeek)||'|'||"
                                                       "quote(ChartYear) FROM Albums WHERE ID = 1"))
                                ->toString();
        // A stored row starts with a quote or with NULL; any other row is a message.
        if (stored.startsWith(u'\'') || stored.startsWith(QLatin1String("NULL"))) {
            QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
            QCOMPARE(now, stored);
        } else {
            QCOMPARE(p.messages.texts(), QStringList{stored});
            // The first album's chart values as seeded; a refused save leaves them as they were.
            QCOMPARE(now, QStringLiteral("'1959-08-20'|34|'59'")); // nothing stored
            // A refused chart value leaves the entry open.
            QVERIFY(p.w->isEntering());
            // The refused box is emptied and has the focus.
            auto *refused = qobject_cast<QLineEdit *>(p.w->focusWidget());
            // Whichever of the three boxes was refused now has the focus and is empty.
            QVERIFY(refused == p.w->txtChartDate || refused == p.w->txtChartWeek || refused == p.w->txtChartYear);
            QVERIFY(refused->text().isEmpty());
        }
    }

    void editWithoutChangesLeavesTheRowAsItWas()
    {
        AlbumFixture p(smallCatalog());
        // Both seeded albums, each edited and saved without a change.
        for (qint64 id : {1, 2}) {
            const QString before = p.row(id);
            // showRecord returns true when the album was found and shown.
            QVERIFY(p.w->showRecord(id));
            p.main()->sendToActiveChild(RecordCommands::Edit);
            // The combo opens on the category that the text box showed.
            QCOMPARE(p.w->cboCats->currentText(), p.w->txtCategory->text());
            p.w->cmdConfirm->click();
            QVERIFY(p.messages.shown.isEmpty());
            // The whole row compares equal, so no field was rewritten with another value or form.
            QCOMPARE(p.row(id), before);
            QCOMPARE(p.w->lblID->text(), QString::number(id)); // the edited album is shown again
        }
    }

    void editOpensTheListsOnTheShownValues()
    {
        AlbumFixture p(smallCatalog()
                       + QStringLiteral("UPDATE Albums SET Category = 'jazz', Medium = 'Wax' WHERE ID = 1;"));
        p.w->EditRecord();
        QCOMPARE(p.w->cboCats->currentText(), QStringLiteral("Jazz"));  // matched whatever the case
        QCOMPARE(p.w->cboMedium->currentText(), QStringLiteral("Wax")); // gone from the list: kept
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Miles Davis"));
        p.w->ConfirmUpdate();
        // The stored category takes the list's case, and the unknown medium is kept as it was.
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Category || '/' || Medium FROM Albums WHERE ID = 1"))->toString(),
                 QStringLiteral("Jazz/Wax"));
    }

    void artistIsFoundByItsExactName()
    {
        AlbumFixture p(smallCatalog());
        p.w->AddNewRecord();
        // An artist name that is not in the catalogue; the album count shows that nothing was
        // stored.
        p.fillMandatory(QStringLiteral("Jazz"), QStringLiteral("CD"), QStringLiteral("Test"), QStringLiteral("A?C"));
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{"The Artist \"A?C\" is not recorded in this Catalog.\n"
                                                 "Please choose an Artist from the list."});
        QCOMPARE(p.w->focusWidget(), p.w->cboArtist);
        QCOMPARE(p.albums(), 2);
        // A listed artist's name, typed into the combo's edit box, links the album to artist 3.
        p.w->cboArtist->setEditText(QStringLiteral("abc"));
        p.w->ConfirmUpdate();
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT ArtistID FROM Albums WHERE Title = 'Test'"))->toInt(), 3);
    }

    void albumWhoseArtistIsGoneShowsItsOwnCopy()
    {
        // Album 2's artist row is deleted, so moving to album 2 shows the name the album keeps
        // itself, and moving back shows album 1's artist as before.
        AlbumFixture p(smallCatalog() + QStringLiteral("DELETE FROM Artists WHERE ID = 2;"));
        p.w->MoveNext();
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Nina Simone"));
        p.w->MovePrevious();
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Miles Davis"));
    }

    void refusedUpdateIsReportedAndKeepsTheEntry_data()
    {
        QTest::addColumn<QString>("fault");
        // The trigger aborts every insert, so the add fails inside the engine.
        QTest::newRow("the engine refuses the row")
            << "CREATE TRIGGER refuse BEFORE INSERT ON Albums BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
        // An older catalogue without the sound-alike field: the album is not stored without it.
        QTest::newRow("a field the catalogue lacks")
            << "DROP INDEX AlbumsBySoundex; ALTER TABLE Albums DROP COLUMN Soundex;";
    }
    void refusedUpdateIsReportedAndKeepsTheEntry()
    {
        QFETCH(QString, fault);
        // The fault statements are appended to the seed script.
        AlbumFixture p(smallCatalog() + fault);
        p.w->AddNewRecord();
        p.fillMandatory();
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.shown.size(), 1);
        // The message starts with the fixed sentence, and the engine's reason follows it.
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("This Album could not be saved.\n")));
        // The entry stays open with Save enabled, and no album was added.
        QVERIFY(p.w->isEntering() && p.w->cmdConfirm->isEnabled());
        QCOMPARE(p.albums(), 2);
    }

    void aLockedCatalogIsWaitedForUnderTheHourglass_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("another program writes") << "BEGIN IMMEDIATE";
        QTest::newRow("another program holds the whole file") << "BEGIN EXCLUSIVE";
    }
    // Another program holds the catalogue while an edited album is saved: the hourglass
    // shows for as long as the program waits for the lock, the user is told once why,
    // the typed values stay, and Save stores them once the lock is let go.
    void aLockedCatalogIsWaitedForUnderTheHourglass()
    {
        QFETCH(QString, lock);
        AlbumFixture p(smallCatalog());
        // The window must be the active one for the clicks and keys below to reach it.
        QVERIFY(p.activeOk);
        const QString stored = p.row(1);
        QTest::mouseClick(p.w->cmdEdit, Qt::LeftButton);
        QTest::keyClick(p.w->txtTitle, Qt::Key_End);
        // Typed at the end of the title, so the expected text is the old title plus the suffix.
        QTest::keyClicks(p.w->txtTitle, QStringLiteral(" (Legacy)"));

        // The engine sleeps through the file layer while it waits: what the pointer shows then.
        FileLayer::install();
        QList<Qt::CursorShape> whileWaiting;
        FileLayer::setSleepHook([&] { whileWaiting << pointer(); });
        // The hook is cleared on every exit, failed checks included, so later tests do not sample
        // the pointer.
        const auto noHook = qScopeGuard([] { FileLayer::setSleepHook({}); });
        QList<Qt::CursorShape> whileTold;
        p.messages.whileShown = [&](const MessageBoxRequest &) { whileTold << pointer(); };
        // A second, raw connection to the same file takes the lock that the window will meet.
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(p.db().path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
        // The transaction is left open and holds the lock until the ROLLBACK below.
        QCOMPARE(sqlite3_exec(other, lock.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        DatabaseTestHooks::setLockWait(p.db(), 200); // the program's patience, shortened for the test
        // The click returns only after the shortened wait has run out, because the lock is let go
        // only after it.
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);

        QVERIFY(!whileWaiting.isEmpty());
        // Every sample taken while the engine slept showed the wait cursor.
        QCOMPARE(whileWaiting.count(Qt::WaitCursor), whileWaiting.size());
        QCOMPARE(p.messages.texts(),
                 QStringList{"This Album could not be saved.\nCould not update; currently locked."});
        // One box only, shown under the arrow: the wait cursor was gone before the box appeared.
        QCOMPARE(whileTold, QList<Qt::CursorShape>{Qt::ArrowCursor}); // the wait is over before the box
        QVERIFY(p.w->isEntering() && p.w->cmdConfirm->isEnabled());
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Kind of Blue (Legacy)"));
        // Neither the stored row nor the typed title was lost.
        QCOMPARE(p.row(1), stored);

        // A second save, with the lock released, brings no wait and no message, closes the entry
        // and stores the new title.
        p.messages.clear();
        whileWaiting.clear();
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        // No sleep in the second save, because the lock was free.
        QVERIFY(whileWaiting.isEmpty());
        QVERIFY(!p.w->isEntering());
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Title FROM Albums WHERE ID = 1"))->toString(),
                 QStringLiteral("Kind of Blue (Legacy)"));
        // No override cursor is left behind.
        QCOMPARE(pointer(), Qt::ArrowCursor);
    }

    void cancelRestoresWhatWasShown()
    {
        AlbumFixture p(smallCatalog());
        // The edit is on the second album, so a restore to the first would show.
        p.w->MoveNext();
        p.w->EditRecord();
        p.w->txtTitle->setText(QStringLiteral("Changed"));
        p.main()->sendToActiveChild(RecordCommands::Cancel);
        QCOMPARE(p.messages.texts(), QStringList{"Album has NOT been edited!"});
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));
        // The edit on album 2 is undone on screen.
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Pastel Blues"));
        p.messages.clear();
        p.w->AddNewRecord();
        p.w->cmdCancel->click();
        QCOMPARE(p.messages.texts(), QStringList{"Album has NOT been added!"});
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1")); // the first album after a cancelled add
        QCOMPARE(p.albums(), 2);
    }

    void keysAfterAnEndedEntryNeverReachTheAlbumShown_data()
    {
        QTest::addColumn<QString>("end");
        // Three ways an entry ends: a cancel by Alt+L, a cancel from the Data menu, or an edit
        // saved from the toolbar.
        QTest::newRow("Cancel by its access key") << "Alt+L";
        QTest::newRow("Cancel from the Data menu") << "menu";
        QTest::newRow("Save from the toolbar") << "save";
    }
    void keysAfterAnEndedEntryNeverReachTheAlbumShown()
    {
        QFETCH(QString, end);
        AlbumFixture p(smallCatalog());
        QVERIFY(p.activeOk);
        const QString stored = p.row(1);
        // Types into whatever has the focus at that moment, as a user's keys would go.
        const auto type = [](const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
        if (end == QLatin1String("save")) {
            p.w->cmdEdit->click();
            // The catalogue number box holds the focus when the toolbar save comes.
            p.w->txtCatalog->setFocus(Qt::MouseFocusReason);
            QCOMPARE(QApplication::focusWidget(), p.w->txtCatalog);
            p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
        } else {
            // The add route types a category, Return, a medium and Return, and so lands in the
            // title.
            p.w->cmdAdd->click();
            type(QStringLiteral("J"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            type(QStringLiteral("C"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), p.w->txtTitle);
            type(QStringLiteral("Guns N' Roses"));
            // The flag is true only for the Alt+L row.
            QVERIFY(p.cancelEntry(end == QLatin1String("Alt+L")));
        }
        // In each route the entry has ended before the keys are typed.
        QVERIFY(!p.w->isEntering());
        // Browsing: the keys find the Add button, not a field of the album shown.
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        // Typed while the Add button has the focus, these keys must change no field.
        type(QStringLiteral("LetItBe"));
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Kind of Blue"));
        // The first album has no catalogue number, so the box must still be empty.
        QVERIFY(p.w->txtCatalog->text().isEmpty());
        // An edit saved untouched stores the title and its sound-alike code as they were.
        p.w->cmdEdit->click();
        p.w->cmdConfirm->click();
        QCOMPARE(p.row(1), stored);
    }

    void anEditStartsFromWhatIsStored()
    {
        AlbumFixture p(smallCatalog());
        // Text that reached a field while browsing, by whatever way, is neither stored nor
        // made into a sound-alike code.
        p.w->txtTitle->setText(QStringLiteral("Let It Be"));
        p.w->EditRecord();
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Kind of Blue"));
        p.w->ConfirmUpdate();
        // The title and sound-alike code as seeded, not derived from the stray text.
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Title || '/' || Soundex FROM Albums WHERE ID = 1"))->toString(),
                 QStringLiteral("Kind of Blue/K531"));
    }

    void closingDuringAnEntryStoresNothingAndSaysSo_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("said");
        QTest::newRow("adding") << false << "Album has NOT been added!";
        QTest::newRow("editing") << true << "Album has NOT been edited!";
    }
    void closingDuringAnEntryStoresNothingAndSaysSo()
    {
        QFETCH(bool, editing);
        QFETCH(QString, said);
        AlbumFixture p(smallCatalog());
        const QString stored = p.row(1);
        (editing ? p.w->cmdEdit : p.w->cmdAdd)->click();
        p.fillMandatory(QStringLiteral("Rock"), QStringLiteral("LP"), QStringLiteral("Typed"));
        // The information box about the lost entry is answered OK.
        p.messages.answer(Vb::OK);
        // Closes the host window itself, not through the Close button.
        p.w->host()->close(); // the window's close box
        // The window is gone from the runtime, and the album count and the first row are as
        // before.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.albums(), 2);
        QCOMPARE(p.row(1), stored);
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuAlbums"))->isEnabled());
    }

    void deleteRemovesTheAlbumWithEverythingOnIt()
    {
        AlbumFixture p(smallCatalog());
        // The first deletion is answered No, so nothing goes.
        p.messages.answer(Vb::No);
        p.w->DeleteRecord();
        QCOMPARE(p.messages.shown[0].text,
                 QStringLiteral("Are you sure you want to delete \n\"Kind of Blue\" by Miles Davis?"));
        // The second button, No, is the default.
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(p.albums(), 2);

        // Deleting the second album shows the first again and removes the second album's tracks.
        p.w->MoveNext();
        p.messages.answer(Vb::Yes);
        p.w->DeleteRecord();
        QCOMPARE(p.albums(), 1);
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE Album = 2"))->toInt(), 0);

        // Deleting the last album also removes its notes and the musicians of its tracks, leaving
        // both tables empty.
        p.messages.answer(Vb::Yes);
        p.w->DeleteRecord();
        QCOMPARE(p.albums(), 0);
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT count(*) FROM AlbumNotes"))->toInt(), 0);
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT count(*) FROM TrackMusicians"))->toInt(), 0);
        // The empty state: nothing of the deleted album stays on show.
        QVERIFY(p.w->txtArtist->text().isEmpty() && p.w->txtTitle->text().isEmpty());
        QCOMPARE(p.w->lstNotes->count(), 0);
        QVERIFY(!p.w->cmdDelete->isEnabled());
        // Back to the empty-state strings of emptyCatalogOpensInTheEmptyState.
        QCOMPARE(dataMenu(p.main()), QStringLiteral("hohhffh"));
    }

    // An entry started by its access key begins in the category list, the first field of
    // the Enter chain: the next keys choose the category and go on to the medium, never to
    // a button the entry turned off on the way nor to the chart display's toggle.
    void anEntryByItsAccessKeyStartsInTheCategoryList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("category");
        // Alt+A then B picks a category starting with B; Alt+E with nothing typed keeps the
        // album's own category.
        QTest::newRow("Add by Alt+A") << "A"
                                      << "B"
                                      << "Blues";
        QTest::newRow("Edit by Alt+E") << "E"
                                       << ""
                                       << "Jazz";
    }
    void anEntryByItsAccessKeyStartsInTheCategoryList()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, category);
        AlbumFixture p(smallCatalog());
        QVERIFY(p.w && p.activeOk);
        const bool week = p.w->showsChartWeek();
        const QString stored = p.row(1);
        // The access key, sent as a user would press it, starts the entry.
        Keys::alt(key.at(0).toLatin1());
        QVERIFY(p.w->isEntering());
        // The entry begins with the category list focused.
        QCOMPARE(Keys::focus(), p.w->cboCats);
        Keys::type(typed);
        Keys::press(Qt::Key_Return);
        QCOMPARE(p.w->cboCats->currentText(), category);
        // Return chose the category and moved on to the medium.
        QCOMPARE(Keys::focus(), p.w->cboMedium);
        // The chart display was not toggled on the way.
        QCOMPARE(p.w->showsChartWeek(), week);
        QVERIFY(p.messages.shown.isEmpty());
        // Alt+L then cancels, the queued OK answers its message, and the row is left untouched.
        p.messages.answer(Vb::OK);
        Keys::alt('L');
        QCOMPARE(p.row(1), stored);
    }

    // The windows opened for an album (its tracks, musicians, notes) are told which by its
    // ID: the album on show, the one being edited, none while a new one is typed or once
    // the one shown has gone.
    void theAlbumShownIsToldByItsId_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("id");
        // Each row names a route and the ID the window must report afterwards; an invalid QVariant
        // means none.
        QTest::newRow("opened") << "opened" << QVariant(1);
        QTest::newRow("moved on") << "next" << QVariant(2);
        QTest::newRow("editing the second") << "edit" << QVariant(2);
        QTest::newRow("adding") << "add" << QVariant();
        QTest::newRow("a saved add") << "saved add" << QVariant(3);
        QTest::newRow("a cancelled add") << "cancelled add" << QVariant(1);
        QTest::newRow("deleted by another window") << "gone" << QVariant();
    }
    void theAlbumShownIsToldByItsId()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, id);
        AlbumFixture p(smallCatalog());
        QVERIFY(p.w && p.activeOk);
        // The edit is of the second album, so the window first moves on.
        if (route == QLatin1String("next") || route == QLatin1String("edit"))
            p.main()->MainToolbar_ButtonClick(QStringLiteral("Next"));
        if (route == QLatin1String("edit"))
            Keys::alt('E');
        // add, saved add and cancelled add all start with Alt+A.
        if (route.endsWith(QLatin1String("add")))
            Keys::alt('A');
        if (route == QLatin1String("saved add")) {
            p.fillMandatory(QStringLiteral("Jazz"), QStringLiteral("CD"), QStringLiteral("Sketches of Spain"));
            // Alt+S saves the filled add, which becomes album 3.
            Keys::alt('S');
        } else if (route == QLatin1String("cancelled add")) {
            p.messages.answer(Vb::OK);
            Keys::alt('L');
        } else if (route == QLatin1String("gone")) {
            // The album on show is deleted over the window's own connection, and delivering the
            // pending notices tells the window.
            QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Albums WHERE ID = 1")));
            ChangeNotices::instance().deliverPending();
        }
        // Only a plain edit or a plain add is still open when the ID is read.
        QCOMPARE(p.w->isEntering(), route == QLatin1String("edit") || route == QLatin1String("add"));
        QCOMPARE(p.w->shownId(), id);
    }

    // The Tracks button asks whether there is an album as the main menu does: a catalogue
    // whose albums another program has taken away is said to be unreadable, not empty.
    void tracksOnACatalogueThatCannotBeReadSaysSo()
    {
        AlbumFixture p(smallCatalog());
        QVERIFY(p.w);
        // The Albums table is taken out of reach before the click.
        QVERIFY(takeTableAway(p.db().path(), QStringLiteral("Albums")));
        p.w->cmdTracks->click();
        // The message must name the unreadable table; if it does not, every text shown is printed.
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Albums")), qPrintable(p.messages.texts().join(u'|')));
        // No Tracks window is opened over an unreadable catalogue.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTracksEntry")));
    }

    // The artist's name is read through the album's link as each album is shown: a name
    // that cannot be read (another program took the artists away) is said so, and never
    // answered with the album's own, older copy of it; once the artists are back the name
    // is read again by itself.
    void anArtistThatCannotBeReadIsSaidNotAnsweredByTheCopy()
    {
        // The artist row is renamed, so the name read through the link differs from the album's
        // own copy and the test can tell which one is shown.
        AlbumFixture p(smallCatalog()
                       + QStringLiteral("UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1;"));
        QVERIFY(p.w);
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Miles Dewey Davis"));
        // The main window's timer that looks for other writers; firing it makes the window read
        // again.
        QTimer *look = p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"));
        QVERIFY(takeTableAway(p.db().path(), QStringLiteral("Artists")));
        QVERIFY(fireTimer(look));
        QCoreApplication::processEvents();
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Artists")), qPrintable(p.messages.texts().join(u'|')));
        // Unreadable keeps the last values on show and turns off moving and editing.
        QCOMPARE(p.w->shownState(), RecordState::Unreadable);
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Miles Dewey Davis"));
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.w->lstNotes->count(), 2);
        QVERIFY(!p.w->cmdNext->isEnabled() && !p.w->cmdEdit->isEnabled());

        // The taken table is renamed back from Away to Artists.
        QVERIFY(otherConnection(p.db().path(), "ALTER TABLE Away RENAME TO Artists"));
        QVERIFY(fireTimer(look));
        QCoreApplication::processEvents();
        QCOMPARE(p.w->shownState(), RecordState::Shown);
        QCOMPARE(p.w->txtArtist->text(), QStringLiteral("Miles Dewey Davis"));
        QVERIFY(p.w->cmdNext->isEnabled() && p.w->cmdEdit->isEnabled());
        // One message across both reads, so the recovery shows none.
        QCOMPARE(p.messages.shown.size(), 1);
    }

    // The album's tracks keep a copy of its title: a new title reaches every copy with the
    // album's row, all or nothing, and the open track window and track grid show it.
    void aNewTitleReachesEveryTrackOfTheAlbum_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("saved") << "";
        // The second row refuses the track copies and the third refuses the album's own row;
        // either way the title must change nowhere.
        QTest::newRow("the copies refused") << "CREATE TRIGGER refuse BEFORE UPDATE OF AlbumTitle ON Tracks BEGIN "
                                               "SELECT RAISE(ABORT, 'disk full'); END;";
        QTest::newRow("the album's row refused")
            << "CREATE TRIGGER refuse BEFORE UPDATE ON Albums BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
    }
    void aNewTitleReachesEveryTrackOfTheAlbum()
    {
        QFETCH(QString, fault);
        // Each track's title copy is set to its album's title, so the copies start in step with
        // the albums.
        AlbumFixture p(smallCatalog()
                       + QStringLiteral("UPDATE Tracks SET AlbumTitle = 'Kind of Blue' WHERE Album = 1;"
                                        "UPDATE Tracks SET AlbumTitle = 'Pastel Blues' WHERE Album = 2;")
                       + fault);
        QVERIFY(p.w && p.activeOk);
        // The copies in track ID order, joined by |.
        const auto copies = [&] {
            return p.db()
                .scalar(QStringLiteral("SELECT group_concat(AlbumTitle, '|') FROM "
                                       "(SELECT AlbumTitle FROM Tracks ORDER BY ID)"))
                ->toString();
        };
        p.w->cmdTracks->click();
        // The tracks window is found by its name in the form runtime.
        auto *tracks = qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
        QVERIFY(tracks);
        p.trigger(QStringLiteral("mnuTrackGrid"));
        auto *grid = qobject_cast<frmTGrid *>(Forms::runtime().find(QStringLiteral("frmTGrid")));
        QVERIFY(grid);
        // The track windows opened in front, so the entry window is brought back; QTRY waits until
        // it is active.
        p.w->Show(); // back in front, as a click on it brings it
        QTRY_COMPARE(Forms::runtime().activeChild(), p.w);

        Keys::alt('E');
        QVERIFY(p.w->isEditing());
        p.w->txtTitle->setFocus(Qt::OtherFocusReason);
        // Selecting all makes the typed keys replace the old title.
        p.w->txtTitle->selectAll();
        Keys::type(QStringLiteral("Kind of Blue NEW"));
        QCOMPARE(p.w->txtTitle->text(), QStringLiteral("Kind of Blue NEW"));
        p.w->cmdConfirm->click();
        // Delivering the notices lets the open track windows refresh before they are checked.
        ChangeNotices::instance().deliverPending();

        const bool saved = fault.isEmpty();
        const QString title = saved ? QStringLiteral("Kind of Blue NEW") : QStringLiteral("Kind of Blue");
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Title FROM Albums WHERE ID = 1"))->toString(), title);
        // The first two tracks belong to album 1 and the third to album 2, so a save gives the new
        // title twice and then the second album's title unchanged.
        QCOMPARE(copies(), title + QLatin1Char('|') + title + QStringLiteral("|Pastel Blues"));
        if (!saved) {
            QCOMPARE(p.messages.shown.size(), 1);
            QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("This Album could not be saved.\n")));
            QVERIFY(p.w->isEditing()); // what was typed stays, to be saved again or cancelled
            return;
        }
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(tracks->lblAlbum->text(), title);
        // The grid shows either its date form or its week form, and the visible one is read.
        const FlexGrid *shown = grid->grdDate->isVisible() ? grid->grdDate : grid->grdWeek;
        int albumColumn = 0;
        // The Album column is found by its heading in row 0, not by a fixed index.
        while (albumColumn < shown->cols() && shown->textMatrix(0, albumColumn) != QLatin1String("Album"))
            ++albumColumn;
        // In track-title order: Be My Husband, Blue in Green, So What.
        QCOMPARE(gridColumn(shown, albumColumn), (QStringList{QStringLiteral("Pastel Blues"), title, title}));
    }

    void variousArtistsQuestion()
    {
        // Album 1's artist is renamed to 'various', so the delete question for it names various
        // artists instead.
        AlbumFixture p(smallCatalog() + QStringLiteral("UPDATE Artists SET Artist = 'various' WHERE ID = 1;"));
        p.messages.answer(Vb::No);
        p.w->DeleteRecord();
        QVERIFY(p.messages.shown[0].text.endsWith(QStringLiteral("by various artists?")));
    }

    // While an album is entered, switching the chart display carries what the shown boxes
    // hold into the other ones, so a typed chart date is never hidden from the save.
    void aTypedChartDateOutlivesTheSwitch_data()
    {
        QTest::addColumn<bool>("fromWeek");
        QTest::addColumn<QString>("typed"); // keys into the date box, or "week/year"
        QTest::addColumn<QString>("stored");
        // Date keys without separators are completed to a date and stored as in the chart rows
        // above.
        QTest::newRow("date to week") << false << "140198"
                                      << "'1998-01-08'|2|'98'";
        // Week and year are typed separately, split at the slash.
        QTest::newRow("week to date") << true << "10/98"
                                      << "'1998-03-05'|10|'98'";
    }
    void aTypedChartDateOutlivesTheSwitch()
    {
        QFETCH(bool, fromWeek);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        AlbumFixture p(smallCatalog());
        // For the week row, the display is switched before the edit starts.
        if (fromWeek)
            QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        p.main()->sendToActiveChild(RecordCommands::Edit);
        QVERIFY(p.w->isEntering());
        if (fromWeek) {
            for (QLineEdit *e : {p.w->txtChartWeek, p.w->txtChartYear})
                e->clear();
            QTest::keyClicks(p.w->txtChartWeek, typed.section(u'/', 0, 0));
            QTest::keyClicks(p.w->txtChartYear, typed.section(u'/', 1, 1));
        } else {
            p.w->txtChartDate->clear();
            QTest::keyClicks(p.w->txtChartDate, typed);
        }
        // The display is switched during the entry, and the save then reads the boxes now shown.
        QTest::mouseClick(p.w->cmdWeek, Qt::LeftButton);
        QCOMPARE(p.w->showsChartWeek(), !fromWeek);
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT quote(ChartDate)||'|'||quote(ChartWeek)||'|'||quote(ChartYear) "
                                            "FROM Albums WHERE ID = 1"))
                     ->toString(),
                 stored);
    }

    // A pasted chart date meets the leave rule's checks even when Save comes from the menu
    // with the focus still in the box.
    void aPastedChartDateAfterTodayIsRefused()
    {
        AlbumFixture p(smallCatalog());
        p.main()->sendToActiveChild(RecordCommands::Edit);
        p.w->txtChartDate->setFocus(Qt::TabFocusReason);
        p.w->txtChartDate->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("31/12/2029"));
        // Ctrl+V pastes, so the date box is never left before the save.
        QTest::keyClick(p.w->txtChartDate, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("31/12/2029"));
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QCOMPARE(p.messages.texts(),
                 QStringList{"The date entered into the Chart Date field - \"31/12/2029\" - is later than the current "
                             "date.\nPlease re-enter a date that is not later than the current date."});
        QVERIFY(p.w->isEntering());
        // The refused box keeps the focus, and the stored chart date is unchanged.
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartDate);
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT ChartDate FROM Albums WHERE ID = 1"))->toString(),
                 QStringLiteral("1959-08-20"));
    }

    void weekToggleLastsUntilTheNextActivation()
    {
        AlbumFixture p(smallCatalog());
        // The date boxes show by default.
        QVERIFY(p.w->txtChartDate->isVisible() && !p.w->txtChartWeek->isVisible());
        p.w->cmdWeek->click();
        QVERIFY(!p.w->txtChartDate->isVisible() && p.w->txtChartWeek->isVisible());
        // The first album's chart week, shown once the toggle has switched to the week boxes.
        QCOMPARE(p.w->txtChartWeek->text(), QStringLiteral("34"));
        // Activating another window and then this one again resets the display to the date boxes.
        auto *other = new TestPlainWindow(QStringLiteral("frmOther"));
        other->Show();
        p.w->Show(); // activated again
        QVERIFY(p.w->txtChartDate->isVisible() && !p.w->txtChartWeek->isVisible());
        other->Unload();
    }

    // The chart date shows whole in the album and track windows, the week toggle beside it.
    void chartDateShowsWhole()
    {
        AlbumFixture p(smallCatalog());
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("20/08/1959"));
        // In both the album window and the tracks window the whole date fits and stays clear of
        // the week toggle.
        QVERIFY(showsWhole(p.w->txtChartDate));
        QVERIFY(!p.w->txtChartDate->geometry().intersects(p.w->cmdWeek->geometry()));
        p.w->cmdTracks->click();
        auto *t = qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
        QVERIFY(t);
        t->txtChartDate->setText(QStringLiteral("28/12/1999"));
        QVERIFY(showsWhole(t->txtChartDate));
        QVERIFY(!t->txtChartDate->geometry().intersects(t->cmdWeek->geometry()));
    }

    // A value wider than its box shows from its first character as the album comes up.
    void longValueShowsItsBeginning()
    {
        AlbumFixture p(smallCatalog() + QStringLiteral(R"(
            UPDATE Albums SET Category = 'Contemporary Classical Crossover', Location = 'Living room shelf 12 back row';
            UPDATE Artists SET Artist = 'The Extraordinarily Long Named Orchestra' WHERE ID = 2;
        )"));
        p.w->cmdNext->click();
        QCOMPARE(p.w->txtCategory->text(), QStringLiteral("Contemporary Classical Crossover"));
        // The category really is too wide, so a cursor position of 0 means its start is on show.
        QVERIFY(!showsWhole(p.w->txtCategory));
        QCOMPARE(p.w->txtCategory->cursorPosition(), 0);
        QCOMPARE(p.w->txtLocation->cursorPosition(), 0);
        QCOMPARE(p.w->txtArtist->cursorPosition(), 0);
    }

    // The captions of the album, album musicians, artist, notes and medium windows and of
    // the new-catalogue dialog show whole, inside their windows.
    void captionsShowWhole()
    {
        AlbumFixture p(smallCatalog());
        // The album window first, then the musicians, artists and medium windows.
        QCOMPARE(clippedCaptions(p.w), QStringList());
        p.w->cmdMusicians->click();
        Form *musicians = Forms::runtime().find(QStringLiteral("frmAlbumMusicians"));
        QVERIFY(musicians);
        QCOMPARE(clippedCaptions(musicians), QStringList());
        p.trigger(QStringLiteral("mnuArtists"));
        auto *artists = qobject_cast<frmArtists *>(Forms::runtime().find(QStringLiteral("frmArtists")));
        QVERIFY(artists);
        QCOMPARE(clippedCaptions(artists), QStringList());
        p.trigger(QStringLiteral("mnuMediums"));
        Form *mediums = Forms::runtime().find(QStringLiteral("frmMedium"));
        QVERIFY(mediums);
        QCOMPARE(clippedCaptions(mediums), QStringList());
        QStringList modals;
        QStringList clipped;
        // Each modal that opens is recorded, measured and unloaded at once, so the clicks below
        // return.
        Forms::runtime().setModalHook([&](Form *f) {
            modals << f->objectName();
            clipped << clippedCaptions(f);
            f->Unload();
        });
        artists->cmdNotes->click();
        p.trigger(QStringLiteral("mnuNewCat"));
        // The notes dialog from the artist window, then the new-catalogue dialog, in that order.
        QCOMPARE(modals, QStringList({QStringLiteral("frmNotes"), QStringLiteral("frmCreateDB")}));
        QCOMPARE(clipped, QStringList());
    }

    // The calendar, the date fields' picker, opens inside the main window at the size its
    // load sets, the calendar and its buttons in view.
    void calendarOpensAtItsOwnSize()
    {
        AlbumFixture p(smallCatalog(), false);
        QVERIFY(p.activeOk);
        p.trigger(QStringLiteral("mnuCalendar"));
        auto *d = qobject_cast<frmDate *>(Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(d);
        // Lets the opening finish before the sizes are read.
        QCoreApplication::processEvents();
        // The window's size is the size set at load less the border width and height.
        QCOMPARE(d->size(), Twips::size(7020 - Form::kBorderWidthTwips, 6480 - Form::kBorderHeightTwips));
        // The host, with its frame, is taller than the content.
        QVERIFY(d->host()->height() > d->height());
        QVERIFY(d->Calendar1->height() > 0);
    }
};

SONDRILLA_TEST(AlbumEntryTest)
#include "AlbumEntryTest.moc"
