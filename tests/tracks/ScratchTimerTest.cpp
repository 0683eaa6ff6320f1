/*
 * Checks that the track window's Timer1 moves it onto the album the album window shows. A minimal
 * record window takes the album window's form name, reads the Albums table and moves to ID 2. The
 * track window is opened with CallerTag "DEAlbums", first shows the first album, and shows album 2
 * only once its timer fires.
 */
#include "TrackFixture.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"
#include "records/RecordWindow.h"

namespace {
class StandInAlbums : public RecordWindow
{
public:
    StandInAlbums() : RecordWindow(QStringLiteral("frmAlbumEntry"), {.name = QStringLiteral("Album")})
    {
        data = new DataControl(this, QStringLiteral("Data1"));
        data->setRecordSource(QStringLiteral("Albums"));
        declareShown({.table = QStringLiteral("Albums"), .data = data});
    }
    Commands recordCommands() const override { return Entry | Moves; }
    // Moving to ID 2 after opening makes the shown album differ from the one the track window
    // first reads, so only the timer tick can explain the change.
    void Form_Load() override { openRecords(); data->findFirst(QStringLiteral("ID = ?"), {2}); }
    DataControl *data;
};
} // namespace

class ScratchTimerTest : public QObject
{
    Q_OBJECT
private slots:
    void timerMovesToTheAlbumWindowsAlbum()
    {
        TrackFixture p(trackCatalog(), false);
        auto *albums = new StandInAlbums;
        albums->Load();
        QCOMPARE(albums->shownId(), QVariant(qint64(2)));
        App().CallerTag = QStringLiteral("DEAlbums");
        p.open();
        QVERIFY(p.w);
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QVERIFY(fireTimer(p.w->Timer1));
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Bookends & More"));
    }
};
SONDRILLA_TEST(ScratchTimerTest)
#include "ScratchTimerTest.moc"
