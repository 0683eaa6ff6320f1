#include "CatalogFixture.h"
#include "common/TestMain.h"

#include "catalog/CatalogFiles.h"
#include "catalog/frmDBPath.h"
#include "catalog/frmDBUpdate.h"
#include "loans/frmReports.h"
#include "mainwindow/StartupMessages.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportControl.h"
#include "quiz/frmQuiz.h"

#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

// Bytes no program wrote, the same on every run.
QByteArray noise(int size)
{
    QRandomGenerator generator(15);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// A good file damaged as the row says: replaced by other bytes or cut short. A row that
// names none leaves it whole (its damage is done in SQL).
QByteArray damaged(const QString &how, const QByteArray &good)
{
    if (how == QLatin1String("text"))
        return "My albums:\nKind of Blue\nBlue Train\n";
    if (how == QLatin1String("empty"))
        return {};
    if (how == QLatin1String("noise"))
        return noise(8192);
    if (how == QLatin1String("header only"))
        return good.left(100);
    if (how == QLatin1String("cut at a page"))
        return good.left(4096 * 3);
    if (how == QLatin1String("cut inside a page"))
        return good.left(good.size() - 1000);
    return good;
}

// The table rebuilt without the field ("Albums.Title"); its indexes go with the old table.
QString withoutField(const Database &db, const QString &field)
{
    const QString table = field.section(u'.', 0, 0);
    QStringList kept = db.columnsOf(QStringLiteral("SELECT * FROM ") + table).value();
    kept.removeAll(field.section(u'.', 1));
    return QStringLiteral("CREATE TABLE Kept AS SELECT %1 FROM %2; DROP TABLE %2; ALTER TABLE Kept RENAME TO %2;")
        .arg(kept.join(QStringLiteral(", ")), table);
}

// The damaged copy of a shipped database, under a name of its own in the program folder:
// its bytes damaged as `how` says, or its layout changed by the SQL and the fields named
// "Table.Field" taken away.
QString makeDamaged(const TestFolder &folder, const QString &shipped, const QString &name, const QString &how,
                    const QString &sql, const QStringList &fields = {})
{
    const QString path = folder.copyShipped(shipped, name);
    {
        const Database db = Database::open(path).value();
        for (const QString &field : fields)
            if (!db.execScript(withoutField(db, field)))
                qWarning("%s could not be taken away", qPrintable(field));
        if (!sql.isEmpty() && !db.execScript(sql))
            qWarning("%s did not run", qPrintable(sql));
    }
    if (how != QLatin1String("sql"))
        folder.writeFile(name, damaged(how, bytesOf(path)));
    return path;
}

void addDamageRows()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("lacks"); // empty: the file is no database at all
    for (const char *how : {"text", "empty", "noise", "header only", "cut at a page", "cut inside a page"})
        QTest::newRow(how) << how << "" << QStringList() << "";
}

// What start-up or the chooser tells of a file that is there but cannot serve.
QString faultOf(const QString &lacks)
{
    return lacks.isEmpty() ? QStringLiteral("It cannot be read as a database.") : "It lacks " + lacks + u'.';
}

// Picks Bad.mdb in the chooser the opener shows and presses OK: refused, with the chooser
// left up for another choice.
void refusedByTheChooser(CatalogFixture &p, const std::function<void()> &open, const QString &refusal)
{
    QVERIFY(p.drive<frmDBPath>(open, [&](frmDBPath *d) {
        QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Bad.mdb")));
        d->cmdOK->click();
        QCOMPARE(p.messages.texts(), QStringList{refusal});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(d->isLoaded());
        d->cmdClose->click();
    }));
}

// Starts the program with settings that name these files.
bool startOn(ProgramFixture &p, const QString &catalog, const QString &quiz)
{
    p.writeIni("[Database]\ndbPathAndName=" + catalog.toUtf8() + "\nQuizdbPathAndName=" + quiz.toUtf8() + "\n");
    return p.start();
}

const QString kCatalogRefused = CatalogFiles::kNotCatalog + u'\n' + CatalogFiles::kSelectCatalog;
const QString kQuizRefused = QStringLiteral("The selected .mdb file is NOT a Quiz Database.\n"
                                            "Please select a .mdb file that is a valid Quiz Database.");

} // namespace

// Files the program is given that are broken: it never crashes, says what it must or falls
// back as it does for a missing file, and leaves the file as it was.
class BadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Every table and field a catalogue cannot do without, each taken away alone, and a
    // file that is no database: refused wherever it is opened, with what it lacks named, and
    // left byte for byte as it was.
    void catalogueFiles_data()
    {
        addDamageRows();
        auto lacking = [](const char *name, const QString &sql, const QStringList &fields, const char *lacks) {
            QTest::newRow(name) << "sql" << sql << fields << QString::fromLatin1(lacks);
        };
        for (const char *table : {"Albums", "Tracks", "Artists", "TrackMusicians"})
            lacking(qPrintable(QStringLiteral("no %1 table").arg(QLatin1String(table))),
                    QStringLiteral("DROP TABLE %1;").arg(QLatin1String(table)), {},
                    qPrintable(QStringLiteral("the table %1").arg(QLatin1String(table))));
        lacking("albums without a title", "", {"Albums.Title"}, "the field Title of the table Albums");
        lacking("tracks without a title", "", {"Tracks.Title"}, "the field Title of the table Tracks");
        lacking("artists without a name", "", {"Artists.Artist"}, "the field Artist of the table Artists");
        lacking("musicians without an instrument", "", {"TrackMusicians.Instrument"},
                "the field Instrument of the table TrackMusicians");
        lacking("several at once", "DROP TABLE Tracks;", {"Albums.ID", "Albums.Title"},
                "the fields ID and Title of the table Albums and the table Tracks");
        lacking("no table at all",
                "DROP TABLE Albums; DROP TABLE Tracks; DROP TABLE Artists; DROP TABLE TrackMusicians;", {},
                "the table Albums, the table Tracks, the table Artists and the table TrackMusicians");
    }

    void catalogueFiles()
    {
        QFETCH(QString, how);
        QFETCH(QString, sql);
        QFETCH(QStringList, fields);
        QFETCH(QString, lacks);
        const QString refusal = CatalogFiles::kNotCatalog
                                + (lacks.isEmpty() ? QString() : "\n(It lacks " + lacks + ".)") + u'\n'
                                + CatalogFiles::kSelectCatalog;
        // Chosen with File > Open Catalog: refused, the open catalogue kept.
        {
            CatalogFixture p;
            const QString bad = makeDamaged(p.folder, QStringLiteral("Sample.mdb"), QStringLiteral("Bad.mdb"), how, sql,
                                            fields);
            const QByteArray before = bytesOf(bad);
            refusedByTheChooser(
                p, [&] { p.trigger(QStringLiteral("mnuOpenCat")); }, refusal);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(App().CatalogPathAndName, p.catalogPath());
            QCOMPARE(App().CatalogDatabase.path(), p.catalogPath());
            QCOMPARE(bytesOf(bad), before);
        }
        // Chosen with File > Update Database: refused before the upgrade writes anything.
        {
            CatalogFixture p;
            const QString bad = makeDamaged(p.folder, QStringLiteral("Sample.mdb"), QStringLiteral("Bad.mdb"), how, sql,
                                            fields);
            const QByteArray before = bytesOf(bad);
            p.messages.answer(Vb::Yes); // "...update a catalog?"
            QVERIFY(p.drive<frmDBUpdate>([&] { p.trigger(QStringLiteral("mnuUpdateDB")); },
                                         [&](frmDBUpdate *d) {
                                             QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Bad.mdb")));
                                             d->cmdUpdate->click();
                                         }));
            QCOMPARE(p.messages.texts().mid(1), QStringList{refusal});
            QCOMPARE(p.messages.shown.last().flags, Vb::Exclamation | Vb::OKOnly);
            QCOMPARE(bytesOf(bad), before);
        }
        // Named by the settings at start-up: told at once, and the program starts on its
        // default catalogue with the default settings, as for a catalogue that moved.
        ProgramFixture p;
        const QString bad = makeDamaged(p.folder, QStringLiteral("Sample.mdb"), QStringLiteral("Bad.mdb"), how, sql,
                                        fields);
        const QByteArray before = bytesOf(bad);
        QVERIFY(startOn(p, bad, p.folder.file(QStringLiteral("British.mdb"))));
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::catalogUnusable(bad, faultOf(lacks), true)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(App().CatalogPathAndName, p.folder.file(QStringLiteral("Sample.mdb")));
        QVERIFY(App().CatalogDatabase.isOpen());
        QVERIFY(p.iniContent().contains("dbPathAndName=" + App().CatalogPathAndName.toUtf8() + '\n'));
        QCOMPARE(bytesOf(bad), before);
    }

    // A catalogue that cannot serve, with no other to start on: the program ends on a
    // message that names the file that is there and what is wrong with it, and no
    // catalogue is written to.
    void unusableCatalogueWithNoOtherToStartOn_data()
    {
        QTest::addColumn<bool>("withSettings"); // a settings file names Bad.mdb
        QTest::addColumn<QString>("sample");    // what becomes of the default catalogue
        QTest::addColumn<QString>("named");     // the file the message names
        QTest::newRow("the default catalogue lacks its albums") << false << "lacking"
                                                                << "Sample.mdb";
        QTest::newRow("stored catalogue lacks its albums, no default") << true << "missing"
                                                                       << "Bad.mdb";
        QTest::newRow("both lack their albums") << true << "lacking"
                                                << "Bad.mdb";
        QTest::newRow("stored catalogue missing, default lacks its albums") << true << "lacking"
                                                                            << "Sample.mdb";
    }

    void unusableCatalogueWithNoOtherToStartOn()
    {
        QFETCH(bool, withSettings);
        QFETCH(QString, sample);
        QFETCH(QString, named);
        ProgramFixture p;
        const QString drop = QStringLiteral("DROP TABLE Albums;");
        QString stored = p.folder.file(QStringLiteral("Gone.mdb"));
        if (named == QLatin1String("Bad.mdb"))
            stored = makeDamaged(p.folder, QStringLiteral("Sample.mdb"), named, QStringLiteral("sql"), drop);
        const QString sampleFile = p.folder.file(QStringLiteral("Sample.mdb"));
        if (sample == QLatin1String("missing"))
            QFile::remove(sampleFile);
        else
            makeDamaged(p.folder, QStringLiteral("Sample.mdb"), QStringLiteral("Sample.mdb"), QStringLiteral("sql"),
                        drop);
        const QByteArray storedBefore = bytesOf(stored);
        const QByteArray sampleBefore = bytesOf(sampleFile);
        if (withSettings)
            p.writeIni("[Database]\ndbPathAndName=" + stored.toUtf8() + "\n");
        QVERIFY(!p.start());
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::catalogUnusable(p.folder.file(named),
                                                                                  faultOf("the table Albums"), false)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Critical | Vb::OKOnly);
        QCOMPARE(bytesOf(stored), storedBefore);
        QCOMPARE(bytesOf(sampleFile), sampleBefore);
    }

    void quizFiles_data()
    {
        addDamageRows();
        QTest::newRow("score board missing") << "sql"
                                             << "DROP TABLE Scores;" << QStringList() << "the table Scores";
        QTest::newRow("questions missing") << "sql"
                                           << "DROP TABLE Quiz;" << QStringList() << "the table Quiz";
    }

    void quizFiles()
    {
        QFETCH(QString, how);
        QFETCH(QString, sql);
        QFETCH(QString, lacks);
        // Chosen with the quiz window's Open: refused, the quiz file kept.
        {
            CatalogFixture p;
            const QString bad = makeDamaged(p.folder, QStringLiteral("British.mdb"), QStringLiteral("Bad.mdb"), how,
                                            sql);
            const QByteArray before = bytesOf(bad);
            const QString quiz = App().QuizPathAndName;
            p.trigger(QStringLiteral("mnuStartQuiz"));
            auto *w = qobject_cast<frmQuiz *>(Forms::runtime().find(QStringLiteral("frmQuiz")));
            QVERIFY(w);
            refusedByTheChooser(
                p, [&] { w->cmdOpen->click(); }, kQuizRefused);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(App().QuizPathAndName, quiz);
            QVERIFY(App().QuizDatabase.query(QStringLiteral("SELECT count(*) FROM Quiz")).ok());
            QCOMPARE(bytesOf(bad), before);
        }
        // Named by the settings at start-up: the file is there, so it is told as one that
        // cannot be read as a quiz file, not as moved; Yes goes on without the quiz.
        ProgramFixture p;
        const QString bad = makeDamaged(p.folder, QStringLiteral("British.mdb"), QStringLiteral("Bad.mdb"), how, sql);
        const QByteArray before = bytesOf(bad);
        p.messages.answer(Vb::Yes);
        QVERIFY(startOn(p, p.folder.file(QStringLiteral("Sample.mdb")), bad));
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::quizUnusable(bad, faultOf(lacks))});
        QCOMPARE(p.messages.shown[0].flags, Vb::Critical | Vb::YesNo | Vb::DefaultButton2);
        QVERIFY(!App().QuizAvailable());
        QCOMPARE(bytesOf(bad), before);
    }

    void reportTemplates_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::newRow("text") << QByteArray("Albums, by artist\n") << 502;
        QTest::newRow("empty") << QByteArray() << 502;
        QTest::newRow("noise") << noise(8192) << 502;
        QTest::newRow("cut short") << QByteArray("{\n\"title\": \"Albums\",\n\"sql\": \"SELECT Title FROM Al") << 502;
        QTest::newRow("a 10 MB line") << QByteArray("{\"title\": \"") + QByteArray(10 << 20, 'x') << 502;
        QTest::newRow("a write in place of the SELECT")
            << QByteArray(R"({"sql": "DELETE FROM Albums", "columns": [{"field": "Title"}]})") << 502;
        QTest::newRow("a table the catalogue lacks")
            << QByteArray(R"({"sql": "SELECT Title FROM Records", "columns": [{"field": "Title"}]})") << 504;
    }

    void reportTemplates()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, number);
        CatalogFixture p;
        const QString file = p.folder.writeFile(QStringLiteral("albums.rpt"), content);
        const int albums = App().CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM Albums"))->toInt();
        p.trigger(QStringLiteral("mnuViewReports"));
        auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
        QVERIFY(w);
        // The first report of the list, "Albums - All", runs albums.rpt.
        const QRect row = w->Grid1->visualRect(w->Grid1->model()->index(1, 1));
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(p.messages.shown.size(), 1);
        const QString prefix =
            QStringLiteral("There has been an error attempting to produce this report.\nError: %1, ").arg(number);
        QVERIFY2(p.messages.shown[0].text.startsWith(prefix), qPrintable(p.messages.shown[0].text.left(300)));
        QVERIFY(p.messages.shown[0].text.contains(QStringLiteral("line "))); // where the fault stands
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(!w->cr1->lastWindow());
        QCOMPARE(bytesOf(file), content);
        QCOMPARE(App().CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM Albums"))->toInt(), albums);
    }

    void settingsFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read"); // the settings in the file were taken, not the defaults
        const QByteArray good = "[Database]\ndbPathAndName=@/Mine.mdb\n[Deletes]\nDeleteType=Cascading\n";
        QTest::newRow("noise") << noise(4096) << false;
        QTest::newRow("noise around the settings") << noise(2048) + "\n" + good + noise(2048) << true;
        QTest::newRow("a 10 MB line") << "[Notes]\nold=" + QByteArray(10 << 20, 'x') + "\n" + good << true;
        QTest::newRow("a 10 MB line with no break") << good + "[Notes]\nold=" + QByteArray(10 << 20, 'y') << true;
        QTest::newRow("duplicate keys and sections: the first counts")
            << good + "[Database]\ndbPathAndName=/elsewhere/Other.mdb\n[Deletes]\nDeleteType=Restricted\n"
            << true;
        QTest::newRow("NUL bytes") << "[Database]\ndbPathAndName=@/Mine.mdb\n;" + QByteArray(3, '\0')
                                          + "\n[Deletes]\nDeleteType=Cas" + QByteArray(1, '\0') + "cading\n"
                                   << true;
        QTest::newRow("CR LF line ends") << QByteArray(good).replace("\n", "\r\n") << true;
        QTest::newRow("CR line ends: one line, no setting") << QByteArray(good).replace('\n', '\r') << false;
    }

    void settingsFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        ProgramFixture p;
        const QString mine = p.folder.copyShipped(QStringLiteral("Sample.mdb"), QStringLiteral("Mine.mdb"));
        const QByteArray ini = QByteArray(content).replace('@', p.folder.path().toUtf8());
        p.writeIni(ini);
        QVERIFY(p.start());
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(App().CatalogPathAndName, read ? mine : p.folder.file(QStringLiteral("Sample.mdb")));
        QCOMPARE(App().RestrictedDeletes, !read);
        QCOMPARE(p.iniContent(), ini);
    }
};

SONDRILLA_TEST(BadFilesTest)
#include "BadFilesTest.moc"
