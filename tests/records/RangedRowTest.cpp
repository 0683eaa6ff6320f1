// A field row held to a range: a value of its kind outside it is refused as the field is
// left and at Save, in the one message every ranged field gives; a year's keys type no year
// outside its range, and a range that ends this year moves on with the calendar.

#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "platform/db/DateText.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/WindowRegistry.h"
#include "records/CommandButtons.h"
#include "records/RecordWindow.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A window of albums with a title and three fields of figures, each held to a range.
class RangedRows : public RecordWindow
{
public:
    static constexpr const char *kName = "frmRangedRows";
    RangedRows() : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Album")})
    {
        using B = CommandButtons::Button<RangedRows>;
        static constexpr B kButtons[] = {
            B::of<&RangedRows::cmdAdd>("&Add", "", 6000, 150),
            B::of<&RangedRows::cmdConfirm>("&Save", "", 6000, 600),
            B::of<&RangedRows::cmdCancel>("Cance&l", "", 6000, 1050),
            B::of<&RangedRows::cmdClose>("&Close", "", 6000, 1500),
        };
        CommandButtons::make(this, kButtons);
        Data1 = new DataControl(this);
        declareShown({.table = Table::Albums, .data = Data1, .rows = {.table = Table::Albums}});
        declareFields(this, kRows, {}, kLayout, Label);
    }

    DataControl *Data1 = nullptr;
    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtChart = nullptr;
    QLineEdit *txtYear = nullptr;
    QLineEdit *txtPrice = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;
    QList<QLabel *> Label;

private:
    using Row = RecordFields::Field<RangedRows>;
    static constexpr RecordFields::Layout kLayout{.column = {150, 450}};
    static constexpr Row kRows[] = {
        Row::entry<&RangedRows::txtTitle>({"Title", 0}, {1500, 3000}, &Column::Albums::Title, nullptr),
        Row::entry<&RangedRows::txtChart>({"Chart Position", 0}, {1500, 390}, &Column::Albums::Chart, nullptr)
            .range(1, 100),
        Row::entry<&RangedRows::txtYear>({"Year", 0}, {1500, 540}, &Column::Albums::YearReleased, nullptr)
            .range(1950, FieldRules::ThisYear),
        Row::entry<&RangedRows::txtPrice>({"Price", 0}, {1500, 990}, &Column::Albums::PurchasePrice, nullptr)
            .range(1, 500),
    };
};

// The window made so while the test lasts, open on an empty catalogue with an add begun.
struct Adding
{
    Adding()
    {
        Forms::runtime().windows().registerFactory(QString::fromLatin1(RangedRows::kName),
                                                   [] { return new RangedRows; });
        p.useCatalog(QString());
        p.start();
        p.showActive();
        DateText::setToday(QDate(2026, 12, 12));
        w = static_cast<RangedRows *>(Forms::runtime().create(QString::fromLatin1(RangedRows::kName)));
        w->Show();
        w->AddNewRecord();
        Keys::type(QStringLiteral("Blue Train"));
    }
    ~Adding()
    {
        if (w)
            w->Unload();
        Forms::runtime().windows().unregisterFactory(QString::fromLatin1(RangedRows::kName));
    }
    ProgramFixture p;
    RangedRows *w = nullptr;
};

QString outside(const char *field, const char *text, int lowest, int highest)
{
    return QStringLiteral("The value entered into the %1 field - \"%2\" - is not between %3 and %4.\nPlease re-enter.")
        .arg(QLatin1String(field), QLatin1String(text))
        .arg(lowest)
        .arg(highest);
}

} // namespace

class RangedRowTest : public QObject
{
    Q_OBJECT

private slots:
    // A value outside the range, typed or pasted, is said so as the field is left, or at
    // Save from the menu, which leaves the focus where it is; the user stays in the field
    // with the value to put right (selected, at Save), and the entry stays open. A value inside
    // it, its bounds included, passes without a word.
    void aValueOutsideItsRangeIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("save"); // else Tab leaves the field
        QTest::addColumn<QString>("said");
        QTest::newRow("number under its range") << "txtChart"
                                                << "0" << false << false << outside("Chart Position", "0", 1, 100);
        QTest::newRow("number over it, at Save") << "txtChart"
                                                 << "101" << false << true << outside("Chart Position", "101", 1, 100);
        QTest::newRow("number on its bound") << "txtChart"
                                             << "100" << false << false << "";
        QTest::newRow("amount under it") << "txtPrice"
                                         << "0.5" << false << false << outside("Price", "0.5", 1, 500);
        QTest::newRow("amount over it, at Save") << "txtPrice"
                                                 << "500.01" << false << true << outside("Price", "500.01", 1, 500);
        QTest::newRow("year before it, pasted") << "txtYear"
                                                << "1949" << true << false << outside("Year", "1949", 1950, 2026);
        QTest::newRow("year after it, pasted, at Save")
            << "txtYear"
            << "2027" << true << true << outside("Year", "2027", 1950, 2026);
        QTest::newRow("this year") << "txtYear"
                                   << "2026" << false << false << "";
    }
    void aValueOutsideItsRangeIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(bool, save);
        QFETCH(QString, said);
        Adding a;
        QVERIFY(a.w->isAdding());
        auto *box = a.w->findChild<QLineEdit *>(field);
        QVERIFY(box && Keys::tabTo(box));
        paste ? Keys::pasteOver(box, text) : Keys::type(text);
        QCOMPARE(box->text(), text);
        if (save)
            RecordCommands::carryOut(a.w, RecordCommands::Confirm);
        else
            Keys::press(Qt::Key_Tab);
        if (said.isEmpty()) {
            QVERIFY2(a.p.messages.shown.isEmpty(), qPrintable(a.p.messages.texts().join(u'|')));
            QVERIFY(Keys::focus() != box);
            return;
        }
        QCOMPARE(a.p.messages.texts(), QStringList{said});
        QCOMPARE(a.p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(Keys::focus(), box);
        QCOMPARE(box->text(), text);
        if (save)
            QCOMPARE(box->selectedText(), text);
        QVERIFY(a.w->isAdding());
    }

    // A year's keys type only the years of its range, without a word: a digit that begins
    // no year of it goes nowhere. Its range ends this year, and moves on with the calendar.
    void aYearTypesOnlyTheYearsOfItsRange_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("holds");
        QTest::newRow("after this year") << QDate(2026, 12, 12) << "2027"
                                         << "202";
        QTest::newRow("before its first") << QDate(2026, 12, 12) << "1949"
                                          << "199";
        QTest::newRow("the first") << QDate(2026, 12, 12) << "1950"
                                   << "1950";
        QTest::newRow("a year later") << QDate(2027, 1, 1) << "2027"
                                      << "2027";
    }
    void aYearTypesOnlyTheYearsOfItsRange()
    {
        QFETCH(QDate, today);
        QFETCH(QString, keys);
        QFETCH(QString, holds);
        Adding a;
        DateText::setToday(today);
        QVERIFY(Keys::tabTo(a.w->txtYear));
        Keys::type(keys);
        QCOMPARE(a.w->txtYear->text(), holds);
        QVERIFY2(a.p.messages.shown.isEmpty(), qPrintable(a.p.messages.texts().join(u'|')));
    }
};

SONDRILLA_TEST(RangedRowTest)
#include "RangedRowTest.moc"
