// The windows one window opens for another, opened as the user opens them: each comes up
// on the record, field or file of the window that opened it, and one asked again serves
// what it is asked for now.

#include "SampleProgram.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "albums/frmAlbumEntry.h"
#include "artists/frmAlbumList.h"
#include "artists/frmArtists.h"
#include "artists/frmNotes.h"
#include "platform/db/DateText.h"
#include "quiz/frmQuiz.h"
#include "shell/AppState.h"
#include "shell/frmDate.h"
#include "stores/AlbumStore.h"
#include "tracks/frmTracksEntry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// The program with its main window shown and active, every modal window noted with what
// `look` reads of it and closed at once.
struct Program : SampleProgram
{
    Program()
    {
        main()->show();
        QApplication::setActiveWindow(main());
        active = QTest::qWaitForWindowActive(main());
        Forms::runtime().setModalHook([this](Form *f) {
            seen << f->objectName() + QStringLiteral(": ") + (look ? look(f) : QString());
            f->Unload();
        });
    }
    template<class Window> Window *front() const { return qobject_cast<Window *>(Forms::runtime().activeChild()); }
    frmAlbumEntry *albums()
    {
        trigger(QStringLiteral("mnuAlbums"));
        return front<frmAlbumEntry>();
    }

    bool active = false;
    std::function<QString(Form *)> look;
    QStringList seen;
};

QStringList lines(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class OpeningsTest : public QObject
{
    Q_OBJECT

private slots:
    void theTrackWindowOpensAfreshOnTheAlbumShown()
    {
        Program p;
        QVERIFY(p.active);
        frmAlbumEntry *albums = p.albums();
        QVERIFY(albums);
        QPointer<frmTracksEntry> first;
        for (int round = 0; round < 2; ++round) {
            albums->Show();
            albums->MoveNext(); // another album each time, never the first
            albums->MoveNext();
            const QVariant shown = albums->shownId();
            Keys::alt('T');
            auto *tracks = p.front<frmTracksEntry>();
            QVERIFY(tracks);
            QTRY_COMPARE(tracks->shownId(), shown);
            if (round == 0)
                first = tracks;
            else
                QVERIFY(!first); // the window open before went, never served a second album
        }
    }

    void theNotesWindowOpensOnTheRecordShown()
    {
        Program p;
        frmAlbumEntry *albums = p.albums();
        albums->MoveNext();
        p.look = [](Form *f) { return f->caption(); };
        Keys::alt('N');
        QCOMPARE(p.seen.size(), 1);
        QVERIFY2(p.seen[0].startsWith(QStringLiteral("frmNotes: ")), qPrintable(p.seen.join(u'|')));
        QVERIFY2(p.seen[0].contains(albums->txtTitle->text()), qPrintable(p.seen[0]));
    }

    void theAlbumListOpensOnTheArtistRefused()
    {
        Program p;
        App().RestrictedDeletes = true;
        p.trigger(QStringLiteral("mnuArtists"));
        auto *artists = p.front<frmArtists>();
        QVERIFY(artists);
        artists->MoveNext();
        const qint64 artist = artists->shownId().toLongLong();
        QStringList titles;
        for (const AlbumStore::Titled &album : AlbumStore(App().CatalogDatabase).albumsBy(artist).value())
            titles << album.title;
        QVERIFY(!titles.isEmpty());
        p.messages.answer(Vb::Yes); // delete it
        p.messages.answer(Vb::Yes); // see the albums in the way
        Keys::alt('D');
        auto *list = p.front<frmAlbumList>();
        QVERIFY(list);
        QCOMPARE(lines(list->List1), titles);
    }

    void theCalendarPicksTheDateOfTheFieldDoubleClicked()
    {
        Program p;
        DateText::setToday(QDate(2024, 5, 17));
        frmAlbumEntry *albums = p.albums();
        Keys::alt('E');
        QVERIFY(albums->isEditing());
        const QString released = albums->txtReleaseYear->text();
        QTest::mouseDClick(albums->txtPurchaseDate, Qt::LeftButton);
        auto *calendar = p.front<frmDate>();
        QVERIFY(calendar);
        QVERIFY(!calendar->cmdOK->isHidden()); // serving the field
        Keys::alt('T');                        // today
        Keys::alt('O');
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QCOMPARE(albums->txtPurchaseDate->text(), QStringLiteral("17/05/2024"));
        QCOMPARE(albums->txtReleaseYear->text(), released);
        QCOMPARE(Forms::runtime().activeChild(), albums);
    }

    void theScoreboardOpensFromTheQuizWindow()
    {
        Program p;
        p.trigger(QStringLiteral("mnuStartQuiz"));
        QVERIFY(p.front<frmQuiz>());
        p.look = [](Form *f) { return f->caption(); };
        Keys::alt('B');
        QCOMPARE(p.seen, QStringList{QStringLiteral("frmScoreboard:  Quiz Championship Scoreboard")});
    }
};

SONDRILLA_TEST(OpeningsTest)
#include "OpeningsTest.moc"
