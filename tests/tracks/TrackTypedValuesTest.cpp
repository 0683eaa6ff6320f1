// What the user types into the track window is what a save stores, or the save says why
// it stores nothing: the chart date as it shows, every field's own rule applied by the
// save itself, and number fields holding one number.

#include "TrackFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

namespace {

void saveFromTheToolbar(TrackFixture &p) { p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record")); }

QString stored(TrackFixture &p, const QString &column)
{
    return p.db()
        .scalar(QStringLiteral("SELECT quote(%1) FROM Tracks WHERE Title = 'Flamenco'").arg(column))
        ->toString();
}

} // namespace

class TrackTypedValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // A chart date typed as the box shows it keeps its four-digit year, and the focus
    // stays in the box. Today is 3 March 2026.
    void theChartDateIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // the box right after the keys
        QTest::addColumn<QString>("focus");
        QTest::newRow("four-digit year") << "15/03/1998"
                                         << "15-03-1998"
                                         << "txtChartDate";
        QTest::newRow("two-digit year") << "15/03/98"
                                        << "15-03-98"
                                        << "txtChartDate";
    }
    void theChartDateIsStoredAsTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        TrackFixture p;
        p.startAdd();
        Keys::typeOver(p.w->txtChart, QStringLiteral("4"));
        Keys::typeOver(p.w->txtChartDate, keys);
        QCOMPARE(p.w->txtChartDate->text(), shown);
        QCOMPARE(Keys::focus()->objectName(), focus);
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isAdding());
        QCOMPARE(stored(p, QStringLiteral("ChartDate")), QStringLiteral("'1998-03-12'"));
    }

    // The chart date never moves the focus by itself, whatever is typed: the user's Enter
    // goes on from the chart boxes (to Save, where no box follows them) and Tab along the
    // tab order, the date completed as the box is left, and the row holds its chart week
    // start with the four-digit year.
    void theChartDateKeepsTheFocusUntilEnterOrTab_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leaveBy");
        QTest::addColumn<QString>("shown"); // the box right after the keys
        QTest::addColumn<QString>("left");  // the box once left
        QTest::addColumn<QString>("chartDate");
        QTest::newRow("digits only, Enter") << "01031999" << int(Qt::Key_Return) << "01-03-1999"
                                            << "01/03/1999"
                                            << "'1999-02-26'";
        QTest::newRow("as the box shows it, Tab") << "01/03/1999" << int(Qt::Key_Tab) << "01-03-1999"
                                                  << "01/03/1999"
                                                  << "'1999-02-26'";
        QTest::newRow("a key past the whole date") << "010319995" << int(Qt::Key_Return) << "01-03-1999"
                                                   << "01/03/1999"
                                                   << "'1999-02-26'";
        QTest::newRow("a two-digit year") << "010399" << int(Qt::Key_Return) << "01-03-99"
                                          << "01/03/1999"
                                          << "'1999-02-26'";
    }
    void theChartDateKeepsTheFocusUntilEnterOrTab()
    {
        QFETCH(QString, keys);
        QFETCH(int, leaveBy);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        QFETCH(QString, chartDate);
        TrackFixture p;
        p.startAdd();
        Keys::typeOver(p.w->txtChart, QStringLiteral("4"));
        Keys::typeOver(p.w->txtChartDate, keys);
        QCOMPARE(p.w->txtChartDate->text(), shown);
        QCOMPARE(Keys::focus(), p.w->txtChartDate);
        QVERIFY(p.w->isAdding());

        // Enter goes on from the chart boxes, Tab to the next control it stops at.
        QWidget *next = leaveBy == Qt::Key_Tab ? p.w->txtChartDate->nextInFocusChain() : p.afterChart();
        while (leaveBy == Qt::Key_Tab
               && !(next->isVisible() && next->isEnabled() && next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        Keys::press(leaveBy);
        QCOMPARE(Keys::focus(), next);
        QCOMPARE(p.w->txtChartDate->text(), left);
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isAdding());
        QCOMPARE(stored(p, QStringLiteral("ChartDate")), chartDate);
        QCOMPARE(stored(p, QStringLiteral("ChartYear")), QStringLiteral("'99'"));
    }

    // Save applies each field's rule itself (blanks around removed, the artist written as
    // the list writes it), with the focus still in the field as Save comes from the
    // toolbar.
    void saveAppliesEveryFieldsRule_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("result");
        QTest::newRow("recorded as") << "txtRecordedAs"
                                     << " The Quintet " << false << "RecordedAs"
                                     << "'The Quintet'";
        QTest::newRow("music by") << "txtMusic"
                                  << "  Davis " << false << "MusicBy"
                                  << "'Davis'";
        QTest::newRow("lyrics by") << "txtLyrics"
                                   << " Evans  " << false << "LyricsBy"
                                   << "'Evans'";
        QTest::newRow("artist pasted") << "cboArtist"
                                       << " miles davis" << true << "Artist"
                                       << "'Miles Davis'";
    }
    void saveAppliesEveryFieldsRule()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, column);
        QFETCH(QString, result);
        TrackFixture p;
        p.startAdd();
        auto *box = p.w->findChild<QWidget *>(field);
        if (paste)
            Keys::pasteOver(box, text);
        else
            Keys::typeOver(box, text);
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isAdding());
        QCOMPARE(stored(p, column), result);
    }

    // The keys of a number field take digits only, but a paste takes anything: the save
    // refuses what is not one number, with a message, and stores no track until it is put
    // right.
    void aNumberFieldStoresOneNumberOrSaysWhy_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("column");
        QTest::newRow("position") << "txtPosition"
                                  << "1a"
                                  << "Position"
                                  << "7"
                                  << "Position";
        QTest::newRow("minutes") << "txtMins"
                                 << "2.5"
                                 << "Minutes"
                                 << "2"
                                 << "Minutes";
        QTest::newRow("seconds") << "txtSecs"
                                 << "x"
                                 << "Seconds"
                                 << "9"
                                 << "Seconds";
        QTest::newRow("chart position") << "txtChart"
                                        << "+3"
                                        << "Chart Position"
                                        << "3"
                                        << "Chart";
    }
    void aNumberFieldStoresOneNumberOrSaysWhy()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        QFETCH(QString, fixed);
        QFETCH(QString, column);
        TrackFixture p;
        p.startAdd();
        const int tracks = p.count(QStringLiteral("SELECT count(*) FROM Tracks"));
        auto *box = p.w->findChild<QLineEdit *>(field);
        Keys::pasteOver(box, pasted);
        QCOMPARE(box->text(), pasted);
        saveFromTheToolbar(p);
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The value entered into the %1 field - \"%2\" - is not a valid number.\n"
                                            "Please re-enter.")
                                 .arg(name, pasted)});
        QVERIFY(p.w->isAdding());
        QCOMPARE(Keys::focus(), box);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), tracks);

        p.messages.clear();
        Keys::typeOver(box, fixed);
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(stored(p, column), fixed);
    }
};

SONDRILLA_TEST(TrackTypedValuesTest)
#include "TrackTypedValuesTest.moc"
