/*
 * Tests the date-picking calendar window in both its roles: a desk calendar from the Calendar menu
 * item, with only a Close button, and a picker opened for a record window's date field, whose OK
 * writes the chosen date and moves the focus on. The fixture starts the program, clears its
 * messages and fixes today, so refusal texts and written dates are known in advance. Picker tests
 * go through openCalendarOn with the field, the widget to focus next and a condition on the
 * window's Save button. They cover dates after today, an opener's own rule, windows that stop
 * editing or unload, one calendar turning to a second field, and resizing.
 */
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/TestWindows.h"

#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "records/DateCalendar.h"
#include "shell/AppState.h"
#include "shell/frmDate.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Tomorrow is then 13/12/2026, the date named in the refusal message checked below.
const QDate kToday(2026, 12, 12);

struct CalendarFixture : ProgramFixture
{
    CalendarFixture()
    {
        start();
        // Cleared after start so that each test sees only the messages its own steps raise.
        messages.clear();
        DateText::setToday(kToday);
    }
    // A record window of that name, open and adding or editing.
    TestRecordWindow *opener(const QString &name, bool editing = true)
    {
        auto *w = new TestRecordWindow(name);
        w->Show();
        w->setState(!editing, editing);
        return w;
    }
    // The calendar asked for a field of the window, as the date fields ask: the window
    // takes a date while its Save button is on, and no date after today.
    static frmDate *openCalendar(Form *w, const char *field, const char *next)
    {
        // The Save button is looked up once, when the calendar opens, and its enabled state is
        // read each time OK is pressed; so leaving edit mode later makes OK write nothing.
        return qobject_cast<frmDate *>(openCalendarOn(
            w, w->findChild<QLineEdit *>(field), w->findChild<QWidget *>(next),
            [confirm = w->findChild<QWidget *>(QStringLiteral("cmdConfirm"))] { return confirm->isEnabled(); }));
    }
    // Assumes the field exists: a wrong name yields a null pointer here.
    static QString text(Form *w, const char *field) { return w->findChild<QLineEdit *>(field)->text(); }
};

} // namespace

class CalendarTest : public QObject
{
    Q_OBJECT

private slots:
    void deskCalendarOffersOnlyTodayAndClose()
    {
        CalendarFixture p;
        p.trigger(QStringLiteral("mnuCalendar"));
        auto *d = static_cast<frmDate *>(Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(d);
        QVERIFY(d->cmdOK->isHidden());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Close"));
        QCOMPARE(d->cmdCancel->toolTip(), QStringLiteral(" Use to Close this Screen "));
        QCOMPARE(d->Calendar1->selectedDate(), kToday);
        // Escape does what Close does: the calendar unloads and is no longer registered.
        QTest::keyClick(d->Calendar1, Qt::Key_Escape);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
    }

    void okWritesTheDateAndMovesTheFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");
        // Each row pairs a date field with the widget that must hold the focus after OK; for the
        // track window that is the Save button itself.
        QTest::newRow("purchase date") << "frmAlbumEntry"
                                       << "txtPurchaseDate"
                                       << "txtReleaseYear";
        QTest::newRow("album chart") << "frmAlbumEntry"
                                     << "txtChartDate"
                                     << "txtCountry";
        QTest::newRow("track chart") << "frmTracksEntry"
                                     << "txtChartDate"
                                     << "cmdConfirm";
        QTest::newRow("loan date") << "frmLoans"
                                   << "txtOutDate"
                                   << "txtBackDate";
    }

    void okWritesTheDateAndMovesTheFocus()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, next);
        CalendarFixture p;
        // The main window is made active first so that QApplication::focusWidget reports the focus
        // that OK moves.
        p.main()->show();
        QApplication::setActiveWindow(p.main());
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        TestRecordWindow *w = p.opener(window);
        frmDate *d = CalendarFixture::openCalendar(w, field.toLatin1().constData(), next.toLatin1().constData());
        QVERIFY(!d->cmdOK->isHidden());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cance&l"));
        QCOMPARE(d->cmdCancel->toolTip(), QStringLiteral(" Cancel Date Selection "));

        // Refused dates leave the field empty and keep the calendar registered.
        d->Calendar1->setSelectedDate(kToday.addDays(1)); // tomorrow: refused, stays open
        d->cmdOK->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Calendar Date - \"13/12/2026\" - is later than the current date.\n"
                             "Please select a date that is not later than the current date."});
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(CalendarFixture::text(w, field.toLatin1().constData()).isEmpty());

        // Today puts the selection back on 12 December, and OK writes it as dd/MM/yyyy.
        d->cmdToday->click();
        d->cmdOK->click();
        QCOMPARE(CalendarFixture::text(w, field.toLatin1().constData()), QStringLiteral("12/12/2026"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget *>(next));
    }

    // The opener's own rule decides: the calendar shows its refusal and stays open.
    void theOpenersRuleRefusesADate()
    {
        CalendarFixture p;
        TestRecordWindow *w = p.opener(QStringLiteral("frmLoans"));
        // The fifth argument returns a message to refuse the picked date, or an empty string to
        // accept it.
        auto *d = qobject_cast<frmDate *>(openCalendarOn(
            w, w->findChild<QLineEdit *>("txtBackDate"), w->cmdConfirm, [] { return true; },
            [](const QDate &picked) {
                return picked < QDate(2026, 12, 20) ? QStringLiteral("Too early") : QString();
            }));
        d->Calendar1->setSelectedDate(QDate(2026, 12, 19));
        d->cmdOK->click();
        QCOMPARE(p.messages.texts(), QStringList{"Too early"});
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
        // 20 December lies past today yet is accepted, so an opener's rule takes the place of the
        // not-after-today check rather than adding to it.
        d->Calendar1->setSelectedDate(QDate(2026, 12, 20)); // after today: this rule takes it
        d->cmdOK->click();
        QCOMPARE(CalendarFixture::text(w, "txtBackDate"), QStringLiteral("20/12/2026"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
    }

    void writesNothingIntoAClosedOrBrowsingWindow()
    {
        CalendarFixture p;
        TestRecordWindow *album = p.opener(QStringLiteral("frmAlbumEntry"));
        frmDate *d = CalendarFixture::openCalendar(album, "txtPurchaseDate", "txtReleaseYear");
        // (true, false) takes the window out of editing, which switches its Save button off, so
        // the calendar's condition fails.
        album->setState(true, false); // left editing meanwhile
        d->cmdOK->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(CalendarFixture::text(album, "txtPurchaseDate").isEmpty());

        d = CalendarFixture::openCalendar(album, "txtPurchaseDate", "txtReleaseYear");
        // With the opener gone, OK still closes the calendar, neither reloads the window nor shows
        // a message.
        album->Unload();
        d->cmdOK->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumEntry"))); // never loaded again
        QVERIFY(p.messages.shown.isEmpty());
    }

    void anOpenCalendarTurnsToTheNextField()
    {
        CalendarFixture p;
        TestRecordWindow *album = p.opener(QStringLiteral("frmAlbumEntry"));
        frmDate *first = CalendarFixture::openCalendar(album, "txtPurchaseDate", "txtReleaseYear");
        // A second request from the same window returns the open calendar, now serving the new
        // field; the first field is no longer served and stays empty.
        frmDate *d = CalendarFixture::openCalendar(album, "txtChartDate", "txtCountry");
        QCOMPARE(d, first);
        QVERIFY(!frmDate::serves(album->findChild<QLineEdit *>("txtPurchaseDate")));
        d->cmdOK->click();
        QCOMPARE(CalendarFixture::text(album, "txtChartDate"), QStringLiteral("12/12/2026"));
        QVERIFY(CalendarFixture::text(album, "txtPurchaseDate").isEmpty());
    }

    // Tools > Calendar while the calendar picks a field's date brings it forward as it is:
    // still the field's picker, and OK still writes the date there.
    void theDeskCalendarItemLeavesAPickerPicking()
    {
        CalendarFixture p;
        TestRecordWindow *album = p.opener(QStringLiteral("frmAlbumEntry"));
        frmDate *d = CalendarFixture::openCalendar(album, "txtPurchaseDate", "txtReleaseYear");
        // The menu item only brings the existing calendar forward; it does not turn it back into a
        // desk calendar.
        p.trigger(QStringLiteral("mnuCalendar"));
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmDate")), d);
        QVERIFY(!d->cmdOK->isHidden());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cance&l"));
        d->cmdOK->click();
        QCOMPARE(CalendarFixture::text(album, "txtPurchaseDate"), QStringLiteral("12/12/2026"));
    }

    void aRequestWithoutAFieldBehavesAsDeskCalendar()
    {
        CalendarFixture p;
        // An empty request means no field to write into, so the calendar opens as the desk
        // calendar.
        auto *d = qobject_cast<frmDate *>(Open(CalendarRequest{}));
        QVERIFY(d->cmdOK->isHidden());
        // click() still fires on a hidden button; with nothing to write, the calendar stays open.
        d->cmdOK->click(); // hidden, and nothing to write into
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
    }

    void resizeLaysOutCalendarAndButtons()
    {
        CalendarFixture p;
        auto *d = qobject_cast<frmDate *>(Open(CalendarRequest{}));
        // Sizes are in twips, 15 to a pixel: the calendar ends 150 twips short of the width, 7850
        // / 15 = 523 pixels, and 6085 / 15 truncates to 405, plus one row gives 406; the button
        // frame sits at 2900 / 15 = 193 and 6125 / 15 + 1 = 409.
        d->resizeTwips(8000, 7000);
        QCOMPARE(d->Calendar1->geometry(), QRect(0, 0, 7850 / 15, 6085 / 15 + 1));
        QCOMPARE(d->fraButtons->pos(), QPoint(2900 / 15, 6125 / 15 + 1));
    }
};

SONDRILLA_TEST(CalendarTest)
#include "CalendarTest.moc"
