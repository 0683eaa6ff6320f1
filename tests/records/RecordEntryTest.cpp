// The entry of a record window without any window: begun, saved, cancelled and dropped as
// the window closes, driven through fake steps that write down what was asked of them.

#include "common/TestMain.h"

#include "records/RecordEntry.h"

#include <QStringList>
#include <QTest>

namespace {

using Mode = RecordEntry::Mode;
using End = RecordEntry::End;
using Told = RecordEntry::Telling;

QString endName(End end)
{
    switch (end) {
    case End::Added: return QStringLiteral("Added");
    case End::AddDropped: return QStringLiteral("AddDropped");
    case End::Edited: return QStringLiteral("Edited");
    case End::EditDropped: return QStringLiteral("EditDropped");
    }
    return {};
}

// Every telling by its name: a switch without a default, so that one the entry gains and
// this leaves out does not build (-Wswitch).
QString toldName(Told::What what)
{
    switch (what) {
    case Told::CannotRead: return QStringLiteral("CannotRead");
    case Told::SaveFailed: return QStringLiteral("SaveFailed");
    case Told::GoneAtSave: return QStringLiteral("GoneAtSave");
    case Told::ChangedAtSave: return QStringLiteral("ChangedAtSave");
    case Told::OwnerGoneAtSave: return QStringLiteral("OwnerGoneAtSave");
    case Told::Cancelled: return QStringLiteral("Cancelled");
    case Told::Closed: return QStringLiteral("Closed");
    case Told::DeleteFailed: return QStringLiteral("DeleteFailed");
    case Told::GoneAtDelete: return QStringLiteral("GoneAtDelete");
    case Told::ChangedAtDelete: return QStringLiteral("ChangedAtDelete");
    }
    return QStringLiteral("telling %1").arg(int(what));
}

// The fields both programs changed, each with what the other stored there.
QString alsoChanged(const Told &told)
{
    QStringList fields;
    for (const FieldClash &clash : told.alsoChanged)
        fields << clash.field + u'=' + clash.theirs;
    return fields.join(u',');
}

// A window that shows record 5 and keeps what each step of an entry was asked and did.
class Steps : public RecordEntry::Side
{
public:
    Result<bool> started = true;
    Result<bool> checked = true;
    Result<RecordEntry::Stored> stored = RecordEntry::Stored{7};
    QStringList log;

    QVariant shownId() const override { return 5; }
    Result<bool> startEntry(Mode mode) override
    {
        log << QStringLiteral("start %1").arg(mode == Mode::Adding ? "add" : "edit");
        return started;
    }
    void entryShown(Mode) override { log << QStringLiteral("started"); }
    Result<bool> checkSave() override
    {
        log << QStringLiteral("check");
        return checked;
    }
    Result<Stored> storeEntry() override
    {
        log << QStringLiteral("store");
        return stored;
    }
    Result<QList<FieldClash>> showStoredInEntry(RecordEntry::StoredNow) override
    {
        log << QStringLiteral("show stored");
        return QList<FieldClash>{{QStringLiteral("Title"), QStringLiteral("Elsewhere")}};
    }
    void dropEntry() override { log << QStringLiteral("drop"); }
    void entryEnded(End end, const QVariant &show) override
    {
        log << QStringLiteral("ended %1 on %2").arg(endName(end), show.isValid() ? show.toString() : "first");
    }
    void tell(const Told &told) override
    {
        log << QStringLiteral("tell %1%2%3%4")
                   .arg(toldName(told.what), told.adding ? QStringLiteral(" adding") : QString(),
                        told.owner.isEmpty() ? QString() : u' ' + told.owner,
                        told.alsoChanged.isEmpty() ? QString() : u' ' + alsoChanged(told));
    }
};

} // namespace

class RecordEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // Save stores what the checks let through; what the store answers decides how the
    // entry ends, or that it stays open with what was typed, said in the window's words.
    void saveEndsAsTheStoreAnswers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stored"); // what became of the entry, or (above 3) the store's error
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("entering");
        const auto fate = [](RecordEntry::Stored::Fate f) { return int(f); };
        QTest::newRow("an add stored") << int(Mode::Adding) << fate(RecordEntry::Stored::Fate::Stored)
                                       << QStringList{"check", "store", "ended Added on 7"} << false;
        QTest::newRow("an edit stored") << int(Mode::Editing) << fate(RecordEntry::Stored::Fate::Stored)
                                        << QStringList{"check", "store", "ended Edited on 5"} << false;
        QTest::newRow("an add dropped for good")
            << int(Mode::Adding) << fate(RecordEntry::Stored::Fate::Dropped)
            << QStringList{"check", "store", "drop", "ended AddDropped on 5"} << false;
        QTest::newRow("an add whose owner went")
            << int(Mode::Adding) << fate(RecordEntry::Stored::Fate::OwnerGone)
            << QStringList{"check", "store", "tell OwnerGoneAtSave adding Album"} << true;
        QTest::newRow("an edit whose record went") << int(Mode::Editing) << int(DbError::RecordDeleted)
                                                   << QStringList{"check", "store", "tell GoneAtSave"} << true;
        // A refusal is a way on: the record is shown as stored now before it is said.
        QTest::newRow("an edit changed elsewhere")
            << int(Mode::Editing) << int(DbError::RecordChanged)
            << QStringList{"check", "store", "show stored", "tell ChangedAtSave Title=Elsewhere"} << true;
        QTest::newRow("an add the catalogue refused")
            << int(Mode::Adding) << int(DbError::General) << QStringList{"check", "store", "tell SaveFailed adding"}
            << true;
    }
    void saveEndsAsTheStoreAnswers()
    {
        QFETCH(int, mode);
        QFETCH(int, stored);
        QFETCH(QStringList, log);
        QFETCH(bool, entering);
        Steps steps;
        if (stored <= int(RecordEntry::Stored::Fate::OwnerGone))
            steps.stored = RecordEntry::Stored{7, RecordEntry::Stored::Fate(stored), QStringLiteral("Album")};
        else
            steps.stored = DbError::make(stored);
        RecordEntry entry(steps);
        QVERIFY(entry.begin(Mode(mode)));
        steps.log.clear();
        entry.save();
        QCOMPARE(steps.log, log);
        QCOMPARE(entry.isEntering(), entering);
        QCOMPARE(entry.mode(), entering ? Mode(mode) : Mode::Browsing);
    }

    // A check that refuses keeps the entry open and stores nothing; one that could not read
    // what it checks fails the save as a store would.
    void aRefusedOrUnreadCheckStoresNothing()
    {
        Steps steps;
        RecordEntry entry(steps);
        QVERIFY(entry.begin(Mode::Editing));
        steps.checked = false;
        steps.log.clear();
        entry.save();
        QCOMPARE(steps.log, QStringList{"check"});
        steps.checked = DbError::make(DbError::General);
        steps.log.clear();
        entry.save();
        QCOMPARE(steps.log, (QStringList{"check", "tell SaveFailed"}));
        QCOMPARE(entry.mode(), Mode::Editing);
    }

    // An entry that did not start leaves the window browsing; one refused by what it reads
    // is told, one the window refused itself is not. Nothing starts over an entry.
    void anEntryStartsOnlyWhileBrowsing()
    {
        Steps steps;
        RecordEntry entry(steps);
        steps.started = false;
        QVERIFY(!entry.begin(Mode::Adding));
        steps.started = DbError::make(DbError::General);
        QVERIFY(!entry.begin(Mode::Editing));
        QCOMPARE(steps.log, (QStringList{"start add", "start edit", "tell CannotRead"}));
        QCOMPARE(entry.mode(), Mode::Browsing);
        steps.started = true;
        steps.log.clear();
        QVERIFY(entry.begin(Mode::Adding));
        QVERIFY(!entry.begin(Mode::Editing));
        QCOMPARE(steps.log, (QStringList{"start add", "started"}));
        QCOMPARE(entry.mode(), Mode::Adding);
    }

    // Cancel drops the entry and comes back browsing, then it is said; a close drops it and
    // says so with no record shown again. Neither acts while browsing.
    void cancelAndCloseDropTheEntry()
    {
        Steps steps;
        RecordEntry entry(steps);
        entry.cancel();
        entry.dropOnClose();
        QVERIFY(steps.log.isEmpty());
        QVERIFY(entry.begin(Mode::Editing));
        steps.log.clear();
        entry.cancel();
        QCOMPARE(steps.log, (QStringList{"drop", "ended EditDropped on 5", "tell Cancelled"}));
        QVERIFY(entry.begin(Mode::Adding));
        steps.log.clear();
        entry.dropOnClose();
        QCOMPARE(steps.log, (QStringList{"drop", "tell Closed adding"}));
        QCOMPARE(entry.mode(), Mode::Browsing);
    }

    // The record shown once an entry ends is the one the window's declared policy names,
    // not the default's.
    void theDeclaredPolicyChoosesTheRecordShown()
    {
        Steps steps;
        RecordEntry entry(steps);
        entry.declare({.shownAfter = {.added = RecordEntry::Back::Began, .editDropped = RecordEntry::Back::First}});
        QVERIFY(entry.begin(Mode::Adding));
        steps.log.clear();
        entry.save();
        QCOMPARE(steps.log, (QStringList{"check", "store", "ended Added on 5"}));
        QVERIFY(entry.begin(Mode::Editing));
        steps.log.clear();
        entry.cancel();
        QCOMPARE(steps.log, (QStringList{"drop", "ended EditDropped on first", "tell Cancelled"}));
        entry.declare({});
        QVERIFY(entry.begin(Mode::Adding));
        steps.log.clear();
        entry.save();
        QCOMPARE(steps.log, (QStringList{"check", "store", "ended Added on 7"}));
    }

    // Each way of ending shows the record its window declares: the one stored, the one
    // shown as the entry began, or the first.
    void eachEndShowsTheRecordItsWindowChose_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("byDefault");
        QTest::addColumn<QString>("chosen"); // added Began, addDropped First, edited Stored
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
        QCOMPARE(RecordEntry::ShownAfter().choose(End(end), 7, 5).toString(), byDefault);
        QCOMPARE(chose.choose(End(end), 7, 5).toString(), chosen);
    }
};

SONDRILLA_TEST(RecordEntryTest)
#include "RecordEntryTest.moc"
