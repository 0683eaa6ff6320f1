#include "AlbumFixture.h"
#include "common/InOrder.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/forms/MessageService.h"
#include "shell/frmDate.h"

#include <QCalendarWidget>
#include <QLabel>

namespace {

// A gain of focus as the user makes it: a click or Tab into the control.
void click(QWidget *w) { w->setFocus(Qt::MouseFocusReason); }

const QString kCategoryWarning = QStringLiteral(
    "A Mandatory Field for this record has not been completed.\nThe cursor is being returned to the Category Field.");

} // namespace

class AlbumFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void browsingPassesTheFocusToAdd()
    {
        AlbumFixture p(smallCatalog());
        for (QWidget *w : {static_cast<QWidget *>(p.w->txtTitle), static_cast<QWidget *>(p.w->txtChartDate),
                           static_cast<QWidget *>(p.w->txtCategory)}) {
            click(w);
            QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        }
        QVERIFY(p.messages.shown.isEmpty());
    }

    void mandatoryFieldsComeFirst()
    {
        AlbumFixture p(smallCatalog());
        p.w->AddNewRecord();
        QCOMPARE(QApplication::focusWidget(), p.w->cboCats);
        click(p.w->txtRating); // one warning, the first blank field only
        QCOMPARE(p.messages.texts(), QStringList{kCategoryWarning});
        QCOMPARE(QApplication::focusWidget(), p.w->cboCats);
        p.messages.clear();
        click(p.w->txtTitle); // a blank category: back without a word
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->cboCats);
        p.w->cboCats->setEditText(QStringLiteral("Jazz"));
        click(p.w->txtTitle); // the medium is blank
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.endsWith(QStringLiteral("the Medium Field.")));
        QCOMPARE(QApplication::focusWidget(), p.w->cboMedium);
    }

    void focusReturningFromAnotherWindowIsNoNewGain()
    {
        AlbumFixture p(smallCatalog());
        p.w->AddNewRecord();
        p.w->cboCats->setEditText(QStringLiteral("Jazz"));
        click(p.w->cboMedium);
        p.w->cboMedium->setEditText(QString());
        // Another window takes the focus and gives it back: the list is not entered again,
        // so no warning repeats.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(p.main());
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        QCOMPARE(QApplication::focusWidget(), p.w->cboMedium);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void releaseYearBouncesOnlyWhileEntering()
    {
        AlbumFixture p(smallCatalog() + QStringLiteral("UPDATE Albums SET YearReleased = 19 WHERE ID = 2;"));
        // Browsing an album whose stored year is short: no bounce between the year and Add.
        p.w->MoveNext();
        click(p.w->txtReleaseYear);
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        click(p.w->txtCountry);
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        // Editing: leaving a short year sends the focus back, once, and says why.
        p.w->EditRecord();
        click(p.w->txtReleaseYear);
        QCOMPARE(QApplication::focusWidget(), p.w->txtReleaseYear);
        click(p.w->txtCountry);
        QCOMPARE(QApplication::focusWidget(), p.w->txtReleaseYear);
        QCOMPARE(p.w->txtReleaseYear->cursorPosition(), 2);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("19 is not a valid year.  Please re-enter.")});
        p.w->txtReleaseYear->setText(QStringLiteral("1965"));
        click(p.w->txtCountry);
        QCOMPARE(QApplication::focusWidget(), p.w->txtCountry);
    }

    // Enter, with any Shift, walks the album's own chain, not the Tab order: through the
    // people and the purchase to the replacement cost, and on to Save, which it never
    // presses; no Enter reaches a text.
    void enterWalksTheChain()
    {
        AlbumFixture p(smallCatalog());
        p.w->AddNewRecord();
        p.fillMandatory();
        const QStringList chain{
            "cboCats",         "cboMedium",      "txtTitle",  "cboArtist",        "txtCatalog",         "txtLabel",
            "txtPurchaseDate", "txtReleaseYear", "txtChart",  "txtCountry",       "txtLocation",        "txtProducer",
            "txtEngineer",     "txtCondition",   "txtRating", "txtPurchasePrice", "txtReplacementCost", "cmdConfirm"};
        p.w->cboCats->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 0; QApplication::focusWidget() != p.w->cmdConfirm && i < 2 * chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            walked << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(firstOutOfOrder(chain, walked).isEmpty(), qPrintable(walked.join(u' ')));
        QCOMPARE(QApplication::focusWidget(), p.w->cmdConfirm);
        QCOMPARE(p.albums(), 2);                                         // the chain ends on Save without saving
        QVERIFY(p.w->txtTitle->text() == QLatin1String("Kind of Blue")); // Enter never reached a text

        // With a chart position the chain goes through the chart date, or week and year.
        p.w->txtChart->setText(QStringLiteral("5"));
        p.w->txtChart->setFocus();
        QTest::keyClick(p.w->txtChart, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartDate);
        p.w->cmdWeek->click();
        p.w->txtChart->setFocus();
        QTest::keyClick(p.w->txtChart, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartWeek);
        QTest::keyClick(p.w->txtChartWeek, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtChartYear);
        QTest::keyClick(p.w->txtChartYear, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->txtCountry);
    }

    // Tab takes the commands and the notes, then the fields by the form's rows, with the
    // buttons that sit among them in their places; every box and list of the window has
    // its place.
    void tabTakesTheCommandsThenTheFields()
    {
        AlbumFixture p(smallCatalog());
        const QStringList order{"cmdAdd",          "cmdDelete",      "cmdConfirm",       "cmdCancel",
                                "cmdFind",         "cmdSoundex",     "cmdNotes",         "cmdTracks",
                                "cmdSample",       "cmdClose",       "cmdFirst",         "cmdPrevious",
                                "cmdNext",         "cmdLast",        "lstNotes",         "txtCategory",
                                "cboCats",         "txtMedium",      "cboMedium",        "txtTitle",
                                "txtArtist",       "cboArtist",      "txtCatalog",       "txtLabel",
                                "txtPurchaseDate", "txtReleaseYear", "txtChart",         "txtChartDate",
                                "txtChartWeek",    "txtChartYear",   "txtCountry",       "txtLocation",
                                "txtCondition",    "txtRating",      "txtPurchasePrice", "txtReplacementCost",
                                "cmdVideo",        "cmdMusicians",   "txtProducer",      "txtEngineer",
                                "cmdEdit",         "cmdPhoto",       "cmdWeek"};
        const QStringList tabbed = Keys::tabOrder(p.w->cmdAdd);
        QVERIFY2(firstOutOfOrder(order, tabbed).isEmpty(), qPrintable(tabbed.join(u' ')));
        for (const QWidget *box : p.w->findChildren<QLineEdit *>())
            if (box->parentWidget() == p.w)
                QVERIFY2(tabbed.contains(box->objectName()), qPrintable(box->objectName()));
        for (const QWidget *list : p.w->findChildren<TypeAheadCombo *>())
            QVERIFY2(tabbed.contains(list->objectName()), qPrintable(list->objectName()));
    }

    void chartPositionEnablesItsDate()
    {
        AlbumFixture p(smallCatalog());
        p.w->EditRecord(); // album 1 has a chart position
        QVERIFY(p.w->txtChartDate->isEnabled());
        p.w->txtChart->clear();
        for (QLineEdit *e : {p.w->txtChartDate, p.w->txtChartWeek, p.w->txtChartYear}) {
            QVERIFY(!e->isEnabled());
            QVERIFY(e->text().isEmpty()); // hidden ones too
        }
        QTest::keyClicks(p.w->txtChart, QStringLiteral("7"));
        QVERIFY(p.w->txtChartDate->isEnabled() && p.w->txtChartDate->text().isEmpty());
    }

    void typedDateIsCompletedOnLeaving_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("day only") << "7"
                                  << "07/12/2026"
                                  << "";
        QTest::newRow("day to come: last month") << "15"
                                                 << "15/11/2026"
                                                 << "";
        QTest::newRow("day and month this year") << "0103"
                                                 << "01/03/2026"
                                                 << "";
        QTest::newRow("day and month to come")
            << "2412"
            << ""
            << "The date entered into the Purchase Date field - \"24-12/2026\" - is later than the current date.\n"
               "Please re-enter a date that is not later than the current date.";
        QTest::newRow("31 in a 30-day month") << "3104"
                                              << ""
                                              << "The value entered into the Purchase Date field - \"31-04/2026\" - is "
                                                 "not a valid date.\nPlease re-enter.";
    }

    void typedDateIsCompletedOnLeaving()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AlbumFixture p(smallCatalog());
        p.w->EditRecord();
        p.w->txtPurchaseDate->clear();
        click(p.w->txtPurchaseDate);
        QTest::keyClicks(p.w->txtPurchaseDate, keys);
        click(p.w->txtLabel);
        QCOMPARE(p.w->txtPurchaseDate->text(), text);
        QCOMPARE(p.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(QApplication::focusWidget(), p.w->txtPurchaseDate);
    }

    void typingMovesOnAndSaveFromTheMenuCompletesADate()
    {
        AlbumFixture p(smallCatalog());
        p.w->EditRecord();
        p.w->txtPurchaseDate->clear();
        click(p.w->txtPurchaseDate);
        QTest::keyClicks(p.w->txtPurchaseDate, QStringLiteral("451998"));
        QCOMPARE(QApplication::focusWidget(), p.w->txtReleaseYear); // moved on with the year's last digit
        QCOMPARE(p.w->txtPurchaseDate->text(), QStringLiteral("04/05/1998"));
        QCOMPARE(p.w->txtReleaseYear->text(), QStringLiteral("1959"));

        // A partial date still in its field when Save comes from the menu is completed first.
        click(p.w->txtPurchaseDate);
        p.w->txtPurchaseDate->setText(QStringLiteral("04-05"));
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT PurchaseDate FROM Albums WHERE ID = 1"))->toString(),
                 QStringLiteral("2026-05-04"));
    }

    // A field whose leave rule refuses what was typed, left by a click on Save or still
    // holding it when Save comes from the toolbar: nothing is stored, the album stays in
    // its edit with the user in that field, and the value put right is then saved.
    void aRefusedFieldIsNeverSaved_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        const QString laterPurchase =
            "The date entered into the Purchase Date field - \"24-12/2026\" - is later than the current date.\n"
            "Please re-enter a date that is not later than the current date.";
        QTest::newRow("purchase date after today, Save clicked")
            << "txtPurchaseDate" << true << "2412" << laterPurchase << "0103"
            << "PurchaseDate"
            << "2026-03-01";
        QTest::newRow("purchase date after today, Save on the toolbar")
            << "txtPurchaseDate" << false << "2412" << laterPurchase << "0103"
            << "PurchaseDate"
            << "2026-03-01";
        QTest::newRow("chart date that is no date, Save clicked")
            << "txtChartDate" << true << "310298"
            << "The value entered into the Chart Date field - \"31-02-98\" - is not a valid date.\nPlease re-enter."
            << "140198"
            << "ChartDate"
            << "1998-01-08";
        QTest::newRow("chart date that is no date, Save on the toolbar")
            << "txtChartDate" << false << "310298"
            << "The value entered into the Chart Date field - \"31-02-98\" - is not a valid date.\nPlease re-enter."
            << "140198"
            << "ChartDate"
            << "1998-01-08";
        const QString shortYear = "19 is not a valid year.  Please re-enter.";
        QTest::newRow("release year of two digits, Save clicked")
            << "txtReleaseYear" << true << "19" << shortYear << "98"
            << "YearReleased"
            << "1998";
        QTest::newRow("release year of two digits, Save on the toolbar")
            << "txtReleaseYear" << false << "19" << shortYear << "98"
            << "YearReleased"
            << "1998";
    }
    void aRefusedFieldIsNeverSaved()
    {
        QFETCH(QString, field);
        QFETCH(bool, byClick);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(QString, fixed);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        AlbumFixture p(smallCatalog());
        const QString before = p.row(1);
        p.main()->sendToActiveChild(RecordCommands::Edit);
        auto *box = p.w->findChild<QLineEdit *>(field);
        auto save = [&] {
            if (byClick)
                QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
            else
                p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
        };
        QTest::mouseClick(box, Qt::LeftButton);
        box->clear();
        QTest::keyClicks(box, refused);
        save();
        QCOMPARE(p.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(p.w->isEntering());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(p.row(1), before);

        QTest::keyClicks(box, fixed);
        save();
        QVERIFY(!p.w->isEntering());
        QCOMPARE(p.messages.shown.size(), message.isEmpty() ? 0 : 1);
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT %1 FROM Albums WHERE ID = 1").arg(column))->toString(), stored);
    }

    // Typing over a selection replaces it, and the mask judges the text that results:
    // every keystroke stays in its own field (the purchase date moves on once its
    // four-digit year is typed, as it does when typed into an empty box; the chart date
    // never moves on by itself).
    void typingOverASelectedDate_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("selectFrom"); // the selection runs from here to the end
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed"); // the box right after the keys
        QTest::addColumn<QString>("focus"); // where the keys left the focus
        QTest::addColumn<QString>("left");  // the box once left
        QTest::newRow("whole purchase date") << "txtPurchaseDate" << 0 << "290224"
                                             << "29-02-24"
                                             << "txtPurchaseDate"
                                             << "29/02/2024";
        QTest::newRow("whole purchase date, four-digit year") << "txtPurchaseDate" << 0 << "29022024"
                                                              << "29/02/2024"
                                                              << "txtReleaseYear"
                                                              << "29/02/2024";
        QTest::newRow("whole chart date") << "txtChartDate" << 0 << "140198"
                                          << "14-01-98"
                                          << "txtChartDate"
                                          << "14/01/1998";
        QTest::newRow("whole chart date, four-digit year") << "txtChartDate" << 0 << "14011998"
                                                           << "14-01-1998"
                                                           << "txtChartDate"
                                                           << "14/01/1998";
        QTest::newRow("the year of the purchase date") << "txtPurchaseDate" << 6 << "9"
                                                       << "05/03/9"
                                                       << "txtPurchaseDate"
                                                       << "05/03/2009";
        QTest::newRow("a refused key keeps the selection") << "txtPurchaseDate" << 0 << "/x"
                                                           << "05/03/2001"
                                                           << "txtPurchaseDate"
                                                           << "05/03/2001";
    }
    void typingOverASelectedDate()
    {
        QFETCH(QString, field);
        QFETCH(int, selectFrom);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, focus);
        QFETCH(QString, left);
        AlbumFixture p(smallCatalog());
        p.main()->sendToActiveChild(RecordCommands::Edit);
        auto *box = p.w->findChild<QLineEdit *>(field);
        const QString year = p.w->txtReleaseYear->text();
        const QString country = p.w->txtCountry->text();
        click(box);
        QTest::keyClick(box, Qt::Key_End);
        for (int i = int(box->text().size()); i > selectFrom; --i)
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(box, keys);
        QCOMPARE(box->text(), typed);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(p.w->txtReleaseYear->text(), year);
        QCOMPARE(p.w->txtCountry->text(), country);
        if (focus == field && typed == left) // nothing was typed
            QCOMPARE(box->selectedText(), typed.mid(selectFrom));
        click(p.w->txtLabel);
        QCOMPARE(box->text(), left);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void doubleClickOpensTheCalendarWhileEntering()
    {
        AlbumFixture p(smallCatalog());
        QTest::mouseDClick(p.w->txtPurchaseDate, Qt::LeftButton);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate"))); // browsing: the Add button instead
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        p.w->EditRecord();
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        auto *calendar = Forms::runtime().find(QStringLiteral("frmDate"));
        QVERIFY(calendar);
        QVERIFY(calendar->findChild<QPushButton *>(QStringLiteral("cmdOK"))->isVisibleTo(calendar));
        calendar->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(p.w->txtChartDate->text(), QStringLiteral("12/12/2026"));
        QCOMPARE(QApplication::focusWidget(), p.w->txtCountry);

        // The purchase date: no date after today, then the release year has the focus.
        QTest::mouseDClick(p.w->txtPurchaseDate, Qt::LeftButton);
        auto *picker = qobject_cast<frmDate *>(Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(picker);
        picker->Calendar1->setSelectedDate(QDate(2026, 12, 13));
        picker->cmdOK->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Calendar Date - \"13/12/2026\" - is later than the current date.\n"
                             "Please select a date that is not later than the current date."});
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
        picker->Calendar1->setSelectedDate(QDate(2001, 3, 4));
        picker->cmdOK->click();
        QCOMPARE(p.w->txtPurchaseDate->text(), QStringLiteral("04/03/2001"));
        QCOMPARE(QApplication::focusWidget(), p.w->txtReleaseYear);
    }

    // A chart date shut by an emptied chart position takes no date from the calendar:
    // neither a double-click on it nor a calendar already open for it puts one there, and
    // the album is saved without a chart date.
    void aShutChartDateTakesNoDate()
    {
        AlbumFixture p(smallCatalog());
        p.w->EditRecord(); // album 1 has a chart position
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        auto *calendar = qobject_cast<frmDate *>(Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(calendar);
        click(p.w->txtChart);
        QTest::keyClick(p.w->txtChart, Qt::Key_End);
        while (!p.w->txtChart->text().isEmpty())
            QTest::keyClick(p.w->txtChart, Qt::Key_Backspace);
        QVERIFY(!p.w->txtChartDate->isEnabled());
        calendar->Calendar1->setSelectedDate(QDate(2001, 3, 4));
        calendar->cmdOK->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(p.w->txtChartDate->text().isEmpty());
        QTest::mouseDClick(p.w->txtChartDate, Qt::LeftButton);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!p.w->isEntering());
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT quote(Chart)||quote(ChartDate)||quote(ChartWeek)||quote(ChartYear) "
                                            "FROM Albums WHERE ID = 1"))
                     ->toString(),
                 QStringLiteral("NULLNULLNULLNULL"));
    }

    void aPartlyTypedDateIsLeftToTheCalendar()
    {
        AlbumFixture p(smallCatalog());
        p.w->EditRecord();
        p.w->txtPurchaseDate->clear();
        click(p.w->txtPurchaseDate);
        QTest::keyClicks(p.w->txtPurchaseDate, QStringLiteral("451"));
        const QString typed = p.w->txtPurchaseDate->text();
        QVERIFY(!typed.isEmpty());
        QTest::mouseDClick(p.w->txtPurchaseDate, Qt::LeftButton);
        // The calendar opens with the focus; the half-typed text is neither refused nor emptied.
        Form *calendar = Forms::runtime().find(QStringLiteral("frmDate"));
        QVERIFY(calendar && calendar->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.w->txtPurchaseDate->text(), typed);
        // Cancelled there, the save completes the partial date as it does for any field left half typed.
        calendar->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!p.w->isEntering());
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT PurchaseDate FROM Albums WHERE ID = 1"))->toString(),
                 QStringLiteral("2001-05-04"));
    }

    // F4 and Alt+Down drop a list down with the keyboard in it; an arrow and Enter choose
    // an entry, close the list and hand the keyboard back to it, with no word said.
    void theKeysDropAListDown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void theKeysDropAListDown()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        AlbumFixture p(smallCatalog());
        QTest::mouseClick(p.w->cmdAdd, Qt::LeftButton);
        TypeAheadCombo *list = p.w->cboCats;
        QVERIFY(list->hasFocus());
        Keys::press(key, Qt::KeyboardModifiers(modifiers));
        QVERIFY(list->view()->isVisible());
        QCOMPARE(QApplication::focusWidget(), list->view());
        Keys::press(Qt::Key_Down);
        Keys::press(Qt::Key_Return);
        QVERIFY(!list->view()->isVisible());
        QVERIFY(list->hasFocus());
        QVERIFY(list->currentIndex() >= 0);
        QCOMPARE(list->currentText(), list->itemText(list->currentIndex()));
        QVERIFY(p.messages.texts().isEmpty());
    }

    void f2FillsTodayAndKeysAreFiltered()
    {
        AlbumFixture p(smallCatalog());
        p.w->EditRecord();
        click(p.w->txtPurchaseDate);
        QTest::keyClick(p.w->txtPurchaseDate, Qt::Key_F2);
        QCOMPARE(p.w->txtPurchaseDate->text(), QStringLiteral("12/12/2026"));
        QCOMPARE(QApplication::focusWidget(), p.w->txtReleaseYear);

        p.w->txtChart->clear();
        QTest::keyClicks(p.w->txtChart, QStringLiteral("1a"));
        QCOMPARE(p.w->txtChart->text(), QStringLiteral("1"));
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("Sondrilla"));
        QCOMPARE(p.messages.shown[0].text,
                 QStringLiteral("The Chart Position field accepts only numerical characters\n(Figures 1 to 9)."));
        p.w->txtPurchasePrice->clear();
        QTest::keyClicks(p.w->txtPurchasePrice, QStringLiteral("1.5."));
        QCOMPARE(p.w->txtPurchasePrice->text(), QStringLiteral("1.5."));
        p.w->txtReleaseYear->clear();
        QTest::keyClicks(p.w->txtReleaseYear, QStringLiteral("3019"));
        QCOMPARE(p.w->txtReleaseYear->text(), QStringLiteral("19"));
        QTest::keyClicks(p.w->txtReleaseYear, QStringLiteral("65"));

        // Leaving a text field trims it.
        click(p.w->txtLabel);
        p.w->txtLabel->setText(QStringLiteral("  Blue  Note  "));
        click(p.w->txtCountry);
        QCOMPARE(p.w->txtLabel->text(), QStringLiteral("Blue  Note"));
    }
};

SONDRILLA_TEST(AlbumFieldsTest)
#include "AlbumFieldsTest.moc"
