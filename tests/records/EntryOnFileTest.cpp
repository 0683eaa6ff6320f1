// The entry and the Delete of a record window on a real catalogue file: an add saved is
// stored; an edit of a row another program changed meanwhile is refused, what was typed
// kept, and saved over the row as shown again; Delete deletes the record shown and nothing
// else, asked first, and never one another program changed or deleted.

#include "EntryWindow.h"

#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/forms/MessageService.h"
#include "records/RecordTexts.h"
#include "shell/AppState.h"

#include <QTest>

namespace {

const QString kArtists = QStringLiteral(
    "INSERT INTO Artists (ID, Artist, AKA, Soundex) VALUES (1, 'Miles Davis', ' ', 'M423'), (2, 'Nina Simone', ' ', "
    "'N525');");

const RecordNoun kNoun{.name = QStringLiteral("Artist")};

// The window open on the first of the two artists.
struct ArtistOnShow : EntryWindowOpen
{
    ArtistOnShow() : EntryWindowOpen(kArtists) {}

    QString artists() const
    {
        return App()
            .CatalogDatabase
            .scalar(QStringLiteral("SELECT group_concat(ID || ' ' || Artist || '/' || IFNULL(AKA, ''), ', ') FROM "
                                   "(SELECT * FROM Artists ORDER BY ID)"))
            ->toString();
    }
    bool other(const QString &sql) const
    {
        return otherConnection(App().CatalogDatabase.path(), sql.toUtf8().constData());
    }
};

} // namespace

class EntryOnFileTest : public QObject
{
    Q_OBJECT

private slots:
    void anAddSavedIsStoredAndShown()
    {
        ArtistOnShow c;
        c.w->cmdAdd->click();
        Keys::type(QStringLiteral("Chet Baker"));
        c.w->cmdConfirm->click();
        QVERIFY(!c.w->isEntering());
        QVERIFY(c.p.messages.texts().isEmpty());
        QCOMPARE(c.artists(), QStringLiteral("1 Miles Davis/ , 2 Nina Simone/ , 3 Chet Baker/"));
        QCOMPARE(c.w->txtName->text(), QStringLiteral("Chet Baker"));
    }

    // Save of an edit whose row another program renamed since it was shown writes nothing:
    // the entry stays with what was typed, and the next Save writes over the row as it is
    // shown now.
    void anEditOfARowChangedMeanwhileIsRefused()
    {
        ArtistOnShow c;
        c.w->cmdEdit->click();
        Keys::typeOver(c.w->txtAKA, QStringLiteral("Dewey"));
        QVERIFY(c.other(QStringLiteral("UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1")));
        c.w->cmdConfirm->click();
        QCOMPARE(c.p.messages.texts(), QStringList{RecordTexts::changedAtSave(kNoun)});
        QVERIFY(c.w->isEntering());
        QCOMPARE(c.artists(), QStringLiteral("1 Miles Dewey Davis/ , 2 Nina Simone/ "));
        c.w->cmdConfirm->click();
        QVERIFY(!c.w->isEntering());
        QCOMPARE(c.artists(), QStringLiteral("1 Miles Dewey Davis/Dewey, 2 Nina Simone/ "));
    }

    // Delete asks of the record shown and deletes it alone, only while its row is still the
    // record the question named.
    void deleteDeletesOnlyTheRecordShown_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("before");     // another program's writes before Delete
        QTest::addColumn<QString>("whileAsked"); // and while the question is open
        QTest::addColumn<QStringList>("said");   // the question, then what the user is told
        QTest::addColumn<QString>("left");
        const QString question = QStringLiteral("Delete Miles Davis?");
        const QString both = QStringLiteral("1 Miles Davis/ , 2 Nina Simone/ ");
        QTest::newRow("yes") << true << QString() << QString() << QStringList{question} << "2 Nina Simone/ ";
        QTest::newRow("no") << false << QString() << QString() << QStringList{question} << both;
        QTest::newRow("gone before, not asked") << true << "DELETE FROM Artists WHERE ID = 1" << QString()
                                                << QStringList{RecordTexts::gone(kNoun)} << "2 Nina Simone/ ";
        QTest::newRow("renamed while asked")
            << true << QString() << "UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1"
            << QStringList{question, RecordTexts::changedAtDelete(kNoun)} << "1 Miles Dewey Davis/ , 2 Nina Simone/ ";
        QTest::newRow("another in its place while asked")
            << true << QString()
            << "DELETE FROM Artists WHERE ID = 1; INSERT INTO Artists (ID, Artist, AKA) VALUES (1, 'Ella', ' ')"
            << QStringList{question, RecordTexts::changedAtDelete(kNoun)} << "1 Ella/ , 2 Nina Simone/ ";
    }
    void deleteDeletesOnlyTheRecordShown()
    {
        QFETCH(bool, yes);
        QFETCH(QString, before);
        QFETCH(QString, whileAsked);
        QFETCH(QStringList, said);
        QFETCH(QString, left);
        ArtistOnShow c;
        c.p.messages.answer(yes ? Vb::Yes : Vb::No);
        if (!whileAsked.isEmpty())
            c.p.messages.whileShown = [&](const MessageBoxRequest &request) {
                if (request.text.startsWith(QLatin1String("Delete")))
                    QVERIFY(c.other(whileAsked));
            };
        if (!before.isEmpty())
            QVERIFY(c.other(before));
        c.w->cmdDelete->click();
        QCOMPARE(c.p.messages.texts(), said);
        QCOMPARE(c.artists(), left);
    }
};

SONDRILLA_TEST(EntryOnFileTest)
#include "EntryOnFileTest.moc"
