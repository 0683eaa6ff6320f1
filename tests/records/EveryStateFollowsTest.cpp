// Every record window follows the catalogue the same way in every state it can be in:
// browsing, adding and editing, a write to what any of its lists was read from reads that
// list again. An entry changes only what a box the user typed in keeps: the notes listed
// beside an album, an artist or a loan follow another program's writes during an edit as
// they do while browsing.

#include "OpenedFace.h"
#include "OtherWriters.h"

#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/Showing.h"

#include <QListWidget>
#include <QTest>

namespace {

// What each thing the window shows has been read and shown, by its place among them.
QList<int> timesShown(const Form *w)
{
    QList<int> times;
    for (const Showing *showing : w->showings())
        times << (showing->isOn() ? showing->timesShown() : -1);
    return times;
}

// A write that touches every table anything the window shows was read from, as a whole:
// this program's own, told as it commits.
void writtenToAllItRead(const Form *w, const QString &file)
{
    CatalogChanges changes;
    changes.path = file;
    for (const Showing *showing : w->showings())
        for (const QString &table : showing->tables())
            changes.addTable(table);
    ChangeNotices::instance().post(changes);
    ChangeNotices::instance().deliverPending();
    QCoreApplication::processEvents();
}

// The lines of the window's notes list.
QStringList noteLines(const Form *w)
{
    QStringList lines;
    const auto *list = w->findChild<QListWidget *>(QStringLiteral("lstNotes"));
    for (int i = 0; list && i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

const RecordFace *faceNamed(const QString &name)
{
    for (const RecordFace &face : RecordFaces::all())
        if (face.name == name)
            return &face;
    return nullptr;
}

} // namespace

class EveryStateFollowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Browsing, adding and (where it edits) editing, a notice of a write to every table the
    // window's lists were read from reads each list again, and the entry goes on with what
    // was typed.
    void everyListIsReadAgainInEveryState_data()
    {
        QTest::addColumn<RecordFace>("face");
        for (const RecordFace &face : RecordFaces::all())
            QTest::newRow(qPrintable(face.name)) << face;
    }
    void everyListIsReadAgainInEveryState()
    {
        QFETCH(RecordFace, face);
        Opened o(face, true);
        o.run([&] {
            const QString file = o.records().path();
            const auto followed = [&](const char *state) {
                const QList<int> before = timesShown(o.w);
                QVERIFY2(!before.isEmpty(), state);
                writtenToAllItRead(o.w, file);
                const QList<int> after = timesShown(o.w);
                QCOMPARE(after.size(), before.size());
                for (qsizetype i = 0; i < before.size(); ++i)
                    if (before[i] >= 0)
                        QVERIFY2(after[i] > before[i], qPrintable(QStringLiteral("%1: list %2 of %3 (%4)")
                                                                      .arg(QString::fromLatin1(state))
                                                                      .arg(i)
                                                                      .arg(before.size())
                                                                      .arg(o.w->showings()[i]->tables().join(u','))));
            };
            followed("browsing");
            Keys::alt(face.add);
            QVERIFY(o.w->isAdding());
            followed("adding");
            QVERIFY(o.w->isAdding());
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.cancel);
            QVERIFY(!o.w->isEntering());
            if (!face.edit || !o.w->showsRecord())
                return;
            Keys::alt(face.edit);
            QVERIFY(o.w->isEditing());
            followed("editing");
            QVERIFY(o.w->isEditing());
            o.program.messages.answer(Vb::OK);
            Keys::alt(face.cancel);
        });
    }

    // Another program deletes a note of the record being edited and adds another: the
    // window lists the new one and not the one deleted as soon as it looks for other
    // writers, as a browsing window does, while the edit goes on.
    void theNotesBesideARecordFollowDuringAnEdit_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("seed"); // written before the window opens
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("deleted"); // the title of the note deleted
        QTest::addColumn<QString>("added");   // and of the one added
        QTest::newRow("album") << "album"
                               << ""
                               << "DELETE FROM AlbumNotes WHERE AlbumID = 1; INSERT INTO AlbumNotes (AlbumID, Title, "
                                  "Note, DateAdded, LastUpdate) VALUES (1, 'Reissue', 'On CD.', '2002-01-01', "
                                  "'2002-01-01')"
                               << "Sessions"
                               << "Reissue";
        QTest::newRow("artist") << "artist"
                                << ""
                                << "DELETE FROM ArtistNotes WHERE ArtistID = 1; INSERT INTO ArtistNotes (ArtistID, "
                                   "Title, Note, DateAdded, LastUpdate) VALUES (1, 'Later years', 'In Paris.', "
                                   "'2002-01-01', '2002-01-01')"
                                << "Early years"
                                << "Later years";
        QTest::newRow("loan") << "loan"
                              << "INSERT INTO LoanNotes (LoanID, Title, Note, DateAdded, LastUpdate) VALUES (1, "
                                 "'Promised', 'Back by Christmas.', '2026-11-01', '2026-11-01')"
                              << "DELETE FROM LoanNotes WHERE LoanID = 1; INSERT INTO LoanNotes (LoanID, Title, Note, "
                                 "DateAdded, LastUpdate) VALUES (1, 'Asked again', 'Soon.', '2026-12-01', "
                                 "'2026-12-01')"
                              << "Promised"
                              << "Asked again";
    }
    void theNotesBesideARecordFollowDuringAnEdit()
    {
        QFETCH(QString, face);
        QFETCH(QString, seed);
        QFETCH(QString, other);
        QFETCH(QString, deleted);
        QFETCH(QString, added);
        const RecordFace *shown = faceNamed(face);
        QVERIFY(shown);
        Opened o(*shown, false, [&seed](Opened &) {
            if (!seed.isEmpty())
                QVERIFY(otherConnection(App().CatalogDatabase.path(), seed.toUtf8().constData()));
        });
        o.run([&] {
            const auto lists = [&o](const QString &title) { return noteLines(o.w).filter(title).size(); };
            QCOMPARE(lists(deleted), 1);
            Keys::alt(shown->edit);
            QVERIFY(o.w->isEditing());
            QVERIFY(otherConnection(App().CatalogDatabase.path(), other.toUtf8().constData()));
            OtherWriters::othersLookedFor(o.program);
            QCOMPARE(lists(deleted), 0);
            QCOMPARE(lists(added), 1);
            QVERIFY(o.w->isEditing());
            o.program.messages.answer(Vb::OK);
            Keys::alt(shown->cancel);
            QCOMPARE(lists(added), 1);
        });
    }
};

SONDRILLA_TEST_EACH_FUNCTION(EveryStateFollowsTest)
#include "EveryStateFollowsTest.moc"
