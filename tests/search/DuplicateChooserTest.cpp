/*
 * Tests frmMany, the chooser that lists the albums sharing one track's title, each line a title,
 * three spaces and its album ID. Each test makes a SearchFixture, whose messages keep the message
 * boxes shown, and builds its request with asked. askWith runs a callback while the chooser is up
 * and returns the chosen ID, or nullopt when nothing is chosen. halvingSearch checks
 * FindAlbumEntry on its own, with plain string lists.
 */
#include "SearchFixture.h"
#include "common/Asking.h"
#include "common/BidiOrder.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "search/frmMany.h"

#include <QLineEdit>
#include <QListWidget>

class DuplicateChooserTest : public QObject
{
    Q_OBJECT

    // The chooser as the find window asks it, for a track on these albums.
    static AlbumOfTrackRequest asked(const QList<std::pair<QString, int>> &albums)
    {
        AlbumOfTrackRequest request{QStringLiteral("Moonshadow"), {}};
        // Each pair holds the title then the ID, while AlbumOfTrack takes the ID first.
        for (const auto &[title, id] : albums)
            request.albums << TrackStore::AlbumOfTrack{id, title};
        return request;
    }

private slots:
    void theExplanationIsShownWholeAboveTheTextBox()
    {
        SearchFixture p;
        auto *m = qobject_cast<frmMany *>(LoadFor(asked({{QStringLiteral("Help"), 5}, {QStringLiteral("Blue"), 11}})));
        QVERIFY(m);
        QLabel *explanation = m->findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(explanation->wordWrap());
        // The label's right edge must lie inside the form, and its height must be at least what
        // the wrapped text needs at its width, so no part of the explanation is cut off.
        QVERIFY(explanation->geometry().right() < m->width());
        QVERIFY(explanation->height() >= explanation->heightForWidth(explanation->width()));
        QVERIFY(explanation->geometry().bottom() < m->txtAlbum->y());
        m->Unload();
    }

    void halvingSearch_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("found");
        const QStringList five{"Abbey Road   (AlbumID: 3)", "Blue   (AlbumID: 1)", "Blue   (AlbumID: 2)",
                               "Help   (AlbumID: 5)", "Rubber Soul   (AlbumID: 4)"};
        // An empty target begins every line, so the first probe, the middle of rows 0 to 4, is
        // already a hit at row 2.
        QTest::newRow("empty meets the middle") << five << "" << 2;
        QTest::newRow("blanks are trimmed") << five << "   " << 2;
        // blue matches rows 1 and 2. The middle probe at row 2 hits first, so it is returned
        // rather than the top match.
        QTest::newRow("the halving's Blue, not the top one") << five << "blue" << 2;
        QTest::newRow("case ignored") << five << "ABBEY" << 0;
        QTest::newRow("last") << five << "rub" << 4;
        QTest::newRow("begins no line") << five << "x" << -1;
        // With four or two lines the middle falls on a half. The expected rows show it going to
        // the even neighbour: 1.5 goes to 2 and 0.5 goes to 0.
        QTest::newRow("four lines: 1.5 goes to 2") << five.mid(0, 4) << "" << 2;
        QTest::newRow("two lines: 0.5 goes to 0") << five.mid(0, 2) << "" << 0;
        QTest::newRow("no lines") << QStringList{} << "" << -1;
    }

    void halvingSearch()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, target);
        QFETCH(int, found);
        // The expected result is the row of a line that begins with the target, ignoring case and
        // outer blanks, or -1 when no line does.
        QCOMPARE(FindAlbumEntry(lines, target), found);
    }

    void blankTextIsRefusedAndTypingKeepsTheLastHit()
    {
        SearchFixture p;
        int afterMiss = -1;
        const auto chosen = askWith<frmMany>(
            asked({{QStringLiteral("Help"), 5}, {QStringLiteral("Blue"), 11}, {QStringLiteral("Abbey"), 3}}),
            [&](frmMany *m) {
                QTest::keyClick(m->txtAlbum, Qt::Key_Space);
                QTest::keyClick(m->txtAlbum, Qt::Key_Return);
                QVERIFY(m->txtAlbum->text().isEmpty());
                // Sorted, the three lines are Abbey, Blue and Help, so the middle line is row 1.
                QCOMPARE(m->lstAlbums->currentRow(), 1); // emptied: the middle line
                QTest::keyClicks(m->txtAlbum, QStringLiteral("bl"));
                QTest::keyClicks(m->txtAlbum, QStringLiteral("x")); // "blx" begins no line
                // blx misses, and the current row stays on Blue's row 1, the hit from bl.
                afterMiss = m->lstAlbums->currentRow();
                m->txtAlbum->clear();
                m->cmdOK->click();
                // OK on an emptied box is refused as well, so the window stays loaded and the
                // later help plus Return is what chooses.
                QVERIFY(m->isLoaded()); // still open
                QTest::keyClicks(m->txtAlbum, QStringLiteral("help"));
                QTest::keyClick(m->txtAlbum, Qt::Key_Return);
            });
        QCOMPARE(afterMiss, 1);
        // The two refusals show one message each, in this order. Only the first message's flags
        // are checked.
        QCOMPARE(p.messages.texts(),
                 (QStringList{QStringLiteral("You must enter the name of the Album to be selected."),
                              QStringLiteral("You must enter the name of the album to be located.")}));
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(chosen, std::optional<qint64>(5));
    }

    void leavingWithoutAChoiceMovesNothing_data()
    {
        QTest::addColumn<int>("way"); // 0 Cancel, 1 Esc, 2 the close box
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void leavingWithoutAChoiceMovesNothing()
    {
        QFETCH(int, way);
        SearchFixture p;
        bool ran = false;
        const auto chosen = askWith<frmMany>(asked({{QStringLiteral("Help"), 5}, {QStringLiteral("Blue"), 11}}),
                                             [&](frmMany *m) {
                                                 ran = true;
                                                 // A line is current before the chooser is left, so a
                                                 // null result shows that none of the three ways
                                                 // takes it.
                                                 m->lstAlbums->setCurrentRow(0);
                                                 if (way == 0)
                                                     m->cmdCancel->click();
                                                 else if (way == 1)
                                                     QTest::keyClick(m->txtAlbum, Qt::Key_Escape);
                                                 else
                                                     m->host()->close();
                                             });
        // This rules out a nullopt that came from the chooser never showing.
        QVERIFY(ran);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmMany")));
        QCOMPARE(chosen, std::nullopt);
    }

    void doubleClickChoosesTheLine()
    {
        SearchFixture p;
        const auto chosen = askWith<frmMany>(
            asked({{QStringLiteral("Help"), 5}, {QStringLiteral("Help"), 9}, {QStringLiteral("Blue"), 11}}),
            [&](frmMany *m) {
                // Sorted as Blue, Help 5 and Help 9, row 2 is the second Help. Only its ID tells
                // it from the first, and the result 9 shows that this ID is the one taken.
                QListWidgetItem *second = m->lstAlbums->item(2);
                QCOMPARE(second->text(), QStringLiteral("Help   (AlbumID: 9)"));
                const QPoint at = m->lstAlbums->visualItemRect(second).center();
                QTest::mouseClick(m->lstAlbums->viewport(), Qt::LeftButton, {}, at);
                QVERIFY(m->cmdOK->isEnabled());
                QTest::mouseDClick(m->lstAlbums->viewport(), Qt::LeftButton, {}, at);
            });
        QCOMPARE(chosen, std::optional<qint64>(9));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A right-to-left title stays before its album's ID in the line it is shown in, and the
    // line still sorts, answers typing and is copied into the text box as it reads.
    void aRightToLeftTitleStaysBeforeItsId()
    {
        SearchFixture p;
        const QString hebrew = QStringLiteral("שירים 2");
        QString copied;
        QObject listening; // the connection goes with the test
        const auto chosen = askWith<
            frmMany>(asked({{hebrew, 5}, {QStringLiteral("Blue"), 11}, {QStringLiteral("Abbey"), 3}}), [&](frmMany *m) {
            // copied keeps the last text the box held, so the check after askWith sees what the
            // click copied in.
            connect(m->txtAlbum, &QLineEdit::textChanged, &listening, [&](const QString &text) { copied = text; });
            QListWidgetItem *line = m->lstAlbums->item(2); // after the Latin titles, as before
            QVERIFY(isolatedIn(line->text(), hebrew));
            QString why;
            // The helpers check that the title is set apart in the line and that the line reads
            // title before ID. On failure, why carries the reason.
            QVERIFY2(readsLeftToRight(line->text(), {hebrew, QStringLiteral("(AlbumID: 5)")}, &why), qPrintable(why));
            Keys::pasteOver(m->txtAlbum, QStringLiteral("שי"));
            QCOMPARE(m->lstAlbums->currentRow(), 2);
            const QPoint at = m->lstAlbums->visualItemRect(line).center();
            QTest::mouseClick(m->lstAlbums->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(m->lstAlbums->viewport(), Qt::LeftButton, {}, at);
        });
        // The box gets the title, three spaces and the ID part, with nothing else around them or
        // between them.
        QCOMPARE(copied, hebrew + QStringLiteral("   (AlbumID: 5)"));
        QCOMPARE(chosen, std::optional<qint64>(5));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void doubleClickKeepsALineThatBeginsAnother()
    {
        // The search for the whole line first meets the middle line, which begins with it.
        SearchFixture p;
        const auto chosen = askWith<frmMany>(asked({{QStringLiteral("Live"), 3},
                                                    {QStringLiteral("Live   (AlbumID: 3) Again"), 8},
                                                    {QStringLiteral("Zoo"), 4}}),
                                             [&](frmMany *m) {
                                                 // The lines sort as Live with ID 3, the longer Live
                                                 // line with ID 8, then Zoo. The middle row therefore
                                                 // begins with the whole text of row 0, and the
                                                 // result 3 shows the clicked line is kept.
                                                 QListWidgetItem *first = m->lstAlbums->item(0);
                                                 QCOMPARE(first->text(), QStringLiteral("Live   (AlbumID: 3)"));
                                                 const QPoint at = m->lstAlbums->visualItemRect(first).center();
                                                 QTest::mouseClick(m->lstAlbums->viewport(), Qt::LeftButton, {}, at);
                                                 QTest::mouseDClick(m->lstAlbums->viewport(), Qt::LeftButton, {}, at);
                                             });
        QCOMPARE(chosen, std::optional<qint64>(3));
    }
};

SONDRILLA_TEST(DuplicateChooserTest)
#include "DuplicateChooserTest.moc"
