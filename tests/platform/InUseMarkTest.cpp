#include "common/OtherProgram.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/db/InUseMark.h"

#include <QDir>
#include <QTest>

namespace {

// The descriptors this process has open now.
int openDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size()); }

} // namespace

// The mark a running copy of the program keeps on its open files, as other processes see it,
// and what it leaves of the engine's own locks.
class InUseMarkTest : public QObject
{
    Q_OBJECT

private slots:
    void anotherProcessSeesTheMarkUntilItIsLetGo()
    {
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("Mine.mdb"));
        const QString other = folder.makeCatalog(QStringLiteral("Other.mdb"));
        InUseMark mark(path);
        QVERIFY(mark.isHeld());
        QVERIFY(otherProcessSeesMarked(path));
        QVERIFY(!otherProcessSeesMarked(other));
        // A mark stands in nobody's way: the file is written as ever, by this program and others.
        QVERIFY(otherProcessCanWrite(path));
        const Database db = Database::open(path).value_or(Database());
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Categories VALUES (?)"), {QStringLiteral("Jazz")}).ok());
        // The engine's connections come and go (a report's reader, say); the mark stays.
        {
            const Database reader = Database::openReader(path).value_or(Database());
            QVERIFY(reader.scalar(QStringLiteral("SELECT count(*) FROM Categories")).ok());
        }
        QVERIFY(otherProcessSeesMarked(path));
        mark.release();
        QVERIFY(!otherProcessSeesMarked(path));
        QVERIFY(!InUseMark::isMarked(path));
    }

    void aMarkMovedOnIsLetGoWithTheLastHolder()
    {
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("Mine.mdb"));
        InUseMark kept;
        {
            InUseMark taken(path);
            kept = std::move(taken);
        }
        QVERIFY(InUseMark::isMarked(path));
        kept = InUseMark();
        QVERIFY(!InUseMark::isMarked(path));
    }

    void markingAndLookingLeaveTheEnginesLocks_data()
    {
        QTest::addColumn<bool>("looking");
        QTest::newRow("a mark let go") << false;
        QTest::newRow("a look for a mark") << true;
    }

    // The engine locks the file with record locks, which the system drops, every one the
    // process holds on the file, as the process closes any descriptor of it: a mark let go,
    // or a look at a file, while this program writes to it must leave its write lock held.
    void markingAndLookingLeaveTheEnginesLocks()
    {
        QFETCH(bool, looking);
        TestFolder folder;
        const QString path = folder.makeCatalog(QStringLiteral("Mine.mdb"));
        const int before = openDescriptors();
        {
            Database db = Database::open(path).value_or(Database());
            QVERIFY(db.exec(QStringLiteral("BEGIN IMMEDIATE")).ok());
            QVERIFY(!otherProcessCanWrite(path));
            if (looking) {
                QVERIFY(!InUseMark::isMarked(path));
            } else {
                InUseMark mark(path);
                QVERIFY(mark.isHeld());
            }
            QVERIFY(!otherProcessCanWrite(path));
            QVERIFY(db.exec(QStringLiteral("ROLLBACK")).ok());
            QVERIFY(otherProcessCanWrite(path));
        }
        // Nothing is left open once the program has let go of the file.
        QCOMPARE(openDescriptors(), before);
    }
};

SONDRILLA_TEST(InUseMarkTest)
#include "InUseMarkTest.moc"
