/*
 * Drives the Destroy dialog (frmDBDestroy) in catalogue mode and in quiz mode, and checks which
 * chosen files it deletes and which it keeps, with what message. DestroyFixture builds on
 * CatalogFixture by adding one plain catalogue and one quiz copy, and its destroy() opens the
 * dialog through the menu or through LoadFor before running a test's script inside it. The scripts
 * select a file by clicking it in File1, as a user would, and then press cmdDestroy. Answers to
 * message boxes are queued on the fixture's messages beforehand, and afterwards the test compares
 * the recorded texts and flags and checks whether the file still exists.
 */
#include "CatalogFixture.h"
#include "common/RunningCopy.h"
#include "common/TestMain.h"

#include "catalog/CatalogFiles.h"
#include "catalog/frmDBDestroy.h"
#include "platform/forms/MessageService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// What Destroy says of a file that another copy of the program has open.
QString openElsewhere(bool quiz, const QString &path)
{
    // %1 is the kind and %2 the full path, so quiz=false with "/t/Other.mdb" yields "The selected
    // Catalog may not be destroyed ... \"/t/Other.mdb\"" followed by the closing line.
    return QStringLiteral("The selected %1 may not be destroyed\nbecause it is open in another program:\n\"%2\"\n"
                          "Close it there, then try again.")
        .arg(quiz ? QStringLiteral("Quiz") : QStringLiteral("Catalog"), path);
}

// Other.mdb and Quiz2.mdb give each mode a file it may really destroy, since their names avoid the
// protected Sample, template, MyAlbums and British names.
struct DestroyFixture : CatalogFixture
{
    DestroyFixture()
    {
        // Other.mdb is a catalogue with no quiz tables, which the wrong-kind test relies on when
        // it chooses it in quiz mode.
        folder.makeCatalog(QStringLiteral("Other.mdb"));
        folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Quiz2.mdb"));
    }
    // File > Destroy Catalog, or the quiz editor's destroy button in quiz mode.
    bool destroy(bool quiz, const std::function<void(frmDBDestroy *)> &script)
    {
        // The first lambda opens the dialog; drive then runs the script once the dialog is up.
        return drive<frmDBDestroy>(
            [&] {
                if (!quiz) {
                    trigger(QStringLiteral("mnuDestroyCat"));
                    return;
                }
                // Quiz mode loads the dialog with a request for quiz files and shows it modally,
                // but only when LoadFor returns a form.
                if (Form *d = LoadFor(DestroyRequest{DestroyRequest::Files::Quizzes}))
                    d->ShowModal();
            },
            script);
    }
    // Clicks the file and presses Destroy.
    static void destroyFile(frmDBDestroy *d, const QString &name)
    {
        // A failed QVERIFY returns only from this helper, so the calling script goes on, although
        // the test is already marked failed.
        QVERIFY(clickFile(d, name));
        // Destroy is enabled only once a file is chosen, which confirmedFileIsDeleted also relies
        // on.
        QVERIFY(d->cmdDestroy->isEnabled());
        d->cmdDestroy->click();
    }
};

// Answers the question, but a program holding the file keeps it from being deleted (a
// folder has taken its place by the time the answer comes).
struct FileHeldElsewhere : MessageScript
{
    QString path;
    // Every box is still answered from the queued answers; only the confirmation question gets the
    // swap first.
    int msgBox(const MessageBoxRequest &request) override
    {
        // Replacing the file with a folder of the same name after the user confirms makes the
        // deletion fail while the path still exists.
        if (request.icon() == Vb::Question) {
            QFile::remove(path);
            QDir().mkdir(path);
        }
        return MessageScript::msgBox(request);
    }
};

} // namespace

class DestroyTest : public QObject
{
    Q_OBJECT

private slots:
    void protectedNamesAreKept_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("message");
        // The protection goes by the name's ending and ignores case, as the "oldsample.MDB" and
        // "OldBRITISH.mdb" rows show.
        QTest::newRow("Sample") << "Sample.mdb" << false << "The Sample Catalog may NOT be destroyed.";
        QTest::newRow("ends with Sample") << "oldsample.MDB" << false << "The Sample Catalog may NOT be destroyed.";
        QTest::newRow("template") << "template.mdb" << false << "The Template Catalog may NOT be destroyed.";
        QTest::newRow("MyAlbums") << "MyAlbums.mdb" << false << "The MyAlbums Catalog may NOT be destroyed.";
        QTest::newRow("British") << "British.mdb" << true << "The Supplied Quiz BRITISH may NOT be destroyed.";
        QTest::newRow("ends with British")
            << "OldBRITISH.mdb" << true << "The Supplied Quiz BRITISH may NOT be destroyed.";
    }

    void protectedNamesAreKept()
    {
        QFETCH(QString, file);
        QFETCH(bool, quiz);
        QFETCH(QString, message);
        DestroyFixture p;
        // All three are made as catalogues, even OldBRITISH.mdb in quiz mode, so the name check
        // must come before the kind check; otherwise the catalogue-as-quiz message would appear
        // instead.
        for (const char *name : {"oldsample.MDB", "MyAlbums.mdb", "OldBRITISH.mdb"})
            p.folder.makeCatalog(QString::fromLatin1(name));
        QVERIFY(p.destroy(quiz, [&](frmDBDestroy *d) {
            QCOMPARE(d->caption(), quiz ? QStringLiteral(" Destroy Quiz") : QStringLiteral(" Destroy Catalog"));
            QCOMPARE(d->lblPath->text(), QStringLiteral("Catalog:"));
            DestroyFixture::destroyFile(d, file);
            // A refusal leaves the dialog open for another choice.
            QVERIFY(d->isLoaded());
        }));
        QCOMPARE(p.messages.texts(), QStringList{message});
        // Exactly one warning is expected, and the file is untouched.
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(QFile::exists(p.folder.file(file)));
    }

    void openFileIsKeptWhateverTheSpelling_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("message");
        QTest::newRow("catalogue")
            << false << "The selected Catalog may not be destroyed\nbecause it is the currently opened Catalog.";
        QTest::newRow("quiz") << true
                              << "The selected Quiz may not be destroyed\nbecause it is the currently opened Quiz.";
    }

    void openFileIsKeptWhateverTheSpelling()
    {
        QFETCH(bool, quiz);
        QFETCH(QString, message);
        DestroyFixture p;
        const QString file = quiz ? QStringLiteral("Quiz2.mdb") : QStringLiteral("Other.mdb");
        // Quiz mode marks the file as open by setting the quiz path directly, while catalogue mode
        // switches the current catalogue.
        if (quiz)
            App().QuizPathAndName = p.folder.file(file);
        else
            QVERIFY(CatalogFiles::switchCatalog(p.folder.file(file)));
        // The folder reached through a link: another spelling of the open file's path.
        const QString alias = p.folder.file(QStringLiteral("alias"));
        // The symlink makes the same folder reachable under a second path.
        QVERIFY(QFile::link(p.folder.path(), alias));
        QVERIFY(p.destroy(quiz, [&](frmDBDestroy *d) {
            QVERIFY(d->Dir1->setPath(alias));
            DestroyFixture::destroyFile(d, file);
            // The chosen path keeps the alias spelling, so the refusal shows the dialog compares
            // the files themselves and not the path text.
            QCOMPARE(d->chosenPath(), alias + u'/' + file);
        }));
        QCOMPARE(p.messages.texts(), QStringList{message});
        // This refusal uses the Information icon, unlike the Exclamation used for protected names
        // and wrong kinds.
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QVERIFY(QFile::exists(p.folder.file(file)));
    }

    void confirmedFileIsDeleted_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("doubleClick");
        // Cancel on the question must keep the file, and a double-click must ask the same question
        // as a click followed by Destroy.
        QTest::newRow("catalogue, OK") << false << int(Vb::OK) << false;
        QTest::newRow("catalogue, double-click and OK") << false << int(Vb::OK) << true;
        QTest::newRow("catalogue, Cancel") << false << int(Vb::Cancel) << false;
        QTest::newRow("quiz, OK") << true << int(Vb::OK) << false;
    }

    void confirmedFileIsDeleted()
    {
        QFETCH(bool, quiz);
        QFETCH(int, answer);
        QFETCH(bool, doubleClick);
        DestroyFixture p;
        const QString name = quiz ? QStringLiteral("Quiz2.mdb") : QStringLiteral("Other.mdb");
        const QString path = p.folder.file(name);
        // This answer is used for the confirmation question.
        p.messages.answer(answer);
        QVERIFY(p.destroy(quiz, [&](frmDBDestroy *d) {
            if (doubleClick)
                QVERIFY(CatalogFixture::clickFile(d, name, true));
            else
                DestroyFixture::destroyFile(d, name);
            QVERIFY(d->isLoaded());
            // Destroy is disabled after either answer until a new choice is made.
            QVERIFY(!d->cmdDestroy->isEnabled());
            const bool deleted = answer == Vb::OK;
            QCOMPARE(CatalogFixture::listed(d->File1).contains(name), !deleted);
            // A deletion clears the chosen path; a Cancel leaves it set.
            QCOMPARE(d->chosenPath(), deleted ? QString() : path);
            if (!deleted) { // Destroy waits for another choice
                p.messages.answer(Vb::Cancel);
                QVERIFY(CatalogFixture::clickFile(d, name, true)); // a double-click asks all the same
                QCOMPARE(p.messages.shown.size(), 2);
                // Clicking the same file again does not re-enable Destroy; only after cmdCancel
                // does a click enable it.
                QVERIFY(CatalogFixture::clickFile(d, name));
                QVERIFY(!d->cmdDestroy->isEnabled());
                d->cmdCancel->click();
                QVERIFY(CatalogFixture::clickFile(d, name));
                QVERIFY(d->cmdDestroy->isEnabled());
            }
        }));
        const QString question =
            quiz ? QStringLiteral("Are you sure you want to delete the following Quiz:\n\"%1\"?\n"
                                  "(The Quiz will be PERMANENTLY destroyed).")
                 : QStringLiteral("Are you sure you want to delete the following Catalog:\n\"%1\"?\n"
                                  "(The Catalog AND ANY DATA held by the Catalog will be PERMANENTLY destroyed).");
        QCOMPARE(p.messages.texts().first(), question.arg(path));
        // Cancel leads to a second question, from the double-click inside the Cancel branch.
        QCOMPARE(p.messages.shown.size(), answer == Vb::OK ? 1 : 2);
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::OKCancel | Vb::DefaultButton1);
        QCOMPARE(QFile::exists(path), answer != Vb::OK);
    }

    void fileOfTheWrongKindIsKept_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // Only a quiz file chosen as a catalogue gets the extra note naming its kind; a text file
        // or a catalogue chosen as a quiz gets none.
        QTest::newRow("quiz file as catalogue")
            << false << "Quiz2.mdb"
            << "The selected .mdb file is NOT a SONDRILLA Catalog.\n(This file is a SONDRILLA Quiz File.)\n"
               "Please select a .mdb file that is a valid SONDRILLA Catalog.";
        QTest::newRow("text file as catalogue") << false << "Notes.mdb"
                                                << "The selected .mdb file is NOT a SONDRILLA Catalog.\n"
                                                   "Please select a .mdb file that is a valid SONDRILLA Catalog.";
        QTest::newRow("catalogue as quiz: no note") << true << "Other.mdb"
                                                    << "The selected .mdb file is NOT a Quiz Database.\n"
                                                       "Please select a .mdb file that is a valid Quiz Database.";
    }

    void fileOfTheWrongKindIsKept()
    {
        QFETCH(bool, quiz);
        QFETCH(QString, file);
        QFETCH(QString, message);
        DestroyFixture p;
        // A text file that has only the .mdb extension.
        p.folder.writeFile(QStringLiteral("Notes.mdb"), "Albums I own\n");
        QVERIFY(p.destroy(quiz, [&](frmDBDestroy *d) {
            DestroyFixture::destroyFile(d, file);
            // The chosen path is set even when the file is refused.
            QCOMPARE(d->chosenPath(), p.folder.file(file));
        }));
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(QFile::exists(p.folder.file(file)));
    }

    void fileAnotherCopyHasOpenIsKeptUntilItEnds_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::newRow("catalogue") << false;
        QTest::newRow("quiz") << true;
    }

    // Another copy of the program idle with the file open (the engine then holds no lock of
    // its own on it) keeps the file from being destroyed for as long as it runs.
    void fileAnotherCopyHasOpenIsKeptUntilItEnds()
    {
        QFETCH(bool, quiz);
        DestroyFixture p;
        const QString name = quiz ? QStringLiteral("Quiz2.mdb") : QStringLiteral("Other.mdb");
        const QString path = p.folder.file(name);
        // The running copy is given both files, so one setup serves both rows.
        RunningCopy other(p.folder.file(QStringLiteral("Other.mdb")), p.folder.file(QStringLiteral("Quiz2.mdb")));
        QVERIFY(other.hasOpened());
        // The bytes are taken after the other copy has started, so any later change would come
        // from Destroy itself.
        const QByteArray before = bytesOf(path); // as the other copy's start-up left it
        QVERIFY(p.destroy(quiz, [&](frmDBDestroy *d) {
            DestroyFixture::destroyFile(d, name);
            QVERIFY(d->isLoaded());
            QCOMPARE(d->chosenPath(), path);
        }));
        QCOMPARE(p.messages.texts(), QStringList{openElsewhere(quiz, path)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(bytesOf(path), before);

        // Once the other copy ends, the same file goes after a single question.
        other.stop();
        p.messages.clear();
        p.messages.answer(Vb::OK);
        QVERIFY(p.destroy(quiz, [&](frmDBDestroy *d) { DestroyFixture::destroyFile(d, name); }));
        QCOMPARE(p.messages.shown.size(), 1); // the question, and nothing after it
        QVERIFY(!QFile::exists(path));
    }

    // The file is looked at again once the user has said OK: another copy may have opened it
    // while the question stood.
    void fileOpenedElsewhereWhileAskedIsKept()
    {
        DestroyFixture p;
        const QString path = p.folder.file(QStringLiteral("Other.mdb"));
        // Held through a pointer so that the copy starts only while the question is up and keeps
        // running until the test ends.
        std::unique_ptr<RunningCopy> other;
        p.messages.answer(Vb::OK);
        // Only the Question box starts the copy; the refusal that follows passes straight through.
        p.messages.whileShown = [&](const MessageBoxRequest &box) {
            if (box.icon() != Vb::Question)
                return;
            other = std::make_unique<RunningCopy>(path, p.folder.file(QStringLiteral("British.mdb")));
            QVERIFY(other->hasOpened());
        };
        QVERIFY(
            p.destroy(false, [&](frmDBDestroy *d) { DestroyFixture::destroyFile(d, QStringLiteral("Other.mdb")); }));
        // The question and then the refusal: the file is checked again after OK.
        QCOMPARE(p.messages.texts().size(), 2);
        QCOMPARE(p.messages.texts()[1], openElsewhere(false, path));
        QVERIFY(QFile::exists(path));
    }

    void failedDeleteIsReportedAsSuch()
    {
        DestroyFixture p;
        FileHeldElsewhere messages;
        messages.path = p.folder.file(QStringLiteral("Other.mdb"));
        messages.answer(Vb::OK);
        // The second OK answers the failure notice.
        messages.answer(Vb::OK);
        QVERIFY(p.destroy(false, [&](frmDBDestroy *d) {
            DestroyFixture::destroyFile(d, QStringLiteral("Other.mdb"));
            QCOMPARE(d->chosenPath(), messages.path);
        }));
        QCOMPARE(messages.texts().size(), 2);
        QCOMPARE(messages.texts()[1], "The selected Catalog could not be deleted:\n\"" + messages.path + u'"');
        QCOMPARE(messages.shown[1].flags, Vb::Exclamation | Vb::OKOnly);
        // The folder still standing shows that the failed deletion removed nothing in the file's
        // place.
        QVERIFY(QFileInfo(messages.path).isDir()); // nothing else was removed in its place
    }
};

SONDRILLA_TEST(DestroyTest)
#include "DestroyTest.moc"
