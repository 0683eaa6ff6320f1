#include "ArtistFixture.h"
#include "common/TestMain.h"

#include "platform/forms/MessageService.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

// The open catalogue deleted from outside the program (another copy's Destroy, a file
// manager) while the artist window is open: the window says so in words at the next thing
// it does with the file, and an entry keeps what was typed.
class CatalogueGoneTest : public QObject
{
    Q_OBJECT

private slots:
    void theNextReadOrSaveSaysTheCatalogueHasGone_data()
    {
        QTest::addColumn<QString>("entry"); // what was typed before the file went: "add", "edit" or none
        QTest::addColumn<QString>("then");  // the button pressed after it went
        QTest::addColumn<QStringList>("told");
        const QString gone = QStringLiteral("The Catalog file \"%1\" is no longer there: it has been deleted or "
                                            "moved since it was opened.");
        const QString notSaved = QStringLiteral("This Artist could not be saved.\n") + gone
                                 + QStringLiteral("\nWhat you typed is still in the window.");
        const QString notRead = QStringLiteral("The Catalog could not be read:\n") + gone;
        QTest::newRow("Save of a new artist") << "add"
                                              << "cmdConfirm" << QStringList{notSaved};
        QTest::newRow("Save of a renamed artist") << "edit"
                                                  << "cmdConfirm" << QStringList{notSaved};
        QTest::newRow("Cancel") << "add"
                                << "cmdCancel" << QStringList{notRead, "Artist has NOT been added!"};
        QTest::newRow("a move") << ""
                                << "cmdNext" << QStringList{notRead};
    }

    void theNextReadOrSaveSaysTheCatalogueHasGone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, then);
        QFETCH(QStringList, told);
        ArtistFixture p;
        QVERIFY(p.activeOk);
        const QString path = App().CatalogPathAndName;
        if (!entry.isEmpty()) {
            QTest::mouseClick(entry == QLatin1String("add") ? p.w->cmdAdd : p.w->cmdEdit, Qt::LeftButton);
            p.w->txtName->selectAll();
            QTest::keyClicks(p.w->txtName, QStringLiteral("Chet Baker"));
        }
        QVERIFY(QFile::remove(path));
        QTest::mouseClick(p.w->findChild<QPushButton *>(then), Qt::LeftButton);
        QCOMPARE(p.messages.texts(), told.replaceInStrings(QStringLiteral("%1"), path));
        if (then == QLatin1String("cmdConfirm")) {
            QVERIFY(p.w->isEntering());
            QCOMPARE(p.w->txtName->text(), QStringLiteral("Chet Baker"));
        }
    }
};

SONDRILLA_TEST(CatalogueGoneTest)
#include "CatalogueGoneTest.moc"
