/*
 * Tests the rotated-text font helper and the window printer. RotateFontTest draws with ROTATEFONT
 * on white images and checks its font description, the angle in tenths, pixel heights, where the
 * text lands for each angle, and that the painter is left as it was. PrintWindowTest sends windows
 * to a PDF file chosen with Printing::setPdfFile. An observer records each image the printer is
 * given, and the PDF's page objects and media box are read as plain text. cleanup() clears both
 * settings after every test function.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "inlay/ROTATEFONT.h"
#include "platform/print/PrintWindow.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace {

// True as soon as one pixel in the area is not pure white. The area is first clipped to the image,
// so an area wholly outside it gives an empty rectangle, the loops never run, and the result is
// false.
bool inked(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// The text drawn once on a white surface with the angle and a height of 14 pixels.
QImage drawn(int angle, QPoint at, const QString &text = QStringLiteral("HHHHHHHH"))
{
    // The white fill is what inked() treats as no ink, so only the pen's black text counts.
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    ROTATEFONT font;
    // heightIsInPixelsNotPoints shows that size 14 becomes a height of 14 pixels, and the
    // rectangles in the drawing test are sized to that.
    font.setPointSize(14);
    font.setAngle(angle);
    font.dispText(&p, text, at.x(), at.y());
    return image;
}

} // namespace

class RotateFontTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks the defaults before any setter runs; the face name is padded with spaces to exactly
    // 32 bytes.
    void startsWithItsFontDescription()
    {
        const ROTATEFONT f;
        const ROTATEFONT::LogFont &d = f.logFont();
        QCOMPARE(d.lfHeight, 10);
        QCOMPARE(d.lfEscapement, 0);
        QCOMPARE(d.lfWeight, 400);
        QCOMPARE(int(d.lfQuality), 2);
        QCOMPARE(int(d.lfPitchAndFamily), 48);
        QCOMPARE(d.lfFaceName.size(), 32);
        QCOMPARE(d.lfFaceName, QByteArray("MS Sans Serif                   "));
    }

    void angleIsStoredInTenths_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("tenths");
        QTest::newRow("up") << 90 << 900;
        QTest::newRow("down") << 270 << 2700;
        QTest::newRow("negative") << -90 << -900;
    }
    // The angle times ten, with its sign kept: 90 gives 900 and -90 gives -900.
    void angleIsStoredInTenths()
    {
        QFETCH(int, angle);
        QFETCH(int, tenths);
        ROTATEFONT f;
        f.setAngle(angle);
        QCOMPARE(f.logFont().lfEscapement, tenths);
    }

    // 300000000 times ten is 3000000000, which is above the int range of 2147483647. setAngle
    // throws, and the escapement keeps the 900 from the earlier call.
    void anAngleTooLargeFailsAndKeepsTheLastOne()
    {
        ROTATEFONT f;
        f.setAngle(90);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, f.setAngle(300000000));
        QCOMPARE(f.logFont().lfEscapement, 900);
    }

    void heightIsInPixelsNotPoints()
    {
        ROTATEFONT f;
        f.setPointSize(12);
        QCOMPARE(f.logFont().lfHeight, 12);
        QCOMPARE(f.makeFont().pixelSize(), 12);
        QCOMPARE(f.makeFont().weight(), QFont::Normal);
    }

    // Each angle is checked by an inked rectangle in the direction of the text, plus clean bands
    // behind and beside the point that stop two pixels short of it. At 90 from (100,200), ink must
    // fall in x 100 to 115 and y 120 to 199, with nothing below y 202 or left of x 98.
    void drawsFromTheReferencePointInTheDirectionOfTheAngle()
    {
        // Level: to the right of and below the point.
        QImage level = drawn(0, {40, 40});
        QVERIFY(inked(level, {40, 40, 80, 16}));
        QVERIFY(!inked(level, {0, 0, 240, 38}));
        QVERIFY(!inked(level, {0, 0, 38, 240}));
        // Up (90): from the point upward, the letters to the right of it.
        QImage up = drawn(90, {100, 200});
        QVERIFY(inked(up, {100, 120, 16, 80}));
        QVERIFY(!inked(up, {0, 202, 240, 38}));
        QVERIFY(!inked(up, {0, 0, 98, 240}));
        // Down (270): from the point downward, the letters to the left of it.
        QImage down = drawn(270, {150, 20});
        QVERIFY(inked(down, {134, 20, 16, 80}));
        QVERIFY(!inked(down, {0, 0, 240, 18}));
        QVERIFY(!inked(down, {152, 0, 88, 240}));
    }

    // Three draws and an empty string must hand the painter back with its own font and an identity
    // transform. A fresh image drawn with empty text stays white.
    void leavesThePainterWithItsOwnFont()
    {
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QFont own(QStringLiteral("DejaVu Serif"));
        own.setPointSize(21);
        p.setFont(own);
        ROTATEFONT f;
        f.setAngle(270);
        for (int i = 0; i < 3; ++i)
            f.dispText(&p, QStringLiteral("spine"), 10, 10);
        f.dispText(&p, QString(), 10, 10);
        QCOMPARE(p.font(), own);
        QCOMPARE(p.transform(), QTransform());
        p.end();
        QImage empty = drawn(90, {100, 200}, QString());
        QVERIFY(!inked(empty, empty.rect()));
    }
};

class PrintWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a PDF path or observer set by one test never reaches the
    // next.
    void cleanup()
    {
        Printing::setPdfFile(QString());
        Printing::setObserver({});
    }

    void printsTheWindowOnOnePageOfThePdf()
    {
        TestFolder folder;
        const QString pdf = folder.file(QStringLiteral("out.pdf"));
        Printing::setPdfFile(pdf);
        QList<QSize> images;
        Printing::setObserver([&](const QImage &image) { images << image.size(); });
        QWidget window;
        window.resize(300, 200);
        window.setStyleSheet(QStringLiteral("background: yellow"));
        QVERIFY(Printing::PrintWindow(&window));
        QVERIFY(Printing::PrintWindow(&window)); // a second job replaces the file
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        // Two jobs to the same path leave one page object; [^s] keeps the /Pages tree out of the
        // count. 595 by 842 points is an A4 page.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0+)? 842(\\.0+)?\\]"))));
        // The observer saw a 300 by 200 image for each of the two jobs.
        QCOMPARE(images, (QList<QSize>{{300, 200}, {300, 200}}));
    }

    // A path under a missing folder fails, and so does a null window. With no PDF path set, the
    // last check fails only where there is no default printer and SONDRILLA_PRINT_PDF is empty, so
    // it is skipped otherwise.
    void aJobThatCannotStartFails()
    {
        TestFolder folder;
        QWidget window;
        window.resize(10, 10);
        Printing::setPdfFile(folder.file(QStringLiteral("no/such/folder/out.pdf")));
        QVERIFY(!Printing::PrintWindow(&window));
        QVERIFY(!Printing::PrintWindow(nullptr));
        Printing::setPdfFile(QString());
        if (!QPrinterInfo::defaultPrinter().isNull() || !qEnvironmentVariableIsEmpty("SONDRILLA_PRINT_PDF"))
            QSKIP("this machine has a printer");
        QVERIFY(!Printing::PrintWindow(&window));
    }
};

SONDRILLA_TEST(RotateFontTest)
SONDRILLA_TEST(PrintWindowTest)
#include "RotateFontTest.moc"
