/*
 * Drives the sort dialog and the grid-search dialog through SearchFixture, typing and clicking as
 * a user would inside scripts that run while each dialog is shown modally. Once the modal run
 * ends, each test checks what the dialog still holds. The sort tests hand frmSort a SortRequest of
 * keys and read back the chosen key and direction. The grid-search tests fill frmSGrid's field
 * list as an opener would, put a script under the form's name in p.scripts, and call ShowModal.
 * Messages the dialogs raise are gathered in p.messages and compared by text and flags.
 */
#include "SearchFixture.h"
#include "common/TestMain.h"

#include "platform/fields/TypeAheadCombo.h"
#include "search/frmSGrid.h"
#include "search/frmSort.h"

#include <QRadioButton>

namespace {

// The album grid's keys, as the album grid offers them.
const QStringList kAlbumKeys{"Album", "Artist", "Category", "Chart Position",   "Chart Date",
                             "ID",    "Medium", "Rating",   "Replacement Cost", "Year Released"};

} // namespace

class SortAndGridSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // The keys the opening grid offers, listed in their alphabetical order whatever order
    // they came in, the first chosen.
    void sortKeysFollowTheOpener_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("listed");
        // Chart Date sorts ahead of Chart Position, so that pair is the one place where the
        // offered order differs from the listed one.
        QTest::newRow("Albums") << kAlbumKeys
                                << QStringList{"Album", "Artist", "Category", "Chart Date",       "Chart Position",
                                               "ID",    "Medium", "Rating",   "Replacement Cost", "Year Released"};
        // An unsorted list of four is sorted whole: Title, offered first, ends up last.
        QTest::newRow("Tracks") << QStringList{"Title", "Chart Position", "Artist", "Chart Date"}
                                << QStringList{"Artist", "Chart Date", "Chart Position", "Title"};
        // With no keys at all the dialog still loads, and its list is empty.
        QTest::newRow("none") << QStringList() << QStringList();
    }

    void sortKeysFollowTheOpener()
    {
        QFETCH(QStringList, offered);
        QFETCH(QStringList, listed);
        SearchFixture p;
        // The lambda runs while the dialog is modal and pressing OK ends that run. The form is
        // still loaded afterwards, so its controls can be read, which is why Unload is called at
        // the end.
        auto *d = p.showModalFor<frmSort>(SortRequest{offered}, [](frmSort *w) { w->cmdOK->click(); });
        QVERIFY(d && d->isLoaded());
        QCOMPARE(entries(d->cboSort1), listed);
        QCOMPARE(d->cboSort1->currentText(), listed.value(0)); // an empty key when there is none
        // Ascending is the direction the first key starts with.
        QVERIFY(d->optAsc1->isChecked());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Cancel"));
        d->Unload();
    }

    void sortHandsBackKeyAndDirection()
    {
        SearchFixture p;
        auto *d = p.showModalFor<frmSort>(SortRequest{kAlbumKeys}, [](frmSort *w) {
            QTest::keyClick(w->cboSort1, Qt::Key_F2);
            // Typed letters complete to the first key in alphabetical order that begins with them:
            // c gives Category, which sorts ahead of both Chart keys.
            QTest::keyClicks(w->cboSort1, QStringLiteral("c"));
            QCOMPARE(w->cboSort1->currentText(), QStringLiteral("Category"));
            // With ch typed, Chart Date is the first match. The part not typed, art Date, is left
            // selected, so the next letter replaces it rather than adding to it.
            QTest::keyClicks(w->cboSort1, QStringLiteral("h"));
            QCOMPARE(w->cboSort1->currentText(), QStringLiteral("Chart Date"));
            QCOMPARE(w->cboSort1->lineEdit()->selectedText(), QStringLiteral("art Date"));
            QTest::keyClicks(w->cboSort1, QStringLiteral("x")); // continues no key
            QCOMPARE(w->cboSort1->currentText(), QStringLiteral("Chart Date"));
            // Choosing a direction moves focus on to OK, and so does Enter in the key box below.
            QTest::mouseClick(w->optDesc1, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            w->cboSort1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->cboSort1, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
        });
        // After OK the dialog's window is hidden, but the form keeps the chosen key and the
        // descending direction for the caller to read.
        QVERIFY(!d->host()->isVisible());
        QCOMPARE(d->cboSort1->currentText(), QStringLiteral("Chart Date"));
        QVERIFY(!d->optAsc1->isChecked());
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Cancel"));
        d->Unload();
    }

    void gridSearchNeedsAValue()
    {
        SearchFixture p;
        auto *d = qobject_cast<frmSGrid *>(Forms::runtime().get(QStringLiteral("frmSGrid")));
        // Filled as an opener does: items in its own order, the entry at index 1 chosen.
        d->cboSearchField->clear();
        // The items go in unsorted. After the dialog shows, the first five read in alphabetical
        // order, with Chart Position ahead of Chart Week and Chart Year, and the chosen entry is
        // still Album Artist.
        for (const char *item :
             {"Album", "Album Artist", "Album ID", "Category", "Chart Week", "Chart Year", "Chart Position"})
            d->cboSearchField->addItem(QString::fromLatin1(item));
        d->cboSearchField->setCurrentIndex(1);
        d->setCaption(QStringLiteral(" Search Grid (ALBUMS)"));
        bool okAtFirst = true;
        // okAtFirst is read as the script starts, before anything is typed, so it shows that OK
        // starts disabled while the search value is empty.
        p.scripts[QStringLiteral("frmSGrid")] = [&](Form *) {
            okAtFirst = d->cmdOK->isEnabled();
            QCOMPARE(QApplication::focusWidget(), d->cboSearchField);
            QTest::keyClick(d->cboSearchField, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d->txtCriteria);
            QTest::keyClick(d->txtCriteria, Qt::Key_Return); // OK disabled: nowhere to go
            QCOMPARE(QApplication::focusWidget(), d->txtCriteria);
            // Three blanks are enough to enable OK. Clicking OK with them, though, raises the
            // single message checked below and leaves the window open.
            QTest::keyClicks(d->txtCriteria, QStringLiteral("   "));
            QVERIFY(d->cmdOK->isEnabled());
            d->cmdOK->click(); // blanks alone are no value
            QVERIFY(d->host()->isVisible());
            d->cboSearchField->setFocus(Qt::TabFocusReason); // leaving trims, and OK goes off
            QVERIFY(d->txtCriteria->text().isEmpty());
            QVERIFY(!d->cmdOK->isEnabled());
            QTest::keyClicks(d->txtCriteria, QStringLiteral(" love "));
            QTest::keyClick(d->txtCriteria, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), d->cmdOK);
            QTest::keyClick(d->cmdOK, Qt::Key_Return);
        };
        d->ShowModal();
        QVERIFY(!okAtFirst);
        QCOMPARE(entries(d->cboSearchField).mid(0, 5),
                 (QStringList{"Album", "Album Artist", "Album ID", "Category", "Chart Position"}));
        QCOMPARE(d->cboSearchField->currentText(), QStringLiteral("Album Artist"));
        QCOMPARE(d->txtCriteria->text(), QStringLiteral(" love ")); // not left, so not trimmed
        QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cance&l"));
        QCOMPARE(d->caption(), QStringLiteral(" Search Grid (ALBUMS)"));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The Search Value must be entered before a search may begin.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        d->Unload();
    }

    void gridSearchFieldCanBeEmptied()
    {
        SearchFixture p;
        auto *d = qobject_cast<frmSGrid *>(Forms::runtime().get(QStringLiteral("frmSGrid")));
        d->cboSearchField->setEntries({"Artist", "Also Known As...", "Role"});
        d->cboSearchField->setCurrentIndex(1);
        p.scripts[QStringLiteral("frmSGrid")] = [&](Form *) {
            QTest::keyClick(d->cboSearchField, Qt::Key_Left);
            // z begins none of the entries, so the field ends with no text at all instead of the
            // entry chosen before. OK is then pressed with a search value of x.
            QTest::keyClicks(d->cboSearchField, QStringLiteral("z")); // begins no entry
            d->txtCriteria->setText(QStringLiteral("x"));
            d->cmdOK->click();
        };
        d->ShowModal();
        QVERIFY(d->cboSearchField->currentText().isEmpty());
        QCOMPARE(d->txtCriteria->text(), QStringLiteral("x"));
        d->Unload();
    }
};

SONDRILLA_TEST(SortAndGridSearchTest)
#include "SortAndGridSearchTest.moc"
