// The track form's fields: focus rules, the Enter chain, key filters, the seconds check,
// the chart boxes, the chart date's mask, completion and calendar.

#include "TrackFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/forms/MessageService.h"

#include <QCalendarWidget>

namespace {

// A gain of focus as the user makes it: a click or Tab into the control.
void click(QWidget *w) { w->setFocus(Qt::MouseFocusReason); }

// Drives the track entry form through a fresh TrackFixture in each test and checks where the focus
// lands, what the fields hold, which messages the fixture's message recorder caught and how many
// Tracks rows exist. Keys go in through QTest key and mouse events or the Keys helpers, so the
// form's own filters and leave rules run as they would for a user. The fixture always starts on
// six tracks, so a count of 6 after an attempted save means nothing was stored. kTrackWarning is
// the exact text shown when a blank title is left, and namesOf turns widgets into object names so
// a tab order can be compared with a plain list.
const QString kTrackWarning = QStringLiteral(
    "A Mandatory Field for this record has not been completed.\nThe cursor is being returned to the Track Field.");

// Keeps the order of the given controls, so the result can be compared element by element with the
// names Keys::tabOrderIn returns.
QStringList namesOf(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *c : controls)
        names << c->objectName();
    return names;
}

} // namespace

// Each slot builds its own TrackFixture, so no focus, message or row carries over from one test to
// the next.
class TrackFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    // While a record is only being browsed, clicking any of these text boxes must hand the focus
    // straight to Add, so no edit can begin without an add.
    void browsingPassesTheFocusToAdd()
    {
        TrackFixture p;
        // Loads the record at grid row 3, whose chart date shows as 20/08/1959, matching the first
        // catalogue track's stored 1959-08-20.
        p.clickGrid(3);
        for (QLineEdit *e : {p.w->txtTrack, p.w->txtSecs, p.w->txtChartDate, p.w->txtTrackArtist}) {
            click(e);
            QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        }
        // A double-click while browsing must open no calendar form, since the box cannot be edited
        // in this state.
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("20/08/1959")); // leaving changed nothing
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Tab takes the commands and the search's options, then the track's boxes in the order
    // of the form, the track's own buttons, the grid and the chart display's toggle.
    void tabTakesTheCommandsThenTheFields()
    {
        // The expected order is the commands, then every box as boxes() sorts them, then the
        // trailing buttons, joined into one list.
        TrackFixture p;
        const QStringList commands{"cmdAdd",     "cmdDelete", "cmdConfirm", "cmdCancel", "cmdFind",
                                   "cmdSoundex", "optAlbum",  "optTrack",   "cmdClose"};
        const QStringList after{"cmdSample", "cmdVideo", "cmdLyrics", "cmdMusicians", "Grid1", "cmdWeek"};
        QCOMPARE(Keys::tabOrderIn(p.w, p.w->cmdAdd), commands + namesOf(p.boxes()) + after);
    }

    void theTitleComesFirst()
    {
        TrackFixture p;
        // showRecord returns true for row 2, so the add below starts from the album whose artist
        // name holds an ampersand.
        QVERIFY(p.w->showRecord(2));
        p.w->AddNewRecord();
        // Entering the title fills in the album's artist, its "&" once.
        click(p.w->txtTrack);
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Simon & Garfunkel"));
        // Three blanks count as an empty title, so leaving the box must raise kTrackWarning,
        // return the focus to it and clear it.
        p.w->txtTrack->setText(QStringLiteral("   "));
        click(p.w->txtChart);
        QCOMPARE(p.messages.texts(), QStringList{kTrackWarning});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(QApplication::focusWidget(), p.w->txtTrack);
        QVERIFY(p.w->txtTrack->text().isEmpty());
        // A chosen artist is kept.
        p.w->cboArtist->selectMatching(QStringLiteral("Nina Simone"));
        click(p.w->txtRecordedAs);
        click(p.w->txtTrack);
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Nina Simone"));
    }

    // Enter, with any Shift, walks the boxes an add types in, in the form's order, to Save:
    // past the chart boxes while there is no chart position, and through the display shown
    // once there is one, on to the box after them.
    void enterWalksTheChain()
    {
        TrackFixture p;
        p.startAdd();
        // The chain is every box that is visible and enabled right now, with Save appended as the
        // last stop.
        const QList<QWidget *> chain = p.openBoxes() << p.w->cmdConfirm;
        QCOMPARE(chain.first(), p.w->cboArtist);
        QVERIFY(!chain.contains(p.w->txtChartDate)); // shut: no chart position yet
        p.w->cboArtist->setFocus();
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            // Shift alternates from step to step to show the modifier makes no difference to where
            // Enter goes.
            QTest::keyClick(chain[i], Qt::Key_Return, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(QApplication::focusWidget(), p.w->cmdConfirm);      // no chart position: straight to Save
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Flamenco")); // Enter never reached a text
        // Still the six catalogue tracks: reaching Save by Enter only moves the focus and stores
        // nothing.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);

        // Typing a chart position opens the chart boxes; afterChart is taken after this, because
        // it depends on which boxes are open now.
        QTest::keyClicks(p.w->txtChart, QStringLiteral("4"));
        QWidget *afterChart = p.afterChart();
        p.w->txtChart->setFocus();
        QTest::keyClick(p.w->txtChart, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartDate);
        QTest::keyClick(p.w->txtChartDate, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), afterChart);
        // cmdWeek switches the chart display from the date to week and year, so Enter must now
        // pass through those two boxes instead.
        p.w->cmdWeek->click();
        p.w->txtChart->setFocus();
        QTest::keyClick(p.w->txtChart, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartWeek);
        QTest::keyClick(p.w->txtChartWeek, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartYear);
        QTest::keyClick(p.w->txtChartYear, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), afterChart);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void numberFieldsTakeDigitsOnly_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("position") << "txtPosition"
                                  << "Position";
        QTest::newRow("minutes") << "txtMins"
                                 << "Minutes";
        QTest::newRow("seconds") << "txtSecs"
                                 << "Seconds";
        QTest::newRow("chart") << "txtChart"
                               << "Chart Position";
        QTest::newRow("week") << "txtChartWeek"
                              << "Chart Week";
        QTest::newRow("year") << "txtChartYear"
                              << "Chart Year";
    }
    // For each numeric field in the data, typing "0x" keeps the 0, refuses the x and shows one
    // information message that names the field.
    void numberFieldsTakeDigitsOnly()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        TrackFixture p;
        p.startAdd();
        // The week and year boxes are enabled only once there is a chart position, so one digit is
        // typed here before those rows can be tested.
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1")); // opens the chart boxes
        // The box is looked up by the object name in the data row, so one body covers all six
        // fields.
        auto *e = p.w->findChild<QLineEdit *>(field);
        e->clear();
        QTest::keyClicks(e, QStringLiteral("0x"));
        QCOMPARE(e->text(), QStringLiteral("0"));
        QCOMPARE(
            p.messages.texts(),
            QStringList{QStringLiteral("The %1 field accepts only numerical characters\n(Figures 1 to 9).").arg(name)});
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("Sondrilla"));
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        // The one digit that was kept can still be deleted, leaving the box empty.
        QTest::keyClick(e, Qt::Key_Backspace);
        QVERIFY(e->text().isEmpty());
        // The side is a text field.
        QTest::keyClicks(p.w->txtSide, QStringLiteral("b2"));
        QCOMPARE(p.w->txtSide->text(), QStringLiteral("b2"));
        // Still one message: the letter in the side box raised none.
        QCOMPARE(p.messages.shown.size(), 1);
    }

    // Leaving seconds at 60 must warn, clear the box and keep the focus there; "59 " is accepted
    // and trimmed to 59 without a further message.
    void secondsStopAt59()
    {
        TrackFixture p;
        p.startAdd();
        click(p.w->txtSecs);
        p.w->txtSecs->setText(QStringLiteral("60"));
        click(p.w->txtMusic);
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("Seconds cannot be greater than 59\nPlease re-enter.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(p.w->txtSecs->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->txtSecs);
        p.w->txtSecs->setText(QStringLiteral("59 "));
        click(p.w->txtMusic);
        QCOMPARE(p.w->txtSecs->text(), QStringLiteral("59"));
        QCOMPARE(p.messages.shown.size(), 1);

        // Save from the menu leaves the focus in the field: the rule runs all the same,
        // and no track is stored with 75 seconds.
        click(p.w->txtSecs);
        p.w->txtSecs->setText(QStringLiteral("75"));
        // Confirm from the menu does not move the focus out of the seconds box, so this checks
        // that the 59 rule still runs before anything is stored.
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        // Index 1 is the second message; the first came from the 60 entered earlier.
        QCOMPARE(p.messages.texts().value(1), QStringLiteral("Seconds cannot be greater than 59\nPlease re-enter."));
        QVERIFY(p.w->isAdding() && p.w->txtSecs->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->txtSecs);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
    }

    // A number pasted with a tab before it is trimmed as its field is left; the seconds
    // too, whose own check at 59 comes after the trim.
    void pastedNumbersAreTrimmedAsTheFieldIsLeft_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("position") << "txtPosition";
        QTest::newRow("minutes") << "txtMins";
        QTest::newRow("seconds") << "txtSecs";
    }
    // A paste is not filtered the way keys are, so the tab survives in the text until leaving the
    // field trims it to "7".
    void pastedNumbersAreTrimmedAsTheFieldIsLeft()
    {
        QFETCH(QString, field);
        TrackFixture p;
        p.startAdd();
        auto *box = p.w->findChild<QLineEdit *>(field);
        click(box);
        Keys::pasteOver(box, QStringLiteral("\t7"));
        QCOMPARE(box->text(), QStringLiteral("\t7"));
        // Tab is sent as a real key press so that the field's leave rule runs.
        Keys::press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        QCOMPARE(box->text(), QStringLiteral("7"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A click on Save that takes the focus from a field whose leave rule refuses what it
    // holds stores no track: the user stays in the field, and the value put right is saved
    // by one click, also when the refusal came as Enter moved the focus on to Save.
    void aRefusedFieldIsNeverSaved_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byEnter"); // left by Enter instead of the click
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        const QString later =
            "The date entered into the Chart Date field - \"05-03/2026\" - is later than the current date.\n"
            "Please re-enter a date that is not later than the current date.";
        // Each row gives the refused keys, the expected message, the keys that correct the field,
        // and the column and value the saved row must then hold.
        QTest::newRow("seconds over 59") << "txtSecs" << false << "75"
                                         << "Seconds cannot be greater than 59\nPlease re-enter."
                                         << "42"
                                         << "Seconds"
                                         << "42";
        QTest::newRow("chart date after today") << "txtChartDate" << false << "0503" << later << "0203"
                                                << "ChartDate"
                                                << "2026-02-26";
        QTest::newRow("chart date after today, left by Enter") << "txtChartDate" << true << "0503" << later << "0203"
                                                               << "ChartDate"
                                                               << "2026-02-26";
    }
    void aRefusedFieldIsNeverSaved()
    {
        QFETCH(QString, field);
        QFETCH(bool, byEnter);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(QString, fixed);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        TrackFixture p;
        p.startAdd();
        // A chart position is typed first so that the chart date box is open and can take keys.
        QTest::keyClicks(p.w->txtChart, QStringLiteral("4"));
        auto *box = p.w->findChild<QLineEdit *>(field);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, refused);
        // Enter tests the same refusal when the focus would move on towards Save rather than being
        // taken by a click on it.
        if (byEnter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList{message});
        QVERIFY(p.w->isAdding());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);

        // The corrected keys go into the box the focus was returned to, and one click on Save must
        // then store the track.
        QTest::keyClicks(box, fixed);
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QVERIFY(!p.w->isAdding());
        // Still one message, so the corrected value passed its check.
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(
            p.db().scalar(QStringLiteral("SELECT %1 FROM Tracks WHERE Title = 'Flamenco'").arg(column))->toString(),
            stored);
    }

    void chartPositionOpensAndClosesTheChartBoxes()
    {
        TrackFixture p;
        p.startAdd();
        for (QLineEdit *e : {p.w->txtChartDate, p.w->txtChartWeek, p.w->txtChartYear})
            QVERIFY(!e->isEnabled());
        // One digit in the chart position enables all three chart boxes and gives them a text
        // cursor.
        QTest::keyClicks(p.w->txtChart, QStringLiteral("7"));
        for (QLineEdit *e : {p.w->txtChartDate, p.w->txtChartWeek, p.w->txtChartYear})
            QVERIFY(e->isEnabled() && e->cursor().shape() == Qt::IBeamCursor);
        p.w->txtChartDate->setText(QStringLiteral("01/01/2000"));
        // The week box is filled while hidden to show that closing clears hidden boxes too.
        p.w->txtChartWeek->setText(QStringLiteral("5")); // a hidden box
        // Deleting the only digit empties the position, which must disable and empty all three
        // boxes and restore the arrow cursor.
        QTest::keyClick(p.w->txtChart, Qt::Key_Backspace);
        for (QLineEdit *e : {p.w->txtChartDate, p.w->txtChartWeek, p.w->txtChartYear})
            QVERIFY(!e->isEnabled() && e->text().isEmpty() && e->cursor().shape() == Qt::ArrowCursor);
        // While browsing a loaded chart position changes no box.
        p.w->CancelUpdate();
        p.clickGrid(3);
        QVERIFY(p.w->txtChartDate->isEnabled());
        // The loaded record keeps its stored chart year "59" and an open chart date even though
        // nothing was typed into the position box.
        QCOMPARE(p.w->txtChartYear->text(), QStringLiteral("59"));
    }

    void chartDateMask_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // "5" cannot start a day above 3, so it becomes "05-"; "3" cannot start a month above 1,
        // so it becomes "03-", and "99" is the year.
        QTest::newRow("5399") << "5399"
                              << "05-03-99";
        QTest::newRow("a month after 12 cannot be typed") << "1215"
                                                          << "12-1";
        QTest::newRow("a month digit over 1 gets its zero") << "125"
                                                            << "12-05";
        // After a leading 3 the 4 is refused, because 34 is not a day.
        QTest::newRow("day 3 then 4") << "34"
                                      << "3";
        QTest::newRow("separators are never typed") << "1-/2"
                                                    << "12";
        QTest::newRow("a four-digit year, nothing beyond") << "0101199955"
                                                           << "01-01-1999";
    }
    // Keys go in one at a time through the mask; each row's text is what the box shows afterwards,
    // and no message is expected for refused keys.
    void chartDateMask()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        TrackFixture p;
        p.startAdd();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1"));
        QTest::keyClicks(p.w->txtChartDate, keys);
        QCOMPARE(p.w->txtChartDate->text(), text);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void chartDateIsCompletedOnLeaving_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QDate march3(2026, 3, 3);
        // With today at 3 March 2026, a lone 5 is a day still to come this month, so it completes
        // to 5 February.
        QTest::newRow("a day still to come: last month") << march3 << "5"
                                                         << "05/02/2026"
                                                         << "";
        QTest::newRow("a day of this month") << march3 << "2"
                                             << "02/03/2026"
                                             << "";
        // 31 does not exist in February 2026, so the date becomes that month's last day, the 28th.
        QTest::newRow("31: the last day of February") << march3 << "31"
                                                      << "28/02/2026"
                                                      << "";
        QTest::newRow("day and month: this year") << march3 << "01-03"
                                                  << "01/03/2026"
                                                  << "";
        QTest::newRow("blanks are left as they are") << march3 << "  "
                                                     << "  "
                                                     << "";
        // With today at 30 April 2026, 31 completes to 31/04/2026, which is not a valid date, so
        // the box is emptied and the focus stays in it.
        QTest::newRow("31 in a month of 30 days")
            << QDate(2026, 4, 30) << "31"
            << ""
            << "The value entered into the Chart Date field - \"31/04/2026\" - is not a valid date.\nPlease re-enter.";
        QTest::newRow("tomorrow") << march3 << "04-03-26"
                                  << ""
                                  << "The date entered into the Chart Date field - \"04-03-26\" - is later than the "
                                     "current date.\nPlease re-enter a date that is not later than the current date.";
    }
    void chartDateIsCompletedOnLeaving()
    {
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TrackFixture p;
        // Replaces the today that the fixture set, before the add starts, so the completion works
        // from this row's date.
        DateText::setToday(today);
        p.startAdd();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1"));
        click(p.w->txtChartDate);
        p.w->txtChartDate->setText(typed);
        // Clicking lyrics leaves the chart date, and leaving is what runs the completion and its
        // checks.
        click(p.w->txtLyrics);
        QCOMPARE(p.w->txtChartDate->text(), text);
        QCOMPARE(p.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(QApplication::focusWidget(), p.w->txtChartDate);
    }

    void doubleClickOpensTheCalendar()
    {
        TrackFixture p;
        p.startAdd();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1"));
        // A double-click on the open chart date opens the calendar form, found below by its name
        // frmDate.
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        Form *calendar = Forms::runtime().find(QStringLiteral("frmDate"));
        QVERIFY(calendar);
        calendar->findChild<QCalendarWidget *>(QStringLiteral("Calendar1"))->setSelectedDate(QDate(1998, 1, 20));
        // OK writes the chosen date into the box as dd/MM/yyyy and moves the focus to the box
        // after the chart boxes.
        calendar->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("20/01/1998"));
        QCOMPARE(QApplication::focusWidget(), p.afterChart());
        p.w->ConfirmUpdate();
        QVERIFY(p.messages.shown.isEmpty());
        // The stored ChartDate is read back by the new track's ID from lastTrack, and the expected
        // value is written in yyyy-MM-dd form.
        QCOMPARE(
            p.db().scalar(QStringLiteral("SELECT ChartDate FROM Tracks WHERE ID = ?"), {p.lastTrack()})->toString(),
            QStringLiteral("1998-01-15"));
    }

    // A chart date shut by an empty chart position takes no date: a double-click on it
    // opens no calendar, so no date lands in it and none is stored without a position.
    void aShutChartDateOpensNoCalendar()
    {
        TrackFixture p;
        p.startAdd();
        // With no chart position the date box is disabled from the start of the add.
        QVERIFY(!p.w->txtChartDate->isEnabled());
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(p.w->txtChartDate->text().isEmpty());
        // Saving with the box empty stores the track with no message and an empty ChartDate.
        p.w->ConfirmUpdate();
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(p.db()
                    .scalar(QStringLiteral("SELECT ChartDate FROM Tracks WHERE ID = ?"), {p.lastTrack()})
                    ->toString()
                    .isEmpty());
    }

    void aPartlyTypedDateIsLeftToTheCalendar()
    {
        TrackFixture p;
        p.startAdd();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1"));
        click(p.w->txtChartDate);
        // The mask turns the keys 1, 2, 1 into "12-1", which is only part of a date.
        QTest::keyClicks(p.w->txtChartDate, QStringLiteral("121"));
        // The double-click opens the calendar without first running the leave rule, which would
        // refuse this partial text.
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        // The calendar opens and has the focus; the box is neither refused nor emptied.
        Form *calendar = Forms::runtime().find(QStringLiteral("frmDate"));
        QVERIFY(calendar && calendar->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("12-1"));
        // Cancelled there, the text is still refused when the track is saved.
        calendar->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        // After Cancel the partial text remains, so the save refuses it, stays in the add and
        // stores nothing.
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The value entered into the Chart Date field - \"12-1\" - is not a valid "
                                            "date.\nPlease re-enter.")});
        QVERIFY(p.w->isAdding());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 6);
    }
};

SONDRILLA_TEST(TrackFieldsTest)
#include "TrackFieldsTest.moc"
