#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "common/TestWindows.h"

#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/frmDate.h"
#include "shell/frmMain.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QDate kToday(2026, 12, 12);

struct CalendarFixture : ProgramFixture
{
    CalendarFixture()
    {
        start();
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
    frmDate *openCalendar(const QString &tag)
    {
        App().CallerTag = tag;
        auto *d = Forms::runtime().get<frmDate>();
        d->Show();
        return d;
    }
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
        QTest::keyClick(d->Calendar1, Qt::Key_Escape);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
    }

    void okWritesTheDateAndMovesTheFocus_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");
        QTest::newRow("purchase date") << "Albums"
                                       << "frmAlbumEntry"
                                       << "txtPurchaseDate"
                                       << "txtReleaseYear";
        QTest::newRow("album chart") << "AlbumsChart"
                                     << "frmAlbumEntry"
                                     << "txtChartDate"
                                     << "txtCountry";
        QTest::newRow("track chart") << "TracksChart"
                                     << "frmTracksEntry"
                                     << "txtChartDate"
                                     << "cmdConfirm";
        QTest::newRow("loan date") << "LoansOutDate"
                                   << "frmLoans"
                                   << "txtOutDate"
                                   << "txtBackDate";
    }

    void okWritesTheDateAndMovesTheFocus()
    {
        QFETCH(QString, tag);
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, next);
        CalendarFixture p;
        p.main()->show();
        QApplication::setActiveWindow(p.main());
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        TestRecordWindow *w = p.opener(window);
        frmDate *d = p.openCalendar(tag);
        QVERIFY(App().CallerTag.isEmpty());
        QVERIFY(!d->cmdOK->isHidden());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cance&l"));
        QCOMPARE(d->cmdCancel->toolTip(), QStringLiteral(" Cancel Date Selection "));

        d->Calendar1->setSelectedDate(kToday.addDays(1)); // tomorrow: refused, stays open
        d->cmdOK->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Calendar Date - \"13/12/2026\" - is later than the current date.\n"
                             "Please select a date that is not later than the current date."});
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(CalendarFixture::text(w, field.toLatin1().constData()).isEmpty());

        d->cmdToday->click();
        d->cmdOK->click();
        QCOMPARE(CalendarFixture::text(w, field.toLatin1().constData()), QStringLiteral("12/12/2026"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget *>(next));
    }

    void returnDateMayNotPrecedeTheLoanDate()
    {
        CalendarFixture p;
        TestRecordWindow *loans = p.opener(QStringLiteral("frmLoans"));
        auto *out = loans->findChild<QLineEdit *>(QStringLiteral("txtOutDate"));
        frmDate *d = p.openCalendar(QStringLiteral("LoansBackDate"));
        d->Calendar1->setSelectedDate(QDate(2026, 12, 20)); // a future return date is fine

        d->cmdOK->click(); // no loan date: every date refused
        QCOMPARE(p.messages.texts().value(0),
                 QStringLiteral("The Calendar Date - \"20/12/2026\" - is earlier than the Loan Date - \"\". \n"
                                "Please select a date that is not earlier than the Loan Date."));
        out->setText(QStringLiteral("21/12/2026"));
        d->cmdOK->click();
        QCOMPARE(p.messages.shown.size(), 2);
        out->setText(QStringLiteral("20/12/2026"));
        d->cmdOK->click(); // the same day is accepted
        QCOMPARE(CalendarFixture::text(loans, "txtBackDate"), QStringLiteral("20/12/2026"));
    }

    void writesNothingIntoAClosedOrBrowsingWindow()
    {
        CalendarFixture p;
        TestRecordWindow *album = p.opener(QStringLiteral("frmAlbumEntry"));
        frmDate *d = p.openCalendar(QStringLiteral("Albums"));
        album->setState(true, false); // left editing meanwhile
        d->cmdOK->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(CalendarFixture::text(album, "txtPurchaseDate").isEmpty());

        d = p.openCalendar(QStringLiteral("Albums"));
        album->Unload();
        d->cmdOK->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumEntry"))); // never loaded again
        QVERIFY(p.messages.shown.isEmpty());
    }

    void anOpenCalendarTakesTheNextFieldsTag()
    {
        CalendarFixture p;
        TestRecordWindow *album = p.opener(QStringLiteral("frmAlbumEntry"));
        p.openCalendar(QStringLiteral("Albums"));
        frmDate *d = p.openCalendar(QStringLiteral("AlbumsChart"));
        QCOMPARE(d->tag(), QStringLiteral("AlbumsChart"));
        QVERIFY(App().CallerTag.isEmpty()); // not left waiting for the field's own check
        d->cmdOK->click();
        QCOMPARE(CalendarFixture::text(album, "txtChartDate"), QStringLiteral("12/12/2026"));
        QVERIFY(CalendarFixture::text(album, "txtPurchaseDate").isEmpty());
    }

    void unknownTagBehavesAsDeskCalendar()
    {
        CalendarFixture p;
        frmDate *d = p.openCalendar(QStringLiteral("albums")); // case counts
        QCOMPARE(d->tag(), QStringLiteral("albums"));
        QVERIFY(d->cmdOK->isHidden());
    }

    void resizeLaysOutCalendarAndButtons()
    {
        CalendarFixture p;
        frmDate *d = p.openCalendar(QString());
        d->resizeTwips(8000, 7000);
        QCOMPARE(d->Calendar1->geometry(), QRect(0, 0, 7850 / 15, 6085 / 15 + 1));
        QCOMPARE(d->fraButtons->pos(), QPoint(2900 / 15, 6125 / 15 + 1));
    }
};

SONDRILLA_TEST(CalendarTest)
#include "CalendarTest.moc"
