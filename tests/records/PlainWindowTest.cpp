// A window of a table kept by ID with no rules of its own declares its field rows alone:
// its noun and the column that names its records give its caption, the fields' captions,
// its buttons' tips, its messages, its store and its Delete.

#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/WindowRegistry.h"
#include "records/PlainWindow.h"
#include "shell/AppState.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

namespace Col = Column::Artists;

// The artists as a plain window would keep them: a name, which two may not share, and a role.
class PlainArtists : public PlainWindow
{
public:
    static constexpr const char *kName = "frmPlainArtists";
    PlainArtists() : PlainWindow(kName, "Artist", Table::Artists, Col::ID, Col::Artist) { declarePlain(this, kRows); }

    QLineEdit *txtName = nullptr;
    QLineEdit *txtRole = nullptr;

private:
    using Row = RecordFields::Field<PlainArtists>;
    static constexpr Row kRows[] = {
        Row::entry<&PlainArtists::txtName>(0, {1500, 3000}, &Col::Artist, " Name "),
        Row::entry<&PlainArtists::txtRole>(0, {1500, 3000}, &Col::PrimaryRole, " Role "),
    };
};

struct Opened
{
    Opened()
    {
        Forms::runtime().windows().registerFactory(QString::fromLatin1(PlainArtists::kName),
                                                   [] { return new PlainArtists; });
        p.useCatalog(QStringLiteral("INSERT INTO Artists (ID, Artist, PrimaryRole, Soundex) VALUES "
                                    "(1, 'Miles Davis', 'Trumpeter', 'M423');"));
        p.start();
        p.showActive();
        w = static_cast<PlainArtists *>(Forms::runtime().create(QString::fromLatin1(PlainArtists::kName)));
        w->Show();
    }
    ~Opened()
    {
        if (w)
            w->Unload();
        Forms::runtime().windows().unregisterFactory(QString::fromLatin1(PlainArtists::kName));
    }
    QString stored(const char *sql) const { return App().CatalogDatabase.scalar(QString::fromLatin1(sql))->toString(); }

    ProgramFixture p;
    PlainArtists *w = nullptr;
};

} // namespace

class PlainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The caption is the table's, each field's caption its column's as described, the
    // buttons' tips name the noun, and the record shown is the table's first.
    void takesItsWordsFromTheNounAndTheColumns()
    {
        Opened o;
        QCOMPARE(o.w->caption(), QStringLiteral(" Artists"));
        QStringList captions;
        for (const QLabel *l : o.w->Label)
            captions << l->text();
        QCOMPARE(captions, (QStringList{Col::Artist.caption(), QStringLiteral("Primary Role")}));
        QCOMPARE(o.w->cmdAdd->toolTip(), QStringLiteral(" Use to Add a New Artist "));
        QCOMPARE(o.w->cmdDelete->toolTip(), QStringLiteral(" Use to Delete Currently Displayed Artist "));
        QCOMPARE(o.w->txtName->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(o.w->txtName->maxLength(), Col::Artist.length);
    }

    // Every button, the last move arrow among them, lies whole within the window.
    void everyButtonLiesWithinTheWindow()
    {
        Opened o;
        for (const QPushButton *b : o.w->findChildren<QPushButton *>())
            QVERIFY2(o.w->rect().contains(QRect(b->mapTo(o.w, QPoint(0, 0)), b->size())), qPrintable(b->objectName()));
    }

    // An add is stored as typed, an edit over the record shown, and a name recorded
    // already is said so in the noun's words, the entry dropped and nothing stored.
    void addsEditsAndRefusesANameTwice()
    {
        Opened o;
        o.w->AddNewRecord();
        Keys::type(QStringLiteral("Nina Simone"));
        Keys::press(Qt::Key_Tab);
        Keys::type(QStringLiteral("Singer"));
        RecordCommands::carryOut(o.w, RecordCommands::Confirm);
        QVERIFY2(o.p.messages.shown.isEmpty(), qPrintable(o.p.messages.texts().join(u'|')));
        QCOMPARE(o.stored("SELECT PrimaryRole FROM Artists WHERE Artist = 'Nina Simone'"), QStringLiteral("Singer"));

        o.w->EditRecord();
        QVERIFY(o.w->isEditing());
        o.w->txtRole->setText(QStringLiteral("Pianist"));
        RecordCommands::carryOut(o.w, RecordCommands::Confirm);
        QCOMPARE(o.stored("SELECT PrimaryRole FROM Artists WHERE Artist = 'Nina Simone'"), QStringLiteral("Pianist"));

        o.w->AddNewRecord();
        Keys::type(QStringLiteral("MILES DAVIS"));
        RecordCommands::carryOut(o.w, RecordCommands::Confirm);
        QCOMPARE(o.p.messages.texts(), QStringList{QStringLiteral("This Artist is already recorded in this Catalog.\n"
                                                                  "This new record has not been added.")});
        QVERIFY(!o.w->isEntering());
        QCOMPARE(o.stored("SELECT COUNT(*) FROM Artists"), QStringLiteral("2"));
    }

    // Delete asks about the record shown by its name and deletes it by its ID; No keeps it.
    void deletesTheRecordShownAsAsked()
    {
        Opened o;
        o.p.messages.answer(Vb::No);
        o.w->DeleteRecord();
        QCOMPARE(o.p.messages.texts(), QStringList{QStringLiteral("Do you wish to delete Miles Davis?")});
        QCOMPARE(o.stored("SELECT COUNT(*) FROM Artists"), QStringLiteral("1"));
        o.p.messages.clear();
        o.p.messages.answer(Vb::Yes);
        o.w->DeleteRecord();
        QCOMPARE(o.stored("SELECT COUNT(*) FROM Artists"), QStringLiteral("0"));
    }
};

SONDRILLA_TEST(PlainWindowTest)
#include "PlainWindowTest.moc"
