// Cancel clicked with the mouse while the box the user is in holds what its leave check
// refuses: the entry is thrown away, as Cancel's access key throws it away, and nothing
// thrown away is checked first. Any other button clicked still leaves the box by its check.

#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "albums/frmAlbumEntry.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "tracks/frmTracksEntry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Jazz');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, PurchaseDate, YearReleased, Soundex)
        VALUES (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD', '2001-03-05', 1959, 'K531');
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex)
        VALUES (1, 1, 'Kind of Blue', 'So What', 'Miles Davis', 'S3');
)");

// The album and the track, every column quoted: what the catalogue holds of them.
QString stored()
{
    return App()
        .CatalogDatabase
        .scalar(QStringLiteral("SELECT (SELECT quote(Title)||quote(PurchaseDate)||quote(YearReleased) FROM Albums) "
                               "|| '|' || (SELECT group_concat(quote(Title)||quote(Seconds)||quote(ChartDate)) "
                               "FROM Tracks)"))
        ->toString();
}

void clickInto(QWidget *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }

// The program on the catalogue, its album window editing the album, or its track window
// adding a track to it with an artist and a title, as a user begins them with the mouse
// and the keys. The window, or nullptr when it did not come up so.
struct Entry
{
    ProgramFixture p;
    RecordWindow *w = nullptr;

    explicit Entry(const QString &window)
    {
        p.useCatalog(kCatalog);
        p.start();
        DateText::setToday(QDate(2026, 12, 12));
        if (!p.showActive())
            return;
        if (window == QLatin1String("album")) {
            p.trigger(QStringLiteral("mnuAlbums"));
            auto *album = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
            if (!album)
                return;
            QTest::mouseClick(album->cmdEdit, Qt::LeftButton);
            w = album;
        } else {
            p.trigger(QStringLiteral("mnuTracks"));
            auto *tracks = qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
            if (!tracks)
                return;
            QTest::mouseClick(tracks->cmdAdd, Qt::LeftButton);
            Keys::type(QStringLiteral("mi"));
            Keys::press(Qt::Key_Return);
            Keys::type(QStringLiteral("Freddie Freeloader"));
            w = tracks;
        }
        p.messages.clear();
    }
    QLineEdit *box(const QString &name) const { return w->findChild<QLineEdit *>(name); }
    QPushButton *button(const QString &name) const { return w->findChild<QPushButton *>(name); }
    // Into each box in turn as the mouse puts the user there, its keys typed over what it
    // shows: the box typed into last, which has the focus, or nullptr when one could not be
    // typed into.
    QLineEdit *type(const QStringList &boxesAndKeys) const
    {
        QLineEdit *into = nullptr;
        for (qsizetype i = 0; i + 1 < boxesAndKeys.size(); i += 2) {
            into = box(boxesAndKeys.at(i));
            if (!into)
                return nullptr;
            clickInto(into);
            if (QApplication::focusWidget() != into)
                return nullptr;
            // What the box shows is typed over.
            QTest::keyClick(into, Qt::Key_End);
            QTest::keyClick(into, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClicks(into, boxesAndKeys.at(i + 1));
            if (into->text().size() > boxesAndKeys.at(i + 1).size() + 1)
                return nullptr;
        }
        return into;
    }
};

} // namespace

class ClickedCancelTest : public QObject
{
    Q_OBJECT

private slots:
    // The box left last, what is typed into the boxes on the way to it, what its check says
    // of that, and what the window shows there once the entry is thrown away; each with
    // Cancel clicked, and with Save clicked instead.
    void aClickedButtonLeavesTheBoxAsItSays_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed"); // box, keys, box, keys...
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<bool>("cancel"); // Cancel clicked; else Save
        const QString later = QStringLiteral("The date entered into the %1 field - \"31-12/2026\" - is later than the "
                                             "current date.\nPlease re-enter a date that is not later than the current "
                                             "date.");
        for (const bool cancel : {true, false}) {
            const auto row = [cancel](const char *name) {
                return &QTest::addRow("%s, %s clicked", name, cancel ? "Cancel" : "Save");
            };
            *row("album, a year of two digits")
                << "album" << QStringList{"txtReleaseYear", "19"} << "19 is not a valid year.  Please re-enter."
                << "1959" << cancel;
            *row("album, a purchase date after today")
                << "album" << QStringList{"txtPurchaseDate", "3112"} << later.arg(QStringLiteral("Purchase Date"))
                << "05/03/2001" << cancel;
            *row("track, seconds past 59")
                << "track" << QStringList{"txtSecs", "75"} << "Seconds cannot be greater than 59\nPlease re-enter."
                << "" << cancel;
            *row("track, a chart date after today") << "track" << QStringList{"txtChart", "5", "txtChartDate", "3112"}
                                                    << later.arg(QStringLiteral("Chart Date")) << "" << cancel;
        }
    }
    // Cancel throws the entry away with nothing of it checked, and says only what Cancel
    // says; the box shows what is stored. Save leaves the box by its check, which keeps the
    // user there with the entry open. Neither stores anything.
    void aClickedButtonLeavesTheBoxAsItSays()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, refused);
        QFETCH(QString, shownAfter);
        QFETCH(bool, cancel);
        Entry e(window);
        QVERIFY(e.w && e.w->isEntering());
        const QString before = stored();
        QLineEdit *left = e.type(typed);
        QVERIFY(left);
        QTest::mouseClick(e.button(cancel ? QStringLiteral("cmdCancel") : QStringLiteral("cmdConfirm")),
                          Qt::LeftButton);
        const QString cancelSays = window == QLatin1String("album") ? QStringLiteral("Album has NOT been edited!")
                                                                    : QStringLiteral("Track has NOT been added!");
        QCOMPARE(e.p.messages.texts(), QStringList{cancel ? cancelSays : refused});
        QCOMPARE(e.w->isEntering(), !cancel);
        QCOMPARE(QApplication::focusWidget() == left, !cancel);
        if (cancel)
            QCOMPARE(left->text(), shownAfter);
        QCOMPARE(stored(), before);
    }
};

SONDRILLA_TEST(ClickedCancelTest)
#include "ClickedCancelTest.moc"
