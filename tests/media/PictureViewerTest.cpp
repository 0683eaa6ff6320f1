/*
 * Tests the picture viewer: its window is fitted to the bitmap in twips, the Close button is
 * placed by the window's size, and closing it by button, Esc or the close box unloads the form so
 * the next viewing starts empty. Each test makes its own fixture and bitmap. view() loads a viewer
 * through LoadFor, as the media window does, and uses the fixture's drive to show it modally and
 * run the checks while it is up.
 */
#include "MediaFixture.h"
#include "common/TestMain.h"

#include "media/frmBMPViewer.h"
#include "platform/forms/Twips.h"

#include <QPushButton>

namespace {

// Loads the file into a fresh viewer as the media window does, shows it and runs the
// script while it is up.
bool view(MediaFixture &p, const QString &path, const std::function<void(frmBMPViewer *)> &script)
{
    // view() is false when LoadFor gives no form, so the test fails before drive is reached.
    Form *viewer = LoadFor(PictureRequest{LoadPicture(path)});
    return viewer && p.drive<frmBMPViewer>([viewer] { viewer->ShowModal(); }, script);
}

} // namespace

class PictureViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheWindowToThePicture_data()
    {
        QTest::addColumn<QSize>("pixels"); // an empty size: no picture file
        // The rect's x and y hold the Close button's left and top; its width and height hold the
        // window's outer size.
        QTest::addColumn<QRect>("window"); // outer width and height, Close button's left and top
        // In every row the Close button sits 1650 twips from the right edge and 855 from the
        // bottom, for example 3900 - 1650 = 2250 and 3330 - 855 = 2475.
        QTest::newRow("small") << QSize(8, 8) << QRect(2250, 2475, 3900, 3330);
        // 400 by 300 pixels is 6000 by 4500 twips, which with the frame gives 6120 = 6000 + 120
        // wide and 5460 = 4500 + 960 high.
        QTest::newRow("6000 x 4500 twips") << QSize(400, 300) << QRect(4470, 4605, 6120, 5460);
        // 500 pixels is 7500 twips wide, giving 7620; a 10-pixel height does not lower the window
        // below the small picture's 3330.
        QTest::newRow("wide and low") << QSize(500, 10) << QRect(5970, 2475, 7620, 3330);
        QTest::newRow("missing file") << QSize() << QRect(2250, 3570, 3900, 4425);
    }
    void fitsTheWindowToThePicture()
    {
        QFETCH(QSize, pixels);
        QFETCH(QRect, window);
        MediaFixture p;
        // An empty QSize is invalid, which stands for a path to a file that does not exist.
        const QString path = pixels.isValid() ? writeBitmap(p.folder, QStringLiteral("p.bmp"), pixels)
                                              : p.folder.file(QStringLiteral("gone.bmp"));
        QVERIFY(view(p, path, [&](frmBMPViewer *v) {
            QCOMPARE(v->caption(), QStringLiteral(" Graphic Viewer"));
            QCOMPARE(v->widthTwips(), window.width());
            QCOMPARE(v->heightTwips(), window.height());
            QCOMPARE(v->host()->size(), v->size()); // the dialog is the window's size, no more
            QCOMPARE(Twips::fromPx(v->cmdClose->x()), window.left());
            QCOMPARE(Twips::fromPx(v->cmdClose->y()), window.top());
            QCOMPARE(v->Picture1->pos(), QPoint(Twips::toPx(50), 0));
            // With no picture, the picture box keeps its 3690 by 3465 twip design size.
            QCOMPARE(v->Picture1->size(), pixels.isValid() ? pixels : Twips::size(3690, 3465));
        }));
        // No message box appears, not even for the missing file.
        QVERIFY(p.messages.shown.isEmpty());
    }

    void closingReleasesThePicture_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Close") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void closingReleasesThePicture()
    {
        QFETCH(int, how);
        MediaFixture p;
        const QString first = writeBitmap(p.folder, QStringLiteral("first.bmp"), QSize(300, 200));
        QVERIFY(view(p, first, [how](frmBMPViewer *v) {
            if (how == 0)
                v->cmdClose->click();
            else if (how == 1)
                QTest::keyClick(v->cmdClose, Qt::Key_Escape);
            else
                v->host()->close();
            // Each of the three ways must unload the form, not just hide it.
            QVERIFY(!v->isLoaded());
        }));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmBMPViewer")));
        // The next viewing starts empty: a picture that fails to load shows nothing.
        QVERIFY(view(p, p.folder.file(QStringLiteral("gone.bmp")), [](frmBMPViewer *v) {
            // A failed load after a successful one shows a null pixmap and the missing-file width
            // 3900, so nothing carries over from the first viewing.
            QVERIFY(v->Picture1->pixmap().isNull());
            QCOMPARE(v->widthTwips(), 3900);
        }));
    }
};

SONDRILLA_TEST(PictureViewerTest)
#include "PictureViewerTest.moc"
