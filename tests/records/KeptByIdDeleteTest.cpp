// A record window of a table kept by ID whose Delete asks only its own question declares no
// Delete: the base asks the question of the record shown and deletes it by its ID through
// the table's store. Shown on the artist window given such a Delete (its own asks more):
// Yes deletes the artist and shows the next, No deletes nothing, and an artist another
// program deleted before Delete or while the question is open is said to be gone.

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
protected:
    Result<Deleted> removeShown() override { return RecordWindow::removeShown(); }
    std::optional<KeptById> keptById() const override
    {
        return KeptById(App().CatalogDatabase, Table::Artists, Column::Artists::ID, Column::Artists::Artist);
    }
    QString deleteQuestion() const override { return QStringLiteral("Delete %1?").arg(txtName->text()); }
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

enum class Meanwhile { Nothing, BeforeDelete, WhileAsked };

} // namespace

class KeptByIdDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteAsksTheWindowsQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("meanwhile"); // another program deletes the artist shown
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("left");  // the artists' IDs after Delete
        QTest::addColumn<QString>("shown"); // empty: the window shows the artist gone
        QTest::newRow("yes") << int(Vb::Yes) << int(Meanwhile::Nothing) << QStringList{kAsked} << "2"
                             << "Nina Simone";
        QTest::newRow("no") << int(Vb::No) << int(Meanwhile::Nothing) << QStringList{kAsked} << "1 2"
                            << "Miles Davis";
        QTest::newRow("gone before Delete, not asked")
            << int(Vb::Yes) << int(Meanwhile::BeforeDelete) << QStringList{kGone} << "2" << QString();
        QTest::newRow("gone while asked")
            << int(Vb::Yes) << int(Meanwhile::WhileAsked) << QStringList{kAsked, kGone} << "2" << QString();
    }
    void deleteAsksTheWindowsQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, meanwhile);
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
        const auto deleteShown = [&] {
            QVERIFY(otherConnection(App().CatalogDatabase.path(), "DELETE FROM Artists WHERE ID = 1"));
        };
        if (Meanwhile(meanwhile) == Meanwhile::BeforeDelete)
            deleteShown();
        if (Meanwhile(meanwhile) == Meanwhile::WhileAsked)
            p.messages.whileShown = [&](const MessageBoxRequest &box) {
                if (box.text == kAsked)
                    deleteShown();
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
