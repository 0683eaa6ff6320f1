/*
 * Qt Test cases that drive the tape inlay designer window through its fixture and check the
 * results. Each test builds a TapeFixture, which opens a designer from the menu, then works its
 * widgets and checks layout, focus order, the track chooser and side picker dialogs, the cycling
 * notes, pictures and printing. Dialog answers are registered with answer() or pickFile() before
 * the click that opens the dialog. Printing is sent to the PDF file whose path printToPdf()
 * returns, and each printed face is collected in p.printed so that two prints can be compared
 * pixel by pixel. Sizes are given in twips and turned into pixels by Twips.
 */
#include "InlayFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "inlay/frmInlay.h"
#include "inlay/frmSidePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Fixture that opens one designer when it is built and keeps it in w; fillSide runs one full round
// trip through the chooser and the side picker.
struct TapeFixture : InlayFixture
{
    TapeFixture()
    {
        // The menu item opens the designer, and value(0) gives nullptr if no frmInlay window came
        // up, which is why several tests check w before using it.
        trigger(QStringLiteral("mnuInlayMaker"));
        w = windows<frmInlay>().value(0);
    }
    // Tracks of the Beatles' album through the chooser, to the side the picker is given
    // (0 none, 1 A, 2 B), with OK or the close box.
    void fillSide(int side, bool closeBox = false, int start = 0)
    {
        // Both answers are set up before the click at the end, because that click opens the
        // chooser and then the picker, and each is answered as it appears.
        chooseTracks(QStringLiteral("Abbey Road (Artist: The"), start);
        answer(QStringLiteral("frmSidePicker"), [=](Form *f) {
            auto *picker = qobject_cast<frmSidePicker *>(f);
            // With side 0 neither option is checked, so the picker keeps its own default; the
            // "nothing selected: side B" row shows the tracks then land on side B.
            if (side == 1)
                picker->optA->setChecked(true);
            if (side == 2)
                picker->optB->setChecked(true);
            // Closing the frame instead of pressing OK still places the tracks: the "Side A, close
            // box" row expects side A to be filled.
            if (closeBox)
                f->host()->close();
            else
                picker->cmdOK->click();
        });
        w->cmdTracks->click();
    }
    // The designer under test, set once by the constructor.
    frmInlay *w = nullptr;
};

// The text a side must hold after the chooser round: each track as a numbered line, every line
// ending in a newline, including the last.
const QString kBeatles = QStringLiteral(
    " 1: Come Together\n 2: Something\n 3: Rock & Roll Music\n 4: Here Comes the Sun\n");

} // namespace

// Every slot builds its own fixture, so each test starts from a freshly opened designer.
class TapeInlayTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionAndSizeShowsWhole()
    {
        TapeFixture p;
        frmInlay *w = p.w;
        QVERIFY(w);
        // An empty join means cutCaptions reported no caption of the window.
        QCOMPARE(cutCaptions(w, {w->lblFontSize}).join(u','), QString());
        // A size hint that fits within the actual width means the widest entry of the list shows
        // without being clipped.
        QVERIFY(w->cboFontSize->sizeHint().width() <= w->cboFontSize->width()); // the widest size whole
        // Grown to the right, never into the controls beside them.
        QVERIFY(w->cboFontSize->geometry().right() < w->chkBold->x());
        QVERIFY(w->chkSideMarks->geometry().right() < w->chkSideMarkLeft->x());
        QVERIFY(w->optOuterFace->geometry().right() < w->SSPanel1->width());
        QVERIFY(w->optDashDot->geometry().right() < w->SSPanel2->width());
        // The bold box must end above the transparent box, so the two are not stacked on each
        // other.
        QVERIFY(w->chkBold->geometry().bottom() < w->chkTransparent->y());
    }

    void opensOnTheOuterFaceWithItsLists()
    {
        TapeFixture p;
        frmInlay *w = p.w;
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Tape Inlay Designer"));
        // The size in twips is fixed; the resize and printing tests expect these same two numbers
        // back afterwards.
        QCOMPARE(w->widthTwips(), 9195);
        QCOMPARE(w->heightTwips(), 5835);
        QVERIFY(w->optOuterFace->isChecked() && w->optOuter->isChecked());
        QCOMPARE(QApplication::focusWidget(), w->txtOuter);
        // Both stay disabled until the inner face is chosen or a picture is loaded.
        QVERIFY(!w->chkTransparent->isEnabled() && !w->cmdRemove->isEnabled());
        // The sizes the window's font takes, the largest selected and given to both labels.
        QVERIFY(w->cboFontSize->count() > 5);
        // The selected entry is the last in the list, and its text, read as a number, is the point
        // size both face labels must carry.
        QCOMPARE(w->cboFontSize->currentIndex(), w->cboFontSize->count() - 1);
        const double largest = w->cboFontSize->currentText().toDouble();
        QVERIFY(largest >= 30);
        QCOMPARE(w->txtOuter->font().pointSizeF(), largest);
        QCOMPARE(w->txtInner->font().pointSizeF(), largest);
        // Side A's list keeps its own 8.25 points and does not follow the size list.
        QCOMPARE(w->txtA->font().pointSizeF(), 8.25);
        // The face's font is not on this system: the first font of the list goes to the outer label.
        QVERIFY(w->cboFont->count() > 0);
        // The face's stored family is missing on this system, so entry 0 of the font list is
        // selected and applied to the outer label only.
        QCOMPARE(w->cboFont->currentIndex(), 0);
        QCOMPARE(w->txtOuter->font().family(), w->cboFont->itemText(0));
        // The inner label keeps the family it was given and does not follow the fallback.
        QCOMPARE(w->txtInner->font().family(), QStringLiteral("MS Sans Serif"));
        // Print is enabled and Close All is shown as long as at least one designer is open.
        QVERIFY(p.itemEnabled("mnuPrint") && p.itemVisible("mnuCloseAll"));
    }

    void everyChoiceOpensAnotherDesigner()
    {
        TapeFixture p;
        // A second trigger opens a new designer rather than bringing the first one back.
        p.trigger(QStringLiteral("mnuInlayMaker"));
        const QList<frmInlay *> open = InlayFixture::windows<frmInlay>();
        QCOMPARE(open.size(), 2);
        QVERIFY(open[0] != open[1]);
        // The window opened last becomes the active child, which is where File > Print goes.
        QCOMPARE(Forms::runtime().activeChild(), open[1]);
        open[1]->txtA->setPlainText(QStringLiteral("second"));
        open[1]->optSongs->setChecked(true);
        open[1]->chkItalic->setChecked(true);
        // Text, option and style set on the second window must not show up in the first.
        QVERIFY(open[0]->txtA->toPlainText().isEmpty());
        QVERIFY(!open[0]->txtA->font().italic() && !open[0]->optSongs->isChecked());
        QVERIFY(p.itemEnabled("mnuPrint"));
        open[1]->cmdClose->click();
        open[0]->cmdClose->click();
        QVERIFY(InlayFixture::windows<frmInlay>().isEmpty());
        // Once the last designer closes, Print is disabled and Close All is hidden again.
        QVERIFY(!p.itemEnabled("mnuPrint"));
        QVERIFY(!p.itemVisible("mnuCloseAll"));
    }

    void snapsBackToItsSizeUnlessMinimised()
    {
        TapeFixture p;
        QWidget *frame = p.w->host();
        // A user resize of 150 wide and 60 shorter is undone, leaving the twip size unchanged.
        frame->resize(frame->width() + 150, frame->height() - 60);
        QCOMPARE(p.w->widthTwips(), 9195);
        QCOMPARE(p.w->heightTwips(), 5835);
        p.w->setMinimized(true);
        QVERIFY(p.w->isMinimized());
        // After pending events are processed the window stays minimised, so the size snap-back
        // does not restore it.
        QCoreApplication::processEvents();
        QVERIFY(p.w->isMinimized());
    }

    // Rows give the picker choice, whether the close box is used, and whether side A (true) or
    // side B (false) should receive the tracks.
    void tracksGoToTheSideChosen_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("sideA");
        QTest::newRow("Side A, OK") << 1 << false << true;
        QTest::newRow("Side B, OK") << 2 << false << false;
        QTest::newRow("nothing selected: side B") << 0 << false << false;
        QTest::newRow("Side A, close box") << 1 << true << true;
    }
    void tracksGoToTheSideChosen()
    {
        QFETCH(int, side);
        QFETCH(bool, closeBox);
        QFETCH(bool, sideA);
        TapeFixture p;
        // Both sides are filled first, so the test shows that the target is replaced while the
        // other side stays untouched.
        QTextEdit *target = sideA ? p.w->txtA : p.w->txtB;
        QTextEdit *other = sideA ? p.w->txtB : p.w->txtA;
        other->setPlainText(QStringLiteral("typed by hand"));
        target->setPlainText(QStringLiteral("to be replaced"));
        p.fillSide(side, closeBox);
        // Exactly two modal dialogs are shown, the chooser before the picker.
        QCOMPARE(p.modalsShown, (QStringList{"frmTrkInlay", "frmSidePicker"}));
        QCOMPARE(target->toPlainText(), kBeatles);
        // The label of the chosen side must mirror its text box.
        QCOMPARE((sideA ? p.w->lblA : p.w->lblB)->text(), kBeatles);
        QCOMPARE(other->toPlainText(), QStringLiteral("typed by hand"));
        // Neither dialog is left loaded once the round is over.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTrkInlay")));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSidePicker")));
    }

    void cancellingTheChooserLeavesBothSides()
    {
        TapeFixture p;
        // The first round fills side A, so there is content that the cancelled second round must
        // leave alone.
        p.fillSide(1);
        // This answer replaces the chooser's, pressing Cancel on the second opening.
        p.answer(QStringLiteral("frmTrkInlay"), [](Form *f) { f->findChild<QPushButton *>("cmdCancel")->click(); });
        p.w->cmdTracks->click();
        QCOMPARE(p.w->txtA->toPlainText(), kBeatles);
        // mid(2) skips the two dialogs of the first round, so any later picker would mean
        // cancelling did not stop the flow.
        QVERIFY(!p.modalsShown.mid(2).contains(QStringLiteral("frmSidePicker")));
        QVERIFY(p.unanswered.isEmpty());
    }

    // Six clicks on note A step it through its texts and bring it back to the one it started with,
    // while note B keeps that starting text.
    void noiseReductionNotesCycleOnTheirOwn()
    {
        TapeFixture p;
        QStringList seen;
        for (int i = 0; i < 6; ++i) {
            // The click lands at (2, 2), inside the label, which still works when the text is
            // empty because the label then keeps a fixed size.
            QTest::mouseClick(p.w->lblNRA, Qt::LeftButton, {}, QPoint(2, 2));
            seen << p.w->lblNRA->text();
            // The fifth click empties the note; at that point its box must stay 1524 by 348 twips
            // so it can still be clicked.
            if (seen.last().isEmpty())
                QCOMPARE(p.w->lblNRA->size(), Twips::size(1524, 348)); // still there to be clicked
        }
        QCOMPARE(seen, (QStringList{"Dolby B", "Dolby S", "NO NR", "No Noise Reduction", "", "Dolby C"}));
        QCOMPARE(p.w->lblNRB->text(), QStringLiteral("Dolby C"));
        // With text again, the label shrinks to fit it and is narrower than the empty-state width.
        QVERIFY(p.w->lblNRA->width() < Twips::toPx(1524)); // sized to its text again
    }

    // The notes from the keyboard: Tab stops after the track lists, each showing that it
    // has the focus (on the screen, never on paper), Space and Enter stepping it on as a
    // click does.
    void noiseReductionNotesAreStepsOfTheKeyboard()
    {
        TapeFixture p;
        frmInlay *w = p.w;
        QVERIFY(w);
        // Printing goes to a PDF, so the PrintInlay calls below fill p.printed.
        p.printToPdf();
        QCOMPARE(Keys::focus(), w->txtOuter);
        const QRect noteA = w->lblNRA->geometry();
        QImage unfocused; // once the tracks are chosen, which restyles the notes
        // At most eight Tabs from the outer label; the note area is grabbed while txtB has the
        // focus, the stop just before lblNRA in the tab order.
        for (int i = 0; i < 8 && Keys::focus() != w->lblNRA; ++i) {
            if (Keys::focus() == w->txtB)
                unfocused = w->pnlInlay->grab(noteA).toImage();
            Keys::press(Qt::Key_Tab);
        }
        QCOMPARE(Keys::focus(), w->lblNRA);
        QVERIFY(!unfocused.isNull());
        // Counts pixels whose grey level changed by more than 96 of 255 between the unfocused and
        // focused grabs.
        int strong = 0;
        const QImage focused = w->pnlInlay->grab(noteA).toImage();
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                strong += qAbs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))) > 96 ? 1 : 0;
        // At least a third of the half perimeter must change: a note 100 by 20 pixels needs 40 or
        // more strongly changed pixels to count as showing focus.
        QVERIFY2(strong * 3 >= noteA.width() + noteA.height(), qPrintable(QString::number(strong)));
        // The face printed while a note has the focus becomes printed[0], the reference for the
        // print at the end.
        w->PrintInlay();

        // Space and Return each step the focused note once, as a click does, and the focus stays
        // on it.
        Keys::press(Qt::Key_Space);
        QCOMPARE(w->lblNRA->text(), QStringLiteral("Dolby B"));
        Keys::press(Qt::Key_Return);
        QCOMPARE(w->lblNRA->text(), QStringLiteral("Dolby S"));
        QCOMPARE(Keys::focus(), w->lblNRA);
        Keys::press(Qt::Key_Tab);
        QCOMPARE(Keys::focus(), w->lblNRB);
        // Enter steps note B by one and leaves note A where it was.
        Keys::press(Qt::Key_Enter);
        QCOMPARE(w->lblNRB->text(), QStringLiteral("Dolby B"));
        QCOMPARE(w->lblNRA->text(), QStringLiteral("Dolby S"));
        // Stepped back to where they were, with the focus on a control beside the face, the
        // face prints as it did while a note had the focus.
        for (QLabel *note : {w->lblNRA, w->lblNRB})
            while (note->text() != QLatin1String("Dolby C"))
                QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(2, 2));
        // The Tab after lblNRB leaves the face for the first control beside it.
        Keys::press(Qt::Key_Tab);
        QCOMPARE(Keys::focus(), w->optOuterFace);
        w->PrintInlay();
        // Identical images show that the focus marking never reaches paper.
        QCOMPARE(p.printed.size(), 2);
        QCOMPARE(p.printed[0], p.printed[1]);
    }

    // Choosing the inner face hides both labels, turns off the label and picture controls, and
    // lets the lists take the full height.
    void innerFaceShowsTheListsAlone()
    {
        TapeFixture p;
        frmInlay *w = p.w;
        w->optInnerFace->setChecked(true);
        QVERIFY(w->txtInner->isHidden() && w->txtOuter->isHidden());
        QVERIFY(!w->optInner->isEnabled() && !w->optOuter->isEnabled() && !w->cmdPicture->isEnabled());
        QVERIFY(w->optSongs->isChecked() && w->chkTransparent->isEnabled());
        for (QWidget *list : {static_cast<QWidget *>(w->txtA), static_cast<QWidget *>(w->lblB)})
            QCOMPARE(list->height(), Twips::toPx(4044));
        QCOMPARE(w->Line1->y2(), 4452);
        w->optOuterFace->setChecked(true);
        QVERIFY(!w->txtInner->isHidden() && w->optInner->isEnabled() && w->cmdPicture->isEnabled());
        QVERIFY(w->optSongs->isChecked()); // the element stays
        QCOMPARE(w->txtB->height(), Twips::toPx(2868));
        QCOMPARE(w->Line1->y2(), 3276);
    }

    void pictureComesBackWithTheOuterFaceUnlessRemoved()
    {
        TapeFixture p;
        frmInlay *w = p.w;
        p.writePicture(QStringLiteral("cover.bmp"), Qt::red);
        // The next file picker will return cover.bmp, so the click loads it without a dialog.
        p.pickFile(QStringLiteral("cover.bmp"));
        w->cmdPicture->click();
        QVERIFY(!w->Image1->pixmap().isNull() && w->Image1->isVisibleTo(w));
        // The button reads Remove while a picture is shown and Replace after removal; the same
        // button does both.
        QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Remove"));
        QVERIFY(w->cmdRemove->isEnabled());
        w->optInnerFace->setChecked(true);
        QVERIFY(!w->Image1->isVisibleTo(w) && !w->cmdRemove->isEnabled());
        w->optOuterFace->setChecked(true);
        QVERIFY(w->Image1->isVisibleTo(w) && w->cmdRemove->isEnabled());

        // Removing only hides the picture: switching faces afterwards keeps it hidden, and the
        // button stays enabled reading Replace.
        w->cmdRemove->click();
        QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Replace"));
        w->optInnerFace->setChecked(true);
        w->optOuterFace->setChecked(true);
        QVERIFY(!w->Image1->isVisibleTo(w));
        QVERIFY(w->cmdRemove->isEnabled());
        QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Replace"));
        // Replace shows the kept pixmap again without asking for a file.
        w->cmdRemove->click();
        QVERIFY(w->Image1->isVisibleTo(w) && !w->Image1->pixmap().isNull());
    }

    void cancellingThePickerKeepsThePicture()
    {
        TapeFixture p;
        p.writePicture(QStringLiteral("cover.bmp"), Qt::red);
        // A file that is not an image, used to show that a failed load keeps the current picture.
        p.folder.writeFile(QStringLiteral("broken.bmp"), "no picture");
        p.pickFile(QStringLiteral("cover.bmp"));
        p.w->cmdPicture->click();
        // The cache key identifies the pixmap, so an unchanged key proves the same picture is
        // still shown.
        const qint64 picture = p.w->Image1->pixmap().cacheKey();
        // An empty pick stands for cancelling the picker.
        p.pickFile(QString());
        p.w->cmdPicture->click();
        QCOMPARE(p.w->Image1->pixmap().cacheKey(), picture);
        p.pickFile(QStringLiteral("broken.bmp"));
        p.w->cmdPicture->click();
        QCOMPARE(p.w->Image1->pixmap().cacheKey(), picture);
        // No answer is left unused and no script is pending after the three picks.
        QVERIFY(p.unanswered.isEmpty() && p.pendingScripts() == 0);
    }

    void printsTheFaceAloneAndWidensAgain()
    {
        TapeFixture p;
        // Printing must be set up before the print button is pressed, so the page count can be
        // read from this PDF.
        const QString pdf = p.printToPdf();
        p.w->txtA->setPlainText(QStringLiteral("Side A"));
        p.w->cmdTracks->setFocus(); // no text cursor blinking on the face
        p.w->cmdPrint->click();
        QSizeF page;
        // One page whose width, rounded, is 595 PDF points.
        QCOMPARE(InlayFixture::pdfPages(pdf, &page), 1);
        QCOMPARE(qRound(page.width()), 595);
        QCOMPARE(p.printed.size(), 1);
        // The face alone, whole: without the controls and the window's own panel.
        QCOMPARE(p.printed[0].size(), Twips::size(5790, 5415));
        // The window returns to its fixed width after printing, and its printing state is cleared.
        QCOMPARE(p.w->widthTwips(), 9195);
        QVERIFY(!p.w->isPrinting());
        QVERIFY(p.messages.shown.isEmpty());

        // File > Print sends the same to the active designer.
        p.trigger(QStringLiteral("mnuPrint"));
        // The menu command prints the active designer, giving an image identical to the button's.
        QCOMPARE(p.printed.size(), 2);
        QCOMPARE(p.printed[1], p.printed[0]);
    }

    void hiddenElementsDoNotPrint()
    {
        TapeFixture p;
        p.printToPdf();
        frmInlay *w = p.w;
        const QRect line = Twips::rect(2880, 100, 30, 200);    // the divide line between the lists
        const QRect mark = Twips::rect(5420, 20, 270, 270);    // side B's mark
        const QRect label = Twips::rect(100, 4700, 5500, 600); // the outer label
        w->txtOuter->setPlainText(QStringLiteral("OUTER"));
        w->PrintInlay();
        QVERIFY(drawnIn(p.printed[0], line) && drawnIn(p.printed[0], mark) && drawnIn(p.printed[0], label));
        // A yellow back colour on side A's list makes its printed area detectable.
        InlayStyle::setBackColor(w->txtA, Qt::yellow);
        w->chkDivideLine->setChecked(false);
        // Side marks are switched on here, yet side B's mark must still be absent from the inner
        // face's print.
        w->chkSideMarks->setChecked(true);
        w->optInnerFace->setChecked(true);
        w->PrintInlay();
        QVERIFY(!drawnIn(p.printed[1], line));
        QVERIFY(!drawnIn(p.printed[1], mark));
        QVERIFY(!drawnIn(p.printed[1], label));
        // The inner face prints the lists at their full height.
        QCOMPARE(p.printed[1].pixelColor(Twips::toPx(1000), Twips::toPx(4300)), QColor(Qt::yellow));
    }

    void aRemovedPictureAndAnEmptyNoteDoNotPrint()
    {
        TapeFixture p;
        p.printToPdf();
        frmInlay *w = p.w;
        p.writePicture(QStringLiteral("cover.bmp"), Qt::red);
        p.pickFile(QStringLiteral("cover.bmp"));
        w->cmdPicture->click();
        // Five clicks take note B to its empty text, the fifth step of the cycle.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(w->lblNRB, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(w->lblNRB->text().isEmpty());
        // The focus is moved off the face so no focus marking appears in the print.
        w->cmdTracks->setFocus();
        w->PrintInlay();
        const QPoint open = Twips::rect(1500, 200, 15, 15).topLeft(); // picture, between note and list
        const QRect noteA = Twips::rect(150, 75, 675, 195);
        const QRect noteB = Twips::rect(3075, 75, 1524, 285); // above side B's list
        // The red picture shows at this point between note and list.
        QCOMPARE(p.printed[0].pixelColor(open), QColor(Qt::red));
        QVERIFY(drawnIn(p.printed[0], noteA, Qt::red));
        QVERIFY(!drawnIn(p.printed[0], noteB, Qt::red));
        // After Remove, the same point prints white, so a hidden picture is never printed.
        w->cmdRemove->click();
        w->PrintInlay();
        QCOMPARE(p.printed[1].pixelColor(open), QColor(Qt::white));
    }

    void tabFollowsTheTabOrderOutOfTheFace()
    {
        TapeFixture p;
        frmInlay *w = p.w;
        w->txtOuter->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Each Tab goes to the widget that has the focus, following the tab order out of the face.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"txtOuter", "txtInner", "txtA", "txtB", "lblNRA", "lblNRB", "optOuterFace"}));
        // All four boxes stay empty, so Tab moves the focus instead of being typed as a character.
        for (QTextEdit *box : {w->txtOuter, w->txtInner, w->txtA, w->txtB})
            QVERIFY(box->toPlainText().isEmpty());
    }

    void withoutAPrinterNothingIsShownAndTheWidthReturns()
    {
        // The check only makes sense with no printer: it is skipped when a default printer exists
        // or the PDF environment variable is set.
        if (!QPrinterInfo::defaultPrinter().isNull() || !qEnvironmentVariableIsEmpty("SONDRILLA_PRINT_PDF"))
            QSKIP("this machine has a printer");
        TapeFixture p;
        // With no printer, printing shows no message and puts the width back to 9195 twips.
        p.w->PrintInlay();
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.w->widthTwips(), 9195);
    }
};

// Builds the test runner for this class.
SONDRILLA_TEST(TapeInlayTest)
#include "TapeInlayTest.moc"
