/*
 * Checks the calculator on two levels: the Calculator engine driven key by key through press, and
 * the frmCalculator window driven by real clicks through clickKeys. Data-driven cases give a key
 * sequence as blank-separated captions and the read-out expected after it, so each row is a trace
 * of left-to-right evaluation with no operator precedence. Other slots inspect the engine's state,
 * the number conversion helpers, and the window's messages, fixed size, menus, long results and
 * colour dialog. Each window test builds its own MediaFixture, which opens the window from its
 * menu and records every message box shown.
 */
#include "MediaFixture.h"
#include "common/TestMain.h"

#include "media/Calculator.h"
#include "media/frmCalculator.h"
#include "platform/forms/MessageService.h"

#include <QAction>
#include <QColorDialog>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

// Presses keys given as blank-separated captions; a run of digits is typed digit by digit.
// Returns how many divisions by zero were refused.
int press(Calculator &c, const QString &keys)
{
    // Counts only operator keys whose Outcome is DivideByZero; every other outcome is ignored.
    int refused = 0;
    // SkipEmptyParts lets keys be separated by any number of blanks; an empty string presses
    // nothing and returns 0.
    for (const QString &k : keys.split(u' ', Qt::SkipEmptyParts)) {
        // A token is a number only if every character is a digit, so "10" types 1 then 0, while
        // "CE" or "." fall through to the named keys below.
        bool digits = true;
        for (QChar ch : k)
            digits = digits && ch.isDigit();
        if (digits) {
            for (QChar ch : k)
                c.digit(ch.digitValue());
        } else if (k == QLatin1String(".")) {
            c.decimalPoint();
        } else if (k == QLatin1String("%")) {
            c.percent();
        } else if (k == QLatin1String("CE")) {
            c.clearEntry();
        } else if (k == QLatin1String("C")) {
            c.clear();
        } else if (c.operatorKey(k) == Calculator::Outcome::DivideByZero) {
            ++refused;
        }
    }
    return refused;
}

// Clicks the real window's keys given as blank-separated captions, a run of digits digit
// by digit; false (and a warning) when a caption names no key.
bool clickKeys(frmCalculator *w, const QString &keys)
{
    // Each caption is walked character by character: a digit maps to Number[0..9], "%" to Percent,
    // and anything else to the Operator button whose text equals the whole caption.
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        for (QChar ch : key) {
            QPushButton *b = nullptr;
            if (ch.isDigit())
                b = w->Number[ch.digitValue()];
            else if (ch == u'%')
                b = w->Percent;
            else
                for (QPushButton *op : std::as_const(w->Operator))
                    if (op->text() == key)
                        b = op;
            // Stops at the first unmatched caption, so the keys before it have already been
            // clicked when false comes back.
            if (!b) {
                qWarning("no key %s", qPrintable(key));
                return false;
            }
            // Sends mouse press and release events to the button rather than calling click(), so
            // the keys take the same path as the user's mouse.
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    return true;
}

} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT

private slots:
    void worksKeyByKeyLeftToRight_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<int>("refused");
        // A typed number keeps its trailing point ("53."), while a computed result such as "8"
        // shows in general form without one.
        QTest::newRow("typing") << "5 3"
                                << "53." << 0;
        // Minus as the first key starts a negative entry rather than an operation, shown as "-0.".
        QTest::newRow("minus first") << "-"
                                     << "-0." << 0;
        QTest::newRow("negative number") << "- 5"
                                         << "-5." << 0;
        QTest::newRow("negative point") << "- . 5"
                                        << "-0.5" << 0;
        // The first minus is the operator, the second starts the number -3, so 5 - (-3) = 8.
        QTest::newRow("second minus starts a negative") << "5 - - 3 ="
                                                        << "8" << 0;
        // After =, minus is an operator again: 8 - 2 = 6.
        QTest::newRow("minus after equals subtracts") << "5 - - 3 = - 2 ="
                                                      << "6" << 0;
        // Keys work left to right: 2 + 3 gives 5, then 5 X 4 gives 20, not 2 + 12 = 14.
        QTest::newRow("no precedence") << "2 + 3 X 4 ="
                                       << "20" << 0;
        QTest::newRow("negative result") << "7 - 10 ="
                                         << "-3" << 0;
        QTest::newRow("decimals") << ". 1 + . 2 ="
                                  << "0.3" << 0;
        QTest::newRow("point twice") << "5 . . 2"
                                     << "5.2" << 0;
        // 1 / 3 X 3 gives exactly 1 only because the result of 1 / 3 is carried at full precision,
        // not as the digits shown.
        QTest::newRow("full precision kept") << "1 / 3 X 3 ="
                                             << "1" << 0;
        // The refused division leaves the first operand "8." in the read-out and counts one
        // refusal.
        QTest::newRow("divide by zero") << "8 / 0 ="
                                        << "8." << 1;
        // After a refusal the calculator still takes keys: 8 + 2 = 10.
        QTest::newRow("goes on after divide by zero") << "8 / 0 = + 2 ="
                                                      << "10" << 1;
        QTest::newRow("clear entry") << "5 + 3 CE 4 ="
                                     << "9" << 0;
        // = with no second number leaves the first operand showing, still in its typed form "5.".
        QTest::newRow("equals without second number") << "5 + ="
                                                      << "5." << 0;
        // With + pending, the test expects 50 + 10 % = to give 5, after 0.1 was shown for the %
        // key (next row).
        QTest::newRow("percent") << "50 + 10 % ="
                                 << "5" << 0;
        QTest::newRow("percent shown") << "50 + 10 %"
                                       << "0.1" << 0;
        // A number after % takes the percent value's place: 50 + 10 % 7 = is expected to give 350,
        // which is 50 X 7.
        QTest::newRow("number after percent multiplies") << "50 + 10 % 7 ="
                                                         << "350" << 0;
        QTest::newRow("every later operator computes") << "50 + 10 % 7 = + 1 ="
                                                       << "351" << 0;
        // 200 X 10 % % = gives 0.2, which matches percent applied twice to 10 (0.001) times 200.
        QTest::newRow("percent twice") << "200 X 10 % % ="
                                       << "0.2" << 0;
        QTest::newRow("clear") << "50 + 10 % 7 = C 2 + 2 ="
                               << "4" << 0;
        // The expected read-out is a lone "-", the case the row calls no number; toNumber("-") is
        // checked to give no value below.
        QTest::newRow("minus alone is no number") << "5 - - = 3 ="
                                                  << "-" << 0;
    }
    void worksKeyByKeyLeftToRight()
    {
        QFETCH(QString, keys);
        QFETCH(QString, readout);
        QFETCH(int, refused);
        Calculator c;
        // Both the refusal count and the final read-out must match; a fresh Calculator per row
        // keeps rows independent.
        QCOMPARE(press(c, keys), refused);
        QCOMPARE(c.readout(), readout);
    }

    void keepsItsStateAsTheKeysSay()
    {
        Calculator c;
        press(c, QStringLiteral("5 + ="));
        // After 5 + =, the accumulator holds the typed text "5.", "=" is pending and one operand
        // is held.
        QCOMPARE(c.accumulator().toString(), QStringLiteral("5."));
        QCOMPARE(c.pendingOp(), QStringLiteral("="));
        QCOMPARE(c.operandCount(), 1);
        // Percent completes the second operand; a number typed after it takes its place,
        // so the count never passes 2 and the next operator computes.
        press(c, QStringLiteral("C 50 + 10 %"));
        QCOMPARE(c.operandCount(), 2);
        press(c, QStringLiteral("7 %"));
        QCOMPARE(c.operandCount(), 2);
        press(c, QStringLiteral("="));
        QCOMPARE(c.operandCount(), 1);
        QCOMPARE(c.lastKey(), Calculator::LastKey::Ops);
        // Runs on from the state left by =, without C; the next line repeats it after C so the
        // refused division is also seen from a cleared start.
        press(c, QStringLiteral("8 / 0 ="));
        press(c, QStringLiteral("C 8 / 0 ="));
        // A refused division leaves the accumulator on the first operand and = pending.
        QCOMPARE(c.accumulator().toString(), QStringLiteral("8."));
        QCOMPARE(c.pendingOp(), QStringLiteral("="));
        // C then minus puts the engine in the Neg state with a blank as pending operator, not "-".
        press(c, QStringLiteral("C -"));
        QCOMPARE(c.lastKey(), Calculator::LastKey::Neg);
        QCOMPARE(c.pendingOp(), QStringLiteral(" "));
    }

    void convertsNumbersAsTheKeysNeed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("leading");
        QTest::addColumn<bool>("isNumber");
        // leadingValue reads the numeric start of the text, while toNumber accepts only text that
        // is wholly a number.
        QTest::newRow("typed") << "53." << 53.0 << true;
        QTest::newRow("negative") << "-0.5" << -0.5 << true;
        QTest::newRow("minus alone") << "-" << 0.0 << false;
        // " 1 2" reads as 12 for leadingValue yet is no number for toNumber, because of the
        // blanks.
        QTest::newRow("blanks inside") << " 1 2" << 12.0 << false;
        QTest::newRow("exponent") << "1.5E+3" << 1500.0 << true;
        QTest::newRow("trailing text") << "7abc" << 7.0 << false;
        // The word "inf" gives 0 and no number, so infinity is not read from text.
        QTest::newRow("words") << "inf" << 0.0 << false;
    }
    void convertsNumbersAsTheKeysNeed()
    {
        QFETCH(QString, text);
        QFETCH(double, leading);
        QFETCH(bool, isNumber);
        QCOMPARE(leadingValue(text), leading);
        QCOMPARE(toNumber(text).has_value(), isNumber);
        // 0.1 + 0.2 is not exactly 0.3 as a double; generalNumberText must still show "0.3", write
        // 1e15 with an exponent and drop the sign of negative zero.
        QCOMPARE(generalNumberText(0.1 + 0.2), QStringLiteral("0.3"));
        QCOMPARE(generalNumberText(1e15), QStringLiteral("1E+15"));
        QCOMPARE(generalNumberText(-0.0), QStringLiteral("0"));
    }

    void windowShowsTheReadoutAndRefusesDivisionByZero()
    {
        // The fixture opens the window through its menu item, as the user does, and records
        // message boxes.
        MediaFixture p;
        p.trigger(QStringLiteral("mnuCalculator"));
        auto *w = qobject_cast<frmCalculator *>(Forms::runtime().find(QStringLiteral("frmCalculator")));
        QVERIFY(w);
        // The caption starts with a blank, and the Close All menu item shows once a child window
        // is open.
        QCOMPARE(w->caption(), QStringLiteral(" Calculator"));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // EnableMenus
        QCOMPARE(w->Readout->text(), QStringLiteral("0."));
        // Operator holds the keys by index: 0 is "/", 1 "+", 2 "X" and 4 "=", as the clicks below
        // rely on.
        QCOMPARE(w->Operator[2]->text(), QStringLiteral("X"));
        QCOMPARE(w->Number[7]->objectName(), QStringLiteral("Number_7"));

        w->Number[8]->click();
        w->Operator[0]->click(); // "/"
        w->Number[0]->click();
        // The OK answer is queued before = so the divide-by-zero box that = raises is answered
        // without blocking the test.
        p.messages.answer(Vb::OK);
        w->Operator[4]->click(); // "="
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Can't divide by zero")});
        QCOMPARE(p.messages.shown.first().title, QStringLiteral("Calculator"));
        QCOMPARE(p.messages.shown.first().flags, Vb::Exclamation | Vb::OKOnly);
        // After the refusal the read-out is back on the first operand.
        QCOMPARE(w->Readout->text(), QStringLiteral("8."));
        w->Operator[1]->click(); // "+"
        w->Number[2]->click();
        w->Percent->click();
        // 8 + 2 % shows 0.02: percent turns the typed 2 into a fraction before the pending +
        // computes.
        QCOMPARE(w->Readout->text(), QStringLiteral("0.02"));
        // Cancel resets the read-out to "0.".
        w->Cancel->click();
        QCOMPARE(w->Readout->text(), QStringLiteral("0."));

        // The window holds its size.
        const QSize held = w->host()->size();
        // Growing the window by 100 pixels each way must leave its size unchanged; 3345 twips is
        // its fixed width.
        w->host()->resize(held + QSize(100, 100));
        QCOMPARE(w->host()->size(), held);
        QCOMPARE(w->widthTwips(), 3345);
        // It may be minimised, never maximised.
        QVERIFY(w->host()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w->host()->windowFlags() & Qt::WindowMaximizeButtonHint));

        // Triggering the menu again must not create a second window; the same one is found.
        p.trigger(QStringLiteral("mnuCalculator")); // only brought forward
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmCalculator")), w);
        QTest::keyClick(w, Qt::Key_Escape); // no cancel key: Esc does nothing
        QVERIFY(w->isLoaded());
        // Unloading the last child window hides Close All again, and no message arrived that the
        // test had not answered.
        w->Unload();
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // DisableMenus
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // Clicked on the real window's keys, as the user meets it.
    void windowKeepsComputingAfterAPercent_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        // The same percent cases as the engine rows, here checked through the window's own key
        // wiring.
        QTest::newRow("number after percent") << "50 + 10 % 7 ="
                                              << "350";
        QTest::newRow("then an addition") << "50 + 10 % 7 = + 1 ="
                                          << "351";
        // 350 X 10 % = gives 35, so percent applies to a computed result as to a typed one.
        QTest::newRow("percent of the result") << "50 + 10 % 7 = X 10 % ="
                                               << "35";
    }
    void windowKeepsComputingAfterAPercent()
    {
        QFETCH(QString, keys);
        QFETCH(QString, readout);
        MediaFixture p;
        p.trigger(QStringLiteral("mnuCalculator"));
        auto *w = qobject_cast<frmCalculator *>(Forms::runtime().find(QStringLiteral("frmCalculator")));
        QVERIFY(w);
        QVERIFY(clickKeys(w, keys));
        QCOMPARE(w->Readout->text(), readout);
        // The operand count stays at two or below whatever keys the window received.
        QVERIFY(w->calculator().operandCount() <= 2);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A result too long for the read-out shows its first digits and its exponent, with
    // fewer digits, inside the read-out; one that fits shows whole; and the next operation
    // works on the whole result, not on the digits shown.
    void aLongResultShowsItsFirstDigitsAndExponent_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("whole"); // shown in the general form, all its digits
        // 123456789 squared is 15241578750190521, too many digits for the read-out, so it must
        // show in E+ form.
        QTest::newRow("product") << "123456789 X 123456789 =" << 15241578750190521.0 << false;
        QTest::newRow("negative product") << "- 123456789 X 123456789 =" << -15241578750190521.0 << false;
        QTest::newRow("larger product") << "99999999999 X 99999999999 =" << 9.9999999998e21 << false;
        // Percent of an 18-digit entry divides it by 100 and is still too long to show whole.
        QTest::newRow("percent of a long number") << "123456789012345678 %" << 1234567890123456.78 << false;
        QTest::newRow("short product") << "12 X 12 =" << 144.0 << true;
        // Dividing the squared value back by 123456789 gives exactly 123456789 only if the whole
        // stored result, not the rounded digits shown, was used.
        QTest::newRow("next operation on the whole result")
            << "123456789 X 123456789 = / 123456789 =" << 123456789.0 << true;
    }
    void aLongResultShowsItsFirstDigitsAndExponent()
    {
        QFETCH(QString, keys);
        QFETCH(double, value);
        QFETCH(bool, whole);
        MediaFixture p;
        p.trigger(QStringLiteral("mnuCalculator"));
        auto *w = qobject_cast<frmCalculator *>(Forms::runtime().find(QStringLiteral("frmCalculator")));
        QVERIFY(w);
        QVERIFY(clickKeys(w, keys));
        const QString shown = w->Readout->text();
        // The shown text, measured in the read-out's own font, must fit inside its content width.
        QVERIFY2(w->Readout->fontMetrics().horizontalAdvance(shown) <= w->Readout->contentsRect().width(),
                 qPrintable(shown));
        if (whole) {
            QCOMPARE(shown, generalNumberText(value));
        } else {
            bool ok = false;
            const double read = shown.toDouble(&ok);
            QVERIFY2(ok && shown.contains(QLatin1String("E+")), qPrintable(shown));
            // A shortened result must read back within one millionth of the true value, relative
            // to its size.
            QVERIFY2(std::abs(read - value) <= std::abs(value) * 1e-6, qPrintable(shown));
        }
        QVERIFY(p.messages.shown.isEmpty());
    }

    void readoutTakesTheChosenColour()
    {
        MediaFixture p;
        p.trigger(QStringLiteral("mnuCalculator"));
        auto *w = qobject_cast<frmCalculator *>(Forms::runtime().find(QStringLiteral("frmCalculator")));
        QVERIFY(w);
        const QColor start = w->Readout->palette().color(QPalette::Window);
        // Queues a zero-delay timer, then double-clicks the read-out; the timer runs from the
        // event loop while the colour dialog is up, checks it is shown, sets a colour and accepts
        // or rejects it.
        auto chooseThen = [w](const QColor &colour, bool accept) {
            QTimer::singleShot(0, w, [w, colour, accept] {
                QVERIFY(w->CMDialog1->isVisible());
                w->CMDialog1->setCurrentColor(colour);
                accept ? w->CMDialog1->accept() : w->CMDialog1->reject();
            });
            QTest::mouseDClick(w->Readout, Qt::LeftButton);
        };
        chooseThen(Qt::blue, false); // the first cancel keeps the readout's colour
        QCOMPARE(w->Readout->palette().color(QPalette::Window), start);
        chooseThen(Qt::yellow, true);
        QCOMPARE(w->Readout->palette().color(QPalette::Window), QColor(Qt::yellow));
        // A later cancel keeps the colour accepted before, not the start colour.
        chooseThen(Qt::red, false);
        QCOMPARE(w->Readout->palette().color(QPalette::Window), QColor(Qt::yellow));
    }
};

SONDRILLA_TEST(CalculatorTest)
#include "CalculatorTest.moc"
