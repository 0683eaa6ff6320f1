// The entry of a record window: begun, saved, cancelled and dropped as the window closes,
// each step of a window that writes down what it was asked, on a catalogue of artists.

#include "EntryWindow.h"

#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "records/RecordTexts.h"
#include "shell/AppState.h"

#include <QStringList>
#include <QTest>

namespace {

using Mode = RecordEntry::Mode;
using Fate = RecordEntry::Stored::Fate;

const QString kArtists = QStringLiteral("INSERT INTO Artists (ID, Artist, AKA, Soundex) VALUES "
                                        "(1, 'Miles Davis', ' ', 'M423'), (5, 'Nina Simone', ' ', 'N525'), "
                                        "(7, 'Chet Baker', ' ', 'C312');");

const RecordNoun kNoun{.name = QStringLiteral("Artist")};

// The window open on Nina Simone (5), the steps' log empty.
struct OnFive : EntryWindowOpen
{
    explicit OnFive(const RecordEntry::Policy &policy = {}) : EntryWindowOpen(kArtists, policy)
    {
        w->showRecord(5);
        w->log.clear();
    }
    // Begins an entry as its button does, an add typing a name first.
    bool begin(Mode mode)
    {
        (mode == Mode::Adding ? w->cmdAdd : w->cmdEdit)->click();
        if (mode == Mode::Adding && w->isAdding())
            Keys::type(QStringLiteral("Chet Atkins"));
        return w->isEntering();
    }
    QString shownName() const { return w->txtName->text(); }
};

} // namespace

class RecordEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // Save stores what the checks let through; what the store answers decides how the
    // entry ends and what is shown then, or that it stays open with what was typed, said in
    // the window's words.
    void saveEndsAsTheStoreAnswers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stored"); // what became of the entry, or (above 3) the store's error
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("entering");
        QTest::addColumn<QString>("shown"); // the artist shown once the entry ended
        QTest::addColumn<QString>("said");
        const QStringList stores{"check", "store"};
        QTest::newRow("an add stored") << int(Mode::Adding) << int(Fate::Stored) << stores << false << "Chet Baker"
                                       << "";
        QTest::newRow("an edit stored") << int(Mode::Editing) << int(Fate::Stored) << stores << false << "Nina Simone"
                                        << "";
        QTest::newRow("an add dropped for good") << int(Mode::Adding) << int(Fate::Dropped)
                                                 << QStringList{"check", "store", "drop"} << false << "Nina Simone"
                                                 << "";
        QTest::newRow("an add whose owner went") << int(Mode::Adding) << int(Fate::OwnerGone) << stores << true
                                                 << "Chet Atkins" << RecordTexts::goneAtSave(kNoun, "Album", true);
        QTest::newRow("an edit whose record went")
            << int(Mode::Editing) << int(DbError::RecordDeleted) << stores << true << "Nina Simone"
            << RecordTexts::goneAtSave(kNoun, QString(), false);
        QTest::newRow("an add the catalogue refused")
            << int(Mode::Adding) << int(DbError::General) << stores << true << "Chet Atkins"
            << RecordTexts::saveFailed(kNoun, DbError::make(DbError::General));
    }
    void saveEndsAsTheStoreAnswers()
    {
        QFETCH(int, mode);
        QFETCH(int, stored);
        QFETCH(QStringList, log);
        QFETCH(bool, entering);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        OnFive c;
        if (stored <= int(Fate::OwnerGone))
            c.w->stored = RecordEntry::Stored{7, Fate(stored), QStringLiteral("Album")};
        else
            c.w->stored = DbError::make(stored);
        QVERIFY(c.begin(Mode(mode)));
        c.w->log.clear();
        c.w->cmdConfirm->click();
        QCOMPARE(c.w->log, log);
        QCOMPARE(c.w->isEntering(), entering);
        QCOMPARE(c.w->mode(), entering ? Mode(mode) : Mode::Browsing);
        QCOMPARE(c.shownName(), shown);
        QCOMPARE(c.p.messages.texts(), said.isEmpty() ? QStringList() : QStringList{said});
    }

    // A Save another program's change refused is a way on: the record is shown as stored
    // now, what was typed kept, the field both changed named with what is stored there; the
    // next Save writes over the record as shown then.
    void anEditChangedElsewhereIsShownThenSavedOver()
    {
        OnFive c;
        QVERIFY(c.begin(Mode::Editing));
        Keys::typeOver(c.w->txtAKA, QStringLiteral("Dewey"));
        QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                "UPDATE Artists SET AKA = 'Eunice', Artist = 'Nina Simone' WHERE ID = 5"));
        c.w->cmdConfirm->click();
        QCOMPARE(c.p.messages.texts(),
                 QStringList{RecordTexts::changedAtSave(kNoun, QString(), false,
                                                        {{QStringLiteral("A.K.A."), QStringLiteral("Eunice")}})});
        QVERIFY(c.w->isEditing());
        QCOMPARE(c.w->txtAKA->text(), QStringLiteral("Dewey"));
        c.w->cmdConfirm->click();
        QVERIFY(!c.w->isEntering());
        QCOMPARE(App().CatalogDatabase.scalar(QStringLiteral("SELECT AKA FROM Artists WHERE ID = 5"))->toString(),
                 QStringLiteral("Dewey"));
    }

    // A check that refuses keeps the entry open and stores nothing; one that could not read
    // what it checks fails the save as a store would.
    void aRefusedOrUnreadCheckStoresNothing()
    {
        OnFive c;
        QVERIFY(c.begin(Mode::Editing));
        c.w->checked = false;
        c.w->log.clear();
        c.w->cmdConfirm->click();
        QCOMPARE(c.w->log, QStringList{"check"});
        QVERIFY(c.p.messages.texts().isEmpty());
        c.w->checked = DbError::make(DbError::General);
        c.w->log.clear();
        c.w->cmdConfirm->click();
        QCOMPARE(c.w->log, QStringList{"check"});
        QCOMPARE(c.p.messages.texts(), QStringList{RecordTexts::saveFailed(kNoun, DbError::make(DbError::General))});
        QCOMPARE(c.w->mode(), Mode::Editing);
    }

    // An entry that did not start leaves the window browsing; one refused by what it reads
    // is told, one the window refused itself is not. Nothing starts over an entry.
    void anEntryStartsOnlyWhileBrowsing()
    {
        OnFive c;
        c.w->started = false;
        QVERIFY(!c.begin(Mode::Adding));
        QVERIFY(c.p.messages.texts().isEmpty());
        c.w->started = DbError::make(DbError::General);
        QVERIFY(!c.begin(Mode::Editing));
        QCOMPARE(c.w->log, (QStringList{"start add", "start edit"}));
        QCOMPARE(c.p.messages.shown.size(), 1);
        QCOMPARE(c.w->mode(), Mode::Browsing);
        c.w->started.reset();
        c.w->log.clear();
        QVERIFY(c.begin(Mode::Adding));
        c.w->EditRecord();
        QCOMPARE(c.w->log, QStringList{"start add"});
        QCOMPARE(c.w->mode(), Mode::Adding);
    }

    // Cancel drops the entry and comes back browsing on the record it began on, then says
    // so; a close drops it and says so. Cancel does nothing while browsing.
    void cancelAndCloseDropTheEntry()
    {
        OnFive c;
        c.w->CancelUpdate();
        QVERIFY(c.w->log.isEmpty());
        QVERIFY(c.begin(Mode::Editing));
        c.w->log.clear();
        c.w->cmdCancel->click();
        QCOMPARE(c.w->log, QStringList{"drop"});
        QCOMPARE(c.shownName(), QStringLiteral("Nina Simone"));
        QCOMPARE(c.p.messages.texts(), QStringList{RecordTexts::notStored(kNoun, false)});
        c.p.messages.clear();
        QVERIFY(c.begin(Mode::Adding));
        c.w->log.clear();
        // The window closed as the main window closes its windows (Close is off during an
        // entry).
        QVERIFY(!c.w->cmdClose->isEnabled());
        c.w->Unload();
        c.w = nullptr;
        QCOMPARE(c.p.messages.texts(), QStringList{RecordTexts::notStored(kNoun, true)});
    }

    // The record shown once an entry ends is the one the window's declared policy names,
    // not the default's.
    void theDeclaredPolicyChoosesTheRecordShown()
    {
        using Back = RecordEntry::Back;
        OnFive c({.shownAfter = {.added = Back::Began, .editDropped = Back::First}});
        QVERIFY(c.begin(Mode::Adding));
        c.w->cmdConfirm->click();
        QVERIFY(!c.w->isEntering());
        QCOMPARE(c.shownName(), QStringLiteral("Nina Simone"));
        QVERIFY(c.begin(Mode::Editing));
        c.w->cmdCancel->click();
        QCOMPARE(c.shownName(), QStringLiteral("Miles Davis"));
    }

    // Each way of ending shows the record its window declares: the one stored, the one
    // shown as the entry began, or the first.
    void eachEndShowsTheRecordItsWindowChose_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("byDefault");
        QTest::addColumn<QString>("chosen"); // added Began, addDropped First, edited Stored
        using End = RecordEntry::End;
        QTest::newRow("added") << int(End::Added) << "7"
                               << "5";
        QTest::newRow("add dropped") << int(End::AddDropped) << "5"
                                     << "";
        QTest::newRow("edited") << int(End::Edited) << "5"
                                << "7";
        QTest::newRow("edit dropped") << int(End::EditDropped) << "5"
                                      << "5";
    }
    void eachEndShowsTheRecordItsWindowChose()
    {
        QFETCH(int, end);
        QFETCH(QString, byDefault);
        QFETCH(QString, chosen);
        using Back = RecordEntry::Back;
        const RecordEntry::ShownAfter chose{Back::Began, Back::First, Back::Stored};
        QCOMPARE(RecordEntry::ShownAfter().choose(RecordEntry::End(end), 7, 5).toString(), byDefault);
        QCOMPARE(chose.choose(RecordEntry::End(end), 7, 5).toString(), chosen);
    }
};

SONDRILLA_TEST(RecordEntryTest)
#include "RecordEntryTest.moc"
