#include "ArtistFixture.h"
#include "common/BidiOrder.h"
#include "common/FileFaults.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "artists/frmCategory.h"
#include "artists/frmMedium.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {

const QString kLists = QStringLiteral(R"(
    INSERT INTO Artists (Artist) VALUES ('Nina Simone');
    INSERT INTO Categories VALUES ('rock'), ('Jazz'), (' Soul '), ('blues');
    INSERT INTO Medium VALUES ('Long Play Vinyl','LP'), ('Compact Disc','CD'), ('Cassette','mc');
)");

template<typename T> T *openList(ArtistFixture &p, const char *item)
{
    p.trigger(QString::fromLatin1(item));
    return qobject_cast<T *>(Forms::runtime().find(QString::fromLatin1(T::kName)));
}

// The Data menu's Add, Delete, Confirm and Cancel items: o enabled, f disabled, h hidden.
QString listMenu(const ArtistFixture &p)
{
    QString s;
    for (const char *item : {"mnuAdd", "mnuDelete", "mnuConfirm", "mnuCancel"}) {
        QAction *a = p.main()->menuItem(QString::fromLatin1(item));
        s += !a->isVisible() ? u'h' : a->isEnabled() ? u'o' : u'f';
    }
    return s;
}

QStringList gridRows(const FlexGrid *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rows(); ++r)
        rows << grid->textMatrix(r, 0) + u'/' + grid->textMatrix(r, 1);
    return rows;
}

void clickRow(FlexGrid *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

} // namespace

class CategoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab takes the commands, then the list and the box of a new name.
    void tabTakesTheCommandsThenTheList()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        QVERIFY(c);
        QCOMPARE(Keys::tabOrder(c->cmdAdd),
                 QStringList({"cmdAdd", "cmdDelete", "cmdClose", "cmdConfirm", "cmdCancel", "List1"})
                     + FormPlaces::namesOf(FormPlaces::boxesInPlace(c)));
    }

    void listsAlphabeticallyAndAddsInPlace()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        QVERIFY(c);
        QCOMPARE(c->caption(), QStringLiteral(" Categories"));
        QCOMPARE(c->widthTwips(), 5160);
        QCOMPARE(FormPlaces::twipsUnder(c->txtCategory), 240); // the foot under the box of a new name
        QVERIFY(!p.menuEnabled("mnuCategories"));
        QCOMPARE(ArtistFixture::lines(c->List1), (QStringList{" Soul ", "blues", "Jazz", "rock"}));
        QCOMPARE(listMenu(p), QStringLiteral("ohff"));
        clickInto(c->txtCategory); // browsing: on to Close
        QCOMPARE(QApplication::focusWidget(), c->cmdClose);

        p.main()->sendToActiveChild(RecordCommands::Add);
        QCOMPARE(QApplication::focusWidget(), c->txtCategory);
        QCOMPARE(listMenu(p), QStringLiteral("ffoo"));
        QTest::keyClicks(c->txtCategory, QStringLiteral("Funk"));
        QTest::keyClick(c->txtCategory, Qt::Key_Return); // on to Save, nothing saved
        QCOMPARE(QApplication::focusWidget(), c->cmdConfirm);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Categories")), 4);
        c->cmdConfirm->click();
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(ArtistFixture::lines(c->List1), (QStringList{" Soul ", "blues", "Funk", "Jazz", "rock"}));
        QVERIFY(c->txtCategory->text().isEmpty() && !c->isAdding());
        QCOMPARE(QApplication::focusWidget(), c->cmdAdd);

        c->cmdClose->click();
        QVERIFY(p.menuEnabled("mnuCategories"));
    }

    void namesAreTestedBeforeTheyAreStored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored"); // the new row, quoted; empty when none
        QTest::addColumn<bool>("adding");    // still adding afterwards
        const QString recorded = QStringLiteral("This category is already recorded.\nCategory has NOT been added!");
        QTest::newRow("other case") << "ROCK" << recorded << "" << false;
        QTest::newRow("typed with blanks") << "  jazz " << recorded << "" << false;
        QTest::newRow("blanks only") << "   " << mandatory("Category") << "" << true;
        QTest::newRow("stored as typed") << " Funk "
                                         << ""
                                         << "' Funk '" << false;
        QTest::newRow("stored blanks are compared untrimmed") << "Soul"
                                                              << ""
                                                              << "'Soul'" << false;
    }
    void namesAreTestedBeforeTheyAreStored()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(bool, adding);
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        c->AddNewRecord();
        c->txtCategory->setText(typed);
        c->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.text(QStringLiteral("SELECT quote(Category) FROM Categories WHERE rowid > 4")), stored);
        QCOMPARE(c->isAdding(), adding);
        QVERIFY(c->txtCategory->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), adding ? static_cast<QWidget *>(c->txtCategory) : c->cmdAdd);
    }

    // The program's boxes are modal windows of their own. Once one has closed, a click into
    // the box of a new name while browsing still hands the focus on: the click comes to
    // the window as the display sends it, the test making nothing active first.
    void browsingBoxHandsOnAfterARealBox()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        p.messages.modalWindows = true;
        p.messages.answer(Vb::OK);
        c->cmdAdd->click();
        c->txtCategory->setText(QStringLiteral("JAZZ"));
        c->cmdConfirm->click(); // recorded already: told, and the add is abandoned
        QCOMPARE(p.messages.texts(), QStringList{"This category is already recorded.\nCategory has NOT been added!"});
        QVERIFY(!c->isAdding());
        QTRY_COMPARE(QApplication::activeWindow(), p.main()); // as the event loop runs on
        QTest::mouseClick(c->txtCategory, Qt::LeftButton);    // browsing: on to Close
        QCOMPARE(p.main()->focusWidget(), c->cmdClose);
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    void deleteRemovesTheClickedRowOnly()
    {
        ArtistFixture p(kLists + QStringLiteral("INSERT INTO Categories VALUES ('ROCK');"), false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        QVERIFY(!c->cmdDelete->isEnabled());
        const QList<QListWidgetItem *> rocks = c->List1->findItems(QStringLiteral("ROCK"), Qt::MatchExactly);
        QCOMPARE(rocks.size(), 1);
        ArtistFixture::clickLine(c->List1, c->List1->row(rocks[0]));
        QVERIFY(c->cmdDelete->isEnabled());
        QCOMPARE(listMenu(p), QStringLiteral("ooff"));
        p.messages.answer(Vb::No);
        c->DeleteRecord();
        QCOMPARE(p.messages.texts(), QStringList{"Do you wish to delete \"ROCK\"?"});
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QVERIFY(!c->cmdDelete->isEnabled());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Categories")), 5);

        ArtistFixture::clickLine(c->List1, c->List1->row(rocks[0]));
        p.messages.answer(Vb::Yes);
        p.main()->sendToActiveChild(RecordCommands::Delete);
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.text(QStringLiteral("SELECT group_concat(Category, '|') FROM "
                                       "(SELECT Category FROM Categories ORDER BY rowid)")),
                 QStringLiteral("rock|Jazz| Soul |blues")); // 'rock' reads alike but stays
        QVERIFY(c->List1->findItems(QStringLiteral("ROCK"), Qt::MatchExactly).isEmpty());
        QCOMPARE(c->List1->count(), 4);
        QCOMPARE(listMenu(p), QStringLiteral("ohff"));
    }

    // A row clicked during an add is chosen, but nothing is deleted while the add is open,
    // by any route: Delete comes on for that row once the add has ended.
    // A row clicked while adding may be deleted at once, and the add goes on with what
    // was typed; the Data menu's Delete stays with the browsing window.
    void aRowClickedDuringAnAddMayBeDeletedAndTheAddGoesOn()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        c->cmdAdd->click();
        Keys::type(QStringLiteral("Funk"));
        ArtistFixture::clickLine(c->List1, 2);
        QCOMPARE(c->List1->selectedItems().value(0)->text(), QStringLiteral("Jazz"));
        QVERIFY(c->isAdding() && c->cmdDelete->isEnabled());
        QCOMPARE(listMenu(p), QStringLiteral("ffoo"));
        p.messages.answer(Vb::Yes);
        QTest::mouseClick(c->cmdDelete, Qt::LeftButton);
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.messages.texts(), QStringList{"Do you wish to delete \"Jazz\"?"});
        QCOMPARE(ArtistFixture::lines(c->List1), (QStringList{" Soul ", "blues", "rock"}));
        QVERIFY(c->isAdding() && !c->cmdDelete->isEnabled());
        QCOMPARE(c->txtCategory->text(), QStringLiteral("Funk"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Categories")), 3);
    }

    void cancelSaysNothingWasAdded()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        c->cmdAdd->click();
        c->txtCategory->setText(QStringLiteral("Funk"));
        c->cmdCancel->click();
        QCOMPARE(p.messages.texts(), QStringList{"Category has NOT been added!"});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QVERIFY(c->txtCategory->text().isEmpty() && c->cmdAdd->isEnabled() && !c->cmdConfirm->isEnabled());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Categories")), 4);
    }

    void refusedRowIsReportedAndKeepsTheAdd()
    {
        ArtistFixture p(
            kLists
                + QStringLiteral(
                    "CREATE TRIGGER full BEFORE INSERT ON Categories BEGIN SELECT RAISE(ABORT, 'full'); END;"),
            false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        c->AddNewRecord();
        c->txtCategory->setText(QStringLiteral("Funk"));
        c->ConfirmUpdate();
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("This Category could not be saved.\n")));
        QVERIFY(c->isAdding() && c->txtCategory->text() == QLatin1String("Funk"));
    }

    void refusedDeleteIsReportedAndTheNameStays()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        const QStringList listed = ArtistFixture::lines(c->List1);
        ArtistFixture::clickLine(c->List1, 1);
        const MessageBoxRequest said = p.deleteWhileLocked(c->cmdDelete);
        QVERIFY2(said.text.startsWith(QStringLiteral("This Category could not be deleted.\n")), qPrintable(said.text));
        QCOMPARE(said.flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(ArtistFixture::lines(c->List1), listed);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Categories")), 4);
    }

    void emptyTableStillAdds()
    {
        ArtistFixture p(QStringLiteral("SELECT 1;"), false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        QCOMPARE(c->List1->count(), 0);
        c->AddNewRecord();
        c->txtCategory->setText(QStringLiteral("Jazz"));
        c->ConfirmUpdate();
        QCOMPARE(ArtistFixture::lines(c->List1), QStringList{"Jazz"});
    }
};

class MediumTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab takes the commands, then the boxes of a new medium and the grid.
    void tabTakesTheCommandsThenTheBoxes()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        QVERIFY(m);
        QCOMPARE(Keys::tabOrder(m->cmdAdd), QStringList({"cmdAdd", "cmdDelete", "cmdConfirm", "cmdCancel", "cmdClose"})
                                                + FormPlaces::namesOf(FormPlaces::boxesInPlace(m))
                                                + QStringList{"Grid1"});
    }

    void gridListsTheMediaByCode()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        QVERIFY(m);
        QCOMPARE(m->caption(), QStringLiteral(" Mediums"));
        QCOMPARE(m->widthTwips(), 5625);
        // Each caption beside its box, and the foot under the boxes.
        QCOMPARE(FormPlaces::twipsDown(m->txtMedium, m->Label.at(0)), 75);
        QCOMPARE(FormPlaces::twipsDown(m->txtCode, m->Label.at(1)), 0);
        QCOMPARE(FormPlaces::twipsUnder(m->txtCode), 150);
        QVERIFY(!p.menuEnabled("mnuMediums"));
        QCOMPARE(gridRows(m->Grid1),
                 (QStringList{"Code*/Description", "CD/Compact Disc", "LP/Long Play Vinyl", "mc/Cassette"}));
        QCOMPARE(m->Grid1->row(), 1);
        QCOMPARE(m->Grid1->col(), 1);
        for (QLineEdit *e : {m->txtMedium, m->txtCode}) {
            clickInto(e);
            QCOMPARE(QApplication::focusWidget(), m->cmdClose);
        }
        m->cmdClose->click();
        QVERIFY(p.menuEnabled("mnuMediums"));
    }

    void addsATrimmedMediumInCodeOrder()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New"));
        QCOMPARE(QApplication::focusWidget(), m->txtMedium);
        clickInto(m->txtCode); // no description yet
        QCOMPARE(p.messages.texts(), QStringList{mandatory("Medium")});
        QCOMPARE(QApplication::focusWidget(), m->txtMedium);
        QTest::keyClicks(m->txtMedium, QStringLiteral(" Digital Audio Tape "));
        QTest::keyClick(m->txtMedium, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m->txtCode);
        QTest::keyClicks(m->txtCode, QStringLiteral("DAT "));
        QTest::keyClick(m->txtCode, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m->cmdConfirm);
        m->cmdConfirm->click();
        QCOMPARE(p.messages.shown.size(), 1);
        QCOMPARE(p.text(QStringLiteral("SELECT quote(Medium)||quote(Code) FROM Medium WHERE Code = 'DAT'")),
                 QStringLiteral("'Digital Audio Tape''DAT'"));
        QCOMPARE(gridRows(m->Grid1).value(2), QStringLiteral("DAT/Digital Audio Tape"));
        QVERIFY(!m->isAdding() && m->txtMedium->text().isEmpty() && m->txtCode->text().isEmpty());
    }

    void mandatoryDescriptionComesBeforeTheCode()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        m->AddNewRecord();
        m->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{mandatory("Medium")});
        m->txtMedium->setText(QStringLiteral("Minidisc"));
        m->txtCode->setText(QStringLiteral("  "));
        m->ConfirmUpdate();
        QCOMPARE(p.messages.texts().value(1), mandatory("Code"));
        QCOMPARE(QApplication::focusWidget(), m->txtCode);
        QVERIFY(m->isAdding());
    }

    // The program's boxes are modal windows of their own. Once one has closed, Tab from a
    // blank description still warns and returns the focus to it: the key comes to the
    // window as the display sends it, the test making nothing active first.
    void mandatoryRuleHoldsAfterARealBox()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        p.messages.modalWindows = true;
        p.messages.answer(Vb::OK);
        p.messages.answer(Vb::OK);
        m->cmdAdd->click();
        m->cmdConfirm->click(); // nothing typed
        QCOMPARE(p.messages.texts(), QStringList{mandatory("Medium")});
        QTRY_COMPARE(QApplication::activeWindow(), p.main()); // as the event loop runs on
        QCOMPARE(p.main()->focusWidget(), m->txtMedium);
        QTest::keyClick(p.main()->windowHandle(), Qt::Key_Tab);
        QCOMPARE(p.messages.texts(), (QStringList{mandatory("Medium"), mandatory("Medium")}));
        QCOMPARE(p.main()->focusWidget(), m->txtMedium);
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    void duplicateAbandonsTheAdd()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        m->AddNewRecord();
        m->txtMedium->setText(QStringLiteral(" Compact Disc "));
        m->txtCode->setText(QStringLiteral("MC")); // another case of a code: no clash
        m->ConfirmUpdate();
        QCOMPARE(p.messages.texts(),
                 QStringList{"This Medium (Medium \"Compact Disc\") is already recorded.\nMedium has NOT been added!"});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(!m->isAdding() && m->txtMedium->text().isEmpty());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Medium")), 3);
    }

    void refusedDeleteIsReportedAndTheMediumStays()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        const QStringList shown = gridRows(m->Grid1);
        clickRow(m->Grid1, 2);
        const MessageBoxRequest said = p.deleteWhileLocked(m->cmdDelete);
        QVERIFY2(said.text.startsWith(QStringLiteral("This Medium could not be deleted.\n")), qPrintable(said.text));
        QCOMPARE(said.flags, Vb::Exclamation | Vb::OKOnly);
        // Not read again from a catalogue it cannot read: the grid still shows every medium.
        QCOMPARE(gridRows(m->Grid1), shown);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Medium")), 3);
    }

    // A right-to-left code and description keep their order in the delete question, which
    // joins them with " - ": the code still reads first from the left.
    void aRightToLeftMediumKeepsItsOrderInTheQuestion()
    {
        const QString code = QStringLiteral("ש1");
        const QString description = QStringLiteral("שירים");
        ArtistFixture p(kLists, false);
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO Medium VALUES (?, ?)"), {description, code}));
        auto *m = openList<frmMedium>(p, "mnuMediums");
        int row = 1;
        while (row < m->Grid1->rows() && m->Grid1->textMatrix(row, 0) != code)
            ++row;
        QVERIFY(row < m->Grid1->rows());
        clickRow(m->Grid1, row);
        p.messages.answer(Vb::No);
        m->DeleteRecord();
        QCOMPARE(p.messages.texts().size(), 1);
        const QString question = p.messages.texts().first();
        QVERIFY(isolatedIn(question, code) && isolatedIn(question, description));
        QString why;
        QVERIFY2(readsLeftToRight(question, {QStringLiteral("delete"), code, description}, &why), qPrintable(why));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Medium")), 4);
    }

    void deleteRemovesTheClickedRow()
    {
        ArtistFixture p(kLists, false);
        auto *m = openList<frmMedium>(p, "mnuMediums");
        clickRow(m->Grid1, 2);
        QVERIFY(m->cmdDelete->isEnabled());
        clickRow(m->Grid1, 0); // the headings keep the chosen row
        p.messages.answer(Vb::No);
        m->DeleteRecord();
        QCOMPARE(p.messages.texts(), QStringList{"Do you wish to delete \"LP - Long Play Vinyl\"?"});
        QVERIFY(!m->cmdDelete->isEnabled());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Medium")), 3);

        for (int row : {2, 1, 1}) {
            clickRow(m->Grid1, row);
            p.messages.answer(Vb::Yes);
            p.main()->sendToActiveChild(RecordCommands::Delete);
            ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        }
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Medium")), 0);
        QCOMPARE(gridRows(m->Grid1), QStringList{"Code*/Description"});
    }
};

// The lists left open while another window writes to their tables (on the shared
// connection; the lists hear of it once the writer has returned): each shows the rows as
// stored, keeps the entry chosen while it is there, and Delete acts only on one shown.
class ReferenceListsFollowTest : public QObject
{
    Q_OBJECT

    static void writeElsewhere(const QString &sql)
    {
        for (const QString &statement : sql.split(u';', Qt::SkipEmptyParts))
            QVERIFY(App().CatalogDatabase.exec(statement));
        ChangeNotices::instance().deliverPending();
    }

private slots:
    // The list, what the other window wrote (statements apart by ";"), what the list then
    // shows (categories, or media by code), the entry still chosen (empty: none, Delete
    // off), and what is stored after Delete is pressed where it can be and answered Yes.
    void followsTheCatalogue_data()
    {
        QTest::addColumn<bool>("categories");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("afterDelete");
        QTest::newRow("categories: others come and go")
            << true << "DELETE FROM Categories WHERE Category = 'Jazz'; INSERT INTO Categories VALUES ('Funk')"
            << QStringList{" Soul ", "blues", "Funk", "rock"} << "blues" << QStringList{" Soul ", "Funk", "rock"};
        QTest::newRow("categories: the chosen one goes")
            << true << "DELETE FROM Categories WHERE Category = 'blues'" << QStringList{" Soul ", "Jazz", "rock"}
            << QString() << QStringList{" Soul ", "Jazz", "rock"};
        QTest::newRow("media: others come and go")
            << false << "DELETE FROM Medium WHERE Code = 'CD'; INSERT INTO Medium VALUES ('Digital Audio Tape', 'DAT')"
            << QStringList{"DAT", "LP", "mc"} << "LP" << QStringList{"DAT", "mc"};
        QTest::newRow("media: the chosen one goes") << false << "DELETE FROM Medium WHERE Code = 'LP'"
                                                    << QStringList{"CD", "mc"} << QString() << QStringList{"CD", "mc"};
        // Renamed, the chosen entry stays chosen under its new name wherever the order now
        // puts it, and Delete deletes exactly its row.
        QTest::newRow("categories: the chosen one renamed")
            << true << "UPDATE Categories SET Category = 'Acid Blues' WHERE Category = 'blues'"
            << QStringList{" Soul ", "Acid Blues", "Jazz", "rock"} << "Acid Blues"
            << QStringList{" Soul ", "Jazz", "rock"};
        QTest::newRow("media: the chosen one renamed")
            << false << "UPDATE Medium SET Code = 'AC' WHERE Code = 'LP'" << QStringList{"AC", "CD", "mc"} << "AC"
            << QStringList{"CD", "mc"};
    }
    void followsTheCatalogue()
    {
        QFETCH(bool, categories);
        QFETCH(QString, elsewhere);
        QFETCH(QStringList, shown);
        QFETCH(QString, chosen);
        QFETCH(QStringList, afterDelete);
        ArtistFixture p(kLists, false);
        frmCategory *c = categories ? openList<frmCategory>(p, "mnuCategories") : nullptr;
        frmMedium *m = categories ? nullptr : openList<frmMedium>(p, "mnuMediums");
        QVERIFY(c || m);
        QPushButton *del = c ? c->cmdDelete : m->cmdDelete;
        if (c)
            ArtistFixture::clickLine(c->List1, 1);
        else
            clickRow(m->Grid1, 2);
        QVERIFY(del->isEnabled());

        writeElsewhere(elsewhere);
        QStringList now;
        QString kept;
        if (c) {
            now = ArtistFixture::lines(c->List1);
            kept = c->List1->selectedItems().isEmpty() ? QString() : c->List1->selectedItems().first()->text();
        } else {
            for (const QString &row : gridRows(m->Grid1).mid(1))
                now << row.section(u'/', 0, 0);
            kept = del->isEnabled() ? m->Grid1->textMatrix(m->Grid1->row(), 0) : QString();
        }
        QCOMPARE(now, shown);
        QCOMPARE(kept, chosen);
        QCOMPARE(del->isEnabled(), !chosen.isEmpty());
        // The Data menu offers Delete just when the window does.
        QCOMPARE(listMenu(p), chosen.isEmpty() ? QStringLiteral("ohff") : QStringLiteral("ooff"));

        p.messages.answer(Vb::Yes);
        if (del->isEnabled())
            del->click();
        QStringList left;
        for (const QVariantList &row :
             p.db()
                 .query(categories ? QStringLiteral("SELECT Category FROM Categories ORDER BY Category, rowid")
                                   : QStringLiteral("SELECT Code FROM Medium ORDER BY Code, rowid"))
                 .value()
                 .rows)
            left << row.value(0).toString();
        QCOMPARE(left, afterDelete);
    }

    void categoryBeingAddedKeepsWhatIsTyped()
    {
        ArtistFixture p(kLists, false);
        auto *c = openList<frmCategory>(p, "mnuCategories");
        QVERIFY(c);
        c->cmdAdd->click();
        c->txtCategory->setText(QStringLiteral("Funk"));
        writeElsewhere(QStringLiteral("DELETE FROM Categories WHERE Category = 'Jazz'"));
        QCOMPARE(ArtistFixture::lines(c->List1), (QStringList{" Soul ", "blues", "rock"}));
        QVERIFY(c->isAdding() && c->cmdConfirm->isEnabled());
        QCOMPARE(c->txtCategory->text(), QStringLiteral("Funk"));
        c->cmdConfirm->click();
        ChangeNotices::instance().deliverPending(); // its own write comes back to it
        QCOMPARE(ArtistFixture::lines(c->List1), (QStringList{" Soul ", "blues", "Funk", "rock"}));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Categories")), 4);
    }
};

// Opened while another program holds the catalogue locked, a list says once that the
// Catalog cannot be read and shows that it cannot (never an empty list that passes for one
// without rows), offers no Add, and shows its rows once the lock has gone: on a notice of
// another program's write, as the window comes back to the front, or at a click on the
// grid (the category list, empty, has no entry to click).
class ReferenceListsLockedTest : public QObject
{
    Q_OBJECT

    // What the list shows: the categories, or the media's codes and descriptions.
    static QStringList rowsOf(Form *w)
    {
        if (auto *c = qobject_cast<frmCategory *>(w))
            return ArtistFixture::lines(c->List1);
        return gridRows(qobject_cast<frmMedium *>(w)->Grid1).mid(1);
    }

private slots:
    void aListOpenedOnALockedCatalogueSaysSoAndReadsAgain_data()
    {
        QTest::addColumn<bool>("categories");
        QTest::addColumn<QString>("then"); // what comes once the lock has gone
        QTest::newRow("categories, a notice") << true << "notice";
        QTest::newRow("categories, back in front") << true << "front";
        QTest::newRow("media, a notice") << false << "notice";
        QTest::newRow("media, back in front") << false << "front";
        QTest::newRow("media, a click") << false << "click";
    }
    void aListOpenedOnALockedCatalogueSaysSoAndReadsAgain()
    {
        QFETCH(bool, categories);
        QFETCH(QString, then);
        const ShortLockWaits waits(50);
        ArtistFixture p(kLists, false);
        const QString form = QString::fromLatin1(categories ? frmCategory::kName : frmMedium::kName);
        // The lock is taken as the window itself is made, after the main window has read.
        std::unique_ptr<HeldFile> lock;
        const Forms::Factory made = Forms::runtime().windows().factory(form);
        QVERIFY(made);
        const auto restore = qScopeGuard([&] { Forms::runtime().windows().registerFactory(form, made); });
        Forms::runtime().windows().registerFactory(form, [&, made] {
            if (!lock)
                lock = std::make_unique<HeldFile>(App().CatalogDatabase.path());
            return made();
        });
        p.trigger(QLatin1String(categories ? "mnuCategories" : "mnuMediums"));
        auto *w = qobject_cast<ReferenceList *>(Forms::runtime().find(form));
        QVERIFY(w && lock && lock->isHeld());

        const QStringList told = p.messages.texts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("The Catalog could not be read:\n")), qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.first()));
        QVERIFY(rowsOf(w).isEmpty());
        QVERIFY2(w->windowTitle().endsWith(QStringLiteral(" - (the Catalog cannot be read)")),
                 qPrintable(w->windowTitle()));
        QVERIFY(!w->cmdAdd->isEnabled() && !w->cmdDelete->isEnabled());
        QCOMPARE(listMenu(p), QStringLiteral("fhff"));
        Keys::alt('A');
        QVERIFY(!w->isAdding());

        lock->release();
        QStringList stored = categories ? QStringList{" Soul ", "blues", "Jazz", "rock"}
                                        : QStringList{"CD/Compact Disc", "LP/Long Play Vinyl", "mc/Cassette"};
        if (then == QLatin1String("notice")) {
            // Another program adds a row, and the program's look for other writers comes.
            QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                    categories ? "INSERT INTO Categories VALUES ('Funk')"
                                               : "INSERT INTO Medium VALUES ('Minidisc', 'MD')"));
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            QCoreApplication::processEvents();
            stored.insert(categories ? 2 : 3, QLatin1String(categories ? "Funk" : "MD/Minidisc"));
        } else if (then == QLatin1String("click")) {
            clickRow(qobject_cast<frmMedium *>(w)->Grid1, 0);
        } else {
            // Another window in front, closed again from the Window menu.
            p.trigger(QLatin1String(categories ? "mnuMediums" : "mnuCategories"));
            QVERIFY(Forms::runtime().activeChild() != w);
            p.trigger(QStringLiteral("mnuCloseActive"));
            QCOMPARE(Forms::runtime().activeChild(), w);
        }
        QCOMPARE(rowsOf(w), stored);
        QVERIFY2(!w->windowTitle().contains(QStringLiteral("cannot be read")), qPrintable(w->windowTitle()));
        QVERIFY(w->cmdAdd->isEnabled());
        QCOMPARE(listMenu(p), QStringLiteral("ohff"));
        QCOMPARE(p.messages.texts(), told);
    }
};

SONDRILLA_TEST(CategoryTest)
SONDRILLA_TEST(MediumTest)
SONDRILLA_TEST(ReferenceListsFollowTest)
SONDRILLA_TEST(ReferenceListsLockedTest)
#include "ReferenceListsTest.moc"
