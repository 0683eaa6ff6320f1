// The lyrics window: one text per track, shown, added, edited and deleted.

#include "TrackFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "tracks/frmLyrics.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>

#include <sqlite3.h>

namespace {

struct LyricsFixture : TrackFixture
{
    explicit LyricsFixture(int gridRow, const QString &rows = trackCatalog()) : TrackFixture(rows)
    {
        clickGrid(gridRow);
        w->cmdLyrics->click();
        l = qobject_cast<frmLyrics *>(Forms::runtime().find(QStringLiteral("frmLyrics")));
    }
    QString stored(qint64 track) const
    {
        return db()
            .scalar(QStringLiteral("SELECT group_concat(Lyrics, '|') FROM Lyrics WHERE Track = ?"), {track})
            ->toString();
    }
    // Add, Edit, Delete, Save, Cancel: o enabled, f disabled.
    QString buttons() const
    {
        QString s;
        for (QPushButton *b : {l->cmdAdd, l->cmdEdit, l->cmdDelete, l->cmdConfirm, l->cmdCancel})
            s += b->isEnabled() ? u'o' : u'f';
        return s;
    }
    // Another program (a second copy of this one) writes to the catalogue on its own
    // connection; `heard`: the program has looked for other writers since.
    void otherProgram(const char *sql, bool heard)
    {
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(db().path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
        if (!heard)
            return;
        Database::noticeOtherWriters();
        ChangeNotices::instance().deliverPending();
    }
    frmLyrics *l = nullptr;
};

// How each line of the box looks: "C" centred or "L" left, then "b" bold or "p" plain
// (the weight of the line's text), one letter pair a line.
QString looks(const QTextEdit *box)
{
    QString s;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        s += a == Qt::AlignHCenter ? u'C' : (a == Qt::AlignLeft || a == Qt::Alignment() ? u'L' : u'?');
        QTextCharFormat chars = b.charFormat();
        if (b.length() > 1) {
            QTextCursor first(b);
            first.movePosition(QTextCursor::NextCharacter);
            chars = first.charFormat();
        }
        s += chars.fontWeight() >= QFont::Bold ? u'b' : u'p';
    }
    return s;
}

} // namespace

class LyricsTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStoredLyrics()
    {
        LyricsFixture p(3); // So What
        QVERIFY(p.l);
        QCOMPARE(p.l->caption(), QStringLiteral(" Lyrics"));
        QCOMPARE(p.buttons(), QStringLiteral("fooff"));
        QCOMPARE(p.l->lblTitle->text(), QStringLiteral("So What"));
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?"));
        // While viewing the box hands the focus on.
        p.l->rtb1->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), p.l->cmdEdit);
        // Shown again for another track while open: still the first track.
        p.w->Show();
        p.clickGrid(2);
        p.w->cmdLyrics->click();
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmLyrics")), p.l);
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?"));
    }

    void addStoresTheHeadingAndTheText()
    {
        LyricsFixture p(1); // All Blues, without lyrics
        QCOMPARE(p.buttons(), QStringLiteral("offff"));
        QVERIFY(p.l->lblTitle->text().isEmpty() && p.l->rtb1->toPlainText().isEmpty());
        p.l->rtb1->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), p.l->cmdAdd);
        p.l->cmdAdd->click();
        QCOMPARE(p.buttons(), QStringLiteral("fffoo"));
        QCOMPARE(p.l->lblTitle->text(), QStringLiteral("All Blues"));
        QCOMPARE(QApplication::focusWidget(), p.l->rtb1);
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("\nAll Blues\n\n"));
        QVERIFY(p.l->rtb1->textCursor().atEnd());
        p.l->cmdConfirm->click();
        QCOMPARE(p.stored(3), QStringLiteral("\nAll Blues\n\n"));
        QCOMPARE(p.buttons(), QStringLiteral("fooff"));
        QCOMPARE(QApplication::focusWidget(), p.l->cmdClose);
        // Edit and Delete act on the lyrics just saved.
        p.l->EditRecord();
        p.l->rtb1->setPlainText(QStringLiteral("  It's all blue  "));
        p.l->cmdClose->setFocus(Qt::MouseFocusReason); // leaving trims the blanks
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("It's all blue"));
        p.l->ConfirmUpdate();
        QCOMPARE(p.stored(3), QStringLiteral("It's all blue"));
        p.messages.answer(Vb::Yes);
        p.l->DeleteRecord();
        QCOMPARE(p.stored(3), QString());
        QCOMPARE(p.buttons(), QStringLiteral("offff"));
        QCOMPARE(p.stored(1), QStringLiteral("So what?"));
    }

    // The heading line an Add writes is bold and centred, and Save keeps what is shown:
    // the window's own write, coming back as a notice, and the blanks the leaving removes
    // take nothing of its look. Only reading the lyrics again (Cancel of an edit, the
    // window opened anew) shows the stored plain text as it reads it.
    void theHeadingKeepsItsLookUntilReadAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("the heading alone") << ""
                                           << "\nAll Blues\n\n";
        QTest::newRow("lyrics typed") << "Slow and low"
                                      << "\nAll Blues\n\nSlow and low";
        QTest::newRow("lyrics ending in blanks") << "Slow and low   "
                                                 << "\nAll Blues\n\nSlow and low";
    }
    void theHeadingKeepsItsLookUntilReadAgain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        LyricsFixture p(1); // All Blues, without lyrics
        QTest::mouseClick(p.l->cmdAdd, Qt::LeftButton);
        QCOMPARE(Keys::focus(), p.l->rtb1);
        Keys::type(typed);
        const QString look = looks(p.l->rtb1);
        QCOMPARE(look.size(), 8);                       // four lines
        QCOMPARE(look.mid(2, 2), QStringLiteral("Cb")); // the heading
        QCOMPARE(look.right(2), QStringLiteral("Lp"));  // the last line, where the lyrics go
        QTest::mouseClick(p.l->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.stored(3), stored);
        QCoreApplication::processEvents(); // the notice of the save, as the event loop sends it
        ChangeNotices::instance().deliverPending();
        QVERIFY(!p.l->isEntering());
        QCOMPARE(p.l->rtb1->toPlainText(), stored);
        QCOMPARE(looks(p.l->rtb1), look);

        // An edit cancelled shows the stored text again, as the window reads it.
        QTest::mouseClick(p.l->cmdEdit, Qt::LeftButton);
        QCOMPARE(looks(p.l->rtb1), look);
        QTest::mouseClick(p.l->cmdCancel, Qt::LeftButton);
        QCOMPARE(p.l->rtb1->toPlainText(), stored);
        QCOMPARE(looks(p.l->rtb1), QStringLiteral("LpLpLpLp"));

        // So does the window opened again from the track window.
        p.l->cmdClose->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLyrics")));
        p.w->Show();
        p.clickGrid(1);
        p.w->cmdLyrics->click();
        p.l = qobject_cast<frmLyrics *>(Forms::runtime().find(QStringLiteral("frmLyrics")));
        QVERIFY(p.l);
        QCOMPARE(p.l->rtb1->toPlainText(), stored);
        QCOMPARE(looks(p.l->rtb1), QStringLiteral("LpLpLpLp"));
    }

    void blankLyricsAreRefused()
    {
        LyricsFixture p(3);
        p.l->EditRecord();
        // Enter in the box starts a new line: it neither saves nor leaves.
        p.l->rtb1->moveCursor(QTextCursor::End);
        QTest::keyClick(p.l->rtb1, Qt::Key_Return);
        QVERIFY(p.l->isEntering() && p.messages.texts().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.l->rtb1);
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?\n"));
        p.l->rtb1->setPlainText(QStringLiteral("   "));
        p.l->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("A Mandatory Field for this record has not been "
                                                                "completed.\nThe cursor is being returned to the "
                                                                "Lyrics Field.")});
        QVERIFY(p.l->isEntering() && p.l->rtb1->toPlainText().isEmpty());
        QCOMPARE(p.stored(1), QStringLiteral("So what?"));
        // Cancel shows the stored text again, without a word.
        p.messages.clear();
        QTest::keyClick(p.l->rtb1, Qt::Key_Escape);
        QVERIFY(!p.l->isEntering() && p.messages.shown.isEmpty());
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?"));
        QCOMPARE(p.buttons(), QStringLiteral("fooff"));
    }

    // Edit, some typing, Esc: the box is viewed again and takes no more keys (they go to
    // Edit's button, not into the text shown), so a later edit saves only what it types.
    void theBoxTakesNoKeysWhileViewing()
    {
        LyricsFixture p(3);
        p.l->cmdEdit->click();
        QCOMPARE(Keys::focus(), p.l->rtb1);
        Keys::type(QStringLiteral("xyz"));
        Keys::press(Qt::Key_Escape);
        QVERIFY(!p.l->isEntering());
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?"));
        Keys::type(QStringLiteral("abc"));
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?"));
        QCOMPARE(Keys::focus(), p.l->cmdEdit);
        // Nor does text dropped on it with the mouse.
        QMimeData dragged;
        dragged.setText(QStringLiteral("dropped"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p.l->rtb1->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p.l->rtb1->viewport(), &drop);
        QCOMPARE(p.l->rtb1->toPlainText(), QStringLiteral("So what?"));

        p.l->cmdEdit->click();
        p.l->cmdConfirm->click();
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.stored(1), QStringLiteral("So what?"));
    }

    void cancelledAddAndRefusedDelete()
    {
        LyricsFixture p(3);
        p.messages.answer(Vb::No);
        p.l->cmdDelete->click();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Are you sure you want to delete the lyrics for "
                                                                "\"So What\"?")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(p.stored(1), QStringLiteral("So what?"));
        QCOMPARE(p.buttons(), QStringLiteral("fooff"));
        p.messages.answer(Vb::Yes);
        p.l->DeleteRecord();
        p.l->AddNewRecord();
        p.l->CancelUpdate();
        QVERIFY(p.l->rtb1->toPlainText().isEmpty() && p.l->lblTitle->text().isEmpty());
        QCOMPARE(p.buttons(), QStringLiteral("offff"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics WHERE Track = 1")), 0);
        // Closing while adding drops the entry.
        p.l->AddNewRecord();
        p.l->cmdClose->click();
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics WHERE Track = 1")), 0);
    }

    void aTrackGoneMeanwhileTakesNoLyrics()
    {
        LyricsFixture p(1);
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 3")));
        p.l->AddNewRecord();
        p.l->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("This Track is no longer recorded in this Catalog.\n"
                                                                "The Lyrics have not been added.")});
        QVERIFY(p.l->isEntering());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics WHERE Track = 3")), 0);
    }

    // The track deleted by another window while its lyrics are typed: the text stays, its
    // Save is refused, and once the entry is cancelled nothing of the track is shown and
    // nothing is offered but Close.
    void anAddUnderWayOutlivesItsTrackUntilCancelled()
    {
        LyricsFixture p(1); // All Blues, without lyrics
        p.l->cmdAdd->click();
        p.l->rtb1->append(QStringLiteral("Slow and low"));
        const QString typed = p.l->rtb1->toPlainText();
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 3")));
        ChangeNotices::instance().deliverPending();
        QVERIFY(p.l->isEntering());
        QCOMPARE(p.l->rtb1->toPlainText(), typed);
        QCOMPARE(p.buttons(), QStringLiteral("fffoo"));
        p.messages.answer(Vb::OK);
        p.l->cmdConfirm->click();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("This Track is no longer recorded in this Catalog.\n"
                                                                "The Lyrics have not been added.")});
        QVERIFY(p.l->isEntering());
        p.l->cmdCancel->click();
        QVERIFY(p.l->rtb1->toPlainText().isEmpty() && p.l->lblTitle->text().isEmpty());
        QCOMPARE(p.buttons(), QStringLiteral("fffff"));
        QVERIFY(p.l->cmdClose->isEnabled());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics")), 2);
    }

    // Another program (a second copy of this one) changes the track's lyrics while an entry
    // is typed: Save stores nothing and says why, what was typed staying in the box to be
    // copied; Cancel then shows the lyrics as stored. Above all, a track given lyrics
    // meanwhile never takes a second text.
    void anotherProgramsLyricsMeanwhileAreNotOverwritten_data()
    {
        QTest::addColumn<int>("gridRow");
        QTest::addColumn<char>("entry");
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("buttonsAfter");
        const QByteArray theirs = "INSERT INTO Lyrics (Track, Lyrics) VALUES (3, 'Theirs')";
        const QString twice = QStringLiteral("These Lyrics could not be saved.\n"
                                             "This Track already has Lyrics recorded in this Catalog.");
        QTest::newRow("added, before the program looks for other writers")
            << 1 << 'A' << theirs << false << twice << "Theirs"
            << "fooff";
        QTest::newRow("added, once it has looked") << 1 << 'A' << theirs << true << twice << "Theirs"
                                                   << "fooff";
        QTest::newRow("edited, the lyrics deleted")
            << 3 << 'E' << QByteArray("DELETE FROM Lyrics WHERE Track = 1") << true
            << "These Lyrics are no longer recorded in this Catalog.\nThe Lyrics have not been saved."
            << ""
            << "offff";
    }
    void anotherProgramsLyricsMeanwhileAreNotOverwritten()
    {
        QFETCH(int, gridRow);
        QFETCH(char, entry);
        QFETCH(QByteArray, sql);
        QFETCH(bool, heard);
        QFETCH(QString, said);
        QFETCH(QString, shownAfter);
        QFETCH(QString, buttonsAfter);
        LyricsFixture p(gridRow); // All Blues without lyrics, or So What with
        const qint64 track = gridRow == 1 ? 3 : 1;
        const QString before = p.stored(track);
        Keys::alt(entry);
        QCOMPARE(Keys::focus(), p.l->rtb1);
        Keys::press(Qt::Key_End, Qt::ControlModifier);
        Keys::type(QStringLiteral(" Slow and low"));
        const QString typed = p.l->rtb1->toPlainText();
        p.otherProgram(sql.constData(), heard);
        QVERIFY(p.l->isEntering());
        QCOMPARE(p.l->rtb1->toPlainText(), typed);
        const QString theirs = p.stored(track);
        QVERIFY(theirs != before);

        p.messages.answer(Vb::OK);
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(p.l->isEntering());
        QCOMPARE(p.l->rtb1->toPlainText(), typed);
        QCOMPARE(p.stored(track), theirs);

        p.messages.clear();
        Keys::alt('L');
        QVERIFY(!p.l->isEntering() && p.messages.shown.isEmpty());
        QCOMPARE(p.l->rtb1->toPlainText(), shownAfter);
        QCOMPARE(p.buttons(), buttonsAfter);
        QCOMPARE(p.stored(track), theirs);
    }

    // The track deleted in the track window, which is then closed: the lyrics window comes
    // to the front with nothing to show, and the keyboard still has a place in it, wherever
    // it was left: Tab goes round to Close, the one control left to use, and Space presses it.
    void aWindowWhoseTrackIsGoneStillTakesTheKeyboard_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("left on Close") << "cmdClose";
        QTest::newRow("left on Edit") << "cmdEdit";
        QTest::newRow("left on Delete") << "cmdDelete";
    }
    void aWindowWhoseTrackIsGoneStillTakesTheKeyboard()
    {
        QFETCH(QString, left);
        LyricsFixture p(3); // So What, with its lyrics
        QVERIFY(p.activeOk);
        QVERIFY(Keys::tabTo(p.l->findChild<QWidget *>(left)));
        Keys::press(Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(Forms::runtime().activeChild(), p.w);
        p.main()->sendToActiveChild(RecordCommands::Delete);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE ID = 1")), 0);
        Keys::press(Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(Forms::runtime().activeChild(), p.l);
        QCOMPARE(p.buttons(), QStringLiteral("fffff"));
        for (int i = 0; i < 3; ++i) {
            Keys::press(Qt::Key_Tab);
            QWidget *focus = Keys::focus();
            QVERIFY2(focus == p.l->cmdClose, qPrintable(focus ? focus->objectName() : QStringLiteral("(none)")));
        }
        Keys::press(Qt::Key_Space);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLyrics")));
    }

    // Tab takes Close first, the panel's commands, then the box.
    void tabTakesCloseTheCommandsThenTheBox()
    {
        LyricsFixture p(1);
        QCOMPARE(Keys::tabOrderIn(p.l, p.l->cmdClose).join(u' '),
                 QStringLiteral("cmdClose cmdAdd cmdDelete cmdEdit cmdConfirm cmdCancel rtb1"));
    }

    // The title heads the window centred and whole however it came to be shown: set by
    // Add on a track without lyrics, kept through Save and Edit, or read with the lyrics.
    void theTitleStandsCentredAndWhole()
    {
        const QString title = QStringLiteral("The Chase Is Better Than The Catch (2)");
        QCOMPARE(title.size(), 38); // as long as a track's title may be
        // All Blues renamed: the last of its album's tracks in title order, without lyrics.
        LyricsFixture p(3, trackCatalog().replace(QStringLiteral("'All Blues'"), u'\'' + title + u'\''));
        QVERIFY(p.l && p.l->lblTitle->text().isEmpty());
        const auto centredAndWhole = [&](const char *when) {
            const QRect at = p.l->lblTitle->geometry();
            const int rightGap = p.l->width() - 1 - at.right();
            const QString seen = QStringLiteral("%1: \"%2\" at %3..%4 of %5, wanting %6")
                                     .arg(QString::fromLatin1(when), p.l->lblTitle->text())
                                     .arg(at.left())
                                     .arg(at.right())
                                     .arg(p.l->width())
                                     .arg(p.l->lblTitle->sizeHint().width());
            QVERIFY2(p.l->lblTitle->text() == title, qPrintable(seen));
            QVERIFY2(p.l->lblTitle->sizeHint().width() <= at.width(), qPrintable(seen));
            QVERIFY2(at.left() >= 0 && rightGap >= 0 && qAbs(at.left() - rightGap) <= 1, qPrintable(seen));
        };
        Keys::alt('A');
        QVERIFY(p.l->isAdding());
        centredAndWhole("added");
        Keys::alt('S');
        QVERIFY(!p.l->isEntering());
        centredAndWhole("saved");
        Keys::alt('E');
        QVERIFY(p.l->isEditing());
        centredAndWhole("edited");
        p.l->cmdCancel->click();
        p.l->cmdClose->click();
        p.w->cmdLyrics->click();
        p.l = qobject_cast<frmLyrics *>(Forms::runtime().find(QStringLiteral("frmLyrics")));
        QVERIFY(p.l);
        centredAndWhole("opened on them");
    }

    // A title wider than the window (another program stored it) is cut where it ends, with
    // a visible "…", its start shown and the label centred within the window; a title that
    // fits again is shown whole.
    void aTitleTooWideIsCutWithASign()
    {
        LyricsFixture p(3); // So What
        QVERIFY(p.l);
        const QString wide = QStringLiteral(
            "So What, As Played Live At The Village Gate On One Long Night In The Autumn "
            "Of 1961");
        QCOMPARE(wide.size(), 83);
        const auto shows = [&](const QString &title, bool whole) {
            const QRect at = p.l->lblTitle->geometry();
            const QString drawn = p.l->lblTitle->shownText();
            const QString seen =
                QStringLiteral("\"%1\" at %2..%3 of %4").arg(drawn).arg(at.left()).arg(at.right()).arg(p.l->width());
            QVERIFY2(p.l->lblTitle->text() == title, qPrintable(seen));
            QVERIFY2(at.left() >= 0 && at.right() < p.l->width(), qPrintable(seen));
            QVERIFY2(qAbs(at.left() - (p.l->width() - 1 - at.right())) <= 1, qPrintable(seen));
            if (whole) {
                QVERIFY2(drawn == title, qPrintable(seen));
                return;
            }
            QVERIFY2(drawn.endsWith(QChar(0x2026)) && title.startsWith(drawn.chopped(1)) && drawn.size() > 10,
                     qPrintable(seen));
        };
        shows(QStringLiteral("So What"), true);
        p.otherProgram(qPrintable(QStringLiteral("UPDATE Tracks SET Title = '%1' WHERE ID = 1").arg(wide)), true);
        shows(wide, false);
        p.otherProgram("UPDATE Tracks SET Title = 'So What' WHERE ID = 1", true);
        shows(QStringLiteral("So What"), true);
    }

    void keepsItsSmallestSize()
    {
        LyricsFixture p(3);
        QCOMPARE(p.l->widthTwips(), 9210);
        QCOMPARE(p.l->heightTwips(), 6195);
        // The title is centred when the window first shows.
        QVERIFY(qAbs(p.l->lblTitle->geometry().center().x() - p.l->width() / 2) <= 6);
        QVERIFY(p.l->lblTitle->width() > 20);
        p.l->resizeTwips(5000, 2000);
        QCOMPARE(p.l->widthTwips(), 9150);
        QCOMPARE(p.l->heightTwips(), 3000);
        p.l->resizeTwips(12000, 8000);
        QCOMPARE(p.l->rtb1->geometry(), Twips::rect(0, 600, 12000 - 105, 8000 - 1560));
        QCOMPARE(p.l->cmdClose->x(), Twips::toPx(12000 - 1650));
    }
};

SONDRILLA_TEST(LyricsTest)
#include "LyricsTest.moc"
