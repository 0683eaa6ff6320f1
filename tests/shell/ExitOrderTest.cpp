#include "common/TestFiles.h"
#include "common/TestMain.h"

#include <QProcess>
#include <QTest>

// A program that ends with a catalogue still open must end cleanly, whichever of its
// objects holding the file is destroyed last.
class ExitOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanlyWithTheCatalogueStillOpen_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("state made before the first file opens") << "state-first";
        QTest::newRow("state made after it") << "files-first";
    }

    void endsCleanlyWithTheCatalogueStillOpen()
    {
        QFETCH(QString, order);
        TestFolder folder;
        const QString catalog = folder.copyShipped(QStringLiteral("template.mdb"));
        QProcess probe;
        // Freed memory is filled with a pattern (and never parked in the thread cache), so
        // that an object used after its end fails at once rather than by chance.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GLIBC_TUNABLES"),
                   QStringLiteral("glibc.malloc.tcache_count=0:glibc.malloc.perturb=165"));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(SONDRILLA_EXIT_PROBE), {catalog, order});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
    }
};

SONDRILLA_TEST(ExitOrderTest)
#include "ExitOrderTest.moc"
