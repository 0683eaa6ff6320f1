/*
 * Checks IniFile against hand-edited profile text. readFrom picks one value out of raw bytes by
 * section and key. write and writeInto change one key in place and leave every other byte as it
 * was. probe reports whether the file is missing, readable or unreadable. The file tests work on
 * copies in a TestFolder and write through an IniFile bound to a path. They then read the bytes
 * back with QFile and compare them whole, so any stray change to spacing, comments or line ends
 * shows. An unreadable path, a directory, or a name or value holding a line break must make write
 * return false and leave the file as it was.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/profile/IniFile.h"

#include <QFile>
#include <QTest>

class IniFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Every row reads from raw bytes. An expected value of "dflt" is the default passed in below,
    // so a row expecting it means the lookup found nothing.
    void readsLikeTheProfileFunctions_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Toolbar holds a value with a leading blank, a key with no value, and a key with blanks
        // on both sides of itself and its value, so the rows below test trimming on each side of
        // the equals sign.
        const QByteArray ini = "[Toolbar]\r\nLastToolbar= 2\r\nVisible=\r\nPosition =  Left  \r\n"
                               "[Database]\r\ndbPathAndName=/a/Sample.mdb\r\n";
        QTest::newRow("blanks around the value go") << ini << "Toolbar"
                                                    << "LastToolbar"
                                                    << "2";
        QTest::newRow("present but empty is empty") << ini << "Toolbar"
                                                    << "Visible"
                                                    << "";
        QTest::newRow("blanks around the key") << ini << "Toolbar"
                                               << "Position"
                                               << "Left";
        QTest::newRow("names ignore case") << ini << "toolbar"
                                           << "lasttoolbar"
                                           << "2";
        QTest::newRow("missing key gives default") << ini << "Toolbar"
                                                   << "Shipping"
                                                   << "dflt";
        QTest::newRow("missing section gives default") << ini << "Quiz"
                                                       << "OfficialQuiz"
                                                       << "dflt";
        // LastToolbar exists only under Toolbar, so asking Database for it shows that a lookup
        // stops at the next section header.
        QTest::newRow("key of another section") << ini << "Database"
                                                << "LastToolbar"
                                                << "dflt";
        // When a key appears twice in a section, its first line gives the value and the later line
        // is ignored.
        QTest::newRow("first of two wins") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                           << "k"
                                           << "1";
        // Only the first equals sign splits key from value; the rest belongs to the value.
        QTest::newRow("value with equals") << QByteArray("[S]\nk=a=b\n") << "S"
                                           << "k"
                                           << "a=b";
        // A key above every header belongs to no section, so [S] does not find it.
        QTest::newRow("key outside a section") << QByteArray("k=1\n[S]\n") << "S"
                                               << "k"
                                               << "dflt";
        QTest::newRow("comment line") << QByteArray("[S]\n;k=1\n") << "S"
                                      << "k"
                                      << "dflt";
        // The value is 1 + 400 + 11 = 412 characters, to show it comes back whole and not cut at
        // some length.
        const QByteArray longPath = "/" + QByteArray(400, 'p') + "/Sample.mdb";
        QTest::newRow("long value read whole")
            << QByteArray("[Database]\ndbPathAndName=" + longPath + "\n") << "Database"
            << "dbPathAndName" << QString::fromLatin1(longPath);
        // A lone byte that is not valid UTF-8 reads as its Latin-1 character, here é.
        QTest::newRow("latin-1 hand edit") << QByteArray("[S]\nk=caf\xe9\n") << "S"
                                           << "k" << QString::fromUtf8("café");
        // The explicit length of 14 keeps the embedded zero bytes; without it the array would stop
        // at the first zero. The line of stray bytes must not hide the key that follows it.
        QTest::newRow("binary bytes") << QByteArray("[S]\n\x00\x01\xff=\x02\nk=v\n", 14) << "S"
                                      << "k"
                                      << "v";
        // The three-byte UTF-8 byte-order mark must not stop the first header from being
        // recognised.
        QTest::newRow("byte-order mark before the first section") << QByteArray("\xEF\xBB\xBF[S]\r\nk=v\r\n") << "S"
                                                                  << "k"
                                                                  << "v";
    }

    void readsLikeTheProfileFunctions()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // readFrom is static and needs no file, so the parsing rules are tested apart from disk
        // access.
        QCOMPARE(IniFile::readFrom(content, section, key, QStringLiteral("dflt")), expected);
    }

    void writeChangesOnlyTheKeyWritten()
    {
        TestFolder folder;
        // The hand-written file has a comment line, a blank line closing Database, and a blank
        // before a value. The comparison below checks that all of them survive.
        const QByteArray hand = "; my own notes\r\n[Database]\r\ndbPathAndName=/x/Sample.mdb\r\n\r\n"
                                "[Help]\r\nHelpPathAndName=/my/help.hlp\r\n[Toolbar]\r\nLastToolbar= 0\r\nGrids=F\r\n";
        const QString path = folder.writeFile(QStringLiteral("wyb.ini"), hand);
        IniFile ini(path);
        // The lowercase section name still finds [Toolbar]. The value " 2" is stored with its
        // leading blank exactly as given.
        QVERIFY(ini.write(QStringLiteral("toolbar"), QStringLiteral("LastToolbar"), QStringLiteral(" 2")));
        // A new key in an existing section goes after that section's last key, ahead of the blank
        // line that follows it.
        QVERIFY(ini.write(QStringLiteral("Database"), QStringLiteral("QuizdbPathAndName"), QStringLiteral("/x/B.mdb")));
        // A section not in the file is appended at the end, with CRLF line ends like the rest of
        // the file.
        QVERIFY(ini.write(QStringLiteral("Quiz"), QStringLiteral("OfficialQuiz"), QStringLiteral("True")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("; my own notes\r\n[Database]\r\ndbPathAndName=/x/Sample.mdb\r\n"
                                         "QuizdbPathAndName=/x/B.mdb\r\n\r\n[Help]\r\nHelpPathAndName=/my/help.hlp\r\n"
                                         "[Toolbar]\r\nLastToolbar= 2\r\nGrids=F\r\n[Quiz]\r\nOfficialQuiz=True\r\n"));
        // read trims the value, so the " 2" stored above comes back as "2".
        QCOMPARE(ini.read(QStringLiteral("Toolbar"), QStringLiteral("LastToolbar"), QStringLiteral("0")),
                 QStringLiteral("2"));
    }

    void writeKeepsAByteOrderMarkAndItsFirstSection()
    {
        // As an editor that marks its files saves them: the first section is still the one
        // written into, not a second one added at the end.
        const QByteArray marked("\xEF\xBB\xBF[Options]\r\nDeleteType=1\r\n[Toolbar]\r\nGrids=F\r\n");
        // Changing a key in the marked first section keeps the mark at the start of the bytes.
        QCOMPARE(
            IniFile::writeInto(marked, QStringLiteral("Options"), QStringLiteral("DeleteType"), QStringLiteral("2")),
            QByteArray("\xEF\xBB\xBF[Options]\r\nDeleteType=2\r\n[Toolbar]\r\nGrids=F\r\n"));
        // A new key lands under the marked [Options] header, before [Toolbar].
        QCOMPARE(IniFile::writeInto(marked, QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("T")),
                 QByteArray("\xEF\xBB\xBF[Options]\r\nDeleteType=1\r\nSound=T\r\n[Toolbar]\r\nGrids=F\r\n"));
    }

    void writeCreatesAMissingFileInOrder()
    {
        TestFolder folder;
        // Nothing has been written at this path yet, so probe reports Missing.
        IniFile ini(folder.file(QStringLiteral("wyb.ini")));
        QCOMPARE(ini.probe(), IniFile::Probe::Missing);
        // The first write creates the file. A file created this way uses LF line ends, as the
        // expected bytes below show.
        QVERIFY(
            ini.write(QStringLiteral("Database"), QStringLiteral("dbPathAndName"), QStringLiteral("/p/Sample.mdb")));
        QVERIFY(ini.write(QStringLiteral("ChartDisplay"), QStringLiteral("GridChartDate"), QStringLiteral("T")));
        // The later Database key joins the existing section, ahead of [ChartDisplay], rather than
        // starting a second Database header.
        QVERIFY(ini.write(QStringLiteral("Database"), QStringLiteral("QuizdbPathAndName"), QStringLiteral("/p/B.mdb")));
        QFile f(ini.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Database]\ndbPathAndName=/p/Sample.mdb\nQuizdbPathAndName=/p/B.mdb\n"
                                         "[ChartDisplay]\nGridChartDate=T\n"));
    }

    void unreadableFileIsNeverReplaced()
    {
        TestFolder folder;
        const QByteArray kept = "[Database]\ndbPathAndName=/keep\n";
        const QString path = folder.writeFile(QStringLiteral("wyb.ini"), kept);
        IniFile ini(path);
        {
            // While refused lives in this block, the file probes as unreadable. Once the block
            // ends it is readable again, as the checks after it show.
            const IniFile::ReadRefusal refused(path);
            QCOMPARE(ini.probe(), IniFile::Probe::Unreadable);
            // An unreadable file gives the default, as if the key were absent.
            QCOMPARE(ini.read(QStringLiteral("Database"), QStringLiteral("dbPathAndName"), QStringLiteral("d")),
                     QStringLiteral("d"));
            // write refuses rather than replacing a file it could not read, both for one key and
            // for a batch of section, key and value triples.
            QVERIFY(!ini.write(QStringLiteral("Database"), QStringLiteral("dbPathAndName"), QStringLiteral("/new")));
            QVERIFY(!ini.write({{"Toolbar", "Visible", "F"}, {"Quiz", "OfficialQuiz", "False"}}));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes on disk are exactly those written before the refusal.
        QCOMPARE(f.readAll(), kept);
        QCOMPARE(ini.probe(), IniFile::Probe::Readable);
        QCOMPARE(ini.read(QStringLiteral("Database"), QStringLiteral("dbPathAndName"), QStringLiteral("d")),
                 QStringLiteral("/keep"));
    }

    // A line break would put lines of the writer's choosing into the file, which the next
    // start-up obeys as sections and keys.
    void lineBreakIsNeverWritten_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("LF in a value") << "Database"
                                       << "dbPathAndName"
                                       << "/a\n[Help]\nHelpPathAndName=/x.hlp";
        QTest::newRow("CR in a value") << "Database"
                                       << "dbPathAndName"
                                       << "/a\r[Help]";
        QTest::newRow("CR LF at the end") << "Database"
                                          << "QuizdbPathAndName"
                                          << "/a/B.mdb\r\n";
        QTest::newRow("LF in a key") << "Database"
                                     << "db\nPath"
                                     << "/a";
        QTest::newRow("LF in a section") << "Data\nbase"
                                         << "dbPathAndName"
                                         << "/a";
    }

    void lineBreakIsNeverWritten()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TestFolder folder;
        const QByteArray kept = "[Database]\ndbPathAndName=/keep\n";
        const QString path = folder.writeFile(QStringLiteral("wyb.ini"), kept);
        IniFile ini(path);
        // A single write holding a line break in any of the three parts is refused.
        QVERIFY(!ini.write(section, key, value));
        // In a batch, one such value stops the whole write.
        QVERIFY(!ini.write({{"Toolbar", "Visible", "F"}, {section, key, value}}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Neither refused write touched the existing file.
        QCOMPARE(f.readAll(), kept);

        // For a path with no file, the refused write must not create one, so probe still reports
        // Missing.
        IniFile missing(folder.file(QStringLiteral("new.ini")));
        QVERIFY(!missing.write(section, key, value));
        QCOMPARE(missing.probe(), IniFile::Probe::Missing);
    }

    void directoryCountsAsUnreadable()
    {
        TestFolder folder;
        // A directory stands at the file's path. probe reports it as Unreadable, and write refuses
        // it.
        QDir(folder.path()).mkdir(QStringLiteral("wyb.ini"));
        IniFile ini(folder.file(QStringLiteral("wyb.ini")));
        QCOMPARE(ini.probe(), IniFile::Probe::Unreadable);
        QVERIFY(!ini.write(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    }
};

SONDRILLA_TEST(IniFileTest)
#include "IniFileTest.moc"
