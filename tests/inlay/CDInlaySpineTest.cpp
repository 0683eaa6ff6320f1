/*
 * Tests how the CD inlay designer takes spine, title and artist text from the frmSpine dialog, and
 * how it draws and prints that text. SpineFixture scripts the dialog's answer before the
 * designer's text button opens it, notes what the dialog showed, and then ticks the drawing timer
 * by hand. The tests compare window images taken before and after with changedArea. For printing,
 * they compare the grabbed window with the screen and a rendered PDF page with the screen.
 * firstInk, inkByRow and correlation line the page up with the screen and compare dark dots row by
 * row.
 */
#include "CDFixture.h"
#include "PrintedPage.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "inlay/frmSpine.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

// Adds a scripted frmSpine answer to the CD fixture and records two facts about the dialog as it
// opened.
struct SpineFixture : CDFixture
{
    // The spine dialog's answer: a text and a direction with OK, or Cancel.
    void spineText(const QString &text, bool up = true, bool cancel = false)
    {
        // The callback only records and answers; shortLayout and startedEmpty hold its findings
        // once the designer's click that shows the dialog has returned.
        answer(QStringLiteral("frmSpine"), [this, text, up, cancel](Form *f) {
            auto *d = qobject_cast<frmSpine *>(f);
            // The title tests expect this frame hidden and the spine tests expect it shown.
            shortLayout = d->fraOrientation->isHidden();
            startedEmpty = d->txtSpine->text().isEmpty();
            // Letters beyond the keyboard's keys come as the keyboard's layout sends them:
            // a key event with the letter as its text.
            for (const QChar c : text)
                if (c.unicode() < 0x80)
                    QTest::keyClick(d->txtSpine, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, d->txtSpine, Qt::Key_unknown, QString(c), Qt::NoModifier);
            (up ? d->optUp : d->optDown)->setChecked(true);
            // Either button closes the dialog, so the designer's click returns.
            cancel ? d->cmdCancel->click() : d->cmdOK->click();
        });
    }
    // Confirms a spine text and lets the drawing timer tick twice.
    void drawSpine(const QString &text, bool up)
    {
        // The spine option must be checked before the click, or the dialog answers for another
        // part of the inlay.
        w->optSpine->setChecked(true);
        spineText(text, up);
        w->cmdText->click();
        // The first tick changes nothing on screen; the second draws the spine and stops the
        // timer, as the first test checks.
        w->Timer1_Timer();
        w->Timer1_Timer();
    }
    bool shortLayout = false;
    bool startedEmpty = false;
};

// The first row and the first column that hold a dark dot.
QPoint firstInk(const QImage &image)
{
    // Starts one past the last column and row, so an image with no dark dot returns (width,
    // height). x and y shrink independently: dark dots at (5, 9) and (7, 3) give (5, 3), which
    // need not be dark itself.
    QPoint first(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                first = QPoint(std::min(first.x(), x), std::min(first.y(), y));
    return first;
}

// For each row of the area, how many of its dots are dark.
QList<double> inkByRow(const QImage &image, const QRect &area)
{
    QList<double> rows;
    // One entry per row from top to bottom inclusive; dots outside the image count as light
    // through valid().
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int dark = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            dark += image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
        rows << dark;
    }
    return rows;
}

// How alike two series run: 1 the same shape, 0 unrelated.
double correlation(const QList<double> &a, const QList<double> &b)
{
    // Pearson correlation over the shorter series' length. For a = {1, 2, 3} and b = {2, 4, 6} the
    // means are 2 and 4, ab = 4, aa = 2, bb = 8, so 4 / sqrt(16) = 1.
    const qsizetype n = std::min(a.size(), b.size());
    double meanA = 0, meanB = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Each term is divided by n before summing; when n is 0 the loops never run and the result
        // is 0.
        meanA += a[i] / n;
        meanB += b[i] / n;
    }
    double ab = 0, aa = 0, bb = 0;
    for (qsizetype i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // A constant or empty series has no spread, so 0 is returned instead of dividing by zero.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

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
        // A size picked from the list sets the spine font: 9.75 becomes a height of 10.
        QVERIFY(w->cboFontSize->currentText().toDouble() > 30); // the window's own size
        w->cboFontSize->setCurrentIndex(w->cboFontSize->findText(QStringLiteral("9.75")));
        const QImage before = p.image();
        p.spineText(QStringLiteral("ABBEY ROAD"));
        w->cmdText->click();
        QVERIFY(!p.shortLayout && p.startedEmpty);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSpine")));
        QCOMPARE(w->spineFont()->logFont().lfHeight, 10); // 9.75 rounded
        // Escapement is in tenths of a degree: 900 turns the text 90 degrees to read upward, 2700
        // downward.
        QCOMPARE(w->spineFont()->logFont().lfEscapement, 900);
        QVERIFY(w->Timer1->isActive());
        w->Timer1_Timer();
        // The first tick leaves the window as it was.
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

    // A second confirmation wipes the old spine at the click itself, before any tick.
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

    // Cancel starts no timer and keeps the drawn spine and its 900 escapement, but the font still
    // takes the newly picked size.
    void cancellingKeepsTheSpineAndTheSizeWaitsForTheNext()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        p.drawSpine(QStringLiteral("KEPT"), true);
        const QImage drawn = p.image();
        const int height = w->spineFont()->logFont().lfHeight;
        // Index 0 is a size other than the one the kept spine was drawn with.
        w->cboFontSize->setCurrentIndex(0);
        p.spineText(QStringLiteral("NOT THIS"), false, true);
        w->cmdText->click();
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(p.image(), drawn);
        QVERIFY(w->spineFont()->logFont().lfHeight != height);
        QCOMPARE(w->spineFont()->logFont().lfEscapement, 900);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSpine")));
    }

    // The text dialog opens centred over the designer that asks for it, in either of its
    // sizes, wherever the designer stands in the main window.
    void theDialogOpensOverTheDesigner_data()
    {
        QTest::addColumn<bool>("spine");
        QTest::newRow("spine") << true;
        QTest::newRow("title") << false;
    }

    void theDialogOpensOverTheDesigner()
    {
        QFETCH(bool, spine);
        SpineFixture p;
        frmCDInlay *w = p.w;
        // The main window is enlarged and the designer moved to its corner, so a dialog centred on
        // the main window would miss by more than 100 pixels, as the next check makes sure.
        p.main()->resize(1200, 900);
        w->host()->move(0, 0);
        const auto centreOf = [](const QWidget *widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).center();
        };
        const QPoint designer = centreOf(w->host());
        QVERIFY((designer - centreOf(p.main())).manhattanLength() > 100);
        QPoint dialog;
        p.answer(QStringLiteral("frmSpine"), [&](Form *f) {
            dialog = centreOf(f->host());
            // Escape closes the dialog as a cancel, so nothing is drawn.
            Keys::press(Qt::Key_Escape);
        });
        (spine ? w->optSpine : w->optTitle)->setChecked(true);
        // Alt+X opens the text dialog for whichever option is checked; its centre may sit up to 30
        // pixels off.
        Keys::alt('X');
        QCOMPARE(p.modalsShown, QStringList{"frmSpine"});
        QVERIFY2((dialog - designer).manhattanLength() <= 30, qPrintable(QStringLiteral("%1,%2 over %3,%4")
                                                                             .arg(dialog.x())
                                                                             .arg(dialog.y())
                                                                             .arg(designer.x())
                                                                             .arg(designer.y())));
    }

    void titleAndArtistTakeTheTextAsTyped()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        w->optTitle->setChecked(true);
        p.spineText(QStringLiteral("  Rock & Roll  "));
        w->cmdText->click();
        // Title and artist open the dialog without the orientation frame.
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
        // A lone space leaves this area blank, while "<br>" below must show as visible characters
        // rather than a line break.
        QVERIFY(!drawnIn(p.image(), inside));
        p.spineText(QStringLiteral("<br>"));
        w->cmdText->click();
        QCOMPARE(w->lblArtist->text(), QStringLiteral("<br>"));
        QVERIFY(drawnIn(p.image(), inside));
        w->optSongs->setChecked(true);
        w->cmdText->click(); // the tracks take no text this way
        // Four dialogs: two for the title, one of them cancelled, and two for the artist; the
        // songs option opened none.
        QCOMPARE(p.modalsShown.size(), 4);
        // Every scripted answer was used, and no drawing is pending.
        QVERIFY(p.unanswered.isEmpty() && !w->Timer1->isActive());
    }

    void printNarrowsTheWindowAndFollowsOnTheTimer_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("printWidth");
        QTest::addColumn<int>("width");
        // Widths are in twips: the printed window width less 120, then the window's width once
        // printing has ended.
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
        QVERIFY(w->fraButtons->x() >= narrow);                           // the controls out of the printed window
        // A resize while the print waits still applies, and the page is grabbed at the printer
        // tick at that new width.
        w->host()->resize(w->host()->width() + 30, w->host()->height()); // left alone meanwhile
        QCOMPARE(w->width(), narrow + 30);
        QVERIFY(p.printed.isEmpty());
        w->tmrPrinter_Timer();
        QCOMPARE(InlayFixture::pdfPages(pdf), 1);
        QCOMPARE(p.printed.size(), 1);
        QCOMPARE(p.printed[0].width(), narrow + 30);
        QCOMPARE(w->widthTwips(), width);
        // After printing, the controls stand at 8590 twips for the back and 7100 for the front.
        QCOMPARE(w->fraButtons->x(), Twips::toPx(back ? 8590 : 7100));
        QVERIFY(!w->isPrinting() && !w->tmrPrinter->isActive());
    }

    void theSpineStandsOnTheWindowsBackground()
    {
        SpineFixture p;
        frmCDInlay *w = p.w;
        w->optSpine->setChecked(true);
        // The scripted colour dialog answers yellow for the window background picked through
        // pnlColor.
        CommonDialog::setScript([](const QColor &) { return std::optional<QColor>(Qt::yellow); });
        QTest::mouseClick(w->pnlColor, Qt::LeftButton); // the window's own background
        w->cboFontSize->setCurrentIndex(w->cboFontSize->findText(QStringLiteral("9.75")));
        const QString text = QStringLiteral("SPINE");
        p.drawSpine(text, true);
        const QImage shown = p.image();
        // The text's cell, turned upward from (524, 430), over the white inlay.
        const QFontMetrics metrics(w->spineFont()->makeFont());
        // Turned upward from (524, 430), the text's cell spans x from 524 by ascent plus descent
        // and y upward by the advance; it is clipped to Frame1 and inset a pixel.
        const QRect cell(524, 430 - metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent(),
                         metrics.horizontalAdvance(text));
        const QRect inside = cell.intersected(w->Frame1->geometry()).adjusted(1, 1, -1, -1);
        QVERIFY(inside.width() > 5);
        int filled = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                filled += shown.pixelColor(x, y) == QColor(Qt::yellow);
        // More than a third of the cell must be yellow, while dots 3 pixels left of it and above
        // it stay the inlay's white.
        QVERIFY2(filled > inside.width() * inside.height() / 3, qPrintable(QString::number(filled)));
        QCOMPARE(shown.pixelColor(cell.left() - 3, cell.center().y()), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(inside.center().x(), cell.top() - 3), QColor(Qt::white));
    }

    // The printer lays the spine out as the window does: a right-to-left text with Latin
    // words and quotes keeps its Hebrew first and its quotes in place, up or down.
    void aRightToLeftSpinePrintsAsItShows_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("up") << true;
        QTest::newRow("down") << false;
    }
    void aRightToLeftSpinePrintsAsItShows()
    {
        QFETCH(bool, up);
        SpineFixture p;
        frmCDInlay *w = p.w;
        const QString pdf = p.printToPdf();
        const QImage before = p.image();
        p.drawSpine(QStringLiteral("שירים עבריים – Spine \"Test\""), up);
        const QImage shown = p.image().convertToFormat(QImage::Format_RGB32);
        // Padded by 2 pixels so antialiased edges fall inside the compared area.
        const QRect drawn = changedArea(before, shown).adjusted(-2, -2, 2, 2);
        // Over 100 pixels tall shows the text runs along the spine, not across it.
        QVERIFY(drawn.height() > 100);
        w->PrintInlay();
        w->tmrPrinter_Timer();
        QCOMPARE(p.printed.size(), 1);
        QCOMPARE(p.printed[0].copy(drawn).convertToFormat(QImage::Format_RGB32), shown.copy(drawn));

        // And on the printed page: the window's image brought back to the screen's scale
        // shows its ink, row by row along the spine, where the screen shows it.
        const PrintedPage page(pdf);
        QVERIFY2(!page.image().isNull(), qPrintable(page.error()));
        // Page dots per screen pixel: 1440 twips per inch divided by twips per pixel gives screen
        // pixels per inch. Were kPerPixel 15, that is 96 pixels per inch.
        const double dots = PrintedPage::kDotsPerInch / (1440.0 / Twips::kPerPixel);
        // The page position of the window's corner, found by lining up the first dark row and
        // column on the page with those on screen.
        const QPointF origin = QPointF(firstInk(page.image())) - QPointF(firstInk(shown)) * dots;
        // Cuts the window's span from the page and scales it back to screen size, so the rows of
        // drawn line up with the shown ones.
        const QImage printedWindow = page.image()
                                         .copy(QRectF(origin, QSizeF(shown.size()) * dots).toRect())
                                         .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Compares the dark-dot count of each row along the spine; 0.8 or more means the printed
        // letters fall where the screen shows them.
        const double alike = correlation(inkByRow(shown, drawn), inkByRow(printedWindow, drawn));
        qInfo("spine's ink along its rows, printed against shown: correlation %.3f", alike);
        QVERIFY2(alike > 0.8, qPrintable(QString::number(alike)));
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
        // The two prints, without and with the spine, differ only where the spine is drawn on
        // screen: right of 522 and above 432.
        const QRect drawn = changedArea(p.printed[0], p.printed[1]);
        QVERIFY(!drawn.isEmpty());
        QVERIFY(drawn.left() >= 522 && drawn.bottom() <= 432);
    }
};

SONDRILLA_TEST(CDInlaySpineTest)
#include "CDInlaySpineTest.moc"
