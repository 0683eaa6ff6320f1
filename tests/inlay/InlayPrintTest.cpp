#include "CDFixture.h"
#include "PrintedPage.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "inlay/frmInlay.h"
#include "inlay/frmSpine.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <climits>

// What the printed page shows: each face and box of the inlays at the size it was designed
// at, whole to its right and bottom borders, and the designer whole on the screen again
// once the print has gone.

namespace {

// Colours given to the elements through the colour panel, one each, so that each can be
// found on the rendered page.
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kGreen(0, 200, 0);

// Each element chosen by its option, then given its background colour through the panel.
void paintElements(Panel3D *panel, std::initializer_list<std::pair<QRadioButton *, QColor>> elements)
{
    for (const auto &[element, colour] : elements) {
        QTest::mouseClick(element, Qt::LeftButton);
        CommonDialog::setScript([colour = colour](const QColor &) { return std::optional<QColor>(colour); });
        QTest::mouseClick(panel, Qt::LeftButton);
    }
    CommonDialog::setScript({});
}

int dots(int twips) { return qRound(twips * double(PrintedPage::kDotsPerInch) / 1440); }
// Two places on the page within half a millimetre of each other.
bool samePlace(int a, int b) { return PrintedPage::mm(std::abs(a - b)) <= 0.5; }

// A box of that colour on the page, with the border drawn around it: each side reaches as
// far as the border runs on every one of three lines across the box (text or lines drawn
// over one of them cannot widen it).
QRect boxWithBorder(const PrintedPage &page, const QColor &colour, const QList<QColor> &grounds)
{
    const QRect fill = page.areaOf(colour);
    if (fill.isEmpty())
        return fill;
    const QImage &image = page.image();
    auto ink = [&](int x, int y) {
        return image.rect().contains(x, y) && PrintedPage::ink(image.pixel(x, y), grounds);
    };
    // How far the border runs from (x, y) one dot at a time in the direction (dx, dy).
    auto reach = [&](int x, int y, int dx, int dy) {
        int n = 0;
        while (ink(x + (n + 1) * dx, y + (n + 1) * dy))
            ++n;
        return n;
    };
    int left = INT_MAX, right = INT_MAX, top = INT_MAX, bottom = INT_MAX;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const int y = fill.top() + fill.height() * quarter / 4;
        const int x = fill.left() + fill.width() * quarter / 4;
        left = std::min(left, reach(fill.left(), y, -1, 0));
        right = std::min(right, reach(fill.right(), y, 1, 0));
        top = std::min(top, reach(x, fill.top(), 0, -1));
        bottom = std::min(bottom, reach(x, fill.bottom(), 0, 1));
    }
    return fill.adjusted(-left, -top, right, bottom);
}

#define VERIFY_PRINTED_AT(area, width, height, what)                                                                   \
    do {                                                                                                               \
        QString why;                                                                                                   \
        const bool ok = printedAt(area, width, height, &why);                                                          \
        const QString measured = QString::fromLatin1(what) + QStringLiteral(": ") + why;                               \
        qInfo("%s", qPrintable(measured));                                                                             \
        QVERIFY2(ok, qPrintable(measured));                                                                            \
    } while (false)

struct TapePrintFixture : InlayFixture
{
    TapePrintFixture()
    {
        trigger(QStringLiteral("mnuInlayMaker"));
        w = windows<frmInlay>().value(0);
    }
    frmInlay *w = nullptr;
};

// What the screen shows of a window's inner area, and what the window draws of itself now.
QImage onScreen(InlayFixture &p, QWidget *window)
{
    const QPoint at = window->mapTo(p.main(), QPoint());
    return QGuiApplication::primaryScreen()
        ->grabWindow(p.main()->winId(), at.x(), at.y(), window->width(), window->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage asDrawn(QWidget *window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class InlayPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void tapeFacePrintsWholeAtItsSize_data()
    {
        QTest::addColumn<bool>("innerFace");
        QTest::addColumn<int>("listsHeight");
        QTest::newRow("outer face") << false << 3315;
        QTest::newRow("inner face") << true << 4044;
    }
    void tapeFacePrintsWholeAtItsSize()
    {
        QFETCH(bool, innerFace);
        QFETCH(int, listsHeight);
        TapePrintFixture p;
        frmInlay *w = p.w;
        const QString pdf = p.printToPdf();
        // The labels, then the lists with the face around them.
        paintElements(w->pnlColor, {{w->optInner, kCyan}, {w->optOuter, kMagenta}, {w->optSongs, kYellow}});
        // Only the lists' own borders between them.
        w->chkSideMarks->setChecked(true);
        w->chkDivideLine->setChecked(false);
        for (QLabel *note : {w->lblNRA, w->lblNRB})
            for (int i = 0; i < 5; ++i)
                QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(2, 2));
        if (innerFace)
            w->optInnerFace->setChecked(true);
        w->cmdTracks->setFocus();
        w->cmdPrint->click();
        const PrintedPage page(pdf);
        QVERIFY2(!page.image().isNull(), qPrintable(page.error()));
        const QList<QColor> grounds{kYellow, kCyan, kMagenta, Qt::white};

        const QRect face = page.areaOf(grounds.mid(0, 3));
        VERIFY_PRINTED_AT(face, 5790, 5415, "tape face");
        // The two lists: their outer borders across the middle, side A's left border up and down.
        const int middle = face.top() + dots(375 + listsHeight / 2);
        const QRect row = page.inkOf(grounds, QRect(face.left() + 4, middle, face.width() - 8, 1));
        auto ink = [&](int y) { return PrintedPage::ink(page.image().pixel(row.left() + 1, y), grounds); };
        int top = middle, bottom = middle;
        while (top > face.top() && ink(top - 1))
            --top;
        while (bottom < face.bottom() && ink(bottom + 1))
            ++bottom;
        const QRect lists(QPoint(row.left(), top), QPoint(row.right(), bottom));
        VERIFY_PRINTED_AT(lists, 5640, listsHeight, "tape track lists");
        QVERIFY(samePlace(lists.top(), face.top() + dots(375)));

        if (innerFace) {
            QVERIFY(page.areaOf(kCyan).isEmpty() && page.areaOf(kMagenta).isEmpty());
            return;
        }
        const QRect spine = boxWithBorder(page, kCyan, grounds);
        const QRect outer = boxWithBorder(page, kMagenta, grounds);
        VERIFY_PRINTED_AT(spine, 5640, 840, "tape spine label");
        VERIFY_PRINTED_AT(outer, 5640, 840, "tape outer label");
        // Under the lists and in line with them, to the face's bottom edge.
        QVERIFY(samePlace(spine.left(), lists.left()) && samePlace(spine.right(), lists.right()));
        QVERIFY(samePlace(outer.left(), lists.left()) && samePlace(outer.right(), lists.right()));
        QVERIFY(samePlace(spine.top(), face.top() + dots(3750)));
        QVERIFY(samePlace(outer.bottom(), face.bottom()));
        const QRect panel(face.topLeft(), QPoint(face.right(), spine.top() - 1));
        VERIFY_PRINTED_AT(panel, 5790, 3750, "tape track panel");
    }

    void tapeSpineTextStaysOnOneLine()
    {
        TapePrintFixture p;
        frmInlay *w = p.w;
        const QString pdf = p.printToPdf();
        paintElements(w->pnlColor, {{w->optInner, kCyan}});
        const double chosen = w->txtInner->font().pointSizeF(); // the largest size, given at load
        w->txtInner->setFocus();
        QTest::keyClicks(w->txtInner, QStringLiteral("Joni Mitchell - Blue"));
        // One line, whole inside the box; the size chosen stays the label's.
        const QTextLayout *layout = w->txtInner->document()->firstBlock().layout();
        QCOMPARE(layout->lineCount(), 1);
        const qreal room = w->txtInner->viewport()->width() - 2 * w->txtInner->document()->documentMargin();
        QVERIFY(layout->lineAt(0).naturalTextWidth() <= room);
        QVERIFY(layout->lineAt(0).naturalTextWidth() > room * 0.8);
        QCOMPARE(w->txtInner->font().pointSizeF(), chosen);
        QCOMPARE(w->cboFontSize->currentText().toDouble(), chosen);

        w->cmdTracks->setFocus();
        w->cmdPrint->click();
        const PrintedPage page(pdf);
        QVERIFY2(!page.image().isNull(), qPrintable(page.error()));
        const QRect spine = boxWithBorder(page, kCyan, {kCyan, Qt::white});
        const QRect text = page.inkOf({kCyan, Qt::white}, spine.adjusted(6, 6, -6, -6));
        // The text spans the box's width on one line, neither cut nor wrapped.
        QVERIFY2(text.width() > spine.width() * 0.8,
                 qPrintable(QStringLiteral("text %1 of %2 dots wide").arg(text.width()).arg(spine.width())));
        QVERIFY(text.height() < spine.height() * 0.8);

        // A text that fits keeps the size chosen; a long one shrinks only as far as it must.
        w->txtInner->selectAll();
        QTest::keyClicks(w->txtInner, QStringLiteral("Blue"));
        QCOMPARE(w->txtInner->document()->defaultFont().pointSizeF(), chosen);
        QTest::keyClicks(w->txtOuter, QStringLiteral("A rather long outer label for a tape"));
        QCOMPARE(w->txtOuter->document()->firstBlock().layout()->lineCount(), 1);
        QVERIFY(w->txtOuter->document()->defaultFont().pointSizeF() < chosen);
        QCOMPARE(w->txtOuter->font().pointSizeF(), chosen);
    }

    void theTextCursorDoesNotPrint()
    {
        TapePrintFixture p;
        frmInlay *w = p.w;
        const QString pdf = p.printToPdf();
        paintElements(w->pnlColor, {{w->optOuter, kMagenta}});
        w->txtOuter->setFocus(); // typing there, the user prints through the menu
        QVERIFY(w->txtOuter->hasFocus());
        p.trigger(QStringLiteral("mnuPrint"));
        const PrintedPage page(pdf);
        QVERIFY2(!page.image().isNull(), qPrintable(page.error()));
        const QRect outer = boxWithBorder(page, kMagenta, {kMagenta, Qt::white});
        QVERIFY(!outer.isEmpty());
        QCOMPARE(page.inkOf({kMagenta, Qt::white}, outer.adjusted(6, 6, -6, -6)), QRect());
        // Back for the user, who types on.
        QTest::keyClicks(w->txtOuter, QStringLiteral("Blue"));
        QCOMPARE(w->txtOuter->toPlainText(), QStringLiteral("Blue"));
    }

    // Nor does a selection: the lines selected with Ctrl+A print as the face shows them
    // unselected, whichever way the print is started, and stay selected for the user.
    void aSelectionDoesNotPrint_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Print button") << true;
        QTest::newRow("File > Print") << false;
    }
    void aSelectionDoesNotPrint()
    {
        QFETCH(bool, byButton);
        TapePrintFixture p;
        frmInlay *w = p.w;
        const QString pdf = p.printToPdf();
        paintElements(w->pnlColor, {{w->optSongs, kYellow}});
        w->txtA->setPlainText(QStringLiteral(" 1: Come Together\n 2: Something\n 3: Here Comes the Sun\n"));
        QTest::mouseClick(w->txtA->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(Keys::focus(), w->txtA);
        Keys::press(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w->txtA->textCursor().hasSelection());
        const QPalette colours = w->txtA->palette();
        const QList<QColor> selected{colours.color(QPalette::Active, QPalette::Highlight),
                                     colours.color(QPalette::Inactive, QPalette::Highlight)};
        if (byButton)
            QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        else
            p.trigger(QStringLiteral("mnuPrint"));
        const PrintedPage page(pdf);
        QVERIFY2(!page.image().isNull(), qPrintable(page.error()));
        QCOMPARE(page.areaOf(selected), QRect());
        // The lines themselves printed, in side A's list, the left one of the two.
        const QRect lists = page.areaOf(kYellow);
        QVERIFY(!lists.isEmpty());
        QVERIFY(!page.inkOf({kYellow, Qt::white}, lists.adjusted(4, 4, -lists.width() / 2, -4)).isEmpty());
        QVERIFY(w->txtA->textCursor().hasSelection());
        QCOMPARE(w->txtA->textCursor().selectedText().size(), w->txtA->document()->characterCount() - 1);
    }

    void cdFacePrintsWholeAtItsSize_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("faceWidth");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QString>("spine");
        QTest::addColumn<bool>("up");
        // The face: the window's inner area narrowed for printing, 6810 high; the frame
        // starts 475 in and 120 above it. The spine reads up from (524, 430) or down from
        // (554, 10), in the window's pixels, at the Back frame's right end.
        QTest::newRow("Back, spine up") << true << 8470 << 7845 << 7590 << "Abbey Road - The Beatles" << true;
        QTest::newRow("Back, spine down") << true << 8470 << 7845 << 7590 << "ABBA" << false;
        QTest::newRow("Front") << false << 475 + 7095 << 7095 << 6765 << QString() << true;
    }
    void cdFacePrintsWholeAtItsSize()
    {
        QFETCH(bool, back);
        QFETCH(int, faceWidth);
        QFETCH(int, frameWidth);
        QFETCH(int, lineWidth);
        QFETCH(QString, spine);
        QFETCH(bool, up);
        CDFixture p;
        frmCDInlay *w = p.w;
        const QString pdf = p.printToPdf();
        // The window's own surface, the title and artist lines, the tracks with the frame.
        paintElements(w->pnlColor,
                      {{w->optSpine, kGreen}, {w->optTitle, kCyan}, {w->optArtist, kMagenta}, {w->optSongs, kYellow}});
        w->optInnerFace->setChecked(true);
        if (back)
            w->optOuterFace->setChecked(true);
        if (!spine.isEmpty()) {
            QTest::mouseClick(w->optSpine, Qt::LeftButton);
            for (int i = 0; i < w->cboFontSize->count(); ++i)
                if (w->cboFontSize->itemText(i).toDouble() >= 16) {
                    w->cboFontSize->setCurrentIndex(i);
                    break;
                }
            p.answer(QStringLiteral("frmSpine"), [&spine, up](Form *f) {
                auto *d = qobject_cast<frmSpine *>(f);
                QTest::keyClicks(d->txtSpine, spine);
                (up ? d->optUp : d->optDown)->setChecked(true);
                d->cmdOK->click();
            });
            w->cmdText->click();
            w->Timer1_Timer();
            w->Timer1_Timer();
        }
        // Printed as the user prints: the button, then the print timer's own tick, fired here.
        w->cmdPrint->click();
        QVERIFY(fireTimer(w->tmrPrinter));
        QTRY_VERIFY(!w->isPrinting());
        const PrintedPage page(pdf);
        QVERIFY2(!page.image().isNull(), qPrintable(page.error()));
        const QList<QColor> grounds{kGreen, kYellow, kCyan, kMagenta, Qt::white};

        const QRect face = page.areaOf(grounds.mid(0, 4));
        VERIFY_PRINTED_AT(face, faceWidth, 6810, back ? "CD back face" : "CD front face");
        const QRect frame = page.areaOf(grounds.mid(1, 3));
        VERIFY_PRINTED_AT(frame, frameWidth, 6855 - 120, back ? "CD back frame" : "CD front frame");
        QVERIFY(samePlace(frame.left(), face.left() + dots(475)));
        const QRect title = boxWithBorder(page, kCyan, grounds);
        const QRect artist = boxWithBorder(page, kMagenta, grounds);
        VERIFY_PRINTED_AT(title, lineWidth, 840, back ? "CD back title" : "CD front title");
        VERIFY_PRINTED_AT(artist, lineWidth, 840, back ? "CD back artist" : "CD front artist");
        // Each line's right border lies inside the frame, which ends inside the face.
        QVERIFY(title.right() < frame.right() && artist.right() < frame.right() && frame.right() <= face.right());
        QVERIFY(artist.bottom() < frame.bottom() && frame.bottom() < face.bottom());
        if (spine.isEmpty())
            return;
        // The spine text, turned from its point and standing on the window's colour.
        const QFontMetrics metrics(w->spineFont()->makeFont());
        const int across = Twips::fromPx(metrics.ascent() + metrics.descent());
        const int along = Twips::fromPx(metrics.horizontalAdvance(spine));
        const QRect cell = page.areaOf(kGreen, frame.adjusted(4, 4, -4, -4));
        VERIFY_PRINTED_AT(cell, across, along, up ? "CD spine text, up" : "CD spine text, down");
        if (up) {
            QVERIFY(samePlace(cell.left(), face.left() + dots(Twips::fromPx(524))));
            QVERIFY(samePlace(cell.bottom(), face.top() + dots(Twips::fromPx(430))));
        } else {
            QVERIFY(samePlace(cell.right(), face.left() + dots(Twips::fromPx(554))));
            QVERIFY(samePlace(cell.top(), face.top() + dots(Twips::fromPx(10))));
        }
    }

    // A track list longer than the CD's tracks box prints what the box shows of it, in
    // whole lines, without the scroll bar the box offers on the screen.
    void cdTracksPrintWholeLinesWithoutAScrollBar_data()
    {
        QTest::addColumn<double>("points");   // the tracks' size: the first in the list at least as large
        QTest::addColumn<bool>("fromTheEnd"); // the text cursor left at the end of the list
        for (double points : {8.0, 10.0, 12.0, 14.0, 18.0}) {
            QTest::addRow("%g points, from the first line", points) << points << false;
            QTest::addRow("%g points, scrolled to the last line", points) << points << true;
        }
    }
    void cdTracksPrintWholeLinesWithoutAScrollBar()
    {
        QFETCH(double, points);
        QFETCH(bool, fromTheEnd);
        CDFixture p;
        frmCDInlay *w = p.w;
        p.printToPdf();
        paintElements(w->pnlColor, {{w->optSongs, kYellow}});
        int size = 0;
        while (size < w->cboFontSize->count() && w->cboFontSize->itemText(size).toDouble() < points)
            ++size;
        QVERIFY(size < w->cboFontSize->count());
        w->cboFontSize->setCurrentIndex(size);
        QCOMPARE(w->txtTracks->font().pointSizeF(), w->cboFontSize->itemText(size).toDouble());
        // Forty-nine lines typed, each of the same height on the page (a capital and a
        // letter that reaches below the line in each).
        QTest::mouseClick(w->txtTracks->viewport(), Qt::LeftButton);
        for (int i = 1; i <= 49; ++i) {
            QTest::keyClicks(w->txtTracks, QStringLiteral("%1. Song by Jay").arg(i));
            if (i < 49)
                QTest::keyClick(w->txtTracks, Qt::Key_Return);
        }
        if (!fromTheEnd)
            QTest::keyClick(w->txtTracks, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(w->txtTracks->verticalScrollBar()->isVisible());
        QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        QVERIFY(fireTimer(w->tmrPrinter));
        QTRY_VERIFY(!w->isPrinting());
        QCOMPARE(p.printed.size(), 1);
        const QImage printed = p.printed.last().convertToFormat(QImage::Format_RGB32);
        const int frame = w->txtTracks->frameWidth();
        const QRect inside =
            QRect(w->txtTracks->mapTo(w, QPoint()), w->txtTracks->size()).adjusted(frame, frame, -frame, -frame);
        QVERIFY(printed.rect().contains(inside));
        const auto yellow = [&](int x, int y) { return PrintedPage::near(printed.pixel(x, y), kYellow, 60); };
        // Along the box's right edge, where the scroll bar stood: the box's own colour.
        const int bar = w->txtTracks->verticalScrollBar()->sizeHint().width();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.right() - bar; x <= inside.right(); ++x)
                QVERIFY2(yellow(x, y), qPrintable(QStringLiteral("not the box's colour at %1, %2").arg(x).arg(y)));
        // The printed lines: runs of rows with ink, each as high as the first.
        QList<int> heights;
        int run = 0;
        for (int y = inside.top(); y <= inside.bottom() + 1; ++y) {
            bool ink = false;
            for (int x = inside.left(); !ink && x <= inside.right() && y <= inside.bottom(); ++x)
                ink = !yellow(x, y);
            if (ink) {
                ++run;
            } else if (run > 0) {
                heights << run;
                run = 0;
            }
        }
        QVERIFY2(heights.size() >= 10 && heights.size() < 49, qPrintable(QString::number(heights.size())));
        for (int h : std::as_const(heights))
            QVERIFY2(std::abs(h - heights.first()) <= 1,
                     qPrintable(QStringLiteral("%1 of %2").arg(h).arg(heights.first())));
    }

    void designerIsShownWholeAfterPrinting_data()
    {
        QTest::addColumn<bool>("cd");
        QTest::addColumn<bool>("printerWorks");
        QTest::newRow("tape, PDF") << false << true;
        QTest::newRow("tape, no printer") << false << false;
        QTest::newRow("CD, PDF") << true << true;
        QTest::newRow("CD, no printer") << true << false;
    }
    void designerIsShownWholeAfterPrinting()
    {
        QFETCH(bool, cd);
        QFETCH(bool, printerWorks);
        InlayFixture p;
        p.main()->resize(1300, 900); // room for the whole designer
        p.trigger(QString::fromLatin1(cd ? "mnuCDInlay" : "mnuInlayMaker"));
        Form *w = cd ? static_cast<Form *>(InlayFixture::windows<frmCDInlay>().value(0))
                     : static_cast<Form *>(InlayFixture::windows<frmInlay>().value(0));
        QVERIFY(w);
        // A job that cannot start is what a machine without a printer gives.
        p.printToPdf();
        if (!printerWorks)
            Printing::setPdfFile(p.folder.file(QStringLiteral("no/such/folder/inlay.pdf")));
        auto *print = w->findChild<QPushButton *>(QStringLiteral("cmdPrint"));
        print->setFocus(); // no text cursor blinking in the pictures compared
        QTRY_COMPARE(onScreen(p, w), asDrawn(w));
        QTest::mouseClick(print, Qt::LeftButton);
        // The CD designer prints on its timer's tick, a second later: fired here.
        if (auto *designer = qobject_cast<frmCDInlay *>(w)) {
            QVERIFY(fireTimer(designer->tmrPrinter));
            QTRY_VERIFY(!designer->isPrinting());
        }
        QCOMPARE(p.printed.size(), printerWorks ? 1 : 0);
        QCOMPARE(w->widthTwips(), cd ? 11880 : 9195);
        // Every control beside the inlay is drawn on the screen again, not left blank.
        QTRY_COMPARE(onScreen(p, w), asDrawn(w));
    }
};

SONDRILLA_TEST(InlayPrintTest)
#include "InlayPrintTest.moc"
