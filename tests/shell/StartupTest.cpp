/*
 * Starts the program through ProgramFixture on a range of settings files and catalogue and quiz
 * files, and checks what the user meets: the message boxes with their text, buttons and title, the
 * settings the run took into App(), the status line, and the settings file's bytes before start
 * and after exit. Each reply is queued with messages.answer before the call that shows its box. In
 * the lock tests, HeldFile keeps a file in use while LockWaitWatch counts how often start-up
 * waited on it.
 */
#include "common/CursorProbe.h"
#include "common/FileFaults.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "mainwindow/StartupMessages.h"
#include "mainwindow/frmMain.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The settings file a first start must write, byte for byte, with the catalogue, quiz and help
// paths in the given folder. Its values are also what a fallback to defaults brings back, such as
// LastToolbar=0, Visible=T and DeleteType=Restricted.
QByteArray defaultIni(const QString &folder)
{
    const QByteArray f = folder.toUtf8();
    return "[Database]\ndbPathAndName=" + f + "/Sample.mdb\nQuizdbPathAndName=" + f
           + "/British.mdb\n[ChartDisplay]\nGridChartDate=T\nEntryChartDate=T\n[Help]\nHelpPathAndName=" + f
           + "/wyb.hlp\n[Toolbar]\nLastToolbar=0\nVisible=T\nPosition=Top\nDataEntry=T\nDatabase=T\nGrids=T\nMisc=T\n"
             "Navigation=T\nQuiz=T\nRecords=T\nReporting=T\nShipping=T\nTools=T\nView=T\n[Deletes]\n"
             "DeleteType=Restricted\n[Defaults]\nCatalogDefaults=True\nMediumDefaults=True\n[Quiz]\nOfficialQuiz="
             "True\n";
}

// The user's own settings, each value in the form the exit writes it back: a run that
// changes none of them leaves the file byte for byte as it was.
QByteArray usersIni(const QString &catalog, const QString &quiz)
{
    // Differs from the defaults in GridChartDate=F, LastToolbar= 2 with its blank,
    // Position=Bottom, Cascading deletes and CatalogDefaults=False, and it has none of the
    // per-toolbar keys, so a run on these settings can be told apart from a run on the defaults.
    return "[Database]\ndbPathAndName=" + catalog.toUtf8() + "\nQuizdbPathAndName=" + quiz.toUtf8()
           + "\n[ChartDisplay]\nGridChartDate=F\nEntryChartDate=T\n[Help]\nHelpPathAndName=/my/own.hlp\n[Toolbar]\n"
             "LastToolbar= 2\nVisible=T\nPosition=Bottom\n[Deletes]\nDeleteType=Cascading\n[Defaults]\n"
             "CatalogDefaults=False\nMediumDefaults=True\n[Quiz]\nOfficialQuiz=True\n";
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // With no settings file, a first start writes the defaults, shows no message and opens both
    // shipped databases beside them; the title has a leading blank.
    void firstRunWritesTheDefaultsAndOpensTheSample()
    {
        ProgramFixture p;
        QVERIFY(p.start());
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.iniContent(), defaultIni(p.folder.path()));
        QCOMPARE(p.main()->windowTitle(), QStringLiteral(" SONDRILLA"));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: ") + p.folder.path() + QStringLiteral("/Sample.mdb"));
        QVERIFY(App().CatalogDatabase.isOpen());
        QVERIFY(App().QuizDatabase.isOpen());
        QVERIFY(App().QuizAvailable());
        QCOMPARE(App().HelpFile, p.folder.path() + QStringLiteral("/wyb.hlp"));
    }

    // With neither a settings file nor the sample catalogue, start fails on one critical OK-only
    // box, yet the defaults file is still written.
    void noIniAndNoCatalogEndsWithMessageB_thenC()
    {
        ProgramFixture p;
        QFile::remove(p.folder.file(QStringLiteral("Sample.mdb")));
        QVERIFY(!p.start());
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].text, StartupMessages::noIniNoCatalog());
        QCOMPARE(p.messages.shown[0].flags, Vb::Critical | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(p.messages.shown[0].text.startsWith(
            QStringLiteral("FATAL ERROR!  There was no .ini file for the program.\nA new .ini file was written but "
                           "the database was not in the same directory as the program.\n\nSOLUTION:   move")));
        QCOMPARE(p.iniContent(), defaultIni(p.folder.path()));

        // The second start finds the file, fails on the same default path, and names it.
        p.restart();
        // The second start reads the file the first one wrote, so the message changes to the
        // moved-catalogue text, which names the default path it failed on.
        QVERIFY(!p.start());
        QCOMPARE(p.messages.shown.size(), 1);
        const QString text = p.messages.shown[0].text;
        QCOMPARE(text, StartupMessages::catalogMoved(p.folder.path() + QStringLiteral("/Sample.mdb")));
        QVERIFY(text.contains(QStringLiteral("\nThe path was ") + p.folder.path() + QStringLiteral("/Sample.mdb\n")));
    }

    void movedCatalogFallsBackToTheDefaultsSilently()
    {
        ProgramFixture p;
        // Both stored paths lead nowhere, so start-up returns every key to its default, not just
        // the paths: Visible=F, LastToolbar=3, Cascading and the help path all come back as
        // defaults.
        p.writeIni(
            "[Database]\ndbPathAndName=/nowhere/Mine.mdb\nQuizdbPathAndName=/nowhere/Quiz.mdb\n"
            "[Toolbar]\nVisible=F\nLastToolbar=3\n[Deletes]\nDeleteType=Cascading\n[Help]\nHelpPathAndName=/my.hlp\n");
        QVERIFY(p.start());
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(App().CatalogPathAndName, p.folder.path() + QStringLiteral("/Sample.mdb"));
        // Every setting is back at its default, for this run and in the file.
        QCOMPARE(App().QuizPathAndName, p.folder.path() + QStringLiteral("/British.mdb"));
        QVERIFY(App().ToolbarVisible);
        QCOMPARE(App().ToolbarVariant, 0);
        QVERIFY(App().RestrictedDeletes);
        QCOMPARE(App().HelpFile, p.folder.path() + QStringLiteral("/wyb.hlp"));
        // The defaults are written over the file as well, not only used for this run.
        QVERIFY(p.iniContent().contains("dbPathAndName=" + p.folder.path().toUtf8() + "/Sample.mdb"));
        QVERIFY(p.iniContent().contains("DeleteType=Restricted"));
    }

    // Another program holds the catalogue the settings name: the file is in use, not gone
    // and not foreign. The user is told so, this run works on the default catalogue, and
    // the settings stay the user's, at start-up and after the exit.
    void catalogueInUseStartsOnTheDefaultAndKeepsTheSettings()
    {
        // Mine.mdb is held before start, so the catalogue the settings name is in use rather than
        // missing.
        const ShortLockWaits shortWaits;
        LockWaitWatch watch;
        ProgramFixture p;
        const QString mine = p.folder.makeCatalog(QStringLiteral("Mine.mdb"));
        const QString sample = p.folder.file(QStringLiteral("Sample.mdb"));
        p.writeIni(usersIni(mine, p.folder.file(QStringLiteral("British.mdb"))));
        const QByteArray before = p.iniContent();
        HeldFile held(mine);
        QVERIFY(held.isHeld());

        QVERIFY(p.start());
        // The true form of catalogInUse, against the false form used when start fails, goes with a
        // single exclamation box. Start-up waits on the held file exactly once, with the hourglass
        // shown throughout.
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::catalogInUse(mine, true)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QCOMPARE(watch.waits(), 1);
        QVERIFY(watch.hourglassThroughout());
        // Unlike the moved-catalogue case, nothing is written: the file keeps the user's path
        // although this run works on Sample.mdb.
        QCOMPARE(p.iniContent(), before);
        QCOMPARE(App().CatalogPathAndName, sample);
        QCOMPARE(App().CatalogDatabase.path(), sample);
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: ") + sample);
        // The run has the user's settings, not the defaults.
        QCOMPARE(App().ToolbarPosition, QStringLiteral("Bottom"));
        QCOMPARE(App().ToolbarVariant, 2);
        QVERIFY(!App().RestrictedDeletes);
        QVERIFY(!App().UseCatalogDefaults);
        QVERIFY(App().GridShowsChartWeek);
        QCOMPARE(App().HelpFile, QStringLiteral("/my/own.hlp"));

        // The lock is released and Yes is queued for the exit question; after the exit, the file
        // still matches its bytes from before start.
        held.release();
        p.messages.answer(Vb::Yes);
        p.main()->close();
        QVERIFY(!p.main()->isVisible());
        QCOMPARE(p.iniContent(), before);

        // The next start, the other program gone, opens the user's catalogue again.
        p.restart();
        // Now that the file is free, the stored path opens, which shows it was never replaced.
        QVERIFY(p.start());
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(App().CatalogPathAndName, mine);
    }

    void catalogueInUseWithNoOtherToStartOn_data()
    {
        QTest::addColumn<QString>("stored"); // the catalogue the settings name; empty: no settings file
        QTest::addColumn<bool>("sampleThere");
        // The cases are: the default catalogue is gone, so nothing can stand in; the settings name
        // the default itself, which is the held file; or there is no settings file and the default
        // is held.
        QTest::newRow("the default catalogue is gone") << "Mine.mdb" << false;
        QTest::newRow("the settings name the default catalogue") << "Sample.mdb" << true;
        QTest::newRow("no settings file, the default catalogue held") << "" << true;
    }

    // The file in use cannot be waited for a second time, and no other can stand in: the
    // program ends on the message that it is in use, with the settings as they were.
    void catalogueInUseWithNoOtherToStartOn()
    {
        QFETCH(QString, stored);
        QFETCH(bool, sampleThere);
        const ShortLockWaits shortWaits;
        LockWaitWatch watch;
        ProgramFixture p;
        p.folder.makeCatalog(QStringLiteral("Mine.mdb"));
        if (!sampleThere)
            QFile::remove(p.folder.file(QStringLiteral("Sample.mdb")));
        // With no stored name, the held file is Sample.mdb itself, the catalogue a first start
        // would fall back to.
        const QString held = p.folder.file(stored.isEmpty() ? QStringLiteral("Sample.mdb") : stored);
        if (!stored.isEmpty())
            p.writeIni(usersIni(held, p.folder.file(QStringLiteral("British.mdb"))));
        const QByteArray before = p.iniContent();
        HeldFile lock(held);
        QVERIFY(lock.isHeld());

        // The false form of catalogInUse with a critical box marks a start that cannot go on.
        QVERIFY(!p.start());
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::catalogInUse(held, false)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Critical | Vb::OKOnly);
        QCOMPARE(watch.waits(), 1);
        QVERIFY(watch.hourglassThroughout());
        // Without a settings file, the defaults are still written before start fails, as in
        // noIniAndNoCatalogEndsWithMessageB_thenC.
        if (stored.isEmpty())
            QCOMPARE(p.iniContent(), defaultIni(p.folder.path())); // as at any first start
        else
            QCOMPARE(p.iniContent(), before);
    }

    // The quiz file held by another program is told as in use, not as unreadable; Yes goes
    // on without the quiz, and its path stays in the settings.
    void quizInUseIsToldAsSuch()
    {
        const ShortLockWaits shortWaits;
        LockWaitWatch watch;
        ProgramFixture p;
        // The quiz is copied under the name Quiz.mdb, so the held file is the one the settings
        // name.
        const QString quiz = p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Quiz.mdb"));
        p.writeIni(usersIni(p.folder.file(QStringLiteral("Sample.mdb")), quiz));
        const QByteArray before = p.iniContent();
        HeldFile held(quiz);
        QVERIFY(held.isHeld());
        // Yes has to be queued before start, because the quiz question is asked during it.
        p.messages.answer(Vb::Yes);
        QVERIFY(p.start());
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::quizInUse(quiz)});
        // A critical Yes/No box with the second button, No, as default. After Yes, start succeeds
        // with the catalogue open and only the quiz unavailable.
        QCOMPARE(p.messages.shown[0].flags, Vb::Critical | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(watch.waits(), 1);
        QVERIFY(!App().QuizAvailable());
        QCOMPARE(p.iniContent(), before);
    }

    void catalogWithoutMediumTablePasses()
    {
        ProgramFixture p;
        // The extra SQL drops Medium from a fresh catalogue, so the Medium probe is the one that
        // fails.
        const QString odd = p.folder.makeCatalog(QStringLiteral("Odd.mdb"), QStringLiteral("DROP TABLE Medium;"));
        p.writeIni("[Database]\ndbPathAndName=" + odd.toUtf8()
                   + "\nQuizdbPathAndName=" + p.folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n");
        // Start-up still succeeds on this catalogue, and its path is kept for the run.
        QVERIFY(p.start());
        // Start-up goes on; the one word said is what the catalogue lacks.
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY2(p.messages.shown[0].text.contains(QStringLiteral("\n\nIt lacks the table Medium: ")),
                 qPrintable(p.messages.shown[0].text));
        QCOMPARE(App().CatalogPathAndName, odd);
    }

    void missingQuizAsksD_orE_data()
    {
        QTest::addColumn<bool>("iniThere");
        QTest::addColumn<int>("answer");
        // Every pairing of the settings file being present or absent with the answers Yes and No.
        // Without a file the defaults are written first, so the message is the no-settings one.
        QTest::newRow("defaults written, Yes") << false << Vb::Yes;
        QTest::newRow("defaults written, No") << false << Vb::No;
        QTest::newRow("existing ini, Yes") << true << Vb::Yes;
        QTest::newRow("existing ini, No") << true << Vb::No;
    }

    void missingQuizAsksD_orE()
    {
        QFETCH(bool, iniThere);
        QFETCH(int, answer);
        ProgramFixture p;
        // British.mdb is removed and its path then used as the quiz path, so the settings name a
        // file that is not there.
        QFile::remove(p.folder.file(QStringLiteral("British.mdb")));
        const QString quiz = p.folder.file(QStringLiteral("British.mdb"));
        if (iniThere)
            p.writeIni("[Database]\ndbPathAndName=" + p.folder.file(QStringLiteral("Sample.mdb")).toUtf8()
                       + "\nQuizdbPathAndName=" + quiz.toUtf8() + "\n");
        const QByteArray before = iniThere ? p.iniContent() : QByteArray();
        p.messages.answer(answer);
        // start() returns true only when the user chose Yes to go on without the quiz.
        QCOMPARE(p.start(), answer == Vb::Yes);
        QCOMPARE(p.messages.shown.size(), 1);
        const auto &box = p.messages.shown[0];
        QCOMPARE(box.flags, Vb::Critical | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(box.text, iniThere ? StartupMessages::quizMoved(quiz) : StartupMessages::noIniNoQuiz());
        QVERIFY(box.text.endsWith(QStringLiteral("\n\nIf you choose to continue without providing the solution "
                                                 "described,\nthe Quiz and the QuizMaker will not be available.\n"
                                                 "Do you wish to continue?")));
        // After Yes, both quiz menu items refuse with the same reason, one message each, in the
        // order they were triggered.
        if (answer == Vb::Yes) {
            QVERIFY(!App().QuizAvailable());
            p.messages.clear();
            p.trigger(QStringLiteral("mnuStartQuiz"));
            p.trigger(QStringLiteral("mnuQuizMaker"));
            QCOMPARE(p.messages.texts(),
                     (QStringList{"The Quiz is unavailable for the reasons mentioned when the program began.",
                                  "The QuizMaker is unavailable for the reasons mentioned when the program began."}));
        } else if (iniThere) {
            QCOMPARE(p.iniContent(), before); // nothing written back after No
        }
    }

    void unreadableIniShowsMessageA()
    {
        ProgramFixture p;
        // A folder named wyb.ini makes the settings file unreadable; start-up warns, still opens a
        // catalogue, and never replaces the folder with a file.
        QDir(p.folder.path()).mkdir(QStringLiteral("wyb.ini"));
        QVERIFY(p.start());
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].text,
                 QStringLiteral("There has been a critical error attempting to read the program's .ini file.\n"
                                "If the program does not operate successfully, please contact Technical Support.\n"
                                "See on-line help for Technical Support details."));
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(QFileInfo(p.iniPath()).isDir()); // never replaced
        QVERIFY(App().CatalogDatabase.isOpen());
    }

    // Each row gives the [Toolbar] lines, any further sections, and the settings the run must take
    // from them. Absent keys keep variant 0, a visible toolbar, restricted deletes, catalogue
    // defaults on and the grid's chart week off.
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("toolbar");
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("catalogDefaults");
        QTest::addColumn<bool>("gridWeek");
        QTest::newRow("saved variant 2") << QByteArray("LastToolbar= 2\nVisible=T\n") << QByteArray() << 2 << true
                                         << true << true << false;
        // LastToolbar=12 reads as variant 1 and 7 as the default 0. Visible shows the toolbar only
        // for T: True, t and an empty value all hide it, while an absent key leaves it shown.
        QTest::newRow("12 gives 1") << QByteArray("LastToolbar=12\n") << QByteArray() << 1 << true << true << true
                                    << false;
        QTest::newRow("7 and hidden by True")
            << QByteArray("LastToolbar=7\nVisible=True\n") << QByteArray() << 0 << false << true << true << false;
        QTest::newRow("empty values") << QByteArray("LastToolbar=\nVisible=\n") << QByteArray() << 0 << false << true
                                      << true << false;
        // Cascading, False and F change their settings only when written in capitals; the
        // lower-case forms keep the defaults. Blanks before Cascading are skipped, and
        // GridChartDate=F is what turns the grid's chart week on.
        QTest::newRow("lower-case letters keep defaults")
            << QByteArray("Visible=t\n")
            << QByteArray("[Deletes]\nDeleteType=cascading\n[Defaults]\nCatalogDefaults=false\n[ChartDisplay]\n"
                          "GridChartDate=f\n")
            << 0 << false << true << true << false;
        QTest::newRow("capitals switch")
            << QByteArray("Visible=T\n")
            << QByteArray("[Deletes]\nDeleteType=  Cascading\n[Defaults]\nCatalogDefaults=False\n[ChartDisplay]\n"
                          "GridChartDate=F\n")
            << 0 << true << false << false << true;
    }

    void readingRules()
    {
        QFETCH(QByteArray, toolbar);
        QFETCH(QByteArray, other);
        QFETCH(int, variant);
        QFETCH(bool, visible);
        QFETCH(bool, restricted);
        QFETCH(bool, catalogDefaults);
        QFETCH(bool, gridWeek);
        ProgramFixture p;
        // Every row shares valid catalogue and quiz paths, so only the [Toolbar] and other lines
        // vary.
        p.writeIni("[Database]\ndbPathAndName=" + p.folder.file(QStringLiteral("Sample.mdb")).toUtf8()
                   + "\nQuizdbPathAndName=" + p.folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n[Toolbar]\n"
                   + toolbar + other);
        QVERIFY(p.start());
        QCOMPARE(App().ToolbarVariant, variant);
        QCOMPARE(App().ToolbarVisible, visible);
        QCOMPARE(App().RestrictedDeletes, restricted);
        QCOMPARE(App().UseCatalogDefaults, catalogDefaults);
        QCOMPARE(App().GridShowsChartWeek, gridWeek);
    }

    // Values are read whole: a path longer than 254 characters is the user's catalogue,
    // not a cut name that would send start-up back to the defaults.
    void longPathsOpenTheirFilesAndKeepTheSettings()
    {
        ProgramFixture p;
        // Folders of 120 letters under the temporary folder, wherever the machine keeps it,
        // until a file's name makes the path exactly 300 characters long.
        QString deep = p.folder.path();
        // Starting under 290 characters leaves room for a file name of at least six characters.
        QVERIFY2(deep.size() < 290, qPrintable(deep));
        // Each step adds 121 characters while more than 130 remain, so afterwards between 10 and
        // 130 are left. Example: a 40-character folder grows to 161, then 282, leaving 18.
        for (char16_t letter = u'd'; 300 - deep.size() > 130; ++letter)
            deep += u'/' + QString(120, QChar(letter));
        QVERIFY(QDir().mkpath(deep));
        // The slash and .mdb take 5 characters; at 282 characters the name is 13 long, and 282 + 1
        // + 13 + 4 = 300.
        const int nameLength = 300 - int(deep.size()) - 1 - 4;
        const QString catalog = deep + u'/' + QString(nameLength, u'c') + QStringLiteral(".mdb");
        const QString quiz = deep + u'/' + QString(nameLength, u'q') + QStringLiteral(".mdb");
        QCOMPARE(catalog.size(), 300);
        QVERIFY(QFile::copy(p.folder.file(QStringLiteral("Sample.mdb")), catalog));
        QVERIFY(QFile::copy(p.folder.file(QStringLiteral("British.mdb")), quiz));
        // DeleteType is Cascading followed by more words, and the run still reads it as cascading
        // deletes.
        p.writeIni(
            "[Database]\ndbPathAndName=" + catalog.toUtf8() + "\nQuizdbPathAndName=" + quiz.toUtf8()
            + "\n[Toolbar]\nLastToolbar= 2\nVisible=F\nPosition=Left\n[Deletes]\nDeleteType=Cascading deletes of "
              "every album and track\n[Defaults]\nCatalogDefaults=False\n");
        const QByteArray before = p.iniContent();
        QVERIFY(p.start());
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(App().CatalogPathAndName, catalog);
        QCOMPARE(App().QuizPathAndName, quiz);
        QVERIFY(App().CatalogDatabase.isOpen() && App().QuizAvailable());
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: ") + catalog);
        QCOMPARE(App().ToolbarVariant, 2);
        QVERIFY(!App().ToolbarVisible);
        QCOMPARE(App().ToolbarPosition, QStringLiteral("Left"));
        QVERIFY(!App().RestrictedDeletes);
        QVERIFY(!App().UseCatalogDefaults);
        QCOMPARE(p.iniContent(), before); // no defaults written over the user's file

        // After Yes at exit, the full path and the stored LastToolbar= 2 form are written back as
        // they were read.
        p.messages.answer(Vb::Yes);
        p.main()->close();
        QVERIFY(p.iniContent().contains("\ndbPathAndName=" + catalog.toUtf8() + "\n"));
        QVERIFY(p.iniContent().contains("\nLastToolbar= 2\n"));
    }

    void exitAsksAndWritesBackOnlyOnYes()
    {
        ProgramFixture p;
        // The help value gains a # and its own text, and a comment line is appended; both must
        // survive the write-back.
        p.writeIni(defaultIni(p.folder.path()).replace("HelpPathAndName=", "HelpPathAndName=/my/own.hlp#")
                   + "; a note of mine\n");
        QVERIFY(p.start());
        // These are changed in memory after start, so the exit has changes to write.
        App().ToolbarVariant = 2;
        App().RestrictedDeletes = false;
        App().GridShowsChartWeek = true;
        const QByteArray before = p.iniContent();

        // No to the exit question keeps the window open and leaves the file untouched.
        p.messages.answer(Vb::No);
        p.trigger(QStringLiteral("mnuExit"));
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].text, QStringLiteral("Are you sure you want to exit from\n  SONDRILLA?"));
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.iniContent(), before);

        // Yes writes each changed value in the file's own form: variant 2 as LastToolbar= 2,
        // unrestricted deletes as Cascading, the grid's chart week as GridChartDate=F. The help
        // value with # and the trailing comment stay.
        p.messages.answer(Vb::Yes);
        p.main()->close();
        QVERIFY(!p.main()->isVisible());
        const QByteArray after = p.iniContent();
        QVERIFY(after.contains("LastToolbar= 2\n"));
        QVERIFY(after.contains("DeleteType=Cascading\n"));
        QVERIFY(after.contains("GridChartDate=F\n"));
        QVERIFY(after.contains("HelpPathAndName=/my/own.hlp#"));
        QVERIFY(after.endsWith("; a note of mine\n"));
    }
};

SONDRILLA_TEST(StartupTest)
#include "StartupTest.moc"
