// What an album is saved with from its lists is recorded in the catalogue at Save: a category
// or medium another program deleted while the album was being typed is refused in the
// words the artist is refused in, naming it, and the user chooses again from the list with
// everything else kept. What an edit leaves as it was stays, deleted or not.

#include "AlbumFixture.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"

namespace {

const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Jazz'), ('Punk');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Super Compact Disc', 'SCD');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'The Clash');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Soundex)
        VALUES (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD', 'K531');
)");

// Another program's write, heard of as the program hears of it while the user types.
void elsewhere(const QString &sql)
{
    QVERIFY(otherConnection(App().CatalogDatabase.path(), sql.toUtf8().constData()));
    Database::noticeOtherWriters();
    ChangeNotices::instance().deliverPending();
}

QString albums()
{
    return App()
        .CatalogDatabase
        .scalar(QStringLiteral("SELECT group_concat(ID||'|'||Title||'|'||Category||'|'||Medium||'|'||ArtistID, ' ') "
                               "FROM (SELECT * FROM Albums ORDER BY ID)"))
        ->toString();
}

} // namespace

class ChosenAtSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewAlbumNeverStoresAListValueThatIsGone_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("chosenAgain"); // typed into the list once it is emptied
        QTest::addColumn<QString>("stored");
        QTest::newRow("the category") << "DELETE FROM Categories WHERE Category = 'Punk'"
                                      << "cboCats"
                                      << "The Category \"Punk\" is not recorded in this Catalog.\n"
                                         "Please choose a Category from the list."
                                      << "J"
                                      << "2|London Calling|Jazz|SCD|2";
        QTest::newRow("the medium") << "DELETE FROM Medium WHERE Code = 'SCD'"
                                    << "cboMedium"
                                    << "The Medium \"SCD\" is not recorded in this Catalog.\n"
                                       "Please choose a Medium from the list."
                                    << "C"
                                    << "2|London Calling|Punk|CD|2";
    }
    void aNewAlbumNeverStoresAListValueThatIsGone()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, list);
        QFETCH(QString, said);
        QFETCH(QString, chosenAgain);
        QFETCH(QString, stored);
        AlbumFixture p(kCatalog);
        QVERIFY(p.activeOk && p.w);
        const QString before = albums();
        QTest::mouseClick(p.w->cmdAdd, Qt::LeftButton);
        for (const char *keys : {"P", "S", "London Calling", "The C"}) {
            Keys::type(QString::fromLatin1(keys));
            Keys::press(Qt::Key_Return);
        }
        QCOMPARE(p.w->cboCats->currentText() + u'/' + p.w->cboMedium->currentText(), QStringLiteral("Punk/SCD"));
        elsewhere(meanwhile);
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(albums(), before);
        // Still adding, back in the list refused, with everything typed as it was.
        auto *refused = p.w->findChild<TypeAheadCombo *>(list);
        QVERIFY(p.w->isAdding());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus == refused || refused->isAncestorOf(focus));
        QCOMPARE(p.w->cboCats->currentText() + u'/' + p.w->cboMedium->currentText() + u'/' + p.w->txtTitle->text()
                     + u'/' + p.w->cboArtist->currentText(),
                 QStringLiteral("Punk/SCD/London Calling/The Clash"));

        p.messages.clear();
        Keys::press(Qt::Key_Backspace);
        Keys::type(chosenAgain);
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!p.w->isEntering());
        QCOMPARE(albums(), before + u' ' + stored);
    }

    // Deleting a category or a medium changes no album: an edit that leaves them as they
    // were saves what it changed, whatever became of them meanwhile. One chosen in the edit
    // is held against the catalogue as an add's is.
    void anEditKeepsWhatItDidNotChoose_data()
    {
        QTest::addColumn<QString>("chosen"); // typed into the category list, emptied first; none: left alone
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("stored");
        QTest::newRow("category and medium left as they were")
            << ""
            << "DELETE FROM Categories WHERE Category = 'Jazz'; DELETE FROM Medium WHERE Code = 'CD'" << QStringList()
            << "1|Kind of Blue (Legacy)|Jazz|CD|1";
        QTest::newRow("a category chosen that is gone")
            << "P"
            << "DELETE FROM Categories WHERE Category = 'Punk'"
            << QStringList{"The Category \"Punk\" is not recorded in this Catalog.\n"
                           "Please choose a Category from the list."}
            << "1|Kind of Blue|Jazz|CD|1";
    }
    void anEditKeepsWhatItDidNotChoose()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, said);
        QFETCH(QString, stored);
        AlbumFixture p(kCatalog);
        QVERIFY(p.activeOk && p.w);
        QTest::mouseClick(p.w->cmdEdit, Qt::LeftButton);
        if (!chosen.isEmpty()) {
            p.w->cboCats->setFocus(Qt::MouseFocusReason);
            Keys::press(Qt::Key_Backspace);
            Keys::type(chosen);
        }
        p.w->txtTitle->setFocus(Qt::MouseFocusReason);
        Keys::press(Qt::Key_End);
        Keys::type(QStringLiteral(" (Legacy)"));
        elsewhere(meanwhile);
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), said);
        QCOMPARE(p.w->isEditing(), !said.isEmpty());
        QCOMPARE(albums(), stored);
    }
};

SONDRILLA_TEST(ChosenAtSaveTest)
#include "ChosenAtSaveTest.moc"
