// What the user types into the album window is what a save stores, or the save says why
// it stores nothing: dates as they show, every field's own rule applied by the save
// itself, and number fields holding one number.

#include "AlbumFixture.h"
#include "common/DialogScripts.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "loans/frmValueAdjuster.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// Into the box, its text typed over, or a text pasted over it.
void typeOver(QWidget *box, const QString &text, bool paste = false)
{
    if (paste)
        Keys::pasteOver(box, text);
    else
        Keys::typeOver(box, text);
}

void saveFromTheToolbar(AlbumFixture &p) { p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record")); }

QString stored(AlbumFixture &p, const QString &column)
{
    return p.db().scalar(QStringLiteral("SELECT quote(%1) FROM Albums WHERE ID = 1").arg(column))->toString();
}

// An amount as stored: a real number, compared exactly.
double storedAmount(AlbumFixture &p, const QString &column)
{
    const QVariant v = p.db().scalar(QStringLiteral("SELECT %1 FROM Albums WHERE ID = 1").arg(column)).value();
    return v.typeId() == QMetaType::Double ? v.toDouble() : -1;
}

// Tools > Value Adjuster, a rate typed, Enter to OK, Enter to press it, Yes to the
// question; a decrease is chosen with the arrow key first.
void adjustCosts(AlbumFixture &p, const QString &rate, bool increase)
{
    DialogScripts dialogs;
    dialogs.scripts[QStringLiteral("frmValueAdjuster")] = [&](Form *f) {
        auto *w = qobject_cast<frmValueAdjuster *>(f);
        if (!increase) {
            QVERIFY(Keys::tabTo(w->optIncrease));
            Keys::press(Qt::Key_Down);
            QVERIFY(w->optDecrease->isChecked());
        }
        Keys::type(rate);
        Keys::press(Qt::Key_Return);
        p.messages.answer(Vb::Yes);
        Keys::press(Qt::Key_Return);
    };
    p.trigger(QStringLiteral("mnuValueAdjuster"));
    QCOMPARE(dialogs.ran[QStringLiteral("frmValueAdjuster")], 1);
    p.messages.clear();
}

} // namespace

class AlbumTypedValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // A date typed as the field shows it stays in that field, whole: its four-digit year
    // is kept, and not one key reaches the next field. The purchase date moves on after
    // its last digit; the chart date keeps the focus until Enter or Tab. A two-digit year
    // falls in 1930-2029. Today is 12 December 2026.
    void aDateIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // the box right after the keys
        QTest::addColumn<QString>("focus"); // where the keys left the focus
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("result"); // the stored value, or the message of a refusal
        QTest::newRow("purchase date, four-digit year") << "txtPurchaseDate"
                                                        << "15/03/1998"
                                                        << "15/03/1998"
                                                        << "txtReleaseYear"
                                                        << "PurchaseDate"
                                                        << "'1998-03-15'";
        QTest::newRow("purchase date, two-digit year") << "txtPurchaseDate"
                                                       << "15/03/98"
                                                       << "15-03-98"
                                                       << "txtPurchaseDate"
                                                       << "PurchaseDate"
                                                       << "'1998-03-15'";
        QTest::newRow("purchase date, 30 is 1930") << "txtPurchaseDate"
                                                   << "01/01/30"
                                                   << "01-01-30"
                                                   << "txtPurchaseDate"
                                                   << "PurchaseDate"
                                                   << "'1930-01-01'";
        QTest::newRow("purchase date, 29 is 2029")
            << "txtPurchaseDate"
            << "15/03/29"
            << "15-03-29"
            << "txtPurchaseDate"
            << "PurchaseDate"
            << "The date entered into the Purchase Date field - \"15-03-29\" - is later than the current date.\n"
               "Please re-enter a date that is not later than the current date.";
        QTest::newRow("chart date, four-digit year") << "txtChartDate"
                                                     << "15/03/1998"
                                                     << "15-03-1998"
                                                     << "txtChartDate"
                                                     << "ChartDate"
                                                     << "'1998-03-12'";
        QTest::newRow("chart date, two-digit year") << "txtChartDate"
                                                    << "15/03/98"
                                                    << "15-03-98"
                                                    << "txtChartDate"
                                                    << "ChartDate"
                                                    << "'1998-03-12'";
    }
    void aDateIsStoredAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(QString, column);
        QFETCH(QString, result);
        AlbumFixture p(smallCatalog());
        if (p.w->showsChartWeek())
            p.w->cmdWeek->click();
        p.main()->sendToActiveChild(RecordCommands::Edit);
        const QString year = p.w->txtReleaseYear->text();
        const QString country = p.w->txtCountry->text();
        auto *box = p.w->findChild<QLineEdit *>(field);
        typeOver(box, keys);
        QCOMPARE(box->text(), shown);
        QCOMPARE(Keys::focus()->objectName(), focus);
        QCOMPARE(p.w->txtReleaseYear->text(), year);
        QCOMPARE(p.w->txtCountry->text(), country);

        saveFromTheToolbar(p);
        if (result.startsWith(u'\'')) {
            QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
            QVERIFY(!p.w->isEntering());
            QCOMPARE(stored(p, column), result);
            QCOMPARE(stored(p, QStringLiteral("YearReleased")), year);
        } else {
            QCOMPARE(p.messages.texts(), QStringList{result});
            QVERIFY(p.w->isEntering());
            QCOMPARE(Keys::focus(), box);
        }
    }

    // The chart date never moves the focus by itself, whatever is typed: the user's Enter
    // or Tab then goes to the country, the next field, which is not skipped. Typed keys
    // past a whole date go nowhere. The row holds the date's chart week start, its
    // four-digit year kept.
    void theChartDateKeepsTheFocusUntilEnterOrTab_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("leaveBy");
        QTest::addColumn<QString>("shown"); // the box right after the keys
        QTest::addColumn<QString>("left");  // the box once left
        QTest::addColumn<QString>("chartDate");
        QTest::addColumn<QString>("chartYear");
        QTest::newRow("digits only, Enter") << "01031999" << int(Qt::Key_Return) << "01-03-1999"
                                            << "01/03/1999"
                                            << "'1999-02-26'"
                                            << "'99'";
        QTest::newRow("digits only, Tab") << "01031999" << int(Qt::Key_Tab) << "01-03-1999"
                                          << "01/03/1999"
                                          << "'1999-02-26'"
                                          << "'99'";
        QTest::newRow("as the box shows it, Enter") << "01/03/1999" << int(Qt::Key_Return) << "01-03-1999"
                                                    << "01/03/1999"
                                                    << "'1999-02-26'"
                                                    << "'99'";
        QTest::newRow("as the box shows it, Tab") << "01/03/1999" << int(Qt::Key_Tab) << "01-03-1999"
                                                  << "01/03/1999"
                                                  << "'1999-02-26'"
                                                  << "'99'";
        QTest::newRow("a key past the whole date") << "010319995" << int(Qt::Key_Return) << "01-03-1999"
                                                   << "01/03/1999"
                                                   << "'1999-02-26'"
                                                   << "'99'";
        QTest::newRow("a two-digit year") << "010399" << int(Qt::Key_Return) << "01-03-99"
                                          << "01/03/1999"
                                          << "'1999-02-26'"
                                          << "'99'";
        QTest::newRow("a two-digit year, 2019") << "4519" << int(Qt::Key_Tab) << "04-05-19"
                                                << "04/05/2019"
                                                << "'2019-04-30'"
                                                << "'19'";
        QTest::newRow("a day and month") << "0103" << int(Qt::Key_Return) << "01-03"
                                         << "01/03/2026"
                                         << "'2026-02-26'"
                                         << "'26'";
    }
    void theChartDateKeepsTheFocusUntilEnterOrTab()
    {
        QFETCH(QString, keys);
        QFETCH(int, leaveBy);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        QFETCH(QString, chartDate);
        QFETCH(QString, chartYear);
        AlbumFixture p(smallCatalog());
        if (p.w->showsChartWeek())
            p.w->cmdWeek->click();
        p.main()->sendToActiveChild(RecordCommands::Edit);
        Keys::typeOver(p.w->txtChartDate, keys);
        QCOMPARE(p.w->txtChartDate->text(), shown);
        QCOMPARE(Keys::focus(), p.w->txtChartDate);
        QCOMPARE(p.w->txtCountry->text(), QString());

        Keys::press(leaveBy);
        QCOMPARE(Keys::focus(), p.w->txtCountry);
        QCOMPARE(p.w->txtChartDate->text(), left);
        Keys::type(QStringLiteral("UK"));
        Keys::press(Qt::Key_Return);
        QCOMPARE(Keys::focus(), p.w->txtLocation);
        QCOMPARE(p.w->txtCountry->text(), QStringLiteral("UK"));

        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isEntering());
        QCOMPARE(stored(p, QStringLiteral("ChartDate")), chartDate);
        QCOMPARE(stored(p, QStringLiteral("ChartYear")), chartYear);
        QCOMPARE(stored(p, QStringLiteral("CountryReleased")), QStringLiteral("'UK'"));
    }

    // Save applies each field's rule itself (blanks around removed, the artist written as
    // recorded), whatever the focus did: here the focus never leaves the
    // field, as after a box the user answered or when Save comes from the toolbar. The
    // album is added after an edit was cancelled, as the user met it.
    void saveAppliesEveryFieldsRule_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("result");
        QTest::newRow("title") << "txtTitle"
                               << "  Knockin  " << false << "Title"
                               << "'Knockin'";
        QTest::newRow("catalog number") << "txtCatalog"
                                        << " CK 123 " << false << "CatalogNumber"
                                        << "'CK 123'";
        QTest::newRow("label") << "txtLabel"
                               << "  Columbia " << false << "Label"
                               << "'Columbia'";
        QTest::newRow("country") << "txtCountry"
                                 << " UK " << false << "CountryReleased"
                                 << "'UK'";
        QTest::newRow("location") << "txtLocation"
                                  << " Shelf 2 " << false << "Location"
                                  << "'Shelf 2'";
        QTest::newRow("producer") << "txtProducer"
                                  << " Teo Macero " << false << "Producer"
                                  << "'Teo Macero'";
        QTest::newRow("engineer") << "txtEngineer"
                                  << " Fred Plaut " << false << "Engineer"
                                  << "'Fred Plaut'";
        QTest::newRow("condition") << "txtCondition"
                                   << " Mint " << false << "Condition"
                                   << "'Mint'";
        QTest::newRow("rating") << "txtRating"
                                << " 5 stars " << false << "Rating"
                                << "'5 stars'";
        QTest::newRow("category pasted") << "cboCats"
                                         << " rock " << true << "Category"
                                         << "'rock'";
        QTest::newRow("artist pasted") << "cboArtist"
                                       << "nina simone " << true << "Artist"
                                       << "'Nina Simone'";
    }
    void saveAppliesEveryFieldsRule()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, column);
        QFETCH(QString, result);
        AlbumFixture p(smallCatalog());
        p.main()->sendToActiveChild(RecordCommands::Edit);
        QVERIFY(p.cancelEntry(false));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Album has NOT been edited!")});
        p.messages.clear();
        p.main()->sendToActiveChild(RecordCommands::Add);
        p.fillMandatory();
        auto *box = p.w->findChild<QWidget *>(field);
        typeOver(box, text, paste);
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isEntering());
        QCOMPARE(
            p.db()
                .scalar(
                    QStringLiteral("SELECT quote(%1) FROM Albums WHERE ID = (SELECT max(ID) FROM Albums)").arg(column))
                ->toString(),
            result);
    }

    // An amount the program stored, by the value adjuster or otherwise, shows whole in its
    // box, and a save that leaves the box as it is leaves the amount as it is: after Edit
    // with only the label changed, and after Edit and Save with nothing changed.
    void anAmountShowsWholeAndAnUntouchedSaveKeepsIt_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("before"); // the amount stored at first
        QTest::addColumn<QString>("rate");   // the value adjuster's rate, none when empty
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("amount"); // stored before the save, and shown
        QTest::addColumn<bool>("changeLabel");
        QTest::newRow("cost raised by the adjuster, label changed") << "txtReplacementCost"
                                                                    << "ReplacementCost"
                                                                    << "1234.5"
                                                                    << "10" << true << "1357.95" << true;
        QTest::newRow("cost lowered by the adjuster, nothing changed") << "txtReplacementCost"
                                                                       << "ReplacementCost"
                                                                       << "1357.9"
                                                                       << "10" << false << "1222.11" << false;
        QTest::newRow("purchase price, label changed") << "txtPurchasePrice"
                                                       << "PurchasePrice"
                                                       << "1357.95"
                                                       << "" << true << "1357.95" << true;
        QTest::newRow("purchase price, nothing changed") << "txtPurchasePrice"
                                                         << "PurchasePrice"
                                                         << "1222.11"
                                                         << "" << true << "1222.11" << false;
        QTest::newRow("an amount of many figures, nothing changed") << "txtPurchasePrice"
                                                                    << "PurchasePrice"
                                                                    << "1234567890123456.5"
                                                                    << "" << true << "1234567890123456.5" << false;
    }
    void anAmountShowsWholeAndAnUntouchedSaveKeepsIt()
    {
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(QString, before);
        QFETCH(QString, rate);
        QFETCH(bool, increase);
        QFETCH(QString, amount);
        QFETCH(bool, changeLabel);
        AlbumFixture p(smallCatalog() + QStringLiteral("UPDATE Albums SET %1 = %2 WHERE ID = 1;").arg(column, before),
                       false);
        if (!rate.isEmpty())
            adjustCosts(p, rate, increase);
        QCOMPARE(storedAmount(p, column), amount.toDouble());
        p.open();
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        auto *field = p.w->findChild<QLineEdit *>(box);
        QCOMPARE(field->text(), amount);
        // An amount of a collector's size is in view whole; a longer one scrolls in its box.
        if (amount.size() <= 9)
            QVERIFY(field->fontMetrics().horizontalAdvance(amount) < field->contentsRect().width());

        const QString row = p.row(1);
        p.main()->sendToActiveChild(RecordCommands::Edit);
        QCOMPARE(field->text(), amount);
        if (changeLabel)
            Keys::typeOver(p.w->txtLabel, QStringLiteral("Vogue"));
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isEntering());
        QCOMPARE(storedAmount(p, column), amount.toDouble());
        if (changeLabel)
            QCOMPARE(stored(p, QStringLiteral("Label")), QStringLiteral("'Vogue'"));
        else
            QCOMPARE(p.row(1), row);
        QCOMPARE(field->text(), amount);
    }

    // The money fields take six characters from the user, typed or pasted: a longer paste
    // is cut there. An amount the program stored with more figures shows whole, and no key
    // lengthens it; shortened, it takes no more than six again.
    void anAmountTakesSixCharactersFromTheUser()
    {
        AlbumFixture p(smallCatalog() + QStringLiteral("UPDATE Albums SET ReplacementCost = 1357.95 WHERE ID = 1;"),
                       false);
        p.open();
        QCOMPARE(p.w->txtReplacementCost->text(), QStringLiteral("1357.95"));
        p.main()->sendToActiveChild(RecordCommands::Edit);
        Keys::pasteOver(p.w->txtPurchasePrice, QStringLiteral("12345671234567890"));
        QCOMPARE(p.w->txtPurchasePrice->text(), QStringLiteral("123456"));
        Keys::type(QStringLiteral("7"));
        QCOMPARE(p.w->txtPurchasePrice->text(), QStringLiteral("123456"));

        QVERIFY(Keys::tabTo(p.w->txtReplacementCost));
        Keys::press(Qt::Key_End);
        Keys::type(QStringLiteral("9"));
        QCOMPARE(p.w->txtReplacementCost->text(), QStringLiteral("1357.95"));
        Keys::press(Qt::Key_Backspace);
        Keys::type(QStringLiteral("9"));
        QCOMPARE(p.w->txtReplacementCost->text(), QStringLiteral("1357.9"));
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(storedAmount(p, QStringLiteral("ReplacementCost")), 1357.9);
        QCOMPARE(stored(p, QStringLiteral("PurchasePrice")), QStringLiteral("123456"));
    }

    // A value longer than its box can take (written by another program, or by an older one)
    // is kept whole by a save that leaves its box as it is.
    void aValueLongerThanItsBoxIsKeptWhole()
    {
        const QString title = QStringLiteral("Kind of Blue (Legacy Edition, Remastered 2009)");
        const QString producer = QStringLiteral("Teo Macero and Irving Townsend");
        AlbumFixture p(
            smallCatalog()
                + QStringLiteral("UPDATE Albums SET Title = '%1', Producer = '%2' WHERE ID = 1;").arg(title, producer),
            false);
        p.open();
        QVERIFY(title.size() > p.w->txtTitle->maxLength() && producer.size() > p.w->txtProducer->maxLength());
        p.main()->sendToActiveChild(RecordCommands::Edit);
        Keys::typeOver(p.w->txtLabel, QStringLiteral("Columbia"));
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(stored(p, QStringLiteral("Title")), u'\'' + title + u'\'');
        QCOMPARE(stored(p, QStringLiteral("Producer")), u'\'' + producer + u'\'');
        QCOMPARE(stored(p, QStringLiteral("Label")), QStringLiteral("'Columbia'"));
    }

    // A money or number field stores one number or nothing. The keys let a second decimal
    // point through, and a paste lets anything through: the save refuses such a value with
    // a message, stores nothing, and keeps the user in the field with the text selected;
    // the value put right is then stored as a number.
    void aNumberFieldStoresOneNumberOrSaysWhy_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("result");
        auto notANumber = [](const char *field, const char *text) {
            return QStringLiteral("The value entered into the %1 field - \"%2\" - is not a valid number.\n"
                                  "Please re-enter.")
                .arg(QLatin1String(field), QLatin1String(text));
        };
        QTest::newRow("purchase price with two points")
            << "txtPurchasePrice"
            << "8.5.5" << false << notANumber("Purchase Price", "8.5.5") << "8.55"
            << "PurchasePrice"
            << "8.55";
        QTest::newRow("replacement cost in three parts")
            << "txtReplacementCost"
            << "1.2.3" << false << notANumber("Replacement Cost", "1.2.3") << "12"
            << "ReplacementCost"
            << "12";
        QTest::newRow("purchase price of a point alone") << "txtPurchasePrice"
                                                         << "." << false << notANumber("Purchase Price", ".") << ".5"
                                                         << "PurchasePrice"
                                                         << "0.5";
        QTest::newRow("chart position pasted with a letter")
            << "txtChart"
            << "1a" << true << notANumber("Chart Position", "1a") << "3"
            << "Chart"
            << "3";
        QTest::newRow("release year pasted with a letter")
            << "txtReleaseYear"
            << "19x8" << true << "19x8 is not a valid year.  Please re-enter."
            << "1998"
            << "YearReleased"
            << "1998";
    }
    void aNumberFieldStoresOneNumberOrSaysWhy()
    {
        QFETCH(QString, field);
        QFETCH(QString, refused);
        QFETCH(bool, paste);
        QFETCH(QString, message);
        QFETCH(QString, fixed);
        QFETCH(QString, column);
        QFETCH(QString, result);
        AlbumFixture p(smallCatalog());
        const QString before = p.row(1);
        p.main()->sendToActiveChild(RecordCommands::Edit);
        auto *box = p.w->findChild<QLineEdit *>(field);
        typeOver(box, refused, paste);
        QCOMPARE(box->text(), refused);
        saveFromTheToolbar(p);
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(p.w->isEntering());
        QCOMPARE(Keys::focus(), box);
        QCOMPARE(p.row(1), before);

        p.messages.clear();
        typeOver(box, fixed);
        saveFromTheToolbar(p);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isEntering());
        QCOMPARE(stored(p, column), result);
    }
};

SONDRILLA_TEST(AlbumTypedValuesTest)
#include "AlbumTypedValuesTest.moc"
