#include "LoanFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "common/CursorProbe.h"
#include "loans/frmValueAdjuster.h"
#include "platform/forms/MessageService.h"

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
        QCOMPARE(p.text(QStringLiteral("SELECT Rate || '|' || Increase FROM RateIncrease")), QStringLiteral("5%|1"));
    }
};

SONDRILLA_TEST(ValueAdjusterTest)
#include "ValueAdjusterTest.moc"
