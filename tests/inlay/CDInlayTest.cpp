/*
 * Tests the CD inlay designer window, each one building a CDFixture and reading the designer as
 * `p.w`. The tests drive the window through its own controls, key presses and scripted answers to
 * the dialogs it opens. They then check the widgets' state, sizes in twips, and pixels of the
 * fixture's rendered image. Two helpers in the anonymous namespace map an element name to its
 * option button and measure widths in twips. SecondFoundry registers a renamed copy of a system
 * font, so the font list can be checked against one family that has two makers.
 */
#include "CDFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "inlay/InlayRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextEdit>
#include <QtEndian>

namespace {

// Any name other than the three listed, "Tracks" included, falls through to the songs option.
QRadioButton *option(frmCDInlay *w, const QString &element)
{
    return element == QLatin1String("Spine")    ? w->optSpine
           : element == QLatin1String("Title")  ? w->optTitle
           : element == QLatin1String("Artist") ? w->optArtist
                                                : w->optSongs;
}

// Converts the pixel width to twips, so expected values carry pixel rounding.
int twipsWidth(const QWidget *w) { return Twips::fromPx(w->width()); }

// A copy of one of the system's TrueType fonts under another maker's name ("SNDR"), added
// for the test's run: the system then has the family from two makers.
struct SecondFoundry
{
    // Scans both folders and stops at the first font that is added. Files that cannot be read, are
    // too short or have no OS/2 table leave `id` at -1, and the search goes on.
    SecondFoundry()
    {
        for (const QString &folder : {QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts")}) {
            QDirIterator files(folder, {QStringLiteral("*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext() && id < 0)
                add(files.next());
        }
    }
    // Only a font that was actually registered is removed, so a failed search leaves the font
    // database as it was.
    ~SecondFoundry()
    {
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }
    void add(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray font = file.readAll();
        // Twelve bytes hold the TrueType header, whose table count is read from offset 4 below.
        if (font.size() < 12)
            return;
        // The maker's four letters stand 58 bytes into the font's OS/2 table.
        const int tables = qFromBigEndian<quint16>(font.constData() + 4);
        // Walks the 16-byte table directory entries that follow the header. The bound stops the
        // walk at the file's end even when the table count claims more entries.
        for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
            const char *entry = font.constData() + 12 + 16 * i;
            // Each entry holds its tag in its first four bytes and the table's big-endian offset
            // at byte 8.
            const qint64 at = qFromBigEndian<quint32>(entry + 8);
            // The table needs at least 62 bytes so that all four bytes at offset 58 lie inside the
            // file. For example, with `at` = 1000 the bytes 1058 to 1061 are replaced.
            if (QByteArray(entry, 4) != "OS/2" || at + 62 > font.size())
                continue;
            font.replace(int(at) + 58, 4, "SNDR");
            id = QFontDatabase::addApplicationFontFromData(font);
            // If the data could not be added, `id` is -1, the family list is empty and `value(0)`
            // gives an empty family, which the test reports.
            family = QFontDatabase::applicationFontFamilies(id).value(0);
            return;
        }
    }
    int id = -1;
    QString family;
};

} // namespace

class CDInlayTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks that the font-size caption, the widest size in the combo and the border box each fit
    // in their space without overlapping.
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
        // The fixture started the designer with its timer, yet the printer timer is not running at
        // load.
        QVERIFY(p.startedWithTimer);
        QVERIFY(!w->tmrPrinter->isActive());
        QCOMPARE(w->caption(), QStringLiteral(" CD Inlay Designer"));
        QCOMPARE(w->widthTwips(), 11880);
        QCOMPARE(w->heightTwips(), 7215);
        QVERIFY(w->isOuterFace() && w->optOuterFace->isChecked() && w->optSongs->isChecked());
        // The frame and the image both start at the outer face's width.
        QCOMPARE(twipsWidth(w->Frame1), 7590);
        QCOMPARE(twipsWidth(w->Image1), 7590);
        QCOMPARE(w->sldVertical->value(), 1080);
        QCOMPARE(w->sldHorizontal->value(), 0);
        // The tracks' label copy sits exactly where the text box is.
        QCOMPARE(w->lblTracks->pos(), w->txtTracks->pos()); // moved with the tracks
        QVERIFY(!w->chkBorder->isEnabled());
        QCOMPARE(w->cboFontSize->currentText().toDouble(), 8.25);
        // Where the designed face is missing, the tracks start in the desktop's sans serif,
        // and the font list shows it.
        const QString shown = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                  ? QStringLiteral("MS Sans Serif")
                                  : InlayRules::familyName(QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
        // The font box and the tracks' font agree on one family name. `QFontInfo` may report more
        // after the name, so only its start is compared.
        QCOMPARE(w->txtTracks->font().family(), shown);
        QVERIFY(QFontInfo(w->txtTracks->font()).family().startsWith(shown));
        QCOMPARE(w->cboFont->currentText(), shown);
        QVERIFY(p.itemEnabled("mnuPrint"));
        // Choosing the menu again while the designer is open must not open a second window.
        p.trigger(QStringLiteral("mnuCDInlay"));
        QCOMPARE(InlayFixture::windows<frmCDInlay>(), QList<frmCDInlay *>{w});
    }

    // The bold, underline and italic boxes show the tracks' font from the start, so each
    // Space on one changes the tracks as they show, and the next one changes them back.
    void eachFontBoxShowsTheTracksAndEveryPressChangesThem()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        QVERIFY(w);
        w->txtTracks->setPlainText(QStringLiteral(" 1: Blue in Green\n 2: So What\n"));
        const QFont font = w->txtTracks->font();
        QCOMPARE(w->chkBold->isChecked(), font.bold());
        QCOMPARE(w->chkUnderline->isChecked(), font.underline());
        QCOMPARE(w->chkItalic->isChecked(), font.italic());
        // For each box, two Spaces must first change the rendered image and then restore it pixel
        // for pixel, which shows the box and the tracks' font stay in step.
        for (QCheckBox *box : {w->chkBold, w->chkUnderline, w->chkItalic}) {
            QVERIFY2(Keys::tabTo(box), qPrintable(box->objectName()));
            const bool was = box->isChecked();
            const QImage before = p.image();
            Keys::press(Qt::Key_Space);
            QCOMPARE(box->isChecked(), !was);
            QVERIFY2(p.image() != before, qPrintable(box->objectName()));
            Keys::press(Qt::Key_Space);
            QCOMPARE(box->isChecked(), was);
            QCOMPARE(p.image(), before);
        }
    }

    void fontListNamesEachFamilyOnce()
    {
        // Declared before the fixture so it is destroyed after it, which keeps the copied font
        // registered for the designer's whole life.
        const SecondFoundry copy;
        QVERIFY2(!copy.family.isEmpty(), "no TrueType font of the system to copy");
        // The system lists that family once for each of its makers.
        QVERIFY(QFontDatabase::families().contains(copy.family + QStringLiteral(" [SNDR]")));
        CDFixture p;
        frmCDInlay *w = p.w;
        QStringList entries;
        for (int i = 0; i < w->cboFont->count(); ++i)
            entries << w->cboFont->itemText(i);
        QCOMPARE(entries.count(copy.family), 1);
        // No entry may keep a bracketed maker's suffix; the font list shows plain family names
        // only.
        QCOMPARE(entries.filter(QRegularExpression(QStringLiteral(" \\[.*\\]$"))), QStringList());
        // `indexOf` returns a `qsizetype`, hence the cast for the combo.
        w->cboFont->setCurrentIndex(int(entries.indexOf(copy.family)));
        // Choosing the plain name must still resolve to the copied family in the tracks.
        QCOMPARE(w->txtTracks->font().family(), copy.family);
        QVERIFY(QFontInfo(w->txtTracks->font()).family().startsWith(copy.family)); // shown in it
    }

    void escapeClosesAndTheNextOpeningStartsAfresh()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        // Changes face, element and title text first, so that defaults on reopening show the state
        // was not kept.
        w->optInnerFace->setChecked(true);
        w->optTitle->setChecked(true);
        w->lblTitle->setText(QStringLiteral("Abbey Road"));
        QTest::keyClick(w->cmdTracks, Qt::Key_Escape);
        QVERIFY(InlayFixture::windows<frmCDInlay>().isEmpty());
        // Print is greyed once no designer is open, and enabled again by the new one.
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
        // Answers the file dialog when it opens modally: it records the caption, clicks the
        // bitmap's row at its centre if listed, then presses OK.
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
        // Maps the title's centre from the frame's coordinates into its parent's, where the
        // rendered image's pixels are read.
        const QPoint title = w->lblTitle->geometry().translated(w->Frame1->pos()).center();
        // With the title transparent, the red picture shows through at its centre.
        QCOMPARE(p.image().pixelColor(title), QColor(Qt::red));
        // Remove and Replace share one button whose caption alternates. Each press hides or brings
        // back the picture, turning the point white and then red again.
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
        // Expected widths are twips after pixel rounding, as the trailing notes say.
        QCOMPARE(twipsWidth(w->Image1), 7155); // 7150 to the nearest pixel
        QCOMPARE(twipsWidth(w->lblTitle), 6765);
        QCOMPARE(twipsWidth(w->Frame1), 7095);
        QCOMPARE(Twips::fromPx(w->fraButtons->x()), 7095); // 7100 to the nearest pixel
        QCOMPARE(w->widthTwips(), 10350);
        // Resizing the host window by 100 pixels must leave the designer's size in twips
        // unchanged, on both faces.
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
        // One flag covers all six controls listed; the spine alone has them disabled.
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
        // The songs option is checked at load, so checking it again would emit no change. Choosing
        // the title first makes the Tracks row a real switch.
        if (element == QLatin1String("Tracks"))
            w->optTitle->setChecked(true);
        option(w, element)->setChecked(true);
        // The casts give the initializer list one element type.
        for (QWidget *c : {static_cast<QWidget *>(w->sldHorizontal), static_cast<QWidget *>(w->sldVertical),
                           static_cast<QWidget *>(w->cboFont), static_cast<QWidget *>(w->chkBold),
                           static_cast<QWidget *>(w->chkUnderline), static_cast<QWidget *>(w->chkItalic),
                           static_cast<QWidget *>(w->chkTransparent)})
            QCOMPARE(c->isEnabled(), styles);
        QCOMPARE(w->chkBorder->isEnabled(), border);
        // These four controls stay enabled whatever element is chosen.
        for (QWidget *c : {static_cast<QWidget *>(w->cboFontSize), static_cast<QWidget *>(w->pnlColor),
                           static_cast<QWidget *>(w->cmdText), static_cast<QWidget *>(w->cmdPicture)})
            QVERIFY(c->isEnabled());
    }

    void slidersMoveTheChosenElement()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        // Slider values are stored per element: the tracks' 300 and 2010 move both the text box
        // and its label copy.
        w->sldHorizontal->setValue(300);
        w->sldVertical->setValue(2010);
        QCOMPARE(w->txtTracks->pos(), QPoint(20, 134));
        QCOMPARE(w->lblTracks->pos(), QPoint(20, 134));
        w->optTitle->setChecked(true);
        // Choosing the title loads the title's own stored position into the sliders, and moving
        // them leaves the tracks in place.
        QCOMPARE(w->sldVertical->value(), 200);
        QCOMPARE(w->sldHorizontal->value(), 0);
        w->sldVertical->setValue(600);
        QCOMPARE(w->lblTitle->y(), 40);
        QCOMPARE(w->txtTracks->pos(), QPoint(20, 134));
        w->optSpine->setChecked(true);
        // The spine disables the sliders without resetting them.
        QCOMPARE(w->sldVertical->value(), 600); // stays, greyed
        w->optSongs->setChecked(true);
        // Returning to the songs restores their stored values.
        QCOMPARE(w->sldVertical->value(), 2010);
        QCOMPARE(w->sldHorizontal->value(), 300);
    }

    void tracksFillTheListAndItsCopy()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        // Scripts the chooser to pick the album whose line starts with this text, from track 3.
        p.chooseTracks(QStringLiteral("Abbey Road (Artist: The"), 3);
        w->cmdTracks->click();
        const QString lines = QStringLiteral(" 3: Rock & Roll Music\n 4: Here Comes the Sun\n");
        QCOMPARE(w->txtTracks->toPlainText(), lines);
        QCOMPARE(w->lblTracks->text(), lines);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTrkInlay")));
        // Closing the chooser by its close box hands back nothing, so the list keeps its lines.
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
        // Counts the three chooser openings: two choices and one close.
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
        // Index 0 is the first size listed; the title's font must take that text's value.
        w->cboFontSize->setCurrentIndex(0);
        QVERIFY(w->lblTitle->font().bold() && !w->txtTracks->font().bold() && !w->lblArtist->font().bold());
        QVERIFY(!InlayStyle::hasSingleBorder(w->lblTitle) && !InlayStyle::isOpaque(w->lblTitle));
        QVERIFY(InlayStyle::isOpaque(w->lblArtist));
        QCOMPARE(w->lblTitle->font().pointSizeF(), w->cboFontSize->itemText(0).toDouble());
        // Switching to the artist loads the artist's own styles into the boxes: its defaults
        // differ from the title's.
        w->optArtist->setChecked(true);
        QVERIFY(!w->chkBold->isChecked() && w->chkBorder->isChecked() && !w->chkTransparent->isChecked());
        QCOMPARE(w->cboFontSize->currentText().toDouble(), 8.25);
        // Returning to the title brings its bold, no-border and transparent settings back into the
        // controls.
        w->optTitle->setChecked(true);
        QVERIFY(w->chkBold->isChecked() && !w->chkBorder->isChecked() && w->chkTransparent->isChecked());
        QVERIFY(!InlayStyle::isOpaque(w->lblTitle) && w->lblTitle->font().bold());
    }

    void coloursOfTheTracksFillTheWholeInlay()
    {
        CDFixture p;
        frmCDInlay *w = p.w;
        int asked = 0;
        // Answers for three colour choices, in order: red, a cancel (`nullopt`), then blue.
        // `asked` counts how many times the choice opened.
        QList<std::optional<QColor>> answers{QColor(Qt::red), std::nullopt, QColor(Qt::blue)};
        CommonDialog::setScript([&](const QColor &) {
            ++asked;
            return answers.takeFirst();
        });
        QTest::mouseClick(w->pnlColor, Qt::LeftButton);
        // The tracks' background colours the frame as well, but not the title.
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
        // A right click opens no choice: `asked` stays at 3 afterwards.
        QTest::mouseClick(w->pnlFontColor, Qt::RightButton);
        QCOMPARE(w->pnlFontColor->fill(), QColor(Qt::white));
        QCOMPARE(InlayStyle::foreColor(w->txtTracks), QColor(Qt::black));
        // Switching away and back reloads the panel from the tracks' real colour, black.
        w->optTitle->setChecked(true);
        w->optSongs->setChecked(true);
        QCOMPARE(w->pnlFontColor->fill(), QColor(Qt::black));
        // The right click on the background panel turns its caption's colour white.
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
        // The copy is trimmed at both ends and doubles the ampersand so that the label shows it as
        // typed.
        QCOMPARE(w->lblTracks->text(), QStringLiteral("Rock && Roll\nSun"));
        QVERIFY(w->lblTracks->font().underline());
        // The doubled pair shows as the one ampersand that was typed.
        const QImage shown = p.image();
        // A plain-text label laid out like the copy must render the same image, proving the
        // doubled ampersand shows as one.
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
        // While the copy shows, italic reaches only the hidden text box.
        w->chkItalic->setChecked(true); // reaches the hidden list only
        QVERIFY(!w->lblTracks->font().italic());
        w->optTitle->setChecked(true);
        // Transparency was off for the title, so rechecking it for the songs copies the list
        // again, italic included.
        w->optSongs->setChecked(true); // the box was clear for the title: checking it copies again
        QVERIFY(w->chkTransparent->isChecked());
        QVERIFY(w->lblTracks->font().italic());
        // Clearing transparency shows the text box and hides the copy.
        w->chkTransparent->setChecked(false);
        QVERIFY(!w->txtTracks->isHidden() && w->lblTracks->isHidden());
    }
};

SONDRILLA_TEST(CDInlayTest)
#include "CDInlayTest.moc"
