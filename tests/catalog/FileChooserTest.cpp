/*
 * Drives the catalogue chooser (frmDBPath) and the file picker from a test script. The fixture's
 * drive helper opens the dialog, either through a menu trigger or a PickFile call, and runs the
 * script on it while it is up. Each test checks the messages shown, whether the dialog stays
 * loaded and what path it holds. Afterwards it checks whether the application's open catalogue,
 * its database and the status text changed. Data-driven tests pair a _data slot, which declares
 * columns and rows, with the slot of the same name that fetches them.
 */
#include "CatalogFixture.h"
#include "common/TestMain.h"

#include "catalog/CatalogFiles.h"
#include "catalog/frmDBPath.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/MessageService.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

// Lets QTest::addColumn and QFETCH carry a pointer to a picker kind as row data, which
// pickerHandsBackTheChosenFile needs.
Q_DECLARE_METATYPE(const PickerKind *)

namespace {

struct ChooserFixture : CatalogFixture
{
    // File > Open Catalog with a script for the chooser.
    bool openCatalog(const std::function<void(frmDBPath *)> &script)
    {
        // The first lambda is the opener that drive runs; the script then runs on the frmDBPath
        // that appears. The result is whatever drive returns, so callers wrap it in QVERIFY.
        return drive<frmDBPath>([this] { trigger(QStringLiteral("mnuOpenCat")); }, script);
    }
    // A refused switch must leave all four of these alone: the catalogue path, the open database's
    // path, a working query on Medium, and the status bar text naming the sample catalogue.
    bool stillOnSample() const
    {
        return App().CatalogPathAndName == catalogPath() && App().CatalogDatabase.path() == catalogPath()
               && App().CatalogDatabase.query(QStringLiteral("SELECT Code FROM Medium")).ok()
               && main()->statusText() == QStringLiteral("Catalog: ") + catalogPath();
    }
};

// Shared pieces of the refusal text; rows build the full expected message by joining them with
// line feeds and an optional reason line.
const QString kNotCatalog = QStringLiteral("The selected .mdb file is NOT a SONDRILLA Catalog.");
const QString kSelectCatalog = QStringLiteral("Please select a .mdb file that is a valid SONDRILLA Catalog.");

} // namespace

class FileChooserTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the file to pick, the exact message, the icon flag, and whether the dialog
    // keeps the chosen path after refusing. MyTemplate.MDB gets the template message too, so that
    // refusal does not hinge on the exact name or its case.
    void refusedSwitchKeepsTheOpenCatalogue_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("pathKept");
        const QString templ = QStringLiteral(
            "The Template Catalog is used by the program to create new Catalogs and cannot be opened.");
        QTest::newRow("quiz file") << "British.mdb"
                                   << kNotCatalog + "\n(This file is a SONDRILLA Quiz File.)\n" + kSelectCatalog
                                   << Vb::Exclamation << true;
        QTest::newRow("text file") << "Notes.mdb" << kNotCatalog + u'\n' + kSelectCatalog << Vb::Exclamation << true;
        QTest::newRow("musicians without instruments")
            << "Broken.mdb"
            << kNotCatalog + "\n(It lacks the field Instrument of the table TrackMusicians.)\n" + kSelectCatalog
            << Vb::Exclamation << true;
        QTest::newRow("template") << "template.mdb" << templ << Vb::Information << false;
        QTest::newRow("any name ending like the template") << "MyTemplate.MDB" << templ << Vb::Information << false;
    }

    void refusedSwitchKeepsTheOpenCatalogue()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, pathKept);
        ChooserFixture p;
        // Three files make three kinds of refusal. Notes.mdb is plain text, Broken.mdb is a
        // catalogue with one required column dropped, and MyTemplate.MDB is a valid catalogue
        // refused only for its name.
        p.folder.writeFile(QStringLiteral("Notes.mdb"), "Albums I own\n");
        p.folder.makeCatalog(QStringLiteral("Broken.mdb"),
                             QStringLiteral("ALTER TABLE TrackMusicians DROP COLUMN Instrument;"));
        p.folder.makeCatalog(QStringLiteral("MyTemplate.MDB"));
        QVERIFY(p.openCatalog([&](frmDBPath *d) {
            QVERIFY(CatalogFixture::clickFile(d, file));
            d->cmdOK->click();
            QCOMPARE(p.messages.texts(), QStringList{message});
            // The flags combine the icon with the button set, for example Exclamation | OKOnly.
            QCOMPARE(p.messages.shown[0].flags, icon | Vb::OKOnly);
            QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
            QVERIFY(d->isLoaded()); // the dialog stays for another choice
            // The template rows clear the path, so chosenPath is empty exactly when pathKept is
            // false.
            QCOMPARE(d->chosenPath().isEmpty(), !pathKept);
        }));
        QVERIFY(p.stillOnSample());
    }

    void switchOpensTheChosenCatalogue_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click and OK") << false;
        QTest::newRow("double-click") << true;
    }

    void switchOpensTheChosenCatalogue()
    {
        QFETCH(bool, doubleClick);
        ChooserFixture p;
        // The extra Medium row makes the later SELECT prove that the database really opened is the
        // new file, not just that the stored path changed.
        const QString other = p.folder.makeCatalog(QStringLiteral("Other.mdb"),
                                                   QStringLiteral("INSERT INTO Medium VALUES ('Cassette','MC');"));
        QVERIFY(p.openCatalog([&](frmDBPath *d) {
            QVERIFY(!d->cmdOK->isEnabled());
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Other.mdb"), doubleClick));
            if (!doubleClick) {
                // The path box shows the chosen path after two leading spaces.
                QCOMPARE(d->txtPath->text(), QStringLiteral("  ") + other);
                QVERIFY(d->cmdOK->isEnabled());
                d->cmdOK->click();
            }
            // A double-click confirms at once, so both branches must end with the dialog unloaded.
            QVERIFY(!d->isLoaded());
        }));
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(App().CatalogPathAndName, other);
        QCOMPARE(App().CatalogDatabase.scalar(QStringLiteral("SELECT Code FROM Medium"))->toString(),
                 QStringLiteral("MC"));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: ") + other);
    }

    // The path box never keeps focus; it passes focus on to a button, and which button depends on
    // the dialog's state. Cancel then clears the choice, disables OK and itself, and greys the
    // label to 0x808080.
    void pathBoxIsFilledOnlyFromTheFileList()
    {
        ChooserFixture p;
        QVERIFY(p.openCatalog([&](frmDBPath *d) {
            d->txtPath->setFocus();
            QCOMPARE(QApplication::focusWidget(), d->cmdClose);
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Sample.mdb")));
            QCOMPARE(QApplication::focusWidget(), d->cmdOK);
            QCOMPARE(d->lblPath->palette().color(QPalette::WindowText), QColor(Qt::black));
            d->txtPath->setFocus();
            QCOMPARE(QApplication::focusWidget(), d->cmdCancel);
            d->cmdCancel->click();
            QVERIFY(d->txtPath->text().isEmpty());
            QVERIFY(!d->cmdOK->isEnabled());
            QVERIFY(!d->cmdCancel->isEnabled());
            QCOMPARE(d->lblPath->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
        }));
    }

    void pickerHandsBackTheChosenFile_data()
    {
        QTest::addColumn<const PickerKind *>("kind");
        QTest::addColumn<bool>("wide");
        QTest::newRow("album photo: narrow") << &Pickers::AlbumsPhoto << false;
        QTest::newRow("inlay picture: preview beside the lists") << &Pickers::Inlay << true;
    }

    void pickerHandsBackTheChosenFile()
    {
        QFETCH(const PickerKind *, kind);
        QFETCH(bool, wide);
        CatalogFixture p;
        // An 8x8 red picture gives a known preview size. broken.bmp has the right extension but
        // content that is no picture.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(p.folder.file(QStringLiteral("Cover.BMP")), "BMP"));
        p.folder.writeFile(QStringLiteral("broken.bmp"), "no picture");
        // Starting from a non-empty value means the final compare also proves that PickFile ran
        // and assigned its result.
        std::optional<QString> chosen = QStringLiteral("not run");
        QVERIFY(p.drive<frmDBPath>(
            [&] { chosen = PickFile(*kind); },
            [&](frmDBPath *d) {
                QCOMPARE(d->caption(), kind == &Pickers::Inlay ? QStringLiteral(" Select Bitmap (.bmp) File...")
                                                               : QStringLiteral(" Select BMP (.bmp) File..."));
                QCOMPARE(d->lblPath->text(), QStringLiteral("BMP File"));
                // The order, broken.bmp before Cover.BMP, is not plain character-code order, in
                // which 'C' would sort before 'b'.
                QCOMPARE(CatalogFixture::listed(d->File1), (QStringList{"broken.bmp", "Cover.BMP"}));
                // In the wide layout the preview ends inside the dialog's width; in the narrow one
                // it does not.
                QCOMPARE(d->Image1->geometry().right() < d->width(), wide);
                QCOMPARE(d->pnlButtons->geometry().right() < d->width(), true);
                QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Cover.BMP")));
                QCOMPARE(d->Image1->pixmap().size(), QSize(8, 8));
                QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("broken.bmp"))); // keeps the last picture
                QVERIFY(!d->Image1->pixmap().isNull());
                QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Cover.BMP")));
                d->cmdOK->click();
            }));
        // OK hands back the full path of the picked file, not just its name.
        QCOMPARE(chosen, std::optional(p.folder.file(QStringLiteral("Cover.BMP"))));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDBPath")));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void closingThePickerHandsBackNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Esc") << true;
    }

    void closingThePickerHandsBackNothing()
    {
        QFETCH(bool, escape);
        CatalogFixture p;
        // The content is a bare marker; the test only picks and abandons this file, it never plays
        // it.
        p.folder.writeFile(QStringLiteral("song.wav"), "RIFF");
        std::optional<QString> chosen = QStringLiteral("not run");
        QVERIFY(p.drive<frmDBPath>([&] { chosen = PickFile(Pickers::Wave); },
                                   [&](frmDBPath *d) {
                                       QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("song.wav")));
                                       if (escape)
                                           QTest::keyClick(d->File1, Qt::Key_Escape);
                                       else
                                           d->cmdClose->click();
                                   }));
        // Closing returns an empty optional even though a file was picked first.
        QVERIFY(!chosen);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDBPath")));
    }

    void quizPickerTakesOnlyAQuizFile()
    {
        CatalogFixture p;
        std::optional<QString> chosen;
        QVERIFY(p.drive<frmDBPath>(
            [&] { chosen = PickFile(Pickers::QuizMaker); },
            [&](frmDBPath *d) {
                QCOMPARE(d->picker(), &Pickers::QuizMaker);
                // The open catalogue is offered here to provoke the quiz picker's refusal. The
                // later double-click on a quiz file then confirms and closes the dialog.
                QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Sample.mdb")));
                d->cmdOK->click();
                QCOMPARE(
                    p.messages.texts(),
                    QStringList{"The selected .mdb file is NOT a Quiz Database.\n(This file is a SONDRILLA Catalog.)\n"
                                "Please select a .mdb file that is a valid Quiz Database."});
                QVERIFY(d->isVisible());
                QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("British.mdb"), true));
            }));
        QCOMPARE(chosen, std::optional(p.folder.file(QStringLiteral("British.mdb"))));
        QCOMPARE(App().CatalogPathAndName, p.catalogPath()); // a quiz choice never touches the catalogue
    }
    // The path would be written back to the settings at exit, where a line break starts
    // lines of its own: the chooser refuses it and the open catalogue stays.
    void pathWithALineBreakIsRefused_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("line feed") << "My\n[Help]";
        QTest::newRow("carriage return") << "My\rCDs";
    }

    void pathWithALineBreakIsRefused()
    {
        QFETCH(QString, folderName);
        ChooserFixture p;
        // The name holds a line break, so the copied catalogue's path does too.
        const QString odd = p.folder.file(folderName);
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(QFile::copy(p.catalogPath(), odd + QStringLiteral("/Mine.mdb")));
        QVERIFY(p.openCatalog([&](frmDBPath *d) {
            QVERIFY(d->Dir1->setPath(odd));
            QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Mine.mdb")));
            // The dialog accepts the path as a choice; the refusal comes only when OK is clicked.
            QCOMPARE(d->chosenPath(), odd + QStringLiteral("/Mine.mdb"));
            d->cmdOK->click();
            QCOMPARE(p.messages.texts(), QStringList{CatalogFiles::kPathWithLineBreak});
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
            QVERIFY(d->isLoaded()); // the dialog stays for another choice
        }));
        QVERIFY(p.stillOnSample());
    }
};

SONDRILLA_TEST(FileChooserTest)
#include "FileChooserTest.moc"
