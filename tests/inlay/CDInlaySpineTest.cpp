#include "CDFixture.h"
#include "common/TestMain.h"

#include "inlay/frmSpine.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

struct SpineFixture : CDFixture
{
    // The spine dialog's answer: a text and a direction with OK, or Cancel.
    void spineText(const QString &text, bool up = true, bool cancel = false)
    {
        answer(QStringLiteral("frmSpine"), [this, text, up, cancel](Form *f) {
            auto *d = qobject_cast<frmSpine *>(f);
            shortLayout = d->fraOrientation->isHidden();
            startedEmpty = d->txtSpine->text().isEmpty();
            QTest::keyClicks(d->txtSpine, text);
            (up ? d->optUp : d->optDown)->setChecked(true);
            cancel ? d->cmdCancel->click() : d->cmdOK->click();
        });
    }
    // Confirms a spine text and lets the drawing timer tick twice.
    void drawSpine(const QString &text, bool up)
    {
        w->optSpine->setChecked(true);
        spineText(text, up);
        w->cmdText->click();
        w->Timer1_Timer();
        w->Timer1_Timer();
    }
    bool shortLayout = false;
    bool startedEmpty = false;
};

} // namespace

class CDInlaySpineTest : public QObject
{
    Q_OBJECT

private slots:
    void spineIsDrawnUpwardOnTheSecondTick()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        w->optSpine->setChecked(true);
        QVERIFY(w->cboFontSize->currentText().toDouble() > 30); // the window's own size
        w->cboFontSize->setCurrentIndex(w->cboFontSize->findText(QStringLiteral("9.75")));
        const QImage before = p.image();
        p.spineText(QStringLiteral("ABBEY ROAD"));
        w->cmdText->click();
        QVERIFY(!p.shortLayout && p.startedEmpty);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSpine")));
        QCOMPARE(w->spineFont()->logFont().lfHeight, 10); // 9.75 rounded
        QCOMPARE(w->spineFont()->logFont().lfEscapement, 900);
        QVERIFY(w->Timer1->isActive());
        w->Timer1_Timer();
        QCOMPARE(p.image(), before); // not at once
        w->Timer1_Timer();
        QVERIFY(!w->Timer1->isActive());
        const QRect drawn = changedArea(before, p.image());
        QVERIFY(!drawn.isEmpty());
        // From (524, 430) upward, the letters to the right of the point.
        QVERIFY(drawn.left() >= 522 && drawn.right() <= 524 + 14);
        QVERIFY(drawn.bottom() <= 432 && drawn.top() < 430 - 40);
        // A repaint keeps it.
        w->repaint();
        QCOMPARE(changedArea(before, p.image()), drawn);
    }

    void confirmingAgainClearsTheOldSpineBeforeTheNewIsDrawn()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        const QImage blank = p.image();
        p.drawSpine(QStringLiteral("UP"), true);
        QVERIFY(p.image() != blank);
        w->optSpine->setChecked(true);
        p.spineText(QStringLiteral("DOWN THE SPINE"), false);
        w->cmdText->click();
        QCOMPARE(p.image(), blank);
        QCOMPARE(w->spineFont()->logFont().lfEscapement, 2700);
        w->Timer1_Timer();
        w->Timer1_Timer();
        // From (554, 10) downward, the letters to the left of the point.
        const QRect drawn = changedArea(blank, p.image());
        QVERIFY(!drawn.isEmpty());
        QVERIFY(drawn.right() <= 556 && drawn.left() >= 554 - 60);
        QVERIFY(drawn.top() >= 8 && drawn.bottom() > 10 + 40);
    }

    void cancellingKeepsTheSpineAndTheSizeWaitsForTheNext()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        p.drawSpine(QStringLiteral("KEPT"), true);
        const QImage drawn = p.image();
        const int height = w->spineFont()->logFont().lfHeight;
        w->cboFontSize->setCurrentIndex(0);
        p.spineText(QStringLiteral("NOT THIS"), false, true);
        w->cmdText->click();
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(p.image(), drawn);
        QVERIFY(w->spineFont()->logFont().lfHeight != height);
        QCOMPARE(w->spineFont()->logFont().lfEscapement, 900);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSpine")));
    }

    void titleAndArtistTakeTheTextAsTyped()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        w->optTitle->setChecked(true);
        p.spineText(QStringLiteral("  Rock & Roll  "));
        w->cmdText->click();
        QVERIFY(p.shortLayout);
        QCOMPARE(w->lblTitle->text(), QStringLiteral("  Rock & Roll  "));
        p.spineText(QStringLiteral("other"), true, true);
        w->cmdText->click();
        QCOMPARE(w->lblTitle->text(), QStringLiteral("  Rock & Roll  "));
        w->optArtist->setChecked(true);
        p.spineText(QStringLiteral(" "));
        w->cmdText->click();
        QCOMPARE(w->lblArtist->text(), QStringLiteral(" "));
        // A text that looks like markup shows as it is typed.
        const QRect inside = w->lblArtist->geometry().translated(w->Frame1->pos()).adjusted(3, 3, -3, -3);
        QVERIFY(!drawnIn(p.image(), inside));
        p.spineText(QStringLiteral("<br>"));
        w->cmdText->click();
        QCOMPARE(w->lblArtist->text(), QStringLiteral("<br>"));
        QVERIFY(drawnIn(p.image(), inside));
        w->optSongs->setChecked(true);
        w->cmdText->click(); // the tracks take no text this way
        QCOMPARE(p.modalsShown.size(), 4);
        QVERIFY(p.unanswered.isEmpty() && !w->Timer1->isActive());
    }

    void printNarrowsTheWindowAndFollowsOnTheTimer_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("printWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("Back") << true << 8590 << 11880;
        // The Front's frame ends at 475 + 7095: the window shows it whole.
        QTest::newRow("Front") << false << 475 + 7095 + 120 << 10350;
    }
    void printNarrowsTheWindowAndFollowsOnTheTimer()
    {
        QFETCH(bool, back);
        QFETCH(int, printWidth);
        QFETCH(int, width);
        SpineFixture p;
        frmCDInlay *w = p.w;
        const QString pdf = p.printToPdf();
        (back ? w->optOuterFace : w->optInnerFace)->setChecked(true);
        p.trigger(QStringLiteral("mnuPrint"));
        QCOMPARE(w->width(), Twips::toPx(printWidth - 120));
        QVERIFY(w->isPrinting() && w->tmrPrinter->isActive());
        const int narrow = w->width();
        QVERIFY(w->fraButtons->x() >= narrow); // the controls out of the printed window
        w->host()->resize(w->host()->width() + 30, w->host()->height()); // left alone meanwhile
        QCOMPARE(w->width(), narrow + 30);
        QVERIFY(p.printed.isEmpty());
        w->tmrPrinter_Timer();
        QCOMPARE(InlayFixture::pdfPages(pdf), 1);
        QCOMPARE(p.printed.size(), 1);
        QCOMPARE(p.printed[0].width(), narrow + 30);
        QCOMPARE(w->widthTwips(), width);
        QCOMPARE(w->fraButtons->x(), Twips::toPx(back ? 8590 : 7100));
        QVERIFY(!w->isPrinting() && !w->tmrPrinter->isActive());
    }

    void theSpineStandsOnTheWindowsBackground()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        w->optSpine->setChecked(true);
        CommonDialog::setScript([](const QColor &) { return std::optional<QColor>(Qt::yellow); });
        QTest::mouseClick(w->pnlColor, Qt::LeftButton); // the window's own background
        w->cboFontSize->setCurrentIndex(w->cboFontSize->findText(QStringLiteral("9.75")));
        const QString text = QStringLiteral("SPINE");
        p.drawSpine(text, true);
        const QImage shown = p.image();
        // The text's cell, turned upward from (524, 430), over the white inlay.
        const QFontMetrics metrics(w->spineFont()->makeFont());
        const QRect cell(524, 430 - metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent(),
                         metrics.horizontalAdvance(text));
        const QRect inside = cell.intersected(w->Frame1->geometry()).adjusted(1, 1, -1, -1);
        QVERIFY(inside.width() > 5);
        int filled = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                filled += shown.pixelColor(x, y) == QColor(Qt::yellow);
        QVERIFY2(filled > inside.width() * inside.height() / 3, qPrintable(QString::number(filled)));
        QCOMPARE(shown.pixelColor(cell.left() - 3, cell.center().y()), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(inside.center().x(), cell.top() - 3), QColor(Qt::white));
    }

    void theSpinePrintsOnTheBack()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        p.printToPdf();
        w->PrintInlay();
        w->tmrPrinter_Timer();
        p.drawSpine(QStringLiteral("SPINE"), true);
        w->PrintInlay();
        w->tmrPrinter_Timer();
        QCOMPARE(p.printed.size(), 2);
        const QRect drawn = changedArea(p.printed[0], p.printed[1]);
        QVERIFY(!drawn.isEmpty());
        QVERIFY(drawn.left() >= 522 && drawn.bottom() <= 432);
    }
};

SONDRILLA_TEST(CDInlaySpineTest)
#include "CDInlaySpineTest.moc"
