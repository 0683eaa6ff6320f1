#include "CDFixture.h"
#include "InlayFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "inlay/frmInlay.h"

#include <memory>

namespace {

// Each designer opened as its own tests open it (the CD designer with its timers held),
// one fixture alive at a time.
struct Designer
{
    explicit Designer(bool cd)
    {
        if (cd) {
            cdProgram = std::make_unique<CDFixture>();
            window = cdProgram->w;
        } else {
            tapeProgram = std::make_unique<InlayFixture>();
            tapeProgram->trigger(QStringLiteral("mnuInlayMaker"));
            window = InlayFixture::windows<frmInlay>().value(0);
        }
    }
    std::unique_ptr<CDFixture> cdProgram;
    std::unique_ptr<InlayFixture> tapeProgram;
    Form *window = nullptr;
};

} // namespace

// The designers' colour panels from the keyboard, pressed on the real main window: each is
// a stop of the window's Tab cycle, both ways, and Space or Enter on it opens the colour
// choice, whose colour goes to what the panel colours.
class ColourPanelKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CommonDialog::setScript({}); }

    void aColourPanelIsReachedByTabAndOpensTheChoice_data()
    {
        QTest::addColumn<bool>("cd");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("before"); // the stop Tab comes from
        QTest::addColumn<int>("key");
        QTest::newRow("tape: divide line, Space") << false << "pnlDLineColor"
                                                  << "chkDivideLine" << int(Qt::Key_Space);
        // The walk passes the track lists, which choose the tracks: their transparency box
        // comes before the colours.
        QTest::newRow("tape: background, Enter") << false << "pnlColor"
                                                 << "chkTransparent" << int(Qt::Key_Return);
        QTest::newRow("tape: text, Space") << false << "pnlFontColor"
                                           << "pnlColor" << int(Qt::Key_Space);
        QTest::newRow("CD: background, Space") << true << "pnlColor"
                                               << "chkTransparent" << int(Qt::Key_Space);
        QTest::newRow("CD: text, Enter") << true << "pnlFontColor"
                                         << "pnlColor" << int(Qt::Key_Return);
    }

    void aColourPanelIsReachedByTabAndOpensTheChoice()
    {
        QFETCH(bool, cd);
        QFETCH(QString, panel);
        QFETCH(QString, before);
        QFETCH(int, key);
        const Designer opened(cd);
        Form *designer = opened.window;
        QVERIFY(designer);
        QCOMPARE(Forms::runtime().activeChild(), designer);
        auto *target = designer->findChild<Panel3D *>(panel);
        QVERIFY(target);

        // Tab alone comes to the panel, right after its neighbour in the cycle.
        QStringList walked;
        for (int i = 0; i < 60 && Keys::focus() != target; ++i) {
            Keys::press(Qt::Key_Tab);
            walked << (Keys::focus() ? Keys::focus()->objectName() : QString());
        }
        QVERIFY2(Keys::focus() == target, qPrintable(walked.join(u' ')));
        QCOMPARE(walked.value(walked.size() - 2), before);
        // The panel shows that it has the focus: a frame that the panel without it lacks.
        const QImage focused = target->grab().toImage();
        // Shift+Tab goes back the same way.
        Keys::press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Keys::focus()->objectName(), before);
        const QImage unfocused = target->grab().toImage();
        int differ = 0;
        for (int y = 0; y < unfocused.height(); ++y)
            for (int x = 0; x < unfocused.width(); ++x)
                differ += qAbs(qGray(focused.pixel(x, y)) - qGray(unfocused.pixel(x, y))) > 96 ? 1 : 0;
        QVERIFY2(differ * 3 >= target->width() + target->height(), qPrintable(QString::number(differ)));
        Keys::press(Qt::Key_Tab);
        QCOMPARE(Keys::focus(), target);

        int shown = 0;
        const QColor chosen(12, 160, 90);
        CommonDialog::setScript([&shown, chosen](const QColor &) {
            ++shown;
            return std::optional<QColor>(chosen);
        });
        Keys::press(Qt::Key_A); // no press of the panel
        QCOMPARE(shown, 0);
        Keys::press(key);
        QCOMPARE(shown, 1);
        QCOMPARE(target->fill(), chosen); // as the coloured element now reports its colour
        QCOMPARE(Keys::focus(), target);
    }

    // The choice opens on the colour its panel changes, not on the one chosen last in the
    // other panel: Enter in it keeps the element as it is.
    void theChoiceOpensOnTheColourItChanges_data()
    {
        QTest::addColumn<bool>("cd");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("other"); // the panel a colour was chosen in first
        QTest::newRow("tape: background") << false << "pnlColor"
                                          << "pnlFontColor";
        QTest::newRow("tape: text") << false << "pnlFontColor"
                                    << "pnlColor";
        QTest::newRow("tape: divide line") << false << "pnlDLineColor"
                                           << "pnlColor";
        QTest::newRow("CD: background") << true << "pnlColor"
                                        << "pnlFontColor";
        QTest::newRow("CD: text") << true << "pnlFontColor"
                                  << "pnlColor";
    }
    void theChoiceOpensOnTheColourItChanges()
    {
        QFETCH(bool, cd);
        QFETCH(QString, panel);
        QFETCH(QString, other);
        const Designer opened(cd);
        Form *designer = opened.window;
        QVERIFY(designer);
        auto *target = designer->findChild<Panel3D *>(panel);
        QVERIFY(target);
        // What the panel colours, as the designer holds it now.
        const auto changed = [&] {
            if (auto *tape = qobject_cast<frmInlay *>(designer); tape && target == tape->pnlDLineColor)
                return tape->Line1->borderColor();
            return target->fill();
        };
        QVERIFY(Keys::tabTo(target));
        // A click leaves the focus where it is.
        const QColor picked(12, 160, 90);
        CommonDialog::setScript([picked](const QColor &) { return std::optional<QColor>(picked); });
        QTest::mouseClick(designer->findChild<Panel3D *>(other), Qt::LeftButton);
        QCOMPARE(Keys::focus(), target);
        const QColor before = changed();
        QVERIFY(before != picked);

        std::optional<QColor> openedOn;
        CommonDialog::setScript([&openedOn](const QColor &current) {
            openedOn = current;
            return std::optional<QColor>(current); // Enter: the colour it shows
        });
        Keys::press(Qt::Key_Return);
        QVERIFY(openedOn);
        QCOMPARE(*openedOn, before);
        QCOMPARE(changed(), before);
        QCOMPARE(target->fill(), before);
    }
};

SONDRILLA_TEST(ColourPanelKeysTest)
#include "ColourPanelKeysTest.moc"
