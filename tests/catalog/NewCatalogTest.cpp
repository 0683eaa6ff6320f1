/*
 * Drives the New Catalog dialog through the main window's menu and checks both the name rule and
 * what creation leaves behind in files, messages and the open catalogue. Each test builds a
 * NewCatalogFixture, sets App() flags and queues an answer where a question is expected, then runs
 * a script against the frmCreateDB dialog inside newCatalog. The checks after the script read the
 * recorded messages, the test folder's files and App()'s catalogue state. The fixture's column
 * helper reads one column of a created file as ordered strings, so content checks compare whole
 * lists in row order.
 */
#include "CatalogFixture.h"
#include "common/TestMain.h"
#include "common/TestWindows.h"

#include "catalog/CatalogFiles.h"
#include "catalog/CatalogUpgrade.h"
#include "catalog/NewCatalog.h"
#include "catalog/frmCreateDB.h"
#include "platform/forms/MessageService.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Adds to CatalogFixture the steps these tests repeat: opening the dialog from its menu entry,
// entering a name either way, and reading one query column from a file in the test folder.
struct NewCatalogFixture : CatalogFixture
{
    // Triggers mnuNewCat and hands the dialog that opens to script through drive; each test wraps
    // the returned bool in QVERIFY.
    bool newCatalog(const std::function<void(frmCreateDB *)> &script)
    {
        return drive<frmCreateDB>([this] { trigger(QStringLiteral("mnuNewCat")); }, script);
    }
    // Types a name as the user does, or pastes it past the key filter.
    static void enterName(frmCreateDB *d, const QString &name, bool paste)
    {
        // keyClicks sends one key press per character, so the box's filter drops whatever it
        // refuses; nameBoxTakesLettersAndDigitsOnly relies on that.
        if (!paste) {
            QTest::keyClicks(d->txtDBName, name);
            return;
        }
        // The clipboard and Ctrl+V put the whole text in at once, which is how
        // nameIsCheckedWhenCreateIsPressed gets '../Evil' and ' Abc ' into the box unchanged.
        QGuiApplication::clipboard()->setText(name);
        d->txtDBName->setFocus();
        QTest::keyClick(d->txtDBName, Qt::Key_V, Qt::ControlModifier);
    }
    // Each call opens the named file in the test folder anew and turns column 0 of each row into
    // text, keeping the query's row order.
    QStringList column(const QString &file, const QString &sql) const
    {
        QStringList values;
        for (const QVariantList &row : Database::open(folder.file(file))->query(sql).value().rows)
            values << row.value(0).toString();
        return values;
    }
};

// Second line shared by the refusal messages; it begins with a line break so that it joins the
// first sentence as its own line.
const QString kAnotherName = QStringLiteral("\nPlease use another name for the new Catalog, or choose \"Cancel\".");

} // namespace

class NewCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    // One to eight letters or digits pass: 'Jazz2024' has eight and passes, while 'Jazz20245' has
    // nine and fails. Path pieces, a blank and an accented letter each fail.
    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters and digits") << "Jazz2024" << true;
        QTest::newRow("one character") << "a" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("nine characters") << "Jazz20245" << false;
        QTest::newRow("climbs out of the folder") << "../x" << false;
        QTest::newRow("separator") << "a/b" << false;
        QTest::newRow("inner blank") << "my cds" << false;
        QTest::newRow("accented letter") << "caf\u00e9" << false;
    }

    void nameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        // Checks NewCatalog::isValidName on its own, without opening the dialog.
        QCOMPARE(NewCatalog::isValidName(name), valid);
    }

    void nameBoxTakesLettersAndDigitsOnly()
    {
        NewCatalogFixture p;
        // These two defaults set how the check boxes start, as the first two checks in the script
        // confirm.
        App().UseCatalogDefaults = true;
        App().UseMediumDefaults = false;
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QVERIFY(d->chkCategories->isChecked());
            QVERIFY(!d->chkMediums->isChecked());
            // With the box empty, Create and both check boxes start disabled.
            QVERIFY(!d->cmdCreate->isEnabled() && !d->chkCategories->isEnabled() && !d->chkMediums->isEnabled());
            QTest::keyClick(d->txtDBName, Qt::Key_Return); // nothing to create: the focus stays
            QCOMPARE(QApplication::focusWidget(), d->txtDBName);
            // Of 'My-Cat 2.' only 'MyCat2' gets in; the accented key below is dropped, and of
            // '34567' only '34' fits the eight-character limit, which gives 'MyCat234'.
            QTest::keyClicks(d->txtDBName, QStringLiteral("My-Cat 2."));
            // A raw key event carrying an accented character, so that the filter is tested on a
            // letter outside plain letters as well.
            QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
            QApplication::sendEvent(d->txtDBName, &accented);
            QTest::keyClicks(d->txtDBName, QStringLiteral("34567"));
            QCOMPARE(d->txtDBName->text(), QStringLiteral("MyCat234"));
            QVERIFY(d->cmdCreate->isEnabled() && d->chkCategories->isEnabled() && d->chkMediums->isEnabled());
            // Emptying the box disables Create and the Medium box again.
            d->txtDBName->selectAll();
            QTest::keyClick(d->txtDBName, Qt::Key_Backspace);
            QVERIFY(!d->cmdCreate->isEnabled() && !d->chkMediums->isEnabled());
            QVERIFY(d->chkCategories->isChecked()); // the ticks stay as they were
            // Once the box holds a name, Enter moves the focus to Create instead of creating;
            // Create is never pressed, so no message appears and no x.mdb is made.
            QTest::keyClicks(d->txtDBName, QStringLiteral("x"));
            QTest::keyClick(d->txtDBName, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d->cmdCreate);
        }));
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!QFile::exists(p.folder.file(QStringLiteral("x.mdb"))));
    }

    void createsTheCatalogueWithItsDefaultsInOrder()
    {
        NewCatalogFixture p;
        App().UseCatalogDefaults = true;
        App().UseMediumDefaults = true;
        // Kept so that the check at the end can show the open catalogue's Database was neither
        // closed nor replaced.
        const Database open = App().CatalogDatabase;
        // The answer for the one question creation asks; No keeps the current catalogue.
        p.messages.answer(Vb::No);
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("Jazz1"));
            QTest::keyClick(d->txtDBName, Qt::Key_Return);
            QTest::keyClick(d->cmdCreate, Qt::Key_Return); // the second Enter presses Create
            // The dialog unloads once the catalogue is made.
            QVERIFY(!d->isLoaded());
        }));
        QCOMPARE(p.messages.texts(), QStringList{"The New Catalog \"Jazz1\" has been created.\n"
                                                 "Change the current Catalog to the new Catalog?"});
        // Question icon, Yes and No buttons, with the first button as the default.
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton1);
        // No override cursor is left set after creation.
        QVERIFY(!QApplication::overrideCursor());

        const QString file = QStringLiteral("Jazz1.mdb");
        // Ordered by rowid, not by name, so this also checks the order in which the default media
        // go in.
        QCOMPARE(p.column(file, QStringLiteral("SELECT Medium || '=' || Code FROM Medium ORDER BY rowid")),
                 (QStringList{"Compact Disc=CD", "Digital Tape=DAT", "Long Play Vinyl=LP", "Pre-recorded Tape=PRT",
                              "Single (CD)=SCD", "Home-recorded Tape=Tape", "Double CD=2CD", "Double LP=2LP"}));
        // Same rowid ordering for the default categories.
        QCOMPARE(p.column(file, QStringLiteral("SELECT Category FROM Categories ORDER BY rowid")),
                 (QStringList{"Blues",          "Christmas Music",
                              "Classical",      "Contemporary Folk",
                              "Country",        "Dance",
                              "Easy Listening", "Film or TV",
                              "Folk",           "Folk Rock",
                              "Funk",           "Gothic",
                              "Heavy Metal",    "Hip Hop",
                              "House",          "Indie",
                              "Instrumental",   "Jazz",
                              "Motown",         "New Age",
                              "New Wave",       "Pop",
                              "Punk",           "Rap",
                              "Reggae",         "Rhythm and Blues",
                              "Rock 'n' Roll",  "Rock",
                              "Seventies",      "Sixties",
                              "Soul",           "World or Traditional"}));
        const Database created = Database::open(p.folder.file(file)).value();
        // The created file is recognised as a catalogue, and its Medium table answers a query.
        QVERIFY(CatalogFiles::hasKind(created, FileKind::Catalog));
        QVERIFY(created.query(QStringLiteral("SELECT DISTINCT Code FROM Medium")).ok());
        // The open catalogue was never closed or swapped while the rows went in.
        QVERIFY(App().CatalogDatabase == open);
        // The answer was No, so the path still names the fixture's catalogue.
        QCOMPARE(App().CatalogPathAndName, p.catalogPath());
    }

    // Without the boxes the new catalogue holds the template's tables and no media or
    // categories. Like every new catalogue it lists the reports Update Database gives an
    // older one, while the template keeps its report list empty.
    void withoutTheBoxesOnlyTheStandardReportsAreAdded()
    {
        NewCatalogFixture p;
        // Catalog defaults start off; Medium defaults start on and are unticked by the click
        // below, so neither set goes in.
        App().UseCatalogDefaults = false;
        App().UseMediumDefaults = true;
        // Old.mdb is upgraded so that its seeded Reports rows can serve as the expected list for
        // the new file.
        const QString old = p.folder.makeCatalog(QStringLiteral("Old.mdb"));
        QVERIFY(!CatalogUpgrade::UpgradeCatalog(Database::open(old).value()).value().seeded.isEmpty());
        p.messages.answer(Vb::No);
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("Plain"));
            d->chkMediums->click();
            d->cmdCreate->click();
        }));
        const QString reports = QStringLiteral(
            "SELECT ID || '|' || Name || '|' || Description || '|' || filename FROM Reports ORDER BY rowid");
        // The new file's report rows match Old.mdb's field by field and in order: four of them,
        // while template.mdb has none.
        QCOMPARE(p.column(QStringLiteral("Plain.mdb"), reports), p.column(QStringLiteral("Old.mdb"), reports));
        QCOMPARE(p.column(QStringLiteral("Plain.mdb"), reports).size(), 4);
        QVERIFY(p.column(QStringLiteral("template.mdb"), reports).isEmpty());

        // Every sqlite_master entry as text, sorted by type and name, so any extra, missing or
        // differently declared table or index fails the comparison.
        const QString schema = QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                                              "ORDER BY type, name");
        QCOMPARE(p.column(QStringLiteral("Plain.mdb"), schema), p.column(QStringLiteral("template.mdb"), schema));
        const Database plain = Database::open(p.folder.file(QStringLiteral("Plain.mdb"))).value();
        // Every table except Reports is empty; the table's name goes into the failure message, and
        // quoting it keeps any name usable in the query.
        for (const QString &table :
             p.column(QStringLiteral("Plain.mdb"), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                                  "AND name <> 'Reports'")))
            QVERIFY2(plain.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table))->toInt() == 0,
                     qPrintable(table));
    }

    // A template that lacks part of the layout (a table and a field another tool took
    // away) still makes a whole catalogue: it is given what the template lacks, as Update
    // Database gives it, and opens, switched to, without a word.
    void anIncompleteTemplateMakesAWholeCatalogue()
    {
        NewCatalogFixture p;
        // Drops a table and a column from the shared template before creation, so the copy starts
        // incomplete.
        QVERIFY(Database::open(p.folder.file(QStringLiteral("template.mdb")))
                    ->execScript(QStringLiteral("DROP TABLE Lyrics; ALTER TABLE Albums DROP COLUMN Video;")));
        // Yes switches to the new catalogue, so isCurrent below checks the file that is now open.
        p.messages.answer(Vb::Yes);
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("TplB"));
            d->cmdCreate->click();
        }));
        const QString created = p.folder.file(QStringLiteral("TplB.mdb"));
        QCOMPARE(p.messages.texts(), QStringList{"The New Catalog \"TplB\" has been created.\n"
                                                 "Change the current Catalog to the new Catalog?"});
        QCOMPARE(App().CatalogPathAndName, created);
        QVERIFY(CatalogUpgrade::isCurrent(App().CatalogDatabase));
        // Four reports, the same as for a catalogue made from a whole template.
        QCOMPARE(p.column(QStringLiteral("TplB.mdb"), QStringLiteral("SELECT count(*) FROM Reports")),
                 QStringList{QStringLiteral("4")});
    }

    // When alone, the user is asked and the answer decides; with another window shown, the message
    // only informs, is answered with OK, and no switch happens.
    void switchIsOfferedOnlyWithNoOtherWindowOpen_data()
    {
        QTest::addColumn<bool>("otherWindow");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switched");
        QTest::newRow("alone, Yes") << false << int(Vb::Yes) << true;
        QTest::newRow("alone, No") << false << int(Vb::No) << false;
        QTest::newRow("another window open") << true << int(Vb::OK) << false;
    }

    void switchIsOfferedOnlyWithNoOtherWindowOpen()
    {
        QFETCH(bool, otherWindow);
        QFETCH(int, answer);
        QFETCH(bool, switched);
        NewCatalogFixture p;
        // A plain test window is enough to stop the switch offer.
        if (otherWindow)
            (new TestPlainWindow(QStringLiteral("frmCalculator")))->Show();
        p.messages.answer(answer);
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("Rock70s"));
            d->cmdCreate->click();
        }));
        const QString created = p.folder.file(QStringLiteral("Rock70s.mdb"));
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.messages.shown[0].text.startsWith(QStringLiteral("The New Catalog \"Rock70s\" has been created.")),
                 true);
        // The icon tells the two messages apart: Information with another window open, Question
        // otherwise.
        QCOMPARE(p.messages.shown[0].icon(), otherWindow ? Vb::Information : Vb::Question);
        QCOMPARE(App().CatalogPathAndName, switched ? created : p.catalogPath());
        // Whichever catalogue is current, the open database and the main window's status text
        // match its path.
        QCOMPARE(App().CatalogDatabase.path(), App().CatalogPathAndName);
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: ") + App().CatalogPathAndName);
        QVERIFY(QFile::exists(created));
    }

    // Each row gives the name, whether it is pasted, the one message expected, and the file that
    // should appear, or an empty string when none should.
    void nameIsCheckedWhenCreateIsPressed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("createdFile");
        // Reserved names are matched whatever their letter case: Sample, sample and TEMPLATE are
        // refused, but Samples, which only begins with one, is created.
        const QString reserved = QStringLiteral("'Sample' or 'Template' cannot be used as names for new catalogs.")
                                 + kAnotherName;
        const QString rule = QStringLiteral("The name of a new Catalog may only hold one to eight letters and digits.")
                             + kAnotherName;
        QTest::newRow("Sample") << "Sample" << false << reserved << "";
        QTest::newRow("sample") << "sample" << false << reserved << "";
        QTest::newRow("TEMPLATE") << "TEMPLATE" << false << reserved << "";
        // MINE.mdb, written by the test, makes 'Mine' taken, so the existence check ignores letter
        // case.
        QTest::newRow("exists in another letter case")
            << "Mine" << false << "The Catalog \"Mine\" already exists." + kAnotherName << "";
        // Only pasting gets these past the key filter, so the check run when Create is pressed
        // must refuse them itself.
        QTest::newRow("pasted path out of the folder") << "../Evil" << true << rule << "";
        QTest::newRow("pasted separator") << "a/b" << true << rule << "";
        QTest::newRow("begins with a reserved name")
            << "Samples" << false << "The New Catalog \"Samples\" has been created."
            << "Samples.mdb";
        // The message quotes the name as entered, blanks included, while the file is named from
        // the trimmed text: ' Abc ' gives Abc.mdb.
        QTest::newRow("pasted with blanks: built from the trimmed name")
            << " Abc " << true << "The New Catalog \" Abc \" has been created."
            << "Abc.mdb";
    }

    void nameIsCheckedWhenCreateIsPressed()
    {
        QFETCH(QString, name);
        QFETCH(bool, paste);
        QFETCH(QString, message);
        QFETCH(QString, createdFile);
        NewCatalogFixture p;
        // A file that is not a catalogue, whose bytes must come through unchanged, as the last
        // checks confirm.
        p.folder.writeFile(QStringLiteral("MINE.mdb"), "the collector's own");
        (new TestPlainWindow(QStringLiteral("frmCalculator")))->Show(); // no switch offer to answer
        // The listing before creation; afterwards the folder must hold exactly this plus
        // createdFile, with both sides sorted case-insensitively so that listing order does not
        // matter.
        const QStringList before = QDir(p.folder.path()).entryList(QDir::Files);
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            NewCatalogFixture::enterName(d, name, paste);
            // The name reached the box unchanged, so any refusal comes from the Create check and
            // not from the filter.
            QCOMPARE(d->txtDBName->text(), name);
            d->cmdCreate->click();
            // After a refusal the dialog stays open and emptied, with Create disabled and the
            // focus back in the box.
            if (createdFile.isEmpty()) {
                QVERIFY(d->isLoaded());
                QVERIFY(d->txtDBName->text().isEmpty());
                QVERIFY(!d->cmdCreate->isEnabled());
                QCOMPARE(QApplication::focusWidget(), d->txtDBName);
            }
        }));
        QCOMPARE(p.messages.texts(), QStringList{message});
        QStringList expected = before;
        if (!createdFile.isEmpty())
            expected << createdFile;
        expected.sort(Qt::CaseInsensitive);
        QStringList after = QDir(p.folder.path()).entryList(QDir::Files);
        after.sort(Qt::CaseInsensitive);
        QCOMPARE(after, expected);
        // The '../Evil' case must not have made a file one level above the test folder.
        QVERIFY(!QFile::exists(p.folder.file(QStringLiteral("../Evil.mdb"))));
        QFile mine(p.folder.file(QStringLiteral("MINE.mdb")));
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("the collector's own"));
    }

    // setup names how the folder is spoilt before creation; reason is the message's second line,
    // with %1 filled in with the folder path.
    void failedCopyIsReportedAndOffersNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("template missing") << "missing"
                                          << "The template catalog \"%1/template.mdb\" could not be read.";
        QTest::newRow("template cut short")
            << "cut"
            << "The template catalog \"%1/template.mdb\" is not a valid SONDRILLA Catalog.";
        QTest::newRow("template no database")
            << "text"
            << "The template catalog \"%1/template.mdb\" is not a valid SONDRILLA Catalog.";
        QTest::newRow("template without its albums")
            << "no albums"
            << "The template catalog \"%1/template.mdb\" is not a valid SONDRILLA Catalog.";
        QTest::newRow("name taken by a folder") << "folder"
                                                << "The file \"%1/Jazz.mdb\" could not be written.";
    }

    void failedCopyIsReportedAndOffersNothing()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        NewCatalogFixture p;
        const QString templ = p.folder.file(QStringLiteral("template.mdb"));
        QFile t(templ);
        QVERIFY(t.open(QIODevice::ReadOnly));
        // The whole template is read first, so that the cut case can write back its first half.
        const QByteArray bytes = t.readAll();
        t.close();
        // Removes the template, halves it, replaces it with text or drops its Albums table; any
        // other value makes a folder named Jazz.mdb, so the file cannot be written there.
        if (setup == QLatin1String("missing"))
            QFile::remove(templ);
        else if (setup == QLatin1String("cut"))
            p.folder.writeFile(QStringLiteral("template.mdb"), bytes.left(bytes.size() / 2));
        else if (setup == QLatin1String("text"))
            p.folder.writeFile(QStringLiteral("template.mdb"), "not a catalogue");
        else if (setup == QLatin1String("no albums"))
            QVERIFY(Database::open(templ)->execScript(QStringLiteral("DROP TABLE Albums;")));
        else
            QDir(p.folder.path()).mkdir(QStringLiteral("Jazz.mdb"));
        App().UseMediumDefaults = true;
        // Kept to show that the failure left the open catalogue in place.
        const Database open = App().CatalogDatabase;
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("Jazz"));
            d->cmdCreate->click();
            // The dialog closes after a failure too.
            QVERIFY(!d->isLoaded());
        }));
        QCOMPARE(p.messages.texts(),
                 QStringList{"The New Catalog \"Jazz\" could not be created.\n" + reason.arg(p.folder.path())});
        // Exclamation icon with an OK button only.
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        // isFile rather than exists, so the folder made by the last setup does not count as a
        // created file.
        QCOMPARE(QFileInfo(p.folder.file(QStringLiteral("Jazz.mdb"))).isFile(), false);
        // Nothing of the build is left behind either.
        QCOMPARE(QDir(p.folder.path()).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(App().CatalogDatabase == open);
        QCOMPARE(App().CatalogPathAndName, p.catalogPath());
        // No override cursor is left behind after a failure.
        QVERIFY(!QApplication::overrideCursor());
    }
    // The new catalogue's path would reach the settings at exit: a program folder whose
    // name holds a line break gets no catalogue that the settings could not keep.
    void programFolderWithALineBreakMakesNoCatalogue()
    {
        NewCatalogFixture p;
        // A folder whose name holds a line break, given its own copy of the template, becomes the
        // program folder.
        const QString odd = p.folder.file(QStringLiteral("Odd\nFolder"));
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(QFile::copy(p.folder.file(QStringLiteral("template.mdb")), odd + QStringLiteral("/template.mdb")));
        App().ProgramFolder = odd;
        QVERIFY(p.newCatalog([&](frmCreateDB *d) {
            QTest::keyClicks(d->txtDBName, QStringLiteral("Jazz"));
            d->cmdCreate->click();
            // The refusal comes while the dialog is still open, using the text CatalogFiles
            // defines, and the dialog stays loaded afterwards.
            QCOMPARE(p.messages.texts(), QStringList{CatalogFiles::kPathWithLineBreak});
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
            QVERIFY(d->isLoaded());
        }));
        // Nothing was written in the odd folder, and the current catalogue is unchanged.
        QVERIFY(!QFile::exists(odd + QStringLiteral("/Jazz.mdb")));
        QCOMPARE(App().CatalogPathAndName, p.catalogPath());
    }
};

SONDRILLA_TEST(NewCatalogTest)
#include "NewCatalogTest.moc"
