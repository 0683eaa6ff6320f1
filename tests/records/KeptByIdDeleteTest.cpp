// A record window of a table kept by ID whose Delete asks only its own question declares
// its question and its table's remove, and nothing more: the base asks the question of the
// record shown and deletes it by its ID through the table's store. Shown on the artist window given such a Delete (its
// own asks more): Yes deletes the artist and shows the next, No deletes nothing, and an artist another program deleted
// before Delete or while the question is open is said to be gone; one it renamed, or put another artist in the place
// of, while the question is open is not deleted, is said to be changed, and shows as stored now.

#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "artists/frmArtists.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The artist window with the Delete of a table kept by ID, in words of the test's own.
class PlainDeleteArtists : public frmArtists
{
public:
    PlainDeleteArtists()
    {
        declareDelete(this, Deletion<PlainDeleteArtists>{.question = &PlainDeleteArtists::plainQuestion,
                                                         .remove = &PlainDeleteArtists::removeById});
    }
    QString plainQuestion(const AskedRecord &) const { return QStringLiteral("Delete %1?").arg(txtName->text()); }
    Removed removeById(const AskedRecord &asked)
    {
        return KeptById(App().CatalogDatabase, Table::Artists, Column::Artists::ID, Column::Artists::Artist)
            .remove(asked.id, asked.shown);
    }
};

// The window of that name is made so while the test lasts.
struct PlainDeleteRegistered
{
    const QString name = QString::fromLatin1(frmArtists::kName);
    PlainDeleteRegistered()
    {
        Forms::runtime().windows().registerFactory(name, [] { return new PlainDeleteArtists; });
    }
    ~PlainDeleteRegistered()
    {
        Forms::runtime().windows().registerFactory(name, [] { return new frmArtists; });
    }
};

const QString kArtists = QStringLiteral(
    "INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Miles Davis', 'M423'), (2, 'Nina Simone', 'N525');");
const QString kAsked = QStringLiteral("Delete Miles Davis?");
const QString kGone = QStringLiteral("Artist cannot be located.\nNo deletion made.");

const QString kChanged = QStringLiteral("This Artist has been changed by another program since it was shown.\n"
                                        "The Artist has not been deleted.");

enum class Meanwhile { Nothing, BeforeDelete, WhileAsked };

} // namespace

class KeptByIdDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteAsksTheWindowsQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("meanwhile"); // another program writes to the artist shown
        QTest::addColumn<QString>("other");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("left");  // the artists' IDs after Delete
        QTest::addColumn<QString>("shown"); // empty: the window shows the artist gone
        const QString deleted = QStringLiteral("DELETE FROM Artists WHERE ID = 1");
        QTest::newRow("yes") << int(Vb::Yes) << int(Meanwhile::Nothing) << QString() << QStringList{kAsked} << "2"
                             << "Nina Simone";
        QTest::newRow("no") << int(Vb::No) << int(Meanwhile::Nothing) << QString() << QStringList{kAsked} << "1 2"
                            << "Miles Davis";
        QTest::newRow("gone before Delete, not asked")
            << int(Vb::Yes) << int(Meanwhile::BeforeDelete) << deleted << QStringList{kGone} << "2" << QString();
        QTest::newRow("gone while asked")
            << int(Vb::Yes) << int(Meanwhile::WhileAsked) << deleted << QStringList{kAsked, kGone} << "2" << QString();
        QTest::newRow("renamed while asked")
            << int(Vb::Yes) << int(Meanwhile::WhileAsked)
            << QStringLiteral("UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1")
            << QStringList{kAsked, kChanged} << "1 2"
            << "Miles Dewey Davis";
        QTest::newRow("another in its place while asked")
            << int(Vb::Yes) << int(Meanwhile::WhileAsked)
            << QStringLiteral("DELETE FROM Artists WHERE ID = 1; INSERT INTO Artists (ID, Artist) VALUES (1, 'Ella')")
            << QStringList{kAsked, kChanged} << "1 2"
            << "Ella";
    }
    void deleteAsksTheWindowsQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, meanwhile);
        QFETCH(QString, other);
        QFETCH(QStringList, told);
        QFETCH(QString, left);
        QFETCH(QString, shown);
        ProgramFixture p;
        p.useCatalog(kArtists);
        QVERIFY(p.start());
        const PlainDeleteRegistered plain;
        QVERIFY(p.showActive());
        p.trigger(QStringLiteral("mnuArtists"));
        auto *w = dynamic_cast<PlainDeleteArtists *>(Forms::runtime().find(plain.name));
        QVERIFY(w);
        QCOMPARE(w->txtName->text(), QStringLiteral("Miles Davis"));
        const auto otherWrites = [&] {
            QVERIFY(otherConnection(App().CatalogDatabase.path(), other.toUtf8().constData()));
        };
        if (Meanwhile(meanwhile) == Meanwhile::BeforeDelete)
            otherWrites();
        if (Meanwhile(meanwhile) == Meanwhile::WhileAsked)
            p.messages.whileShown = [&](const MessageBoxRequest &box) {
                if (box.text == kAsked)
                    otherWrites();
            };
        p.messages.clear();
        for (const QString &text : told)
            p.messages.answer(text == kAsked ? answer : int(Vb::OK));
        QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
        p.messages.whileShown = {};
        QCOMPARE(p.messages.texts(), told);
        QCOMPARE(App().CatalogDatabase.scalar(QStringLiteral("SELECT group_concat(ID, ' ') FROM Artists"))->toString(),
                 left);
        QCOMPARE(w->txtName->text(), shown);
    }
};

SONDRILLA_TEST(KeptByIdDeleteTest)
#include "KeptByIdDeleteTest.moc"
