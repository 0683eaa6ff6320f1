#include "InlayFixture.h"
#include "common/BidiOrder.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "inlay/frmCDInlay.h"
#include "inlay/frmInlay.h"
#include "inlay/frmSidePicker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

// The track lists of both designers with a right-to-left title: the lines the user edits,
// copies and prints are the number and the title as stored, each read from the left with
// its number first, in the box, in its transparent copy and on the printed face.

namespace {

const QString kTitle = QStringLiteral("אהבה גדולה (Big Love)");

QString catalogue()
{
    return QStringLiteral("INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Songs', 'Dana');"
                          "INSERT INTO Tracks (ID, Album, Title) VALUES (1, 1, '%1'), (2, 1, 'Second');")
        .arg(kTitle);
}

// A designer filled with the album's tracks through its Tracks button, with the parts the
// test looks at: the track box, its copy, and the part of the window that prints.
struct TrackListFixture : InlayFixture
{
    explicit TrackListFixture(bool tape) : InlayFixture(catalogue())
    {
        chooseTracks(QStringLiteral("Songs (Artist:"));
        if (tape) {
            trigger(QStringLiteral("mnuInlayMaker"));
            frmInlay *w = windows<frmInlay>().value(0);
            if (!take(w, w ? w->txtA : nullptr, w ? w->lblA : nullptr))
                return;
            answer(QStringLiteral("frmSidePicker"), [](Form *f) {
                auto *picker = qobject_cast<frmSidePicker *>(f);
                picker->optA->setChecked(true);
                picker->cmdOK->click();
            });
            face = w->pnlInlay;
            print = [w] { w->PrintInlay(); };
        } else {
            trigger(QStringLiteral("mnuCDInlay"));
            frmCDInlay *w = windows<frmCDInlay>().value(0);
            if (!take(w, w ? w->txtTracks : nullptr, w ? w->lblTracks : nullptr))
                return;
            // The empty spine the window draws once it has opened, drawn now; the print is
            // sent by the test, not on the timer's own tick.
            while (w->Timer1->isActive())
                w->Timer1_Timer();
            w->tmrPrinter->setInterval(3600 * 1000);
            print = [w] {
                w->PrintInlay();
                w->tmrPrinter_Timer();
            };
        }
        tracks->click();
    }

    // The controls both designers have under the same names.
    template<typename Designer> bool take(Designer *w, QTextEdit *list, QLabel *listCopy)
    {
        if (!w)
            return false;
        window = face = w;
        box = list;
        copy = listCopy;
        songs = w->optSongs;
        transparent = w->chkTransparent;
        tracks = w->cmdTracks;
        return true;
    }

    QWidget *window = nullptr;
    QTextEdit *box = nullptr;
    QLabel *copy = nullptr;
    QRadioButton *songs = nullptr;
    QCheckBox *transparent = nullptr;
    QPushButton *tracks = nullptr;
    QWidget *face = nullptr; // what the print shows
    std::function<void()> print;
};

// The leftmost and rightmost columns with ink in the band of rows, in a label's own image
// (its background is not drawn there: only the text is).
std::pair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    int left = image.width(), right = -1;
    for (int y = top; y <= bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb dot = image.pixel(x, y);
            if (qAlpha(dot) > 128 && qGray(dot) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return {left, right};
}

} // namespace

class InlayTrackTextTest : public QObject
{
    Q_OBJECT

private slots:
    void trackLinesHoldTheTitleAsStoredAndReadFromTheLeft_data()
    {
        QTest::addColumn<bool>("tape");
        QTest::newRow("tape inlay") << true;
        QTest::newRow("CD inlay") << false;
    }
    void trackLinesHoldTheTitleAsStoredAndReadFromTheLeft()
    {
        QFETCH(bool, tape);
        TrackListFixture p(tape);
        QVERIFY(p.window && p.box);
        QVERIFY2(p.unanswered.isEmpty() && p.pendingScripts() == 0, qPrintable(p.unanswered.join(u',')));
        const QString lines = QStringLiteral(" 1: ") + kTitle + QStringLiteral("\n 2: Second\n");
        QCOMPARE(p.box->toPlainText(), lines);
        QVERIFY(!holdsDirectionMarks(p.box->toPlainText()));

        // The first line as the box lays it out: from the box's left edge, number first.
        const QTextBlock first = p.box->document()->firstBlock();
        QCOMPARE(first.textDirection(), Qt::LeftToRight);
        QVERIFY(first.layout() && first.layout()->lineCount() > 0);
        QVERIFY2(first.layout()->lineAt(0).naturalTextRect().left() < 1,
                 qPrintable(QString::number(first.layout()->lineAt(0).naturalTextRect().left())));
        QString why;
        QVERIFY2(readsLeftToRight(first, {QStringLiteral("1:"), QStringLiteral("(Big Love)")}, &why), qPrintable(why));
        QVERIFY2(readsLeftToRight(first, {QStringLiteral("1:"), QStringLiteral("אהבה")}, &why), qPrintable(why));

        // The printed face shows the box as the screen does.
        p.printToPdf();
        p.tracks->setFocus(); // no text cursor blinking in the box
        const auto printsAsShown = [&p](QWidget *element) {
            const QRect area(element->mapTo(p.face, QPoint()), element->size());
            const QImage shown = p.face->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            const qsizetype before = p.printed.size();
            p.print();
            return p.printed.size() == before + 1
                   && p.printed.last().copy(area).convertToFormat(QImage::Format_RGB32) == shown;
        };
        QVERIFY(printsAsShown(p.box));

        // Copying the box gives the lines as they are, without marks.
        QTest::mouseClick(p.box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(Keys::focus(), p.box);
        Keys::press(Qt::Key_A, Qt::ControlModifier);
        Keys::press(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral(" 1: ") + kTitle + u'\n'), qPrintable(copied));
        QVERIFY(!holdsDirectionMarks(copied));

        // The transparent copy stands in for the box with its lines from its left edge too.
        p.songs->setChecked(true);
        p.transparent->setChecked(true);
        QVERIFY(p.copy->isVisible() && !p.box->isVisible());
        const QImage copyShown = p.copy->grab().toImage();
        const int lineHeight = QFontMetrics(p.copy->font()).height();
        const auto [left, right] = inkColumns(copyShown, p.copy->contentsRect().top(), lineHeight);
        QVERIFY2(right > left, "the copy shows no first line");
        QVERIFY2(left - p.copy->contentsRect().left() <= 3,
                 qPrintable(QStringLiteral("first line from x %1").arg(left)));
        QVERIFY2(right < p.copy->contentsRect().right() - 10,
                 qPrintable(QStringLiteral("first line to x %1").arg(right)));
        p.tracks->setFocus();
        QVERIFY(printsAsShown(p.copy));
    }
};

SONDRILLA_TEST(InlayTrackTextTest)
#include "InlayTrackTextTest.moc"
