#include "ArtistFixture.h"
#include "artists/frmNotes.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Asked.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "search/SearchRequests.h"
#include "shell/SharedRoutines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The sound-alike search window as the artist window sees it: it reads what it is asked
// for, and the test says which artist is chosen, or cancels.
class FakeSoundex : public AnsweringDialog, public Answers<SoundexRequest>
{
public:
    FakeSoundex() : AnsweringDialog(QString::fromLatin1(SoundexRequest::kWindow)) {}
    static inline std::optional<SoundexRequest::Of> of;
    static inline QString choice; // an ID, or empty to cancel

    void serve(const SoundexRequest &request) override { of = request.of; }
    std::optional<qint64> answer() const override { return choice.toLongLong(); }

protected:
    void Form_Activate() override { choice.isEmpty() ? cancelled() : answered(); }
};

} // namespace

class ArtistEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstArtistAndBrowses()
    {
        ArtistFixture p;
        QVERIFY(p.w);
        QCOMPARE(p.w->caption(), QStringLiteral(" Artists"));
        QCOMPARE(p.w->widthTwips(), 8835);
        // The notes list stands on the line after the last field, whichever the window
        // declares last, its caption beside its first entry, and the window's foot under it.
        const auto notesDown = FormPlaces::belowTheLastBox(p.w, p.w->lstNotes);
        QVERIFY(notesDown && notesDown->second > 0);
        QCOMPARE(notesDown->first, notesDown->second);
        QCOMPARE(FormPlaces::twipsDown(p.w->lstNotes, p.w->findChild<QLabel *>(QStringLiteral("Label_7"))), 150);
        QCOMPARE(FormPlaces::twipsUnder(p.w->lstNotes), 120);
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.w->txtCat->text(), QStringLiteral("Jazz"));
        QCOMPARE(
            ArtistFixture::lines(p.w->lstNotes),
            (QStringList{" 05/03/2001:  Early years", " 01/01/2002:  Quote: the best", " 07/06/2004:  Early years"}));
        QVERIFY(p.main()->statusText().startsWith(QStringLiteral("Catalog: "))); // the wait text is gone
        QVERIFY(!p.menuEnabled("mnuArtists"));
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffoo"));

        p.w->MovePrevious(); // on the first it stays
        QCOMPARE(p.w->lblID->text(), QStringLiteral("1"));
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Next"));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Nina Simone"));
        QCOMPARE(ArtistFixture::lines(p.w->lstNotes), QStringList{" 01/01/2005:  Voice"});
        p.w->cmdLast->click();
        p.w->MoveNext(); // on the last it stays
        QCOMPARE(p.w->lblID->text(), QStringLiteral("3"));
        QVERIFY(p.w->lstNotes->count() == 0);

        p.w->cmdClose->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmArtists")));
        QVERIFY(p.menuEnabled("mnuArtists"));
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
    }

    void browsingHandsEveryFieldsFocusToAdd()
    {
        ArtistFixture p;
        for (QWidget *field : {static_cast<QWidget *>(p.w->txtName), static_cast<QWidget *>(p.w->txtAKA),
                               static_cast<QWidget *>(p.w->txtCat), static_cast<QWidget *>(p.w->txtDef)}) {
            clickInto(field);
            QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        }
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The notes window is a modal window of its own. Once it has closed, a click into the
    // name of the artist shown still hands the focus to Add, and what is typed then never
    // reaches the name: the click and the keys come to the window as the display sends
    // them, the test making nothing active first.
    void browsingFieldsHandOnOnceTheNotesHaveClosed()
    {
        ArtistFixture p;
        const QString name = p.w->txtName->text();
        QVERIFY(p.drive<frmNotes>([&] { p.w->cmdNotes->click(); }, [](frmNotes *n) { n->cmdClose->click(); }));
        QTRY_COMPARE(QApplication::activeWindow(), p.main()); // as the event loop runs on
        QTest::mouseClick(p.w->txtName, Qt::LeftButton);
        QCOMPARE(p.main()->focusWidget(), p.w->cmdAdd);
        QTest::keyClick(p.main()->windowHandle(), 'q');
        QCOMPARE(p.w->txtName->text(), name);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void emptyCatalogueAddsItsFirstArtist()
    {
        ArtistFixture p(QStringLiteral("INSERT INTO Categories VALUES ('Jazz');"));
        for (QPushButton *b : {p.w->cmdEdit, p.w->cmdDelete, p.w->cmdFind, p.w->cmdSoundex})
            QVERIFY(!b->isEnabled());
        // No artist: nothing to photograph or note.
        QVERIFY(p.w->cmdAdd->isEnabled() && !p.w->cmdNotes->isEnabled() && !p.w->cmdPhoto->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffhh"));
        p.w->MoveNext();
        p.w->MoveLast();
        p.w->cmdAdd->click();
        QCOMPARE(p.dataMenu(), QStringLiteral("ffffooff"));
        p.w->txtName->setText(QStringLiteral("Chet Baker"));
        p.w->cmdConfirm->click();
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Chet Baker")); // nothing was shown before: the new one
        QVERIFY(p.w->cmdDelete->isEnabled() && p.w->cmdEdit->isEnabled());
        QVERIFY(p.w->cmdNotes->isEnabled() && p.w->cmdPhoto->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffoo"));
    }

    void addStoresTheSingleBlankRuleAndTheSoundAlikeCode()
    {
        ArtistFixture p;
        p.w->MoveNext(); // Nina Simone is shown when Add is pressed
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New"));
        QVERIFY(p.w->cboCats->isVisible() && !p.w->txtCat->isVisible());
        QCOMPARE(p.w->cboCats->count(), 3);
        QCOMPARE(p.w->cboCats->itemText(0), QStringLiteral("Blues")); // in Category order
        QVERIFY(p.w->cboCats->currentText().isEmpty() && p.w->txtName->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->txtName);
        QTest::keyClicks(p.w->txtName, QStringLiteral("  Chet Baker "));
        p.w->txtRole->setText(QStringLiteral("   "));
        QTest::keyClicks(p.w->cboCats, QStringLiteral("R"));
        QCOMPARE(p.w->cboCats->currentText(), QStringLiteral("rock"));
        p.main()->sendToActiveChild(
            RecordCommands::Confirm); // from the menu: the name was never left, so never trimmed

        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.text(QStringLiteral("SELECT quote(Artist)||quote(AKA)||quote(PrimaryRole)||quote(PrimaryCategory)||"
                                       "quote(Definition)||quote(Soundex)||quote(Photo) FROM Artists WHERE ID = 4")),
                 QStringLiteral("'Chet Baker'' '' ''rock'' ''%1'NULL").arg(SoundexCode(QStringLiteral("Chet Baker"))));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Nina Simone")); // back on the artist shown before Add
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        QVERIFY(!p.w->isEntering() && p.w->txtCat->isVisible() && !p.w->cboCats->isVisible());
    }

    void recordedNameIsRefusedAndTheEntryDropped_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("add") << false;
        QTest::newRow("rename") << true;
    }
    void recordedNameIsRefusedAndTheEntryDropped()
    {
        QFETCH(bool, editing);
        ArtistFixture p;
        p.w->MoveNext();
        editing ? p.w->EditRecord() : p.w->AddNewRecord();
        p.w->txtName->setText(QStringLiteral("miles davis")); // the name's index ignores case
        p.w->txtAKA->setText(QStringLiteral("Typed"));
        p.w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{"This Artist is already recorded in this Catalog.\n"
                                                 "This new record has not been added."});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists")), 3);
        QCOMPARE(p.text(QStringLiteral("SELECT Artist || AKA FROM Artists WHERE ID = 2")),
                 QStringLiteral("Nina SimoneHigh Priestess of Soul"));
        QVERIFY(!p.w->isEntering() && !p.w->cmdConfirm->isEnabled());
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Nina Simone"));
    }

    // An artist's name is recorded once whatever the case of any of its letters: a name
    // that differs from a recorded one only by the case of an accented letter is refused,
    // added or given in an edit, with keys; one that only looks alike is another artist.
    void aNameInAnotherCaseOfAnAccentedLetterIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("refused");
        QTest::newRow("added in capitals") << "BJÖRK" << false << true;
        QTest::newRow("given in an edit") << "MOTÖRHEAD" << true << true;
        QTest::newRow("another accent is another name") << "BJÓRK" << false << false;
    }
    void aNameInAnotherCaseOfAnAccentedLetterIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, editing);
        QFETCH(bool, refused);
        ArtistFixture p(artistCatalog()
                        + QStringLiteral("INSERT INTO Artists (ID, Artist, Soundex) VALUES (4, 'Björk', 'B462'), "
                                         "(5, 'Motörhead', 'M363');"));
        QVERIFY(p.activeOk);
        const QString before = p.text(QStringLiteral("SELECT group_concat(ID || ':' || Artist, '|') FROM Artists"));
        Keys::alt(editing ? 'e' : 'a');
        QVERIFY(p.w->isEntering());
        QCOMPARE(Keys::focus(), p.w->txtName);
        Keys::typeOver(p.w->txtName, typed);
        Keys::alt('s');
        QCOMPARE(p.messages.texts(), refused ? QStringList{"This Artist is already recorded in this Catalog.\n"
                                                           "This new record has not been added."}
                                             : QStringList());
        QVERIFY(!p.w->isEntering());
        if (refused)
            QCOMPARE(p.text(QStringLiteral("SELECT group_concat(ID || ':' || Artist, '|') FROM Artists")), before);
        else
            QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists WHERE Artist = ?"), {typed}), 1);
    }

    // A name of blanks is refused whether the artist is added or edited, and the user is
    // told why: a save never ends with nothing stored and nothing said.
    void blankNameKeepsTheEntry_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("adding") << false;
        QTest::newRow("editing") << true;
    }
    void blankNameKeepsTheEntry()
    {
        QFETCH(bool, editing);
        ArtistFixture p;
        editing ? p.main()->sendToActiveChild(RecordCommands::Edit) : p.main()->sendToActiveChild(RecordCommands::Add);
        Keys::typeOver(p.w->txtName, QStringLiteral("   "));
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
        QCOMPARE(p.messages.texts(), QStringList{mandatory("Artist")});
        QVERIFY(p.w->isEntering() && p.w->txtName->text().isEmpty() && p.w->cmdConfirm->isEnabled());
        QCOMPARE(Keys::focus(), p.w->txtName);
        QCOMPARE(p.text(QStringLiteral("SELECT Artist FROM Artists WHERE ID = 1")), QStringLiteral("Miles Davis"));
    }

    void laterFieldsWaitForAName_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("A.K.A.") << "txtAKA";
        QTest::newRow("Primary Role") << "txtRole";
        QTest::newRow("category list") << "cboCats";
        QTest::newRow("Definition") << "txtDef";
    }
    void laterFieldsWaitForAName()
    {
        QFETCH(QString, field);
        ArtistFixture p;
        p.w->AddNewRecord();
        p.w->txtName->setText(QStringLiteral(" "));
        clickInto(p.w->findChild<QWidget *>(field));
        QCOMPARE(p.messages.texts(), QStringList{mandatory("Artist")});
        QCOMPARE(QApplication::focusWidget(), p.w->txtName);
        p.messages.clear();
        p.w->txtName->setText(QStringLiteral("Chet"));
        clickInto(p.w->findChild<QWidget *>(field));
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(QApplication::focusWidget(), p.w->findChild<QWidget *>(field));
    }

    // Enter and Tab from a blank name are the keys that leave it as often as a click.
    void aBlankNameHoldsEnterAndTab_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void aBlankNameHoldsEnterAndTab()
    {
        QFETCH(int, key);
        ArtistFixture p;
        Keys::alt('A');
        QCOMPARE(QApplication::focusWidget(), p.w->txtName);
        Keys::press(key);
        QCOMPARE(p.messages.texts(), QStringList{mandatory("Artist")});
        QCOMPARE(QApplication::focusWidget(), p.w->txtName);
    }

    // Enter walks the fields in the order they stand, the category's list in its box's
    // place, and ends on Save.
    void enterWalksTheChainToSave()
    {
        ArtistFixture p;
        p.w->AddNewRecord();
        p.w->txtName->setText(QStringLiteral("Chet"));
        QList<QWidget *> chain;
        for (QWidget *box : FormPlaces::boxesInPlace(p.w))
            if (box->isVisible())
                chain << box;
        chain << p.w->cmdConfirm;
        QCOMPARE(chain.first(), p.w->txtName);
        QVERIFY(chain.contains(p.w->cboCats) && !chain.contains(p.w->txtCat));
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            QTest::keyClick(chain[i], Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), p.w->cmdConfirm);
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Chet")); // Enter never reached a text
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists")), 3);
    }

    // Tab takes the commands first, then the fields in the order they stand (each list
    // after its box) with Save and Cancel after them, then the notes and the buttons beside
    // them.
    void tabTakesTheCommandsThenTheFields()
    {
        ArtistFixture p;
        const QStringList commands{"cmdAdd",   "cmdEdit",  "cmdDelete",   "cmdFind", "cmdSoundex",
                                   "cmdClose", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"};
        const QStringList after{"cmdConfirm", "cmdCancel", "lstNotes", "cmdPhoto", "cmdNotes"};
        QCOMPARE(Keys::tabOrder(p.w->cmdAdd), commands + FormPlaces::namesOf(FormPlaces::boxesInPlace(p.w)) + after);
    }

    void cancelReportsAndReturnsToTheArtistShown()
    {
        ArtistFixture p;
        p.w->MoveNext();
        p.w->EditRecord();
        p.w->txtName->setText(QStringLiteral("Changed"));
        p.main()->sendToActiveChild(RecordCommands::Cancel);
        QCOMPARE(p.messages.texts(), QStringList{"Artist has NOT been edited!"});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Nina Simone"));
        p.messages.clear();
        p.w->AddNewRecord();
        p.w->txtName->setText(QStringLiteral("Chet"));
        p.w->cmdCancel->click();
        QCOMPARE(p.messages.texts(), QStringList{"Artist has NOT been added!"});
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists")), 3);
    }

    void keysAfterAnEndedEntryNeverReachTheArtistShown_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Cancel by its access key") << "Alt+L";
        QTest::newRow("Cancel from the Data menu") << "menu";
        QTest::newRow("Save from the toolbar") << "save";
    }
    void keysAfterAnEndedEntryNeverReachTheArtistShown()
    {
        QFETCH(QString, end);
        ArtistFixture p;
        QVERIFY(p.activeOk);
        const QString sql = QStringLiteral("SELECT Artist || '/' || AKA || '/' || Soundex FROM Artists WHERE ID = 1");
        const QString stored = p.text(sql);
        const auto type = [](const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
        if (end == QLatin1String("save")) {
            p.w->cmdEdit->click();
            clickInto(p.w->txtAKA);
            QCOMPARE(QApplication::focusWidget(), p.w->txtAKA);
            p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
        } else {
            p.w->cmdAdd->click();
            type(QStringLiteral("Chet"));
            QVERIFY(p.cancelEntry(end == QLatin1String("Alt+L")));
        }
        QVERIFY(!p.w->isEntering());
        QCOMPARE(QApplication::focusWidget(), p.w->cmdAdd);
        type(QStringLiteral("Baker"));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Miles Davis"));
        p.w->cmdEdit->click();
        p.w->cmdConfirm->click();
        QCOMPARE(p.text(sql), stored);
    }

    void editOpensTheCategoryListOnTheStoredCategory_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("listed") << "Blues"
                                << "Blues";
        QTest::newRow("blank starts empty") << " "
                                            << "";
        QTest::newRow("other case is kept") << "BLUES"
                                            << "BLUES";
        QTest::newRow("no longer listed is kept") << "Funk"
                                                  << "Funk";
    }
    void editOpensTheCategoryListOnTheStoredCategory()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        ArtistFixture p(artistCatalog()
                        + QStringLiteral("UPDATE Artists SET PrimaryCategory = '%1' WHERE ID = 2;").arg(stored));
        p.w->MoveNext();
        p.w->EditRecord();
        QCOMPARE(p.w->cboCats->currentText(), shown);
        p.w->ConfirmUpdate(); // saved untouched: the category stays as it was
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.text(QStringLiteral("SELECT PrimaryCategory FROM Artists WHERE ID = 2")), stored);
        QCOMPARE(p.w->lblID->text(), QStringLiteral("2"));
    }

    // A primary category chosen is held against the catalogue at Save: one another program
    // deleted meanwhile is refused, naming it, and the user chooses again, what was typed
    // kept. One an edit leaves as it was stays, deleted or not.
    void aPrimaryCategoryGoneMeanwhileIsChosenAgain()
    {
        ArtistFixture p;
        QVERIFY(p.activeOk);
        QTest::mouseClick(p.w->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(p.w->txtName, QStringLiteral("Chet Baker"));
        p.w->cboCats->setFocus(Qt::MouseFocusReason);
        Keys::type(QStringLiteral("R"));
        QCOMPARE(p.w->cboCats->currentText(), QStringLiteral("rock"));
        QVERIFY(otherConnection(p.db().path(), "DELETE FROM Categories WHERE Category = 'rock'"));
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QCOMPARE(p.messages.texts(), QStringList{"The Primary Category \"rock\" is not recorded in this Catalog.\n"
                                                 "Please choose a Primary Category from the list."});
        QVERIFY(p.w->isAdding() && p.w->cboCats->hasFocus());
        QCOMPARE(p.w->txtName->text() + u'/' + p.w->cboCats->currentText(), QStringLiteral("Chet Baker/rock"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists")), 3);
        p.messages.clear();
        Keys::press(Qt::Key_Backspace);
        Keys::type(QStringLiteral("J"));
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.text(QStringLiteral("SELECT PrimaryCategory FROM Artists WHERE Artist = 'Chet Baker'")),
                 QStringLiteral("Jazz"));

        // Miles Davis's Jazz, deleted while his AKA is edited, stays his.
        QVERIFY(otherConnection(p.db().path(), "DELETE FROM Categories WHERE Category = 'Jazz'"));
        p.w->MoveFirst();
        QTest::mouseClick(p.w->cmdEdit, Qt::LeftButton);
        p.w->txtAKA->setText(QStringLiteral("Dewey"));
        QTest::mouseClick(p.w->cmdConfirm, Qt::LeftButton);
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.text(QStringLiteral("SELECT AKA || '/' || PrimaryCategory FROM Artists WHERE ID = 1")),
                 QStringLiteral("Dewey/Jazz"));
    }

    // The albums' and tracks' copies of the name follow the artist's row.
    void renamingCarriesTheCopiesOfTheName()
    {
        ArtistFixture p;
        p.w->EditRecord();
        p.w->txtName->setText(QStringLiteral("Miles Dewey Davis"));
        p.w->ConfirmUpdate();
        QCOMPARE(p.text(QStringLiteral("SELECT Artist || '/' || Soundex FROM Artists WHERE ID = 1")),
                 QStringLiteral("Miles Dewey Davis/") + SoundexCode(QStringLiteral("Miles Dewey Davis")));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Albums WHERE Artist = 'Miles Davis'")), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE Artist = 'Miles Davis'")), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Albums WHERE Artist = 'Miles Dewey Davis'")), 2);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE Artist = 'Miles Dewey Davis'")), 3);
    }

    void entryHoldsTheArtistItBegan_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("add") << false;
        QTest::newRow("edit") << true;
    }
    void entryHoldsTheArtistItBegan()
    {
        QFETCH(bool, editing);
        ArtistFixture p;
        p.w->MoveNext(); // Nina Simone, with a note
        (editing ? p.w->cmdEdit : p.w->cmdAdd)->click();
        p.w->txtName->setText(QStringLiteral("Chet Baker"));
        // Nothing that acts on the artist shown is at hand until the entry ends.
        for (QWidget *w : QList<QWidget *>{p.w->cmdFirst, p.w->cmdPrevious, p.w->cmdNext, p.w->cmdLast, p.w->cmdPhoto,
                                           p.w->cmdNotes, p.w->lstNotes})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // A move sent by name finds the window in entry and does nothing either.
        p.w->MoveNext();
        p.w->MoveFirst();
        p.w->ShowNotes();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmNotes")));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Chet Baker"));
        p.w->cmdConfirm->click();
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists WHERE Artist = 'Chet Baker'")), 1);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Artists")), editing ? 3 : 4);
        for (QWidget *w : QList<QWidget *>{p.w->cmdFirst, p.w->cmdNext, p.w->cmdPhoto, p.w->cmdNotes, p.w->lstNotes})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }

    void soundAlikeSearchMovesToTheChosenArtist()
    {
        ArtistFixture p;
        Forms::runtime().windows().registerFactory(QStringLiteral("frmSoundex"), [] { return new FakeSoundex; });
        FakeSoundex::choice = QStringLiteral("3");
        p.main()->sendToActiveChild(RecordCommands::Like);
        QCOMPARE(FakeSoundex::of, std::optional(SoundexRequest::Of::Artists));
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Various"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSoundex")));
        FakeSoundex::choice.clear();
        p.w->cmdSoundex->click();
        QCOMPARE(p.w->txtName->text(), QStringLiteral("Various")); // cancelled: it stays
        Forms::runtime().windows().unregisterFactory(QStringLiteral("frmSoundex"));
    }
};

SONDRILLA_TEST(ArtistEntryTest)
#include "ArtistEntryTest.moc"
