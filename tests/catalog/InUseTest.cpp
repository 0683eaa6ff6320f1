#include "CatalogFixture.h"
#include "common/CursorProbe.h"
#include "common/FileFaults.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "catalog/frmDBDestroy.h"
#include "catalog/frmDBPath.h"
#include "platform/forms/MessageService.h"
#include "quiz/frmQuiz.h"

#include <QPushButton>

namespace {

const QString kInUse = QStringLiteral(
    "The selected .mdb file is in use by another program; try again when it is closed.");

// Shows the dialog that the opener names, as the user reaches it, and runs the script on it.
bool openDialog(CatalogFixture &p, const QString &opener, const std::function<void(FileListDialog *)> &script)
{
    const auto open = [&] {
        if (opener != QLatin1String("quiz")) {
            p.trigger(opener);
            return;
        }
        p.trigger(QStringLiteral("mnuStartQuiz"));
        if (auto *quiz = qobject_cast<frmQuiz *>(Forms::runtime().find(QStringLiteral("frmQuiz"))))
            quiz->cmdOpen->click();
    };
    return driveModal(
        open, [](Form *f) { return qobject_cast<FileListDialog *>(f) != nullptr; },
        [&](Form *f) { script(qobject_cast<FileListDialog *>(f)); });
}

} // namespace

// A file that another program holds is in use, not of another kind: the file dialogs say
// so after one wait for the lock, under the hourglass, and leave the file, the open
// catalogue and the quiz file as they were.
class InUseTest : public QObject
{
    Q_OBJECT

private slots:
    void heldFileIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("file");
        QTest::newRow("Open Catalog: another catalogue") << "mnuOpenCat"
                                                         << "Other.mdb";
        QTest::newRow("Open Catalog: the open catalogue") << "mnuOpenCat"
                                                          << "Sample.mdb";
        QTest::newRow("Destroy Catalog") << "mnuDestroyCat"
                                         << "Other.mdb";
        QTest::newRow("Update Database: an old catalogue") << "mnuUpdateDB"
                                                           << "Old.mdb";
        QTest::newRow("Update Database: the open catalogue") << "mnuUpdateDB"
                                                             << "Sample.mdb";
        QTest::newRow("the quiz window's Open") << "quiz"
                                                << "Quiz2.mdb";
    }

    void heldFileIsRefusedAndKept()
    {
        QFETCH(QString, opener);
        QFETCH(QString, file);
        const ShortLockWaits shortWaits;
        LockWaitWatch watch;
        CatalogFixture p;
        p.folder.makeCatalog(QStringLiteral("Other.mdb"));
        p.folder.makeCatalog(QStringLiteral("Old.mdb"), QStringLiteral("DROP TABLE wtblMusicians;"));
        p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Quiz2.mdb"));
        const QString path = p.folder.file(file);
        const QByteArray before = bytesOf(path);
        const QString quiz = App().QuizPathAndName;
        const bool update = opener == QLatin1String("mnuUpdateDB");
        if (update)
            p.messages.answer(Vb::Yes); // "...update a catalog?"
        HeldFile held(path);
        QVERIFY(held.isHeld());

        QVERIFY(openDialog(p, opener, [&](FileListDialog *d) {
            QVERIFY(CatalogFixture::clickFile(d, file, true)); // a double-click runs the command at once
            QVERIFY(d->isLoaded());                            // left up for another choice
            QCOMPARE(d->chosenPath(), path);
        }));
        QCOMPARE(p.messages.texts().mid(update ? 1 : 0), QStringList{kInUse});
        QCOMPARE(p.messages.shown.last().flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.messages.shown.last().title, QStringLiteral("SONDRILLA"));
        QCOMPARE(watch.waits(), 1);
        QVERIFY(watch.hourglassThroughout());

        held.release();
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(App().CatalogPathAndName, p.catalogPath());
        QCOMPARE(App().CatalogDatabase.path(), p.catalogPath());
        QVERIFY(App().CatalogDatabase.query(QStringLiteral("SELECT Code FROM Medium")).ok());
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: ") + p.catalogPath());
        QCOMPARE(App().QuizPathAndName, quiz);
    }

    // A run that started on the default catalogue because the user's was in use keeps the
    // user's in the settings only until the user opens a catalogue: the one chosen then is
    // the one the exit writes back.
    void catalogueOpenedInAStandInRunIsKept()
    {
        const ShortLockWaits shortWaits;
        ProgramFixture p;
        const QString mine = p.folder.makeCatalog(QStringLiteral("Mine.mdb"));
        const QString other = p.folder.makeCatalog(QStringLiteral("Other.mdb"));
        p.writeIni("[Database]\ndbPathAndName=" + mine.toUtf8()
                   + "\nQuizdbPathAndName=" + p.folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n");
        {
            const HeldFile held(mine);
            QVERIFY(held.isHeld());
            QVERIFY(p.start());
        }
        QCOMPARE(App().CatalogPathAndName, p.folder.file(QStringLiteral("Sample.mdb")));
        QVERIFY(driveModal<frmDBPath>(
            [&] { p.trigger(QStringLiteral("mnuOpenCat")); },
            [&](frmDBPath *d) { QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Other.mdb"), true)); }));
        QCOMPARE(App().CatalogPathAndName, other);
        p.messages.answer(Vb::Yes);
        p.main()->close();
        QVERIFY(p.iniContent().contains("\ndbPathAndName=" + other.toUtf8() + '\n'));
    }

    // Every other copy of the program sees the catalogue and the quiz file this one has
    // open as in use, from its start on; a file it switches away from is let go at once, so
    // that it may be destroyed, and at its end everything is let go.
    void openFilesAreMarkedForOtherCopiesWhileOpen()
    {
        CatalogFixture p; // started on the sample and the shipped quiz
        const QString sample = p.catalogPath();
        const QString british = p.folder.file(QStringLiteral("British.mdb"));
        const QString other = p.folder.makeCatalog(QStringLiteral("Other.mdb"));
        const QString quiz2 = p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Quiz2.mdb"));
        QVERIFY(otherProcessSeesMarked(sample));
        QVERIFY(otherProcessSeesMarked(british));
        QVERIFY(!otherProcessSeesMarked(other));

        QVERIFY(openDialog(p, QStringLiteral("mnuOpenCat"), [&](FileListDialog *d) {
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Other.mdb"), true));
        }));
        QCOMPARE(App().CatalogPathAndName, other);
        QVERIFY(otherProcessSeesMarked(other));
        QVERIFY(!otherProcessSeesMarked(sample));

        // A catalogue let go is one that Destroy takes, as another copy's would.
        const QString mine = p.folder.makeCatalog(QStringLiteral("Mine.mdb"));
        QVERIFY(openDialog(p, QStringLiteral("mnuOpenCat"), [&](FileListDialog *d) {
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Mine.mdb"), true));
        }));
        p.messages.clear();
        p.messages.answer(Vb::OK);
        QVERIFY(openDialog(p, QStringLiteral("mnuDestroyCat"), [&](FileListDialog *d) {
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Other.mdb"), true));
        }));
        QCOMPARE(p.messages.shown.size(), 1); // the question alone
        QVERIFY(!QFile::exists(other));

        QVERIFY(openDialog(p, QStringLiteral("quiz"), [&](FileListDialog *d) {
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Quiz2.mdb"), true));
        }));
        QCOMPARE(App().QuizPathAndName, quiz2);
        QVERIFY(otherProcessSeesMarked(quiz2));
        QVERIFY(!otherProcessSeesMarked(british));

        p.messages.answer(Vb::Yes);
        p.main()->close();
        QVERIFY(!otherProcessSeesMarked(mine));
        QVERIFY(!otherProcessSeesMarked(quiz2));
    }
};

SONDRILLA_TEST(InUseTest)
#include "InUseTest.moc"
