/*
 * Drives the style controls of the tape inlay designer and checks which face elements they change.
 * Each test opens a fresh frmInlay through its menu and selects an element with optInner, optOuter
 * or optSongs, or by focusing a box. It then changes bold, italic, underline, size, font, colours,
 * transparency, side marks or borders. Font changes are detected by comparing font strings of
 * eight face elements taken in a fixed order. Colour dialogs are answered by a script installed
 * through CommonDialog::setScript, which also counts how often a dialog opened.
 */
#include "InlayFixture.h"
#include "common/TestMain.h"

#include "inlay/frmInlay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Opens the designer through its menu item and keeps the first frmInlay window that appears.
struct StyleFixture : InlayFixture
{
    StyleFixture()
    {
        trigger(QStringLiteral("mnuInlayMaker"));
        w = windows<frmInlay>().value(0);
        // As after a click on an option: a click elsewhere on the window gives the focus
        // back to the option, not to a label's text box.
        w->cmdTracks->setFocus();
    }
    // The order matters: fonts() and the comparison loop both index this list, so the expected
    // names in each data row follow this order.
    QList<QWidget *> faceElements() const
    {
        return {w->txtInner, w->txtOuter, w->txtA, w->txtB, w->lblAMark, w->lblBMark, w->lblNRA, w->lblNRB};
    }
    // QFont::toString holds family, size, weight, italic and underline in one string, so a change
    // to any of them makes the strings differ.
    QStringList fonts() const
    {
        QStringList f;
        for (QWidget *e : faceElements())
            f << e->font().toString();
        return f;
    }
    // The dialog's answers: a colour, or Cancel.
    void colours(QList<std::optional<QColor>> answers)
    {
        // Called once for each colour dialog: it counts the call and hands out the next answer. An
        // empty list or a nullopt acts as Cancel. The answers are a captured copy, which is why
        // the lambda is mutable.
        CommonDialog::setScript([this, answers](const QColor &) mutable {
            ++colourDialogs;
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        });
    }
    frmInlay *w = nullptr;
    int colourDialogs = 0;
};

// 0 gives the spine option and 1 the outer one; any other value gives the tracks option.
QRadioButton *option(frmInlay *w, int element)
{
    return element == 0 ? w->optInner : element == 1 ? w->optOuter : w->optSongs;
}

} // namespace

class TapeInlayStyleTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row names the element, the control to change and the face elements whose font must
    // differ afterwards. For the tracks, bold also reaches marks and notes, underline reaches the
    // notes, size only the two lists, and the font reaches the lists and marks.
    void aStyleReachesTheSelectedElement_data()
    {
        QTest::addColumn<int>("element"); // 0 spine label, 1 outer label, 2 tracks
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("outer label, bold") << 1 << "bold" << QStringList{"txtOuter"};
        QTest::newRow("spine label, italic") << 0 << "italic" << QStringList{"txtInner"};
        QTest::newRow("tracks, bold") << 2 << "bold"
                                      << QStringList{"txtA", "txtB", "lblAMark", "lblBMark", "lblNRA", "lblNRB"};
        QTest::newRow("tracks, underline") << 2 << "underline" << QStringList{"txtA", "txtB", "lblNRA", "lblNRB"};
        QTest::newRow("tracks, size") << 2 << "size" << QStringList{"txtA", "txtB"};
        QTest::newRow("tracks, font") << 2 << "font" << QStringList{"txtA", "txtB", "lblAMark", "lblBMark"};
    }
    void aStyleReachesTheSelectedElement()
    {
        QFETCH(int, element);
        QFETCH(QString, control);
        QFETCH(QStringList, changed);
        StyleFixture p;
        frmInlay *w = p.w;
        if (element == 1)
            w->optInner->setChecked(true); // the outer label is selected already
        option(w, element)->setChecked(true);
        const QStringList before = p.fonts();
        // Each check box is flipped from its current state, so it always changes. Size takes the
        // first list entry and font the last.
        if (control == QLatin1String("bold"))
            w->chkBold->setChecked(!w->chkBold->isChecked());
        else if (control == QLatin1String("italic"))
            w->chkItalic->setChecked(!w->chkItalic->isChecked());
        else if (control == QLatin1String("underline"))
            w->chkUnderline->setChecked(!w->chkUnderline->isChecked());
        else if (control == QLatin1String("size"))
            w->cboFontSize->setCurrentIndex(0);
        else
            w->cboFont->setCurrentIndex(w->cboFont->count() - 1);
        const QStringList after = p.fonts();
        // The names are gathered in faceElements() order and compared with the row's list as a
        // whole, so an extra or missing element fails the test.
        QStringList differ;
        for (int i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                differ << p.faceElements()[i]->objectName();
        QCOMPARE(differ, changed);
    }

    // The designer opens with bold checked and bold marks. Choosing the tracks loads the lists'
    // own style into the controls, and the now unchecked bold box clears bold on the marks and
    // notes.
    void selectingTheTracksBringsTheControlsToTheirLists()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        QVERIFY(w->chkBold->isChecked() && w->lblAMark->font().bold());
        w->optSongs->setChecked(true);
        // The lists are not bold: the box follows them and takes the bold off marks and notes.
        QVERIFY(!w->chkBold->isChecked());
        QVERIFY(!w->lblAMark->font().bold() && !w->lblNRB->font().bold());
        QCOMPARE(w->cboFontSize->currentText().toDouble(), 8.25);
        QVERIFY(w->chkTransparent->isEnabled());
    }

    // Focusing a box with the mouse selects its element and loads its style. The spine label
    // disables transparency, and focusing txtB returns to the tracks.
    void focusingTheSpineLabelSelectsIt()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        w->optSongs->setChecked(true);
        w->txtInner->setFocus(Qt::MouseFocusReason);
        QVERIFY(w->optInner->isChecked());
        QCOMPARE(w->cboFontSize->currentText().toDouble(), w->txtInner->font().pointSizeF());
        QVERIFY(!w->chkTransparent->isEnabled());
        w->txtB->setFocus(Qt::MouseFocusReason);
        QVERIFY(w->optSongs->isChecked());
    }

    // Answers are red then blue. With the tracks selected, red reaches both lists, the B mark and
    // the inlay panel but not the outer label. Selecting the outer label shows its own white in
    // the panel, and the font colour click spends the blue on it alone.
    void coloursGoToTheElementAndItsPanel()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        p.colours({QColor(Qt::red), QColor(Qt::blue)});
        w->optSongs->setChecked(true);
        QTest::mouseClick(w->pnlColor, Qt::LeftButton);
        for (QWidget *e : {static_cast<QWidget *>(w->txtA), static_cast<QWidget *>(w->txtB),
                           static_cast<QWidget *>(w->lblBMark), static_cast<QWidget *>(w->pnlInlay)})
            QCOMPARE(InlayStyle::backColor(e), QColor(Qt::red));
        QCOMPARE(InlayStyle::backColor(w->txtOuter), QColor(Qt::white));
        QCOMPARE(w->pnlColor->fill(), QColor(Qt::red));

        w->optOuter->setChecked(true);
        QCOMPARE(w->pnlColor->fill(), QColor(Qt::white)); // the outer label's own
        QTest::mouseClick(w->pnlFontColor, Qt::LeftButton);
        QCOMPARE(InlayStyle::foreColor(w->txtOuter), QColor(Qt::blue));
        QCOMPARE(InlayStyle::foreColor(w->txtInner), QColor(Qt::black));
        QCOMPARE(w->pnlFontColor->fill(), QColor(Qt::blue));
        QCOMPARE(p.colourDialogs, 2);
    }

    // Both cancels leave colours and the line as they were, yet still count as dialogs. A
    // right-click on the line panel also opens the dialog and applies green.
    void aCancelledColourChangesNothing()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        p.colours({std::nullopt, std::nullopt});
        w->optSongs->setChecked(true);
        QTest::mouseClick(w->pnlFontColor, Qt::LeftButton);
        QCOMPARE(InlayStyle::foreColor(w->txtA), QColor(Qt::black));
        QCOMPARE(InlayStyle::backColor(w->pnlInlay), QColor(Qt::white));
        QTest::mouseClick(w->pnlDLineColor, Qt::LeftButton);
        QCOMPARE(p.colourDialogs, 2);
        QCOMPARE(w->Line1->borderColor(), QColor(Qt::black));
        p.colours({QColor(Qt::green)});
        QTest::mouseClick(w->pnlDLineColor, Qt::RightButton); // any button
        QCOMPARE(w->Line1->borderColor(), QColor(Qt::green));
        QCOMPARE(w->pnlDLineColor->fill(), QColor(Qt::green));
    }

    // On pnlColor a right-click turns the caption white, then black again, and never opens the
    // dialog, since the empty answer list is never asked.
    void rightClickTurnsTheCaptionBlackOrWhite()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        p.colours({});
        QTest::mouseClick(w->pnlColor, Qt::RightButton);
        QCOMPARE(w->pnlColor->captionColour(), QColor(Qt::white));
        QTest::mouseClick(w->pnlColor, Qt::RightButton);
        QCOMPARE(w->pnlColor->captionColour(), QColor(Qt::black));
        QTest::mouseClick(w->pnlFontColor, Qt::RightButton);
        QCOMPARE(w->pnlFontColor->captionColour(), QColor(Qt::black));
        QCOMPARE(p.colourDialogs, 0);
        QCOMPARE(InlayStyle::backColor(w->txtOuter), QColor(Qt::white));
    }

    // The labels copy the lists' text trimmed at both ends and shown as plain text, with the
    // lists' italic and 8.25 size. A later size change reaches only the hidden lists. Selecting
    // the outer label disables the box but keeps it checked. Turning transparency off and on again
    // copies the smaller size, below 8.
    void transparentCopiesShowTheTracksAsTheyWere()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        w->optSongs->setChecked(true);
        w->txtA->setPlainText(QStringLiteral("  1: Rock & Roll  "));
        w->chkItalic->setChecked(true);
        w->chkTransparent->setChecked(true);
        QVERIFY(w->txtA->isHidden() && w->txtB->isHidden());
        QVERIFY(!w->lblA->isHidden() && !w->lblB->isHidden());
        QCOMPARE(w->lblA->text(), QStringLiteral("1: Rock & Roll"));
        // A line that looks like markup shows as it is typed.
        w->txtB->setPlainText(QStringLiteral("<br>"));
        w->chkTransparent->setChecked(false);
        w->chkTransparent->setChecked(true);
        QVERIFY(drawnIn(w->pnlInlay->grab().toImage(), w->lblB->geometry()));
        QVERIFY(w->lblA->font().italic());
        QCOMPARE(w->lblA->font().pointSizeF(), 8.25);
        QVERIFY(!InlayStyle::isOpaque(w->lblAMark));
        // A later change reaches the hidden lists; the copies show it once copied again.
        w->cboFontSize->setCurrentIndex(0);
        QCOMPARE(w->lblA->font().pointSizeF(), 8.25);
        w->optOuter->setChecked(true);
        QVERIFY(!w->chkTransparent->isEnabled() && w->chkTransparent->isChecked());
        w->optSongs->setChecked(true);
        w->chkTransparent->setChecked(false);
        QVERIFY(!w->txtA->isHidden() && w->lblA->isHidden());
        QVERIFY(InlayStyle::isOpaque(w->lblBMark));
        w->chkTransparent->setChecked(true);
        QCOMPARE(w->lblA->font().pointSizeF(), w->txtA->font().pointSizeF());
        QVERIFY(w->lblA->font().pointSizeF() < 8);
    }

    // Side marks hide both marks and disable the left option; turning them off puts the B mark
    // back where it was. The left option moves each mark to the left of its list with its note to
    // the right, keeping the B mark's height. Borders set or clear a single border on the marks.
    void sideMarksHideBorderAndMoveWithinTheirSides()
    {
        StyleFixture p;
        frmInlay *w = p.w;
        const QPoint markB = w->lblBMark->pos();
        w->chkSideMarks->setChecked(true);
        QVERIFY(w->lblAMark->isHidden() && w->lblBMark->isHidden());
        QVERIFY(!w->chkSideMarkLeft->isEnabled());
        w->chkSideMarks->setChecked(false);
        QVERIFY(!w->lblBMark->isHidden() && w->chkSideMarkLeft->isEnabled());
        QCOMPARE(w->lblBMark->pos(), markB);

        w->chkSideMarkLeft->setChecked(true);
        // Each side's mark at the left end of its own list, its note to the right of it.
        QCOMPARE(w->lblAMark->x(), Twips::toPx(84));
        QCOMPARE(w->lblNRA->x(), Twips::toPx(484));
        QVERIFY(w->lblBMark->x() >= w->txtB->x() && w->lblBMark->x() < w->txtB->x() + 10);
        QVERIFY(w->lblNRB->x() > w->lblBMark->geometry().right());
        QCOMPARE(w->lblBMark->y(), markB.y());
        w->chkSideMarkLeft->setChecked(false);
        QCOMPARE(w->lblBMark->pos(), markB);
        QVERIFY(w->lblBMark->geometry().right() <= w->txtB->geometry().right());

        w->chkBorders->setChecked(false);
        QVERIFY(!InlayStyle::hasSingleBorder(w->lblAMark) && !InlayStyle::hasSingleBorder(w->lblBMark));
        w->chkBorders->setChecked(true);
        QVERIFY(InlayStyle::hasSingleBorder(w->lblBMark));
    }
};

SONDRILLA_TEST(TapeInlayStyleTest)
#include "TapeInlayStyleTest.moc"
