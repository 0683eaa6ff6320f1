/*
 * Tests the file-list helpers and the three list widgets on their own, outside any dialog, using
 * temporary TestFolder folders and QSignalSpy to count signals. FileLists supplies the pattern
 * matching, the ordering of drives, finding a path's drive and joining paths. The file list
 * filters a folder by pattern and reports picks. The folder list navigates and signals Change, and
 * the drive list signals Change only on setDrive.
 */
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/filelists/DirListBox.h"
#include "platform/filelists/DriveListBox.h"
#include "platform/filelists/FileListBox.h"
#include "platform/filelists/FileLists.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

class FileListsTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows show that a pattern must match the whole name, ignoring case. It may hold several
    // patterns split by ';', and '?' stands for exactly one character.
    void patternIgnoresLetterCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same case") << "Sample.mdb"
                                   << "*.mdb" << true;
        QTest::newRow("upper-case extension") << "SAMPLE.MDB"
                                              << "*.mdb" << true;
        QTest::newRow("longer extension") << "notes.mdbx"
                                          << "*.mdb" << false;
        QTest::newRow("extension inside the name") << "catalog.mdb.txt"
                                                   << "*.mdb" << false;
        QTest::newRow("second of two patterns") << "Clip.AVI"
                                                << "*.bmp;*.avi" << true;
        QTest::newRow("single-character wildcard") << "a1.wav"
                                                   << "a?.wav" << true;
    }

    void patternIgnoresLetterCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(FileLists::matchesPattern(name, pattern), matches);
    }

    void rootDriveComesFirstAndHoldsWhatNoOtherDoes()
    {
        // The root comes first; the rest follow in name order ignoring case, so "/Mnt/a" falls
        // before "/mnt/b".
        const QStringList roots = FileLists::orderDrives({"/mnt/b", "/home", "/", "/Mnt/a"});
        QCOMPARE(roots, (QStringList{"/", "/home", "/Mnt/a", "/mnt/b"}));
        // The folder lies on the longest drive that is the folder itself or a parent of it at a
        // separator.
        QCOMPARE(FileLists::driveOf(QStringLiteral("/home/me/music"), roots), QStringLiteral("/home"));
        QCOMPARE(FileLists::driveOf(QStringLiteral("/home"), roots), QStringLiteral("/home"));
        // A folder whose name only begins like a drive's lies on the root drive.
        QCOMPARE(FileLists::driveOf(QStringLiteral("/homework"), roots), QStringLiteral("/"));
        QCOMPARE(FileLists::mountedDrives().value(0), QStringLiteral("/"));
        // Joining onto the root does not double the slash.
        QCOMPARE(FileLists::joinPath(QStringLiteral("/"), QStringLiteral("a.mdb")), QStringLiteral("/a.mdb"));
        QCOMPARE(FileLists::joinPath(QStringLiteral("/music"), QStringLiteral("a.mdb")),
                 QStringLiteral("/music/a.mdb"));
    }

    void fileListShowsTheMatchingFilesOfItsFolder()
    {
        TestFolder folder;
        for (const char *name : {"b.MDB", "a.mdb", "c.txt"})
            folder.writeFile(QString::fromLatin1(name), "x");
        // The folder's name matches the pattern, but only files are listed.
        QDir(folder.path()).mkdir(QStringLiteral("d.mdb")); // a folder is no file
        FileListBox list;
        list.setPattern(QStringLiteral("*.mdb"));
        list.setPath(folder.path());
        // The names are sorted ignoring case, and nothing is picked until the user clicks.
        QCOMPARE(listed(list), (QStringList{"a.mdb", "b.MDB"}));
        QVERIFY(list.fileName().isEmpty());
        list.setPattern(QStringLiteral("*.TXT"));
        QCOMPARE(listed(list), QStringList{"c.txt"});

        list.setPattern(QStringLiteral("*.mdb"));
        list.show();
        // Click fires for mouse picks and for arrow-key moves alike.
        QSignalSpy clicks(&list, &FileListBox::Click);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list.fileName(), QStringLiteral("b.MDB"));
        QTest::keyClick(&list, Qt::Key_Up); // the arrow keys choose too
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(list.fileName(), QStringLiteral("a.mdb"));

        QFile::remove(folder.file(QStringLiteral("a.mdb")));
        // The list does not watch the folder; refresh rereads it.
        list.refresh();
        QCOMPARE(listed(list), QStringList{"b.MDB"});
    }

    void folderListMovesOnlyToReadableFolders()
    {
        TestFolder folder;
        QDir(folder.path()).mkpath(QStringLiteral("Music/Rock"));
        QDir(folder.path()).mkdir(QStringLiteral("art"));
        DirListBox dirs;
        QSignalSpy changes(&dirs, &DirListBox::Change);
        // setPath returns false for a missing folder and keeps the current path. A trailing slash
        // names the same folder and so emits no Change.
        QVERIFY(dirs.setPath(folder.path()));
        QCOMPARE(changes.size(), 1);
        QVERIFY(dirs.setPath(folder.path() + QStringLiteral("/"))); // the same folder: no change
        QCOMPARE(changes.size(), 1);
        QVERIFY(!dirs.setPath(folder.file(QStringLiteral("missing"))));
        QCOMPARE(dirs.path(), FileLists::cleanFolder(folder.path()));
        QCOMPARE(changes.size(), 1);

        // The open chain ends at the current folder; its sub-folders follow in name order.
        const int current = dirs.currentRow();
        QCOMPARE(DirListBox::folderOf(dirs.item(current)), dirs.path());
        QCOMPARE(dirs.count() - current - 1, 2);
        QCOMPARE(dirs.item(current + 1)->text().trimmed(), QStringLiteral("art"));
        QListWidgetItem *music = dirs.item(current + 2);
        // Emitting the signal stands in for a double-click or Enter on the row.
        emit dirs.itemActivated(music); // a double-click or Enter
        QCOMPARE(dirs.path(), folder.file(QStringLiteral("Music")));
        QCOMPARE(changes.size(), 2);
        // Row 0 is the root, the top of the open chain.
        emit dirs.itemActivated(dirs.item(0)); // up to the root
        QCOMPARE(dirs.path(), QStringLiteral("/"));
    }

    void driveListMovesTheFolderListOnlyWhenTheUserChooses()
    {
        TestFolder folder;
        DriveListBox drives;
        drives.setDrives({"/", folder.path()});
        QSignalSpy changes(&drives, &DriveListBox::Change);
        // showDriveOf selects the drive without emitting Change; only setDrive emits it. setDrive
        // returns false for a path that is not one of the listed drives.
        drives.showDriveOf(folder.file(QStringLiteral("sub")));
        QCOMPARE(drives.drive(), FileLists::cleanFolder(folder.path()));
        QCOMPARE(changes.size(), 0);
        QVERIFY(drives.setDrive(QStringLiteral("/")));
        QCOMPARE(changes.size(), 1);
        QVERIFY(!drives.setDrive(QStringLiteral("/nonexistent")));
    }

private:
    // Collects the row texts in display order for comparison.
    static QStringList listed(const QListWidget &list)
    {
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        return names;
    }
};

SONDRILLA_TEST(FileListsTest)
#include "FileListsTest.moc"
