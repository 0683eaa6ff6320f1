// What a record window reads beside its record (the album's artist, the album's tracks, the
// loan of the album shown) follows this program's writes to it; a read of it that fails is
// never shown as read: the window reads its record again, says once that it cannot read,
// and shows so.

#include "OtherWriters.h"

#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"

#include <QTest>

using OtherWriters::started;

namespace {

// The album, track and loan windows show album 53 first, lent to Ann.
const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('New Age');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist, Soundex) VALUES (2, 'Enya', 'E500');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Soundex, Loan) VALUES
        (53, 'Victim C', 'Enya', 2, 'New Age', 'CD', 'V235', 1);
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
        (1, 53, 'Victim C', 'Orinoco Flow', 'Enya', 'O652');
    INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (53, 'Ann', '2026-12-01');
)");

} // namespace

class ReadBesideTest : public QObject
{
    Q_OBJECT

private slots:
    void aReadBesideTheRecordThatFailsIsSaidOnce_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("write"); // this program's write beside the record shown
        QTest::addColumn<QString>("away");  // the table another program takes away first
        QTest::newRow("the album's artist") << "mnuAlbums"
                                            << "frmAlbumEntry"
                                            << "UPDATE Artists SET Artist = 'Enya Brennan' WHERE ID = 2"
                                            << "Artists";
        QTest::newRow("the album's tracks") << "mnuTracks"
                                            << "frmTracksEntry"
                                            << "UPDATE Tracks SET Title = 'Orinoco' WHERE ID = 1"
                                            << "Tracks";
        QTest::newRow("the album's loan") << "mnuLoans"
                                          << "frmLoans"
                                          << "UPDATE Loans SET Borrower = 'Bea' WHERE Album = 53"
                                          << "Loans";
    }
    void aReadBesideTheRecordThatFailsIsSaidOnce()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(QString, write);
        QFETCH(QString, away);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        p.trigger(menuItem);
        auto *w = qobject_cast<RecordWindow *>(Forms::runtime().find(window));
        QVERIFY(w);
        QCOMPARE(w->shownState(), RecordState::Shown);
        p.messages.clear();
        // Written here, the notice waits for the event loop; the other program's change
        // meanwhile is not looked for yet.
        QVERIFY(App().CatalogDatabase.exec(write));
        QVERIFY(takeTableAway(App().CatalogDatabase.path(), away));
        ChangeNotices::instance().deliverPending();
        QVERIFY2(p.messages.toldUnreadable(away), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(w->shownState(), RecordState::Unreadable);
    }

    // A list an entry chooses from that cannot be read as the entry starts starts no entry,
    // and is said as every read that fails is: the artists as the categories and the media.
    void aListThatCannotBeReadStartsNoEntry_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("artists") << "Artists";
        QTest::newRow("categories") << "Categories";
        QTest::newRow("media") << "Medium";
    }
    void aListThatCannotBeReadStartsNoEntry()
    {
        QFETCH(QString, away);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        p.trigger(MenuItem::Albums);
        auto *w = qobject_cast<RecordWindow *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
        QVERIFY(w);
        p.messages.clear();
        QVERIFY(takeTableAway(App().CatalogDatabase.path(), away));
        w->EditRecord();
        QVERIFY2(p.messages.toldUnreadable(away), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!w->isEntering());
    }
};

SONDRILLA_TEST(ReadBesideTest)
#include "ReadBesideTest.moc"
