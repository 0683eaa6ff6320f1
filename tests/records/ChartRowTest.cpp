// The chart boxes a field table declares: they stand on the chart position's line, with the
// toggle, and a row after them on the next line; Enter goes from the chart position through
// the display shown on to the field the table places after the chart row, and to Save only
// where no field follows it.

#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowRegistry.h"
#include "records/CommandButtons.h"
#include "records/RecordWindow.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A window of tracks whose table ends with the chart row, or places a field after it.
class ChartRows : public RecordWindow
{
public:
    static constexpr const char *kName = "frmChartRows";
    explicit ChartRows(bool fieldAfter) : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Track")})
    {
        using B = CommandButtons::Button<ChartRows>;
        static constexpr B kButtons[] = {
            B::of<&ChartRows::cmdAdd>("&Add", "", 6000, 150),
            B::of<&ChartRows::cmdConfirm>("&Save", "", 6000, 600),
            B::of<&ChartRows::cmdCancel>("Cance&l", "", 6000, 1050),
            B::of<&ChartRows::cmdClose>("&Close", "", 6000, 1500),
        };
        CommandButtons::make(this, kButtons);
        Controls::make<&ChartRows::cmdWeek>(this, {4200, 0, 315, 315}, QStringLiteral("W"));
        Data1 = new DataControl(this);
        declareShown({.table = Table::Tracks, .data = Data1, .rows = {.table = Table::Tracks}});
        if (fieldAfter)
            declareFields(this, kWithField, {}, kLayout, Label);
        else
            declareFields(this, kChartLast, {}, kLayout, Label);
        m_chart = std::make_unique<ChartGroup>(RecordFields::chartBoxes(placedFields(), cmdConfirm), dates(),
                                               [this] { return isEntering(); });
    }

    DataControl *Data1 = nullptr;
    QLineEdit *txtTrack = nullptr;
    QLineEdit *txtChart = nullptr;
    QLineEdit *txtChartDate = nullptr;
    QLineEdit *txtChartWeek = nullptr;
    QLineEdit *txtChartYear = nullptr;
    QLineEdit *txtMusic = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdWeek = nullptr;
    QList<QLabel *> Label;
    using RecordWindow::fieldsEnd;

protected:
    // As the entry windows do: an add starts with the chart boxes shut, waiting for a
    // position.
    Result<bool> startEntry(Mode mode) override
    {
        const Result<bool> started = RecordWindow::startEntry(mode);
        if (started.ok() && *started)
            m_chart->enter(mode == Mode::Editing);
        return started;
    }

private:
    using Row = RecordFields::Field<ChartRows>;
    using Chart = RecordFields::Chart;
    static constexpr RecordFields::Layout kLayout{.column = {150, 450}};
    static constexpr Row kChartLast[] = {
        Row::entry<&ChartRows::txtTrack>({"Track", 0}, {1500, 3000}, &Column::Tracks::Title, nullptr),
        Row::entry<&ChartRows::txtChart>({"Chart", 0}, {1500, 390}, &Column::Tracks::Chart, nullptr)
            .chart(Chart::Position),
        Row::entry<&ChartRows::txtChartDate>({"Date", 0}, {2800, 1050}, &Column::Tracks::ChartDate, nullptr)
            .chart(Chart::Date),
        Row::entry<&ChartRows::txtChartWeek>({"Week", 0}, {2500, 280}, &Column::Tracks::ChartWeek, nullptr)
            .chart(Chart::Week),
        Row::entry<&ChartRows::txtChartYear>({"Year", 0}, {3400, 280}, &Column::Tracks::ChartYear, nullptr)
            .chart(Chart::Year),
        Row::tabPlace<&ChartRows::cmdWeek>().chart(Chart::Toggle),
    };
    static constexpr Row kWithField[] = {
        kChartLast[0],
        kChartLast[1],
        kChartLast[2],
        kChartLast[3],
        kChartLast[4],
        kChartLast[5],
        Row::entry<&ChartRows::txtMusic>({"Music By", 0}, {1500, 2265}, &Column::Tracks::MusicBy, nullptr),
    };

    std::unique_ptr<ChartGroup> m_chart;
};

// The window made so while the test lasts.
struct ChartRowsRegistered
{
    explicit ChartRowsRegistered(bool fieldAfter)
    {
        Forms::runtime().windows().registerFactory(QString::fromLatin1(ChartRows::kName),
                                                   [fieldAfter] { return new ChartRows(fieldAfter); });
    }
    ~ChartRowsRegistered() { Forms::runtime().windows().unregisterFactory(QString::fromLatin1(ChartRows::kName)); }
};

} // namespace

class ChartRowTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row stands a line under the one before it, the chart boxes and the toggle on the
    // position's line; the window's lines end a line under the last.
    void rowsStandOnTheLinesInTheirOrder()
    {
        ProgramFixture p;
        const ChartRows w(true);
        const int line = w.txtChart->y() - w.txtTrack->y();
        QVERIFY(line > 0);
        for (const QWidget *beside :
             std::initializer_list<const QWidget *>{w.txtChartDate, w.txtChartWeek, w.txtChartYear, w.cmdWeek})
            QVERIFY2(beside->y() == w.txtChart->y(), qPrintable(beside->objectName()));
        QCOMPARE(w.txtMusic->y() - w.txtChart->y(), line);
        QCOMPARE(w.Label.last()->y() - w.txtMusic->y(), w.Label.first()->y() - w.txtTrack->y()); // captions alike
        QCOMPARE(Twips::toPx(w.fieldsEnd()) - w.txtMusic->y(), line);
    }

    void enterGoesOnToTheFieldAfterTheChartRow_data()
    {
        QTest::addColumn<bool>("fieldAfter");
        QTest::addColumn<bool>("week"); // the week display shown, else the date
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("walked"); // from the chart position, by Enter
        QTest::newRow("no position, a field after") << true << false << ""
                                                    << "txtChart txtMusic cmdConfirm";
        QTest::newRow("a date, a field after") << true << false << "4"
                                               << "txtChart txtChartDate txtMusic cmdConfirm";
        QTest::newRow("a week, a field after") << true << true << "4"
                                               << "txtChart txtChartWeek txtChartYear txtMusic cmdConfirm";
        QTest::newRow("no position, none after") << false << false << ""
                                                 << "txtChart cmdConfirm";
        QTest::newRow("a date, none after") << false << false << "4"
                                            << "txtChart txtChartDate cmdConfirm";
    }
    void enterGoesOnToTheFieldAfterTheChartRow()
    {
        QFETCH(bool, fieldAfter);
        QFETCH(bool, week);
        QFETCH(QString, position);
        QFETCH(QString, walked);
        ProgramFixture p;
        p.useCatalog(QString());
        QVERIFY(p.start());
        QVERIFY(p.showActive());
        const ChartRowsRegistered registered(fieldAfter);
        auto *w = static_cast<ChartRows *>(Forms::runtime().create(QString::fromLatin1(ChartRows::kName)));
        QVERIFY(w);
        w->Show();
        w->AddNewRecord();
        QVERIFY(w->isAdding());
        w->txtTrack->setText(QStringLiteral("So What"));
        if (week)
            w->cmdWeek->click();
        QVERIFY(Keys::tabTo(w->txtChart));
        Keys::type(position);
        QStringList steps{Keys::focus()->objectName()};
        for (int i = 0; Keys::focus() != w->cmdConfirm && i < 6; ++i) {
            Keys::press(Qt::Key_Return);
            steps << Keys::focus()->objectName();
        }
        QCOMPARE(steps.join(u' '), walked);
        QVERIFY(w->isAdding()); // Enter ends on Save without pressing it
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        w->Unload();
    }
};

SONDRILLA_TEST(ChartRowTest)
#include "ChartRowTest.moc"
