#include "LoanFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "common/CursorProbe.h"
#include "loans/frmValueAdjuster.h"
#include "platform/forms/MessageService.h"

#include <QPointer>
#include <QRadioButton>

namespace {

const QString kAlbums = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, ReplacementCost) VALUES (1, 'A', 14.3), (2, 'B', 20), (3, 'C', NULL), (4, 'D', '');
)");

QString costs(const LoanFixture &p)
{
    return p.text(QStringLiteral("SELECT group_concat(quote(ReplacementCost), ' ') FROM (SELECT ReplacementCost "
                                 "FROM Albums ORDER BY ID)"));
}

} // namespace

// Tools > Value Adjuster: the last change shown, the question with its example, the
// adjustment of every cost with the change recorded, and nothing done on No or failure.
class ValueAdjusterTest : public QObject
{
    Q_OBJECT

private slots:
    void adjustsEveryCostAndRecordsTheChange()
    {
        LoanFixture p(kAlbums);
        const CursorProbe pointer(App().CatalogDatabase, QStringLiteral("AFTER UPDATE ON Albums"));
        QString shownBefore;
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            shownBefore = w->lblLastRate->text() + u'|' + w->lblDirection->text() + u'|' + w->lblDate->text();
            QVERIFY(!w->cmdConfirm->isEnabled());
            QCOMPARE(Keys::focus(), w->txtNewRate);
            Keys::press(Qt::Key_Return); // nothing to confirm yet
            QCOMPARE(Keys::focus(), w->txtNewRate);
            // "10", Enter to reach OK, Enter to press it.
            Keys::type(QStringLiteral("10"));
            QVERIFY(w->cmdConfirm->isEnabled());
            Keys::press(Qt::Key_Return);
            QCOMPARE(Keys::focus(), w->cmdConfirm);
            QCOMPARE(w->txtNewRate->text(), QStringLiteral("10"));
            p.messages.answer(Vb::Yes);
            Keys::press(Qt::Key_Return);
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(p.ran[QStringLiteral("frmValueAdjuster")], 1);
        QCOMPARE(shownBefore, QStringLiteral("No Previous Change||"));
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton1);
        QVERIFY(p.messages.shown[0].text.contains("a new value of 14.30."));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmValueAdjuster")));
        // Exact to the cent; a missing cost is not made up. The hourglass shows while the
        // costs are rewritten, and goes with the dialog.
        QCOMPARE(costs(p), QStringLiteral("15.73 22 NULL ''"));
        QCOMPARE(pointer.seen, QList<Qt::CursorShape>(3, Qt::WaitCursor)); // every cost that is not NULL
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(p.text(QStringLiteral("SELECT Date || '|' || Rate || '|' || Increase FROM RateIncrease")),
                 QStringLiteral("2026-12-12|10|1"));

        // The next opening shows it, and a decrease rewrites the same row.
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            shownBefore = w->lblLastRate->text() + u'|' + w->lblDirection->text() + u'|' + w->lblDate->text();
            // Decrease chosen with the arrow key sends the focus back to the rate box.
            Keys::press(Qt::Key_Tab);
            Keys::press(Qt::Key_Tab);
            QCOMPARE(Keys::focus(), w->optIncrease);
            Keys::press(Qt::Key_Down);
            QVERIFY(w->optDecrease->isChecked());
            QCOMPARE(Keys::focus(), w->txtNewRate);
            Keys::type(QStringLiteral("100"));
            Keys::press(Qt::Key_Return);
            p.messages.answer(Vb::Yes);
            Keys::press(Qt::Key_Return);
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(shownBefore, QStringLiteral("10%|Increase|12/12/2026"));
        QCOMPARE(costs(p), QStringLiteral("0 0 NULL ''"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM RateIncrease")), 1);
        QCOMPARE(p.text(QStringLiteral("SELECT Rate || '|' || Increase FROM RateIncrease")), QStringLiteral("100|0"));
    }

    void noLeavesEverythingAndClearsTheRate()
    {
        LoanFixture p(kAlbums);
        bool stayed = false;
        QString rateAfter = QStringLiteral("unset");
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            w->txtNewRate->setText(QStringLiteral("10"));
            p.messages.answer(Vb::No);
            w->cmdConfirm->click();
            stayed = w->isLoaded() && w->host()->isVisible();
            rateAfter = w->txtNewRate->text();
            QVERIFY(!w->cmdConfirm->isEnabled());
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QVERIFY(stayed);
        QVERIFY(rateAfter.isEmpty());
        QCOMPARE(costs(p), QStringLiteral("14.3 20 NULL ''"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM RateIncrease")), 0);
    }

    void anUnreadableLastChangeIsToldNotShownAsNone()
    {
        LoanFixture p(kAlbums + QStringLiteral("ALTER TABLE RateIncrease RENAME TO Elsewhere;"));
        QString shown;
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            shown = w->lblLastRate->text() + u'|' + w->lblDirection->text() + u'|' + w->lblDate->text();
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(shown, QStringLiteral("||"));
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("RateIncrease")), qPrintable(p.messages.texts().join(u'|')));
    }

    void aFailedAdjustmentChangesNothingAndSaysSo()
    {
        // A cost the engine refuses to rewrite stops the whole adjustment: no album is
        // half done and the change is not recorded.
        LoanFixture p(kAlbums
                      + QStringLiteral("CREATE TRIGGER NoCost BEFORE UPDATE OF ReplacementCost ON Albums "
                                       "WHEN OLD.ID = 2 BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
        bool stayed = false;
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            w->txtNewRate->setText(QStringLiteral("10"));
            p.messages.answer(Vb::Yes);
            w->cmdConfirm->click();
            stayed = w->isLoaded();
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QVERIFY(stayed);
        QCOMPARE(p.messages.shown.size(), 2);
        QVERIFY(p.messages.shown[1].text.startsWith(
            "The Replacement Cost values could not be adjusted; nothing has been changed.\n"));
        QCOMPARE(p.messages.shown[1].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(costs(p), QStringLiteral("14.3 20 NULL ''"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM RateIncrease")), 0);
    }

    void anEmptyCatalogueStillRecordsTheChange()
    {
        LoanFixture p(QStringLiteral(""));
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            w->txtNewRate->setText(QStringLiteral("5%"));
            p.messages.answer(Vb::Yes);
            w->cmdConfirm->click();
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(p.text(QStringLiteral("SELECT Rate || '|' || Increase FROM RateIncrease")), QStringLiteral("5|1"));
    }

    // The rate is one number, with or without its own per-cent sign: anything else is
    // refused with a message before the question, and nothing is recorded or rewritten.
    // A rate typed with its per-cent sign is asked about, recorded and shown with one.
    void theRateIsOneNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first"); // the first box's text
        QTest::addColumn<QString>("costs");
        QTest::addColumn<QString>("shownNext"); // the previous change, at the next opening
        auto refused = [](const char *t) {
            return QStringLiteral("The value entered into the New Adjustment Rate field - \"%1\" - is not a valid "
                                  "number.\nPlease re-enter.")
                .arg(QLatin1String(t));
        };
        const QString unchanged = "14.3 20 NULL ''";
        QTest::newRow("letters") << "abc" << refused("abc") << unchanged << "No Previous Change";
        QTest::newRow("two points") << "1.2.3" << refused("1.2.3") << unchanged << "No Previous Change";
        QTest::newRow("a point alone") << "." << refused(".") << unchanged << "No Previous Change";
        QTest::newRow("its own per-cent sign")
            << "100%"
            << "You have set a 100% increase.\nALL Album Replacement Cost values will change.\n"
               "For example, an Album valued at 13.00 will have\na new value of 26.00.\n\n"
               "Do you wish to continue?"
            << "28.6 40 NULL ''"
            << "100%";
    }
    void theRateIsOneNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(QString, costs);
        QFETCH(QString, shownNext);
        LoanFixture p(kAlbums);
        const bool accepted = !first.startsWith(QLatin1String("The value"));
        bool stayed = false;
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            // An adjustment made unloads the dialog, and it goes.
            QPointer<frmValueAdjuster> w = qobject_cast<frmValueAdjuster *>(f);
            Keys::type(typed);
            Keys::press(Qt::Key_Return);
            if (accepted)
                p.messages.answer(Vb::Yes);
            Keys::press(Qt::Key_Return);
            stayed = w && w->isLoaded();
            if (stayed) {
                QCOMPARE(Keys::focus(), w->txtNewRate);
                QCOMPARE(w->txtNewRate->selectedText(), typed); // to be put right
            }
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(p.messages.texts(), QStringList{first});
        QCOMPARE(stayed, !accepted);
        QCOMPARE(::costs(p), costs);
        QString shown;
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            shown = qobject_cast<frmValueAdjuster *>(f)->lblLastRate->text();
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(shown, shownNext);
    }

    // A decrease of more than 100 per cent leaves every cost at 0, and the question's
    // example says so: the value it promises is the one the album gets.
    void aDecreaseOfMoreThanAllShowsWhatIsStored()
    {
        LoanFixture p(kAlbums + QStringLiteral("INSERT INTO Albums (ID, Title, ReplacementCost) VALUES (5, 'E', 13);"));
        p.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
            auto *w = qobject_cast<frmValueAdjuster *>(f);
            Keys::press(Qt::Key_Tab);
            Keys::press(Qt::Key_Tab);
            QCOMPARE(Keys::focus(), w->optIncrease);
            Keys::press(Qt::Key_Down); // Decrease, and back to the rate
            QVERIFY(w->optDecrease->isChecked());
            Keys::type(QStringLiteral("150"));
            Keys::press(Qt::Key_Return);
            p.messages.answer(Vb::Yes);
            Keys::press(Qt::Key_Return);
        };
        p.trigger(QStringLiteral("mnuValueAdjuster"));
        QCOMPARE(p.messages.texts(),
                 QStringList{"You have set a 150% decrease.\nALL Album Replacement Cost values will change.\n"
                             "For example, an Album valued at 13.00 will have\na new value of .00.\n\n"
                             "Do you wish to continue?"});
        QCOMPARE(costs(p), QStringLiteral("0 0 NULL '' 0")); // the album of 13.00 among them
        QCOMPARE(p.text(QStringLiteral("SELECT Rate || '|' || Increase FROM RateIncrease")), QStringLiteral("150|0"));
    }
};

SONDRILLA_TEST(ValueAdjusterTest)
#include "ValueAdjusterTest.moc"
