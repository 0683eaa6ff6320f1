#include "CDFixture.h"
#include "common/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

namespace {

QRadioButton *option(frmCDInlay *w, const QString &element)
{
    return element == QLatin1String("Spine")    ? w->optSpine
           : element == QLatin1String("Title")  ? w->optTitle
           : element == QLatin1String("Artist") ? w->optArtist
                                                : w->optSongs;
}

int twipsWidth(const QWidget *w) { return Twips::fromPx(w->width()); }

} // namespace

class CDInlayTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionAndSizeShowsWhole()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        QVERIFY(w);
        QCOMPARE(cutCaptions(w, {w->lblFontSize}).join(u','), QString());
        QVERIFY(w->cboFontSize->sizeHint().width() <= w->cboFontSize->width()); // the widest size whole
        QVERIFY(w->chkBorder->geometry().right() < w->fraButtons->width());
        QVERIFY(w->lblFontSize->geometry().right() < w->cboFontSize->x());
    }

    void opensInItsLoadState()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        QVERIFY(w);
        QVERIFY(p.startedWithTimer);
        QVERIFY(!w->tmrPrinter->isActive());
        QCOMPARE(w->caption(), QStringLiteral(" CD Inlay Designer"));
        QCOMPARE(w->widthTwips(), 11880);
        QCOMPARE(w->heightTwips(), 7215);
        QVERIFY(w->isOuterFace() && w->optOuterFace->isChecked() && w->optSongs->isChecked());
        QCOMPARE(twipsWidth(w->Frame1), 7590);
        QCOMPARE(twipsWidth(w->Image1), 7590);
        QCOMPARE(w->sldVertical->value(), 1080);
        QCOMPARE(w->sldHorizontal->value(), 0);
        QCOMPARE(w->lblTracks->pos(), w->txtTracks->pos()); // moved with the tracks
        QVERIFY(!w->chkBorder->isEnabled());
        QCOMPARE(w->cboFontSize->currentText().toDouble(), 8.25);
        QCOMPARE(w->txtTracks->font().family(), w->cboFont->itemText(0));
        QVERIFY(p.itemEnabled("mnuPrint"));
        p.trigger(QStringLiteral("mnuCDInlay"));
        QCOMPARE(InlayFixture::windows<frmCDInlay>(), QList<frmCDInlay *>{w});
    }

    void escapeClosesAndTheNextOpeningStartsAfresh()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        w->optInnerFace->setChecked(true);
        w->optTitle->setChecked(true);
        w->lblTitle->setText(QStringLiteral("Abbey Road"));
        QTest::keyClick(w->cmdTracks, Qt::Key_Escape);
        QVERIFY(InlayFixture::windows<frmCDInlay>().isEmpty());
        QVERIFY(!p.itemEnabled("mnuPrint"));
        p.trigger(QStringLiteral("mnuCDInlay"));
        frmCDInlay *again = InlayFixture::windows<frmCDInlay>().value(0);
        QVERIFY(again);
        QVERIFY(again->isOuterFace() && again->optSongs->isChecked());
        QCOMPARE(again->widthTwips(), 11880);
        QVERIFY(again->lblTitle->text().isEmpty());
        QVERIFY(again->Timer1->isActive());
        QVERIFY(p.itemEnabled("mnuPrint"));
    }

    void pictureShowsThroughATransparentLineUntilRemoved()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        p.writePicture(QStringLiteral("cover.bmp"), Qt::red);
        QString caption;
        p.answer(QStringLiteral("frmDBPath"), [&caption](Form *f) {
            auto *d = qobject_cast<frmDBPath *>(f);
            caption = d->caption();
            const QList<QListWidgetItem *> found = d->File1->findItems(QStringLiteral("cover.bmp"), Qt::MatchExactly);
            if (!found.isEmpty())
                QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, {},
                                  d->File1->visualItemRect(found.first()).center());
            d->cmdOK->click();
        });
        w->cmdPicture->click();
        QCOMPARE(caption, QStringLiteral(" Select Bitmap (.bmp) File..."));
        QVERIFY(w->cmdRemove->isEnabled());
        QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Remove"));
        w->optTitle->setChecked(true);
        w->chkTransparent->setChecked(true);
        const QPoint title = w->lblTitle->geometry().translated(w->Frame1->pos()).center();
        QCOMPARE(p.image().pixelColor(title), QColor(Qt::red));
        w->cmdRemove->click();
        QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Replace"));
        QCOMPARE(p.image().pixelColor(title), QColor(Qt::white));
        w->cmdRemove->click();
        QCOMPARE(w->cmdRemove->text(), QStringLiteral("&Remove"));
        QCOMPARE(p.image().pixelColor(title), QColor(Qt::red));
        QVERIFY(p.unanswered.isEmpty());
    }

    void facesSetTheirWidthsAndTheWindowKeepsIts()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        w->optInnerFace->setChecked(true);
        QCOMPARE(twipsWidth(w->Image1), 7155); // 7150 to the nearest pixel
        QCOMPARE(twipsWidth(w->lblTitle), 6765);
        QCOMPARE(twipsWidth(w->Frame1), 7095);
        QCOMPARE(Twips::fromPx(w->fraButtons->x()), 7095); // 7100 to the nearest pixel
        QCOMPARE(w->widthTwips(), 10350);
        w->host()->resize(w->host()->width() + 100, w->host()->height() + 100);
        QCOMPARE(w->widthTwips(), 10350);
        QCOMPARE(w->heightTwips(), 7215);
        w->optOuterFace->setChecked(true);
        QCOMPARE(twipsWidth(w->Image1), 7860);
        QCOMPARE(twipsWidth(w->Frame1), 7845);
        QCOMPARE(twipsWidth(w->txtTracks), 7590);
        QCOMPARE(w->widthTwips(), 11880);
        w->host()->resize(w->host()->width() - 100, w->host()->height());
        QCOMPARE(w->widthTwips(), 11880);
    }

    void choosingAnElementSetsTheControls_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("styles"); // sliders, font, bold, underline, italic, transparent
        QTest::addColumn<bool>("border");
        QTest::newRow("Spine") << "Spine" << false << false;
        QTest::newRow("Tracks") << "Tracks" << true << false;
        QTest::newRow("Title") << "Title" << true << true;
        QTest::newRow("Artist") << "Artist" << true << true;
    }
    void choosingAnElementSetsTheControls()
    {
        QFETCH(QString, element);
        QFETCH(bool, styles);
        QFETCH(bool, border);
        CDFixture p;
        frmCDInlay *w = p.w;
        if (element == QLatin1String("Tracks"))
            w->optTitle->setChecked(true);
        option(w, element)->setChecked(true);
        for (QWidget *c : {static_cast<QWidget *>(w->sldHorizontal), static_cast<QWidget *>(w->sldVertical),
                           static_cast<QWidget *>(w->cboFont), static_cast<QWidget *>(w->chkBold),
                           static_cast<QWidget *>(w->chkUnderline), static_cast<QWidget *>(w->chkItalic),
                           static_cast<QWidget *>(w->chkTransparent)})
            QCOMPARE(c->isEnabled(), styles);
        QCOMPARE(w->chkBorder->isEnabled(), border);
        for (QWidget *c : {static_cast<QWidget *>(w->cboFontSize), static_cast<QWidget *>(w->pnlColor),
                           static_cast<QWidget *>(w->cmdText), static_cast<QWidget *>(w->cmdPicture)})
            QVERIFY(c->isEnabled());
    }

    void slidersMoveTheChosenElement()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        w->sldHorizontal->setValue(300);
        w->sldVertical->setValue(2010);
        QCOMPARE(w->txtTracks->pos(), QPoint(20, 134));
        QCOMPARE(w->lblTracks->pos(), QPoint(20, 134));
        w->optTitle->setChecked(true);
        QCOMPARE(w->sldVertical->value(), 200);
        QCOMPARE(w->sldHorizontal->value(), 0);
        w->sldVertical->setValue(600);
        QCOMPARE(w->lblTitle->y(), 40);
        QCOMPARE(w->txtTracks->pos(), QPoint(20, 134));
        w->optSpine->setChecked(true);
        QCOMPARE(w->sldVertical->value(), 600); // stays, greyed
        w->optSongs->setChecked(true);
        QCOMPARE(w->sldVertical->value(), 2010);
        QCOMPARE(w->sldHorizontal->value(), 300);
    }

    void tracksFillTheListAndItsCopy()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        p.chooseTracks(QStringLiteral("Abbey Road (Artist: The"), 3);
        w->cmdTracks->click();
        const QString lines = QStringLiteral(" 3: Rock & Roll Music\n 4: Here Comes the Sun\n");
        QCOMPARE(w->txtTracks->toPlainText(), lines);
        QCOMPARE(w->lblTracks->text(), lines);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTrkInlay")) && App().InlayTracks.isEmpty());
        p.answer(QStringLiteral("frmTrkInlay"), [](Form *f) { f->host()->close(); });
        w->cmdTracks->click();
        QCOMPARE(w->txtTracks->toPlainText(), lines);
        // A second choice replaces the list, in the copy as well while it is the one showing.
        w->chkTransparent->setChecked(true);
        p.chooseTracks(QStringLiteral("Odd - ID"));
        w->cmdTracks->click();
        QCOMPARE(w->txtTracks->toPlainText(), QStringLiteral(" 1: Odd One\n"));
        QCOMPARE(w->lblTracks->text(), QStringLiteral(" 1: Odd One\n"));
        QVERIFY(w->txtTracks->isHidden() && !w->lblTracks->isHidden());
        QCOMPARE(p.modalsShown.size(), 3);
        QVERIFY(p.unanswered.isEmpty());
    }

    void stylesGoToTheChosenLineAndComeBackWithIt()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        w->optTitle->setChecked(true);
        w->chkBold->setChecked(true);
        w->chkBorder->setChecked(false);
        w->chkTransparent->setChecked(true);
        w->cboFontSize->setCurrentIndex(0);
        QVERIFY(w->lblTitle->font().bold() && !w->txtTracks->font().bold() && !w->lblArtist->font().bold());
        QVERIFY(!InlayStyle::hasSingleBorder(w->lblTitle) && !InlayStyle::isOpaque(w->lblTitle));
        QVERIFY(InlayStyle::isOpaque(w->lblArtist));
        QCOMPARE(w->lblTitle->font().pointSizeF(), w->cboFontSize->itemText(0).toDouble());
        w->optArtist->setChecked(true);
        QVERIFY(!w->chkBold->isChecked() && w->chkBorder->isChecked() && !w->chkTransparent->isChecked());
        QCOMPARE(w->cboFontSize->currentText().toDouble(), 8.25);
        w->optTitle->setChecked(true);
        QVERIFY(w->chkBold->isChecked() && !w->chkBorder->isChecked() && w->chkTransparent->isChecked());
        QVERIFY(!InlayStyle::isOpaque(w->lblTitle) && w->lblTitle->font().bold());
    }

    void coloursOfTheTracksFillTheWholeInlay()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        int asked = 0;
        QList<std::optional<QColor>> answers{QColor(Qt::red), std::nullopt, QColor(Qt::blue)};
        CommonDialog::setScript([&](const QColor &) {
            ++asked;
            return answers.takeFirst();
        });
        QTest::mouseClick(w->pnlColor, Qt::LeftButton);
        QCOMPARE(InlayStyle::backColor(w->txtTracks), QColor(Qt::red));
        QCOMPARE(InlayStyle::backColor(w->Frame1), QColor(Qt::red));
        QCOMPARE(w->pnlColor->fill(), QColor(Qt::red));
        QCOMPARE(InlayStyle::backColor(w->lblTitle), QColor(Qt::white));
        // A cancelled choice changes nothing.
        w->optTitle->setChecked(true);
        QTest::mouseClick(w->pnlFontColor, Qt::LeftButton);
        QCOMPARE(InlayStyle::foreColor(w->lblTitle), QColor(Qt::black));
        // The spine's colours are the window's own.
        w->optSpine->setChecked(true);
        QTest::mouseClick(w->pnlFontColor, Qt::LeftButton);
        QCOMPARE(w->windowForeColor(), QColor(Qt::blue));
        QCOMPARE(w->pnlFontColor->fill(), QColor(Qt::blue));
        QCOMPARE(asked, 3);
        // The right button turns the text panel's own fill; the element keeps its colour.
        w->optSongs->setChecked(true);
        QTest::mouseClick(w->pnlFontColor, Qt::RightButton);
        QCOMPARE(w->pnlFontColor->fill(), QColor(Qt::white));
        QCOMPARE(InlayStyle::foreColor(w->txtTracks), QColor(Qt::black));
        w->optTitle->setChecked(true);
        w->optSongs->setChecked(true);
        QCOMPARE(w->pnlFontColor->fill(), QColor(Qt::black));
        QTest::mouseClick(w->pnlColor, Qt::RightButton);
        QCOMPARE(w->pnlColor->captionColour(), QColor(Qt::white));
        QCOMPARE(asked, 3);
    }

    void transparentTracksShowACopyOfTheList()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        w->txtTracks->setPlainText(QStringLiteral("  Rock & Roll\nSun  "));
        w->chkUnderline->setChecked(true);
        w->chkTransparent->setChecked(true);
        QVERIFY(w->txtTracks->isHidden() && !w->lblTracks->isHidden());
        QCOMPARE(w->lblTracks->text(), QStringLiteral("Rock && Roll\nSun"));
        QVERIFY(w->lblTracks->font().underline());
        // The doubled pair shows as the one ampersand that was typed.
        const QImage shown = p.image();
        QLabel typed(w->Frame1);
        typed.setGeometry(w->lblTracks->geometry());
        typed.setFont(w->lblTracks->font());
        typed.setPalette(w->lblTracks->palette());
        typed.setAlignment(w->lblTracks->alignment());
        typed.setTextFormat(Qt::PlainText);
        typed.setText(QStringLiteral("Rock & Roll\nSun"));
        w->lblTracks->hide();
        typed.show();
        QCOMPARE(p.image(), shown);
        typed.hide();
        w->lblTracks->show();
        w->chkItalic->setChecked(true); // reaches the hidden list only
        QVERIFY(!w->lblTracks->font().italic());
        w->optTitle->setChecked(true);
        w->optSongs->setChecked(true); // the box was clear for the title: checking it copies again
        QVERIFY(w->chkTransparent->isChecked());
        QVERIFY(w->lblTracks->font().italic());
        w->chkTransparent->setChecked(false);
        QVERIFY(!w->txtTracks->isHidden() && w->lblTracks->isHidden());
    }
};

SONDRILLA_TEST(CDInlayTest)
#include "CDInlayTest.moc"
