#include "InlayFixture.h"
#include "common/BidiOrder.h"
#include "common/FileFaults.h"
#include "common/FirstPaint.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TableCounts.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "inlay/frmInlay.h"
#include "inlay/frmSidePicker.h"
#include "inlay/frmSpine.h"
#include "inlay/frmTrkInlay.h"
#include "platform/db/ChangeNotices.h"
#include "platform/grid/RowListBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {

QStringList lines(const QListView *list)
{
    QStringList texts;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        texts << list->model()->index(i, 0).data().toString();
    return texts;
}

// Inlays > Tape Inlay, as the user opens it.
frmInlay *openTapeInlay(InlayFixture &p)
{
    p.trigger(QStringLiteral("mnuInlayMaker"));
    return InlayFixture::windows<frmInlay>().value(0);
}

// The side picker's answer: side A, then OK.
void answerSideA(InlayFixture &p)
{
    p.answer(QStringLiteral("frmSidePicker"), [](Form *f) {
        auto *picker = qobject_cast<frmSidePicker *>(f);
        picker->optA->setChecked(true);
        picker->cmdOK->click();
    });
}

// The line of the album chosen in the chooser; empty when none is.
QString chosenLine(const QListView *list)
{
    const QModelIndex item = list->currentIndex();
    return item.isValid() && list->selectionModel()->isSelected(item) ? item.data().toString() : QString();
}

} // namespace

class TrackChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void listsAlbumsInOrderAndTracksOfTheAlbumClicked()
    {
        InlayFixture p;
        QStringList albums, tracks, labels;
        bool menusShown = false;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            menusShown = p.itemVisible("mnuCloseAll");
            albums = lines(c->lstAlbums);
            QVERIFY(c->chkNumbers->isChecked());
            QVERIFY(c->lblTrackNumber->text().isEmpty());
            InlayFixture::clickItem(c->lstAlbums, 3); // the title that holds "- ID:"
            tracks << lines(c->lstTracks);
            labels << c->lblTrackNumber->text();
            InlayFixture::clickItem(c->lstAlbums, 1); // Abbey Road by The Beatles
            tracks << lines(c->lstTracks);
            InlayFixture::clickItem(c->lstTracks, 3);
            labels << c->lblTrackNumber->text();
            InlayFixture::clickItem(c->lstAlbums, 0);
            labels << c->lblTrackNumber->text();
            InlayFixture::clickItem(c->lstAlbums, 4); // no tracks
            labels << c->lblTrackNumber->text();
            tracks << QString::number(c->lstTracks->count());
            c->cmdCancel->click();
        });
        QVERIFY(!Ask(InlayTracksRequest{}));
        QCOMPARE(albums, (QStringList{"abbey road (Artist: Anna Band - ID: 2)",
                                      "Abbey Road (Artist: The Beatles - ID: 1)", "Blue (Artist:  - ID: 5)",
                                      "Odd - ID: 1) Title (Artist: Xavier - ID: 3)", "Zero (Artist: Nobody - ID: 4)"}));
        QCOMPARE(tracks, (QStringList{" 1: Odd One", " 1: Come Together", " 2: Something", " 3: Rock & Roll Music",
                                      " 4: Here Comes the Sun", "0"}));
        QCOMPARE(labels, (QStringList{"1", " 4", "1", ""}));
        QVERIFY(menusShown);
        QVERIFY(!p.itemVisible("mnuCloseAll")); // the chooser hides them again as it goes
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTrkInlay")));
    }

    // The albums stand in the order of their whole lines as they read, whatever the case: a
    // title or an artist that goes on past another ("Love (Acoustic)", "Ann (Live)") falls
    // where its line does, and albums of the same title and artist stand by their IDs as
    // the lines spell them ("ID: 10)" before "ID: 9)").
    void albumsStandInTheOrderOfTheirWholeLines()
    {
        InlayFixture p(
            QStringLiteral("INSERT INTO Albums (ID, Title, Artist) VALUES (9, 'Love', 'Ann'), "
                           "(10, 'Love', 'Ann'), (11, 'Love (Acoustic)', 'Ann'), (12, 'love', 'Ann (Live)'), "
                           "(13, 'Love!', 'Ann'), (14, 'Lovely', 'ann'), (15, 'LOVE', 'ANN');"));
        QStringList albums;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            albums = lines(c->lstAlbums);
            c->cmdCancel->click();
        });
        QVERIFY(!Ask(InlayTracksRequest{}));
        QCOMPARE(albums, (QStringList{"Love (Acoustic) (Artist: Ann - ID: 11)", "love (Artist: Ann (Live) - ID: 12)",
                                      "Love (Artist: Ann - ID: 10)", "LOVE (Artist: ANN - ID: 15)",
                                      "Love (Artist: Ann - ID: 9)", "Love! (Artist: Ann - ID: 13)",
                                      "Lovely (Artist: ann - ID: 14)"}));
    }

    // A right-to-left title or artist keeps its place in the chooser's lines: the album's
    // line reads title, artist, ID from the left and a track's line, laid out from the left
    // as the list lays it out, its number first. A track's line is the title as stored: it
    // becomes the text of a designer's box.
    void aRightToLeftTitleKeepsItsPlaceInTheChoosersLines()
    {
        const QString title = QStringLiteral("שירי ערש");
        const QString artist = QStringLiteral("فيروز");
        const QString track = QStringLiteral("أغنية 2");
        InlayFixture p(
            QStringLiteral("INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Zero', 'Nobody'), (9, '%1', '%2');"
                           "INSERT INTO Tracks (ID, Album, Title) VALUES (1, 9, '%3');")
                .arg(title, artist, track));
        QString album, first;
        Qt::LayoutDirection listDirection = Qt::LayoutDirectionAuto;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            QCOMPARE(c->lstAlbums->count(), 2);
            album = lines(c->lstAlbums).value(1); // after the Latin title, as it sorted before
            InlayFixture::clickItem(c->lstAlbums, 1);
            first = c->lstTracks->item(0)->text();
            listDirection = c->lstTracks->layoutDirection();
            c->cmdCancel->click();
        });
        QVERIFY(!Ask(InlayTracksRequest{}));
        QString why;
        QVERIFY(isolatedIn(album, title) && isolatedIn(album, artist));
        QVERIFY2(readsLeftToRight(album, {title, artist, QStringLiteral("ID: 9")}, &why), qPrintable(why));
        QCOMPARE(first, QStringLiteral(" 1: ") + track);
        QVERIFY2(readsLeftToRight(first, {QStringLiteral("1:"), track}, &why, listDirection), qPrintable(why));
    }

    void okHandsBackTheLinesFromTheStartingTrack_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all, numbered") << 0 << true
                                       << QStringList{" 1: Come Together", " 2: Something", " 3: Rock & Roll Music",
                                                      " 4: Here Comes the Sun"};
        QTest::newRow("from 3, titles only") << 3 << false << QStringList{" Rock & Roll Music", " Here Comes the Sun"};
    }
    void okHandsBackTheLinesFromTheStartingTrack()
    {
        QFETCH(int, start);
        QFETCH(bool, numbers);
        QFETCH(QStringList, expected);
        InlayFixture p;
        p.chooseTracks(QStringLiteral("Abbey Road (Artist: The"), start, numbers);
        const std::optional<QStringList> chosen = Ask(InlayTracksRequest{});
        QVERIFY(chosen);
        QCOMPARE(*chosen, expected);
        // Gone once it has answered the designer.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTrkInlay")));
    }

    void theKeyboardChoosesAlbumAndStartingTrackToo()
    {
        InlayFixture p;
        QStringList seen;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            c->lstAlbums->setFocus(Qt::TabFocusReason);
            seen << QString::number(c->lstTracks->count()) << c->lblTrackNumber->text(); // the focus chooses nothing
            QTest::keyClick(c->lstAlbums, Qt::Key_End);                                  // an album without tracks
            seen << QString::number(c->lstTracks->count()) << c->lblTrackNumber->text();
            QTest::keyClick(c->lstAlbums, Qt::Key_Home);
            seen << lines(c->lstTracks).join(u'|');
            QTest::keyClick(c->lstAlbums, Qt::Key_Down);
            seen << QString::number(c->lstTracks->count()) << c->lblTrackNumber->text();
            c->lstTracks->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c->lstTracks, Qt::Key_End);
            QTest::keyClick(c->lstTracks, Qt::Key_Up);
            seen << c->lblTrackNumber->text();
            c->cmdOK->click();
        });
        const std::optional<QStringList> chosen = Ask(InlayTracksRequest{});
        QVERIFY(chosen);
        QCOMPARE(seen, (QStringList{"0", "", "0", "", " 1: Penny", "4", "1", " 3"}));
        QCOMPARE(*chosen, (QStringList{" 3: Rock & Roll Music", " 4: Here Comes the Sun"}));
    }

    // From the tape designer by the keys alone: the first Down in either list chooses its
    // first line (the album, then the starting track); in the side picker Enter presses OK,
    // drawn as its default button, and closing gives the keys back to the designer.
    void theKeysAloneChooseTracksAndASide()
    {
        InlayFixture p;
        frmInlay *w = openTapeInlay(p);
        QVERIFY(w);
        QString album, start;
        bool pickerDrawsADefault = false, pickerStaysAfterEnter = true;
        const auto centreOf = [](const QWidget *widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).center();
        };
        QPoint picker, designer;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            QCOMPARE(Keys::focus(), c->lstAlbums);
            Keys::press(Qt::Key_Down);
            album = chosenLine(c->lstAlbums);
            Keys::press(Qt::Key_Tab);
            QCOMPARE(Keys::focus(), c->lstTracks);
            Keys::press(Qt::Key_Down);
            start = c->lblTrackNumber->text();
            Keys::alt('O');
        });
        p.answer(QStringLiteral("frmSidePicker"), [&](Form *f) {
            auto *sides = qobject_cast<frmSidePicker *>(f);
            pickerDrawsADefault = sides->cmdOK->isDefault();
            picker = centreOf(f->host());
            designer = centreOf(w->host());
            QCOMPARE(Keys::focus(), sides->optA);
            Keys::press(Qt::Key_Space);
            Keys::press(Qt::Key_Return);
            pickerStaysAfterEnter = f->host()->isVisible();
        });
        Keys::alt('T');
        QCOMPARE(p.modalsShown, (QStringList{"frmTrkInlay", "frmSidePicker"}));
        QCOMPARE(album, QStringLiteral("abbey road (Artist: Anna Band - ID: 2)"));
        QCOMPARE(start, QStringLiteral(" 1"));
        QVERIFY(pickerDrawsADefault);
        QVERIFY((picker - designer).manhattanLength() <= 30); // it opens over the designer
        QVERIFY(!pickerStaysAfterEnter);
        QCOMPARE(w->txtA->toPlainText(), QStringLiteral(" 1: Penny\n"));
        // The keys are back in the designer: the main window is the active one again.
        QTRY_COMPARE(QApplication::activeWindow(), p.main());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && w->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : QStringLiteral("none")));
        QCOMPARE(Forms::runtime().activeChild(), w);
    }

    void startCaptionShowsWholeBeforeTheNumber()
    {
        InlayFixture p;
        auto *c = qobject_cast<frmTrkInlay *>(Forms::runtime().get(QStringLiteral("frmTrkInlay")));
        QVERIFY(c->Label1->sizeHint().width() <= c->Label1->width());
        QVERIFY(c->Label1->geometry().right() < c->lblTrackNumber->x());
        QVERIFY(c->Label1->x() >= c->lstAlbums->x());
        c->Unload();
    }

    // Tracks that cannot be read (another program holds the catalogue as an album is
    // clicked) are said so once, the caption shows it, and OK, which would hand back no
    // lines as if the album had no tracks, is off; once the lock has gone the next look for
    // other writers lists the tracks of the album chosen, and OK is on again.
    void tracksThatCannotBeReadAreSaidAndReadAgain()
    {
        const ShortLockWaits waits(50);
        InlayFixture p;
        frmInlay *inlay = openTapeInlay(p);
        QVERIFY(inlay);
        bool ran = false;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            ran = true;
            auto *c = qobject_cast<frmTrkInlay *>(f);
            HeldFile lock(App().CatalogDatabase.path());
            QVERIFY(lock.isHeld());
            InlayFixture::clickItem(c->lstAlbums, 1); // Abbey Road by The Beatles
            const QStringList told = p.messages.texts();
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.first()));
            QVERIFY2(f->windowTitle().endsWith(QStringLiteral(" - (the Catalog cannot be read)")),
                     qPrintable(f->windowTitle()));
            QCOMPARE(c->lstTracks->count(), 0);
            QVERIFY(!c->cmdOK->isEnabled());
            InlayFixture::clickItem(c->lstAlbums, 3); // the title that holds "- ID:"
            QCOMPARE(p.messages.texts(), told);

            lock.release();
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            QCoreApplication::processEvents();
            QCOMPARE(lines(c->lstTracks), QStringList{" 1: Odd One"});
            QCOMPARE(c->lblTrackNumber->text(), QStringLiteral("1"));
            QVERIFY(c->cmdOK->isEnabled());
            QVERIFY2(!f->windowTitle().contains(QStringLiteral("cannot be read")), qPrintable(f->windowTitle()));
            QCOMPARE(p.messages.texts(), told);
            c->cmdCancel->click();
        });
        inlay->cmdTracks->click();
        QVERIFY(ran);
        QVERIFY(p.unanswered.isEmpty());
    }

    // Tracks that cannot be read are never another album's: while the album listed stays
    // chosen, the tracks it lists and the start stand through a change that cannot be read;
    // another album clicked meanwhile lists none, and no start.
    void unreadableTracksStandOnlyForTheAlbumListed()
    {
        const ShortLockWaits waits(50);
        InlayFixture p;
        frmInlay *inlay = openTapeInlay(p);
        QVERIFY(inlay);
        bool ran = false;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            ran = true;
            auto *c = qobject_cast<frmTrkInlay *>(f);
            InlayFixture::clickItem(c->lstAlbums, 1); // Abbey Road by The Beatles
            InlayFixture::clickItem(c->lstTracks, 1); // from Something on
            const QStringList listed = lines(c->lstTracks);
            QVERIFY(listed.size() > 1);
            const QString path = App().CatalogDatabase.path();
            HeldFile lock(path);
            QVERIFY(lock.isHeld());
            ChangeNotices::instance().announceEverything(path);
            ChangeNotices::instance().deliverPending();
            QVERIFY(p.messages.toldUnreadable());
            QCOMPARE(lines(c->lstTracks), listed);
            QCOMPARE(c->lblTrackNumber->text(), QStringLiteral(" 2"));
            InlayFixture::clickItem(c->lstAlbums, 3); // the title that holds "- ID:"
            QCOMPARE(c->lstTracks->count(), 0);
            QCOMPARE(c->lblTrackNumber->text(), QString());
            QVERIFY(!c->cmdOK->isEnabled());
            lock.release();
            c->cmdCancel->click();
        });
        inlay->cmdTracks->click();
        QVERIFY(ran);
        QVERIFY(p.unanswered.isEmpty());
    }

    // Another program retitles the album chosen and deletes one of its tracks while the
    // chooser is open: at the next look for other writers the chooser lists them as
    // stored, the album and the starting track still chosen, and the inlay gets the tracks
    // as they are now.
    void theChooserFollowsAnotherProgram()
    {
        InlayFixture p;
        frmInlay *inlay = openTapeInlay(p);
        QVERIFY(inlay);
        QString album;
        QStringList tracks;
        QString start;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            InlayFixture::clickItem(c->lstAlbums, 1); // Abbey Road by The Beatles
            InlayFixture::clickItem(c->lstTracks, 1); // from Something on
            QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                    "UPDATE Albums SET Title = 'Abbey Road (Remastered)' WHERE ID = 1;"
                                    "DELETE FROM Tracks WHERE ID = 3;"));
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            QCoreApplication::processEvents();
            album = chosenLine(c->lstAlbums);
            tracks = lines(c->lstTracks);
            start = c->lblTrackNumber->text();
            c->cmdOK->click();
        });
        answerSideA(p);
        inlay->cmdTracks->click();
        QCOMPARE(album, QStringLiteral("Abbey Road (Remastered) (Artist: The Beatles - ID: 1)"));
        QCOMPARE(tracks, (QStringList{" 1: Come Together", " 2: Something", " 3: Here Comes the Sun"}));
        QCOMPARE(start, QStringLiteral(" 2"));
        QCOMPARE(inlay->txtA->toPlainText(), QStringLiteral(" 2: Something\n 3: Here Comes the Sun\n"));
        QVERIFY(p.unanswered.isEmpty());
    }

    // OK before the chooser has heard of another program's change hands back the tracks
    // as stored now: the starting track where it now stands, or, deleted, the track now in
    // its place, so that the tracks before it stay out. An album deleted meanwhile hands
    // back nothing: the chooser stays open without it, and the inlay keeps its text.
    void okHandsBackTheTracksAsStoredNow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("side"); // what side A holds afterwards
        QTest::newRow("a track before the start deleted") << "DELETE FROM Tracks WHERE ID = 2"
                                                          << " 2: Rock & Roll Music\n 3: Here Comes the Sun\n";
        QTest::newRow("the starting track deleted") << "DELETE FROM Tracks WHERE ID = 3"
                                                    << " 3: Here Comes the Sun\n";
        QTest::newRow("a track retitled") << "UPDATE Tracks SET Title = 'Sun King' WHERE ID = 6"
                                          << " 3: Rock & Roll Music\n 4: Sun King\n";
        QTest::newRow("the album deleted") << "DELETE FROM Tracks WHERE Album = 1; DELETE FROM Albums WHERE ID = 1"
                                           << "typed by hand";
    }
    void okHandsBackTheTracksAsStoredNow()
    {
        QFETCH(QString, change);
        QFETCH(QString, side);
        InlayFixture p;
        frmInlay *inlay = openTapeInlay(p);
        QVERIFY(inlay);
        inlay->txtA->setPlainText(QStringLiteral("typed by hand"));
        const bool albumGone = side == QLatin1String("typed by hand");
        QStringList left; // what the chooser shows once OK handed back nothing
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            auto *c = qobject_cast<frmTrkInlay *>(f);
            InlayFixture::clickItem(c->lstAlbums, 1); // Abbey Road by The Beatles
            InlayFixture::clickItem(c->lstTracks, 2); // from Rock & Roll Music on
            QVERIFY(otherConnection(App().CatalogDatabase.path(), change.toUtf8().constData()));
            c->cmdOK->click();
            if (albumGone) {
                QVERIFY(f->host()->isVisible());
                left << lines(c->lstAlbums).join(u'|') << chosenLine(c->lstAlbums)
                     << QString::number(c->lstTracks->count()) << c->lblTrackNumber->text();
                c->cmdCancel->click();
            }
        });
        if (!albumGone)
            answerSideA(p);
        inlay->cmdTracks->click();
        QCOMPARE(inlay->txtA->toPlainText(), side);
        QVERIFY(p.unanswered.isEmpty());
        QVERIFY(p.messages.texts().isEmpty());
        if (albumGone)
            QCOMPARE(left, (QStringList{"abbey road (Artist: Anna Band - ID: 2)|Blue (Artist:  - ID: 5)|"
                                        "Odd - ID: 1) Title (Artist: Xavier - ID: 3)|Zero (Artist: Nobody - ID: 4)",
                                        "", "0", ""}));
    }

    // Albums that cannot be read as the chooser opens are said so, never taken for a
    // catalogue without albums; no chooser comes up and no choice is handed back.
    void albumsThatCannotBeReadAreSaidSo()
    {
        const ShortLockWaits waits(50);
        InlayFixture p;
        frmInlay *inlay = openTapeInlay(p);
        QVERIFY(inlay);
        const QString sideA = inlay->txtA->toPlainText();
        const QString sideB = inlay->txtB->toPlainText();
        const LockedAsMade locked(QString::fromLatin1(frmTrkInlay::kName), [] { return App().CatalogDatabase.path(); });
        inlay->cmdTracks->click();
        QVERIFY(locked.lock() && locked.lock()->isHeld());
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("in use by another program")),
                 qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(p.modalsShown.isEmpty());
        QCOMPARE(inlay->txtA->toPlainText(), sideA); // no choice handed back to either side
        QCOMPARE(inlay->txtB->toPlainText(), sideB);
        QVERIFY(!Forms::runtime().find(QString::fromLatin1(frmTrkInlay::kName)));
    }

    // A catalogue of many albums: the chooser paints its first screen from the albums on
    // it, read in title order, before it counts them; the count follows aside, and the list
    // then holds every album. An album far down is chosen as one on the first screen is.
    void theFirstAlbumsArePaintedBeforeTheyAreCounted()
    {
        constexpr int kAlbums = 6000;
        InlayFixture p(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Albums (ID, Title, Artist) SELECT i, printf('A%05d', i), 'Ann' FROM n;"
                           "INSERT INTO Tracks (Album, Title) VALUES (%1, 'Last Song');")
                .arg(kAlbums));
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Albums"));
        const QPointer<Form> dialog = LoadFor(InlayTracksRequest{});
        auto *c = qobject_cast<frmTrkInlay *>(dialog.data());
        QVERIFY(c);
        int countsBefore = -1, heldFirst = -1;
        QString firstLine;
        const FirstPaint painted(c->lstAlbums->viewport(), [&] {
            countsBefore = counts.runs();
            heldFirst = c->lstAlbums->model()->rowCount();
            firstLine = lines(c->lstAlbums).value(0);
        });
        int held = -1;
        QString lastLine;
        QStringList tracks;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *) {
            QTRY_VERIFY(painted.painted());
            QTRY_COMPARE(c->lstAlbums->model()->rowCount(), kAlbums);
            held = c->lstAlbums->model()->rowCount();
            c->lstAlbums->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c->lstAlbums, Qt::Key_End);
            lastLine = chosenLine(c->lstAlbums);
            tracks = lines(c->lstTracks);
            c->cmdCancel->click();
        });
        c->ShowModal();
        if (dialog)
            dialog->Unload();
        QVERIFY(painted.painted());
        QCOMPARE(countsBefore, 0);
        QVERIFY2(heldFirst > 0 && heldFirst < kAlbums, qPrintable(QString::number(heldFirst)));
        QCOMPARE(firstLine, QStringLiteral("A00001 (Artist: Ann - ID: 1)"));
        QCOMPARE(held, kAlbums);
        QCOMPARE(lastLine,
                 QStringLiteral("A%1 (Artist: Ann - ID: %2)").arg(kAlbums, 5, 10, QLatin1Char('0')).arg(kAlbums));
        QCOMPARE(tracks, QStringList{QStringLiteral(" 1: Last Song")});
    }

    void okWithoutAnAlbumHandsBackNoLines()
    {
        InlayFixture p;
        p.answer(QStringLiteral("frmTrkInlay"), [](Form *f) { qobject_cast<frmTrkInlay *>(f)->cmdOK->click(); });
        const std::optional<QStringList> chosen = Ask(InlayTracksRequest{});
        QVERIFY(chosen);
        QVERIFY(chosen->isEmpty());
    }

    void closeBoxAfterAnEarlierOkLeavesNoChoice()
    {
        InlayFixture p;
        p.chooseTracks(QStringLiteral("Zero"));
        QVERIFY(Ask(InlayTracksRequest{}));
        p.answer(QStringLiteral("frmTrkInlay"), [](Form *f) { f->host()->close(); });
        QVERIFY(!Ask(InlayTracksRequest{}));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTrkInlay")));
    }

    void anEmptyCatalogGivesTheMessageAndNoChoice()
    {
        InlayFixture p(QStringLiteral("INSERT INTO Medium VALUES ('Compact Disc', 'CD');"));
        QVERIFY(!Ask(InlayTracksRequest{}));
        QCOMPARE(p.messages.texts(), QStringList{"The database contains no Albums to view."});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(p.modalsShown.isEmpty());
    }

    void keepsItsWidthAndLeastHeight()
    {
        InlayFixture p;
        QSize before, wider, shorter;
        p.answer(QStringLiteral("frmTrkInlay"), [&](Form *f) {
            QWidget *frame = f->host();
            before = f->size();
            frame->resize(frame->width() + 200, frame->height() + 100);
            wider = f->size();
            frame->resize(frame->width(), 50);
            shorter = f->size();
            qobject_cast<frmTrkInlay *>(f)->cmdCancel->click();
        });
        Ask(InlayTracksRequest{});
        QCOMPARE(before, Twips::size(7815, 4110));
        QCOMPARE(wider, QSize(before.width(), before.height() + 100));
        QCOMPARE(shorter, before);
    }
};

class SideAndSpineDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The picker has no Cancel: Enter presses OK with the focus on either side, and the
    // tracks go to the side chosen there.
    void enterOnASideTakesThatSide_data()
    {
        QTest::addColumn<bool>("sideB");
        QTest::newRow("Side A") << false;
        QTest::newRow("Side B") << true;
    }
    void enterOnASideTakesThatSide()
    {
        QFETCH(bool, sideB);
        InlayFixture p;
        frmInlay *w = openTapeInlay(p);
        QVERIFY(w);
        p.answer(QStringLiteral("frmTrkInlay"), [](Form *) {
            Keys::press(Qt::Key_Down); // the first album
            Keys::press(Qt::Key_Tab);
            Keys::press(Qt::Key_Down); // from its first track
            Keys::alt('O');
        });
        QWidget *focused = nullptr;
        bool staysAfterEnter = true;
        p.answer(QStringLiteral("frmSidePicker"), [&](Form *f) {
            auto *sides = qobject_cast<frmSidePicker *>(f);
            // Side A takes the focus first; Down moves the focus to Side B and chooses it.
            Keys::press(sideB ? Qt::Key_Down : Qt::Key_Space);
            focused = Keys::focus();
            QCOMPARE(focused, sideB ? sides->optB : sides->optA);
            QVERIFY(qobject_cast<QRadioButton *>(focused)->isChecked());
            Keys::press(Qt::Key_Return);
            staysAfterEnter = f->host()->isVisible();
        });
        Keys::alt('T');
        QVERIFY(focused);
        QVERIFY(!staysAfterEnter);
        QCOMPARE(p.unanswered, QStringList());
        QCOMPARE((sideB ? w->txtB : w->txtA)->toPlainText(), QStringLiteral(" 1: Penny\n"));
        QCOMPARE((sideB ? w->txtA : w->txtB)->toPlainText(), QString());
    }

    void sidePickerCloseBoxKeepsTheSideSelected()
    {
        InlayFixture p;
        auto *picker = qobject_cast<frmSidePicker *>(Forms::runtime().get(QStringLiteral("frmSidePicker")));
        QVERIFY(!picker->optA->isChecked() && !picker->optB->isChecked());
        p.answer(QStringLiteral("frmSidePicker"), [](Form *f) {
            qobject_cast<frmSidePicker *>(f)->optA->setChecked(true);
            f->host()->close();
        });
        picker->ShowModal();
        QVERIFY(picker->isLoaded()); // hidden, not unloaded
        QVERIFY(picker->optA->isChecked());
        picker->Unload();
    }

    void okNeedsOneCharacterOfText()
    {
        InlayFixture p;
        auto *d = qobject_cast<frmSpine *>(Forms::runtime().get(QStringLiteral("frmSpine")));
        QVERIFY(d->optUp->isChecked());
        QVERIFY(!d->cmdOK->isEnabled());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cance&l"));
        p.answer(QStringLiteral("frmSpine"), [](Form *f) {
            auto *s = qobject_cast<frmSpine *>(f);
            s->txtSpine->setFocus();
            QTest::keyClick(s->txtSpine, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), s->txtSpine); // OK is disabled: the focus stays
            QTest::keyClick(s->txtSpine, Qt::Key_Space);
            QVERIFY(s->cmdOK->isEnabled());
            QTest::keyClick(s->txtSpine, Qt::Key_Backspace);
            QVERIFY(!s->cmdOK->isEnabled());
            QTest::keyClicks(s->txtSpine, QStringLiteral(" Abbey "));
            QTest::keyClick(s->txtSpine, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), s->cmdOK);
            QCOMPARE(s->txtSpine->text(), QStringLiteral(" Abbey "));
            s->cmdOK->click();
        });
        d->ShowModal();
        QVERIFY(d->isLoaded() && !d->isCancelled());
        QCOMPARE(d->txtSpine->text(), QStringLiteral(" Abbey ")); // as typed
        d->Unload();
    }

    void cancelEscAndCloseBoxAllReportCancelled_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelEscAndCloseBoxAllReportCancelled()
    {
        QFETCH(int, how);
        InlayFixture p;
        auto *d = qobject_cast<frmSpine *>(Forms::runtime().get(QStringLiteral("frmSpine")));
        p.answer(QStringLiteral("frmSpine"), [how](Form *f) {
            auto *s = qobject_cast<frmSpine *>(f);
            QTest::keyClicks(s->txtSpine, QStringLiteral("text"));
            if (how == 0)
                s->cmdCancel->click();
            else if (how == 1)
                QTest::keyClick(s->txtSpine, Qt::Key_Escape);
            else
                f->host()->close();
        });
        d->ShowModal();
        QVERIFY(d->isLoaded());
        QVERIFY(d->isCancelled());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cancelled"));
        d->Unload();
    }

    void directionsShowWhole()
    {
        InlayFixture p;
        auto *d = qobject_cast<frmSpine *>(Forms::runtime().get(QStringLiteral("frmSpine")));
        QCOMPARE(cutCaptions(d).join(u','), QString());
        QVERIFY(d->optUp->geometry().right() < d->optDown->x());
        QVERIFY(d->optDown->geometry().bottom() < d->fraOrientation->height());
        d->Unload();
    }

    void shortLayoutOffersTheTextAlone()
    {
        InlayFixture p;
        auto *d = qobject_cast<frmSpine *>(Forms::runtime().get(QStringLiteral("frmSpine")));
        d->setOrientationOffered(false);
        QVERIFY(d->fraOrientation->isHidden());
        QCOMPARE(d->cmdOK->y(), Twips::toPx(1125));
        QCOMPARE(d->cmdCancel->y(), Twips::toPx(1125));
        QCOMPARE(d->height(), Twips::toPx(1950 - 375));
        d->setOrientationOffered(true);
        QCOMPARE(d->height(), Twips::toPx(2355));
        QVERIFY(!d->fraOrientation->isHidden());
        d->Unload();
    }
};

SONDRILLA_TEST(TrackChooserTest)
SONDRILLA_TEST(SideAndSpineDialogTest)
#include "InlayDialogsTest.moc"
