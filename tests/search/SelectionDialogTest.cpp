/*
 * Drives the album, artist and track selection dialogs through SearchFixture, which shows each
 * dialog modally and runs a callback while it is open, then checks widgets, focus, shown messages
 * and the criteria the dialog hands back. handedBack turns the answer of whichever Answers
 * interface a dialog implements into the WHERE text and parameter list a grid would use. Several
 * tests run that text against the fixture's database to check real rows. Data-driven slots cover
 * the chart-date checks on OK and the dialogs opened while another connection holds the catalogue.
 * The "otherWriters" timer is fired by hand so that lists are re-read inside the modal callback.
 */
#include "SearchFixture.h"
#include "common/ModalDriver.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "grids/frmAGrid.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/grid/FlexGrid.h"
#include "search/frmAlbumSelect.h"
#include "search/frmArtistSelect.h"
#include "search/frmTrackSelect.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

// The criteria a grid reads as the dialog's answer once the dialog has hidden: the
// condition as the grid's statement writes it, and its values.
QVariantMap handedBack(Form *dialog)
{
    // The dialog is tried against each request type's Answers interface in turn; a dialog
    // implementing none of them leaves answer empty.
    std::optional<GridQuery::Criteria> answer;
    if (const auto *albums = dynamic_cast<const Answers<AlbumSelectionRequest> *>(dialog))
        answer = albums->answer();
    else if (const auto *tracks = dynamic_cast<const Answers<TrackSelectionRequest> *>(dialog))
        answer = tracks->answer();
    else if (const auto *artists = dynamic_cast<const Answers<ArtistSelectionRequest> *>(dialog))
        answer = artists->answer();
    // Without an answer the criteria carry the condition "none" and no params, so handedBack
    // always returns both keys.
    const GridQuery::Criteria criteria = answer.value_or(GridQuery::Criteria{QStringLiteral("none"), {}});
    // The where text comes from a fresh GridQuery carrying only these criteria; callers append it
    // directly after "SELECT ... FROM table", relying on its own leading space as in " WHERE
    // jetlike(Artist, ?)".
    return {{QStringLiteral("where"), GridQuery{}.with(criteria).whereText()},
            {QStringLiteral("params"), criteria.params}};
}

// Title expected on exclamation messages from the chart-date checks; the information message for
// chart positions is compared against a differently cased title.
const QString kExclamationTitle = QStringLiteral("SONDRILLA");

} // namespace

// Each private slot is a QtTest function; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class SelectionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Opens each dialog in turn with one shared check and fails once, listing every clipped
    // caption or operator entry together.
    void everyCaptionAndOperatorIsShownWhole()
    {
        SearchFixture p;
        QStringList cut;
        const auto check = [&cut](SelectionDialog *w) {
            // A label counts as cut when it starts left of its frame or is narrower than its size
            // hint.
            for (QLabel *l : w->Frame1->findChildren<QLabel *>())
                if (l->x() < 0 || l->width() < l->sizeHint().width())
                    cut << w->name() + u' ' + l->text();
            auto *position = w->findChild<QComboBox *>(QStringLiteral("cboPosition"));
            auto *box = w->findChild<QLineEdit *>(QStringLiteral("txtPosition"));
            if (!position || !box) { // the artist dialog has no chart row
                // Every path clicks Close so that the modal dialog ends before the next
                // showModalFor.
                w->cmdClose->click();
                return;
            }
            // Each operator's needed width is what the style gives for an editable combo wrapped
            // around that text, frame and arrow included; a result wider than the combo means the
            // entry is cut.
            QStyleOptionComboBox option;
            option.initFrom(position);
            option.editable = true;
            for (const QString &entry : entries(position)) {
                const QSize text(position->fontMetrics().horizontalAdvance(entry), position->height());
                if (position->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, position).width()
                    > position->width())
                    cut << w->name() + u' ' + entry;
            }
            // geometry().right() is x + width - 1, so a combo that ends just before the box passes
            // and any overlap fails.
            if (position->geometry().right() >= box->x())
                cut << w->name() + QStringLiteral(" cboPosition over txtPosition");
            w->cmdClose->click();
        };
        // The artist dialog takes the early return, so only its labels are checked.
        p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, check);
        p.showModalFor<frmArtistSelect>(ArtistSelectionRequest{}, check);
        p.showModalFor<frmTrackSelect>(TrackSelectionRequest{}, check);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    // Checks the album dialog's opening state against the fixture's catalogue: focus, caption,
    // list contents and defaults, the closed to-date box, and an empty answer after OK with
    // nothing changed.
    void albumDialogOpensInItsLoadState()
    {
        SearchFixture p;
        QWidget *focus = nullptr;
        auto *d = p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            // Focus is recorded on entry, before anything is clicked, so it shows where the dialog
            // itself puts it.
            focus = QApplication::focusWidget();
            w->cmdOK->click();
        });
        // OK hides the dialog but leaves it loaded, so its widgets can still be read here.
        QVERIFY(d && d->isLoaded());
        QCOMPARE(focus, d->cmdCancel);
        QCOMPARE(d->caption(), QStringLiteral(" Albums Selection Screen"));
        const QStringList cats = entries(d->cboCats);
        // 33 is "(none)" plus the fixture's categories; the artist dialog's list and the
        // locked-catalogue rows expect the same count.
        QCOMPARE(cats.size(), 33);
        QCOMPARE(cats.first(), QStringLiteral("(none)"));
        QCOMPARE(cats.mid(1, 3), (QStringList{"Blues", "Christmas Music", "Classical"}));
        // The shorter "Rock" must sort ahead of "Rock 'n' Roll", which type-ahead on "roc" depends
        // on later.
        QVERIFY(cats.indexOf(QStringLiteral("Rock")) < cats.indexOf(QStringLiteral("Rock 'n' Roll")));
        QCOMPARE(entries(d->cboMedium), (QStringList{"(none)", "2CD", "2LP", "CD", "DAT", "LP", "PRT", "SCD", "Tape"}));
        for (TypeAheadCombo *list : {d->cboCats, d->cboMedium})
            QCOMPARE(list->currentText(), QStringLiteral("(none)"));
        for (TypeAheadCombo *list : {d->cboTitleCriteria, d->cboArtistCriteria, d->cboLabelCriteria,
                                     d->cboProducerCriteria, d->cboEngineerCriteria})
            QCOMPARE(entries(list), (QStringList{"Begins with", "Contains", "Ends with"}));
        QCOMPARE(entries(d->cboPosition), (QStringList{"Is lower than", "Is equal to", "Is higher than"}));
        QCOMPARE(entries(d->cboDate), (QStringList{"Is after", "Is between", "Is equal to", "Is before"}));
        QCOMPARE(d->cboDate->currentText(), QStringLiteral("Is after"));
        QVERIFY(!d->txtChartDateTo->isEnabled());
        QCOMPARE(d->cmdClose->text(), QStringLiteral("&Close"));
        // With nothing chosen, OK hands back criteria whose where text is empty.
        QVERIFY(handedBack(d).value(QStringLiteral("where")).toString().isEmpty());
        // The dialog outlives the modal run, so each test unloads it after reading its widgets.
        d->Unload();
    }

    void listsOfAnEmptyCatalogHoldNone()
    {
        // The catalogue is built from this one statement, so Categories and Medium get no rows and
        // each list keeps only "(none)".
        SearchFixture p(QStringLiteral("INSERT INTO Albums (Title) VALUES ('x');"));
        QStringList cats, media, artistCats;
        p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            cats = entries(w->cboCats);
            media = entries(w->cboMedium);
        });
        p.showModalFor<frmArtistSelect>(ArtistSelectionRequest{},
                                        [&](frmArtistSelect *w) { artistCats = entries(w->cboCats); });
        QCOMPARE(cats, QStringList{"(none)"});
        QCOMPARE(media, QStringList{"(none)"});
        QCOMPARE(artistCats, QStringList{"(none)"});
    }

    // "(none)" comes first even before names that sort ahead of "(", so that a fresh
    // dialog chooses no category or medium.
    void noneStaysFirstBeforeAnyName()
    {
        // '#' (0x23) and the apostrophe (0x27) both come before '(' (0x28) in code order, so a
        // plain sort would place "#1 Hits" and "'80s" ahead of "(none)"; doubled quotes in SQL
        // store a single apostrophe.
        SearchFixture p(QStringLiteral(R"(
            INSERT INTO Categories VALUES ('Blues'), ('''80s'), ('#1 Hits');
            INSERT INTO Medium VALUES ('Shellac', '''78'), ('Compact Disc', 'CD');
            INSERT INTO Albums (Title) VALUES ('x');
        )"));
        QStringList cats, media, artistCats;
        QString catShown, mediumShown, artistCatShown;
        p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            cats = entries(w->cboCats);
            media = entries(w->cboMedium);
            catShown = w->cboCats->currentText();
            mediumShown = w->cboMedium->currentText();
        });
        p.showModalFor<frmArtistSelect>(ArtistSelectionRequest{}, [&](frmArtistSelect *w) {
            artistCats = entries(w->cboCats);
            artistCatShown = w->cboCats->currentText();
        });
        // After "(none)" the names keep code order: '#' before '\'' before 'B'.
        QCOMPARE(cats, (QStringList{"(none)", "#1 Hits", "'80s", "Blues"}));
        QCOMPARE(artistCats, cats);
        // The Medium list shows the second column of each row, so 'Shellac' appears as "'78" and
        // 'Compact Disc' as "CD".
        QCOMPARE(media, (QStringList{"(none)", "'78", "CD"}));
        for (const QString &shown : {catShown, mediumShown, artistCatShown})
            QCOMPARE(shown, QStringLiteral("(none)"));
    }

    // Types criteria with keys, presses OK with Enter, then runs the handed-back where and params
    // against Albums, expecting the single album "Blue".
    void albumCriteriaReachTheGridAsTyped()
    {
        SearchFixture p;
        auto *d = p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            QTest::keyClicks(w->txtTitle, QStringLiteral(" blue "));
            QTest::keyClick(w->txtTitle, Qt::Key_Return); // to OK, not into the text
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            w->cboCats->setFocus(Qt::TabFocusReason);
            // Type-ahead picks the first category beginning with the typed letters, which in the
            // fixture is "Contemporary Folk".
            QTest::keyClicks(w->cboCats, QStringLiteral("co"));
            QCOMPARE(w->cboCats->currentText(), QStringLiteral("Contemporary Folk"));
            QTest::keyClick(w->cboCats, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            // The loan check is part of the answer too, so the row count below is taken with it in
            // force.
            w->chkLoan->setChecked(true);
            QTest::keyClick(w->cmdOK, Qt::Key_Return); // a second Enter presses OK
        });
        // Hidden rather than unloaded, so txtTitle and cmdClose can still be read.
        QVERIFY(d && !d->host()->isVisible());
        QCOMPARE(d->txtTitle->text(), QStringLiteral(" blue ")); // handed on untrimmed
        QCOMPARE(d->cmdClose->text(), QStringLiteral("&Close"));
        const QVariantMap c = handedBack(d);
        d->Unload();
        // The where text is appended straight after the table name and its params passed in the
        // order the dialog produced them.
        const Result<Rows> rows = p.db().query(QStringLiteral("SELECT Title FROM Albums")
                                                   + c[QStringLiteral("where")].toString(),
                                               c[QStringLiteral("params")].toList());
        // Title, category and loan conditions together must leave exactly one album.
        QCOMPARE(rows->rows.size(), 1);
        QCOMPARE(rows->rows[0][0].toString(), QStringLiteral("Blue"));
    }

    // An operator whose text is emptied drops its field from the answer even when the field has
    // text: the title's "Blue" disappears and only the artist criterion remains.
    void clearedOperatorDropsItsCriterion()
    {
        SearchFixture p;
        auto *d = p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            w->txtTitle->setText(QStringLiteral("Blue"));
            w->cboTitleCriteria->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->cboTitleCriteria, Qt::Key_Backspace); // the whole text, not a character
            QVERIFY(w->cboTitleCriteria->currentText().isEmpty());
            w->txtArtist->setText(QStringLiteral("davis"));
            w->cboArtistCriteria->setFocus(Qt::TabFocusReason);
            // After F2, typing "e" selects the only operator starting with that letter, "Ends
            // with".
            QTest::keyClick(w->cboArtistCriteria, Qt::Key_F2);
            QTest::keyClicks(w->cboArtistCriteria, QStringLiteral("e"));
            QCOMPARE(w->cboArtistCriteria->currentText(), QStringLiteral("Ends with"));
            w->cmdOK->click();
        });
        // handedBack is called twice on purpose: reading the answer does not change it.
        QCOMPARE(handedBack(d).value(QStringLiteral("where")).toString(), QStringLiteral(" WHERE jetlike(Artist, ?)"));
        // "Ends with" puts '*' before the typed "davis", so the pattern is anchored at the end.
        QCOMPARE(handedBack(d).value(QStringLiteral("params")).toList(), QVariantList{QStringLiteral("*davis")});
        d->Unload();
    }

    // Typing "0a1" keeps "01": the letter is refused with an information message while both digits
    // are accepted.
    void chartPositionTakesDigitsOnly()
    {
        SearchFixture p;
        QString text;
        p.showModalFor<frmTrackSelect>(TrackSelectionRequest{}, [&](frmTrackSelect *w) {
            w->txtPosition->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w->txtPosition, QStringLiteral("0a1"));
            text = w->txtPosition->text();
            QTest::keyClick(w->txtPosition, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
        });
        // The refused "a" leaves the digits either side of it joined.
        QCOMPARE(text, QStringLiteral("01"));
        QCOMPARE(p.messages.texts(),
                 QStringList{
                     QStringLiteral("The Chart Position field accepts only numerical characters\n(Figures 1 to 9).")});
        // Information messages carry this title with OKOnly, unlike the exclamation messages of
        // the date checks.
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("Sondrilla"));
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
    }

    // Drives the masked chart-date box: a typed month gains its separator, Enter moves on only
    // from an empty or complete box, and the to box follows the operator and the from box.
    void chartDateBoxesFollowTheMaskAndTheOperator()
    {
        SearchFixture p;
        p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            w->txtChartDate->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->txtChartDate, Qt::Key_Return); // empty: on to OK
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            w->txtChartDate->setFocus(Qt::TabFocusReason);
            // "5" becomes "05/" with the cursor at 3: the month is padded to two digits and the
            // separator added, ready for the year.
            QTest::keyClicks(w->txtChartDate, QStringLiteral("5"));
            QCOMPARE(w->txtChartDate->text(), QStringLiteral("05/"));
            QCOMPARE(w->txtChartDate->cursorPosition(), 3);
            QTest::keyClick(w->txtChartDate, Qt::Key_Return); // filled, to box closed: stays
            QCOMPARE(QApplication::focusWidget(), w->txtChartDate);
            // Completing the year moves the focus to OK by itself because the to box is closed.
            QTest::keyClicks(w->txtChartDate, QStringLiteral("99"));
            QCOMPARE(w->txtChartDate->text(), QStringLiteral("05/99"));
            QCOMPARE(QApplication::focusWidget(), w->cmdOK); // to box closed

            // "Is between" opens nothing by itself; Enter in the list leads into the from box,
            // whose gain of focus opens the to box.
            w->cboDate->setFocus(Qt::TabFocusReason);
            // "is b" matches both "Is between" and "Is before"; the first in list order, "Is
            // between" at index 1 ahead of index 3, is chosen.
            QTest::keyClicks(w->cboDate, QStringLiteral("is b"));
            QCOMPARE(w->cboDate->currentText(), QStringLiteral("Is between"));
            QVERIFY(!w->txtChartDateTo->isEnabled());
            QTest::keyClick(w->cboDate, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->txtChartDate);
            QVERIFY(w->txtChartDateTo->isEnabled());
            w->txtChartDate->selectAll();
            QTest::keyClicks(w->txtChartDate, QStringLiteral("1")); // replaces the whole date, moves on
            QCOMPARE(w->txtChartDate->text(), QStringLiteral("1"));
            QCOMPARE(QApplication::focusWidget(), w->txtChartDateTo);
            QTest::keyClicks(w->txtChartDateTo, QStringLiteral("12/99"));
            QCOMPARE(w->txtChartDateTo->text(), QStringLiteral("12/99"));
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            w->txtChartDate->clear(); // emptying the from box closes and empties the to box
            QVERIFY(!w->txtChartDateTo->isEnabled());
            QVERIFY(w->txtChartDateTo->text().isEmpty());
        });
        // None of these steps shows a message.
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Each row gives an operator, the from and to texts, the expected message, and the texts each
    // box must hold if the dialog stays open.
    void okChecksTheChartDates_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message"); // empty: the dialog hides
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("toAfter");
        // %1 receives the refused text as it was typed.
        const QString notADate = QStringLiteral("The value entered into the Chart Date field ('%1') is not a valid "
                                                "date.\nPlease re-enter.");
        const QString toNotADate = QStringLiteral("The value entered into the Chart Date (to) field ('%1') is not a "
                                                  "valid date.\nPlease re-enter.");
        // The messages are compared verbatim, so they must match the dialog's text character for
        // character.
        const QString earlier = QStringLiteral("The 'to' Date ('%1') is earlier than then 'from' Date ('%2').\n"
                                               "Please re-enter 'to' Date.");
        // With "Is after" the to box is closed, so its "07/99" is emptied and the dialog hides
        // without a check.
        QTest::newRow("after, a leftover to date is emptied") << "Is after"
                                                              << "05/99"
                                                              << "07/99"
                                                              << ""
                                                              << "05/99"
                                                              << "";
        // With no from date and the to box closed, no date is checked and OK hides the dialog.
        QTest::newRow("no from date, no check") << "Is equal to"
                                                << ""
                                                << ""
                                                << ""
                                                << ""
                                                << "";
        // Month 13 is not valid, so "13/99" is refused and its box emptied.
        QTest::newRow("from not a date") << "Is after"
                                         << "13/99"
                                         << "" << notADate.arg("13/99") << ""
                                         << "";
        // The partial "05/" is not a date: the to box is emptied and the from date kept.
        QTest::newRow("between, to not a date") << "Is between"
                                                << "05/99"
                                                << "05/" << toNotADate.arg("05/") << "05/99"
                                                << "";
        // "04/99" is before "05/99", so the earlier-date message names the to date first and then
        // the from date.
        QTest::newRow("between, to earlier") << "Is between"
                                             << "05/99"
                                             << "04/99" << earlier.arg("04/99", "05/99") << "05/99"
                                             << "";
        // Under "Is between" an empty to box gives the earlier-date message, not the not-a-date
        // one, with an empty first argument.
        QTest::newRow("between, to empty") << "Is between"
                                           << "05/99"
                                           << "" << earlier.arg("", "05/99") << "05/99"
                                           << "";
        // Unlike the "Is equal to" row, "Is between" checks even when both boxes are empty.
        QTest::newRow("between, both empty") << "Is between"
                                             << ""
                                             << "" << earlier.arg("", "") << ""
                                             << "";
        // Equal dates pass because the to date only has to be no earlier than the from date.
        QTest::newRow("between, equal dates pass") << "Is between"
                                                   << "05/99"
                                                   << "05/99"
                                                   << ""
                                                   << "05/99"
                                                   << "05/99";
        // "01/00" counts as later than "12/99", so year 00 is read after 99 rather than a century
        // before it.
        QTest::newRow("between, a later century") << "Is between"
                                                  << "12/99"
                                                  << "01/00"
                                                  << ""
                                                  << "12/99"
                                                  << "01/00";
    }

    // Runs each row on the track dialog and records visibility, focus and box texts inside the
    // callback, while the dialog can still be inspected as shown.
    void okChecksTheChartDates()
    {
        QFETCH(QString, op);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, fromAfter);
        QFETCH(QString, toAfter);
        SearchFixture p;
        bool stayed = false;
        QWidget *focus = nullptr;
        auto *d = p.showModalFor<frmTrackSelect>(TrackSelectionRequest{}, [&](frmTrackSelect *w) {
            // The operator is set before the from box takes focus, since the focus gain opens the
            // to box only under "Is between".
            w->cboDate->selectMatching(op);
            w->txtChartDate->setText(from);
            w->txtChartDate->setFocus(Qt::TabFocusReason); // opens the to box for "Is between"
            // The to text is set only after the focus step so that it goes into an already opened
            // box.
            w->txtChartDateTo->setText(to);
            // A mouse click moves the focus to OK as a user's click would; the focus rule checked
            // below for a closed to box depends on that.
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
            stayed = w->host()->isVisible();
            focus = QApplication::focusWidget();
            if (stayed) {
                QCOMPARE(w->txtChartDate->text(), fromAfter);
                QCOMPARE(w->txtChartDateTo->text(), toAfter);
            }
        });
        // At most one message is shown per OK.
        QCOMPARE(p.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // The dialog stays open exactly when a message was shown.
        QCOMPARE(stayed, !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
            QCOMPARE(p.messages.shown[0].title, kExclamationTitle);
            // From-box messages say "Chart Date field"; the to-box message says "Chart Date (to)
            // field" and the earlier-date message names neither, so both fall through to the to
            // box or OK.
            const bool fromRefused = message.contains(QLatin1String("Chart Date field"));
            // The refused box gets the focus; a closed to box cannot, and OK keeps it.
            QCOMPARE(focus, fromRefused ? static_cast<QWidget *>(d ? d->txtChartDate : nullptr)
                            : d && d->txtChartDateTo->isEnabled() ? static_cast<QWidget *>(d->txtChartDateTo)
                                                                  : static_cast<QWidget *>(d ? d->cmdOK : nullptr));
        } else {
            // Rows without a message hid the dialog, and the boxes hold what OK accepted,
            // including a to box emptied under "Is after".
            QVERIFY(d);
            QCOMPARE(d->txtChartDate->text(), fromAfter);
            QCOMPARE(d->txtChartDateTo->text(), toAfter);
            d->Unload();
        }
    }

    // Cancel returns every box, list and check to its opening state, leaves the dialog open with
    // focus on Cancel, and a following OK hands back an empty where.
    void cancelClearsEveryCriterionAndStays()
    {
        SearchFixture p;
        bool visible = false;
        QWidget *focus = nullptr;
        auto *d = p.showModalFor<frmAlbumSelect>(AlbumSelectionRequest{}, [&](frmAlbumSelect *w) {
            for (QLineEdit *box : {w->txtTitle, w->txtArtist, w->txtLabel, w->txtProducer, w->txtEngineer,
                                   w->txtLocation, w->txtPosition})
                box->setText(QStringLiteral("1"));
            // Index 2 differs from each list's opening entry, so the reset is visible.
            for (TypeAheadCombo *list : {w->cboCats, w->cboMedium, w->cboTitleCriteria, w->cboPosition})
                list->setCurrentIndex(2);
            w->chkLoan->setChecked(true);
            w->cboDate->selectMatching(QStringLiteral("Is between"));
            w->txtChartDate->setText(QStringLiteral("05/99"));
            w->txtChartDateTo->setText(QStringLiteral("06/99"));
            QVERIFY(w->txtChartDateTo->isEnabled());
            // An emptied operator must also come back as "Begins with".
            w->cboEngineerCriteria->setEditText(QString());
            // Focus is put on txtTitle first so that finding it on cmdCancel afterwards shows the
            // album dialog's Cancel moves it there.
            w->txtTitle->setFocus(Qt::TabFocusReason);
            w->cmdCancel->click();
            visible = w->host()->isVisible();
            focus = QApplication::focusWidget();
            w->cmdOK->click(); // hands back the cleared criteria
        });
        QVERIFY(visible);
        QCOMPARE(focus, d->cmdCancel);
        for (QLineEdit *box : {d->txtTitle, d->txtArtist, d->txtLabel, d->txtProducer, d->txtEngineer, d->txtLocation,
                               d->txtPosition, d->txtChartDate, d->txtChartDateTo})
            QVERIFY(box->text().isEmpty());
        QCOMPARE(d->cboCats->currentText(), QStringLiteral("(none)"));
        QCOMPARE(d->cboMedium->currentText(), QStringLiteral("(none)"));
        QCOMPARE(d->cboTitleCriteria->currentText(), QStringLiteral("Begins with"));
        QCOMPARE(d->cboEngineerCriteria->currentText(), QStringLiteral("Begins with"));
        QCOMPARE(d->cboPosition->currentText(), QStringLiteral("Is lower than"));
        QCOMPARE(d->cboDate->currentText(), QStringLiteral("Is after"));
        QVERIFY(!d->txtChartDateTo->isEnabled());
        QVERIFY(!d->chkLoan->isChecked());
        QVERIFY(handedBack(d).value(QStringLiteral("where")).toString().isEmpty());
        d->Unload();
    }

    // Track dialog: focus starts on the title operator, titles are trimmed, the first position
    // operator is "Is greater than", and a second showing starts empty.
    void trackDialogTrimsAndStartsFresh()
    {
        SearchFixture p;
        QWidget *focus = nullptr;
        auto *d = p.showModalFor<frmTrackSelect>(TrackSelectionRequest{}, [&](frmTrackSelect *w) {
            focus = QApplication::focusWidget();
            QTest::keyClicks(w->cboTitleCriteria, QStringLiteral("c")); // whole text selected on entry
            QCOMPARE(w->cboTitleCriteria->currentText(), QStringLiteral("Contains"));
            QTest::keyClick(w->cboTitleCriteria, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->txtTitle);
            QTest::keyClicks(w->txtTitle, QStringLiteral("  flow "));
            w->cboArtistCriteria->setFocus(Qt::TabFocusReason);
            // Enter in an operator list moves the focus to its text box.
            QTest::keyClick(w->cboArtistCriteria, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->txtArtist);
            QTest::keyClick(w->txtArtist, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            QTest::keyClick(w->cmdOK, Qt::Key_Return);
        });
        QCOMPARE(focus, d->cboTitleCriteria);
        // The typed "  flow " comes back trimmed to "flow", unlike the album and artist dialogs,
        // which keep the spaces.
        QCOMPARE(d->txtTitle->text(), QStringLiteral("flow"));
        QCOMPARE(d->cboPosition->itemText(0), QStringLiteral("Is greater than"));
        const QVariantMap c = handedBack(d);
        d->Unload();
        // "Contains" with "flow" finds two track rows in the fixture.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks") + c[QStringLiteral("where")].toString(),
                         c[QStringLiteral("params")].toList()),
                 2); // "Orinoco Flow" on two albums

        // Cancel clears without moving the focus, and the next showing is fresh.
        d = p.showModalFor<frmTrackSelect>(TrackSelectionRequest{}, [&](frmTrackSelect *w) {
            QCOMPARE(w->txtTitle->text(), QString());
            QCOMPARE(w->cboTitleCriteria->currentText(), QStringLiteral("Begins with"));
            w->txtArtist->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w->txtArtist, QStringLiteral("abc"));
            // An emptied position operator is restored to the track dialog's own first entry.
            w->cboPosition->setEditText(QString());
            w->cmdCancel->click();
            QCOMPARE(QApplication::focusWidget(), w->txtArtist); // the focus stays
            QVERIFY(w->txtArtist->text().isEmpty());
            QCOMPARE(w->cboPosition->currentText(), QStringLiteral("Is greater than"));
        });
        // After the second run the dialog is gone or no longer loaded, so it is not unloaded here.
        QVERIFY(!d || !d->isLoaded());
    }

    // The artist dialog opens with focus on OK, so Enter at once hides it with an empty answer; a
    // second showing builds role and category conditions.
    void artistDialogHandsBackNothingAtOnce()
    {
        SearchFixture p;
        QWidget *focus = nullptr;
        QStringList cats;
        auto *d = p.showModalFor<frmArtistSelect>(ArtistSelectionRequest{}, [&](frmArtistSelect *w) {
            focus = QApplication::focusWidget();
            cats = entries(w->cboCats);
            // Enter is sent to whatever had focus on entry, which is asserted below to be OK.
            QTest::keyClick(focus, Qt::Key_Return);
        });
        QCOMPARE(focus, d->cmdOK);
        QCOMPARE(cats.size(), 33);
        QCOMPARE(cats.first(), QStringLiteral("(none)"));
        QVERIFY(!d->host()->isVisible());
        QVERIFY(handedBack(d).value(QStringLiteral("where")).toString().isEmpty());
        d->Unload();

        d = p.showModalFor<frmArtistSelect>(ArtistSelectionRequest{}, [&](frmArtistSelect *w) {
            w->txtRole->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w->txtRole, QStringLiteral(" singer"));
            QTest::keyClick(w->txtRole, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            w->cboCats->setFocus(Qt::TabFocusReason);
            // "roc" picks "Rock" ahead of "Rock 'n' Roll", the shorter name sorting first.
            QTest::keyClicks(w->cboCats, QStringLiteral("roc"));
            QTest::keyClick(w->cboCats, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->cmdOK);
            w->cmdOK->click();
        });
        QCOMPARE(d->txtRole->text(), QStringLiteral(" singer")); // not trimmed by the dialog
        // The role's leading S is sought in both its spellings, the letter's and the long s's.
        QCOMPARE(handedBack(d).value(QStringLiteral("where")).toString(),
                 QStringLiteral(" WHERE ((PrimaryRole >= ? COLLATE NOCASE AND PrimaryRole < ? COLLATE NOCASE) OR "
                                "(PrimaryRole >= ? COLLATE NOCASE AND PrimaryRole < ? COLLATE NOCASE)) AND "
                                "jetlike(PrimaryRole, ?) AND PrimaryCategory = ? COLLATE NOCASE"));
        // The role " singer" is trimmed to "singer"; each spelling gets a range from "singer" up
        // to "singes" (last letter raised by one), then "singer*" goes to jetlike and "Rock" to
        // the category.
        QCOMPARE(handedBack(d).value(QStringLiteral("params")).toList(),
                 (QVariantList{QStringLiteral("singer"), QStringLiteral("singes"), QStringLiteral("\u017Finger"),
                               QStringLiteral("\u017Finges"), QStringLiteral("singer*"), QStringLiteral("Rock")}));
        d->Unload();
    }

    // Another program adds a category while the album selection is open: at the next look
    // for other writers the Category list offers it, the medium chosen stays chosen, and
    // OK selects the albums of the new category.
    void categoriesFollowAnotherProgram()
    {
        SearchFixture p;
        // The first album with a non-empty medium is moved into the new category, and its medium
        // is chosen first so that the re-read must keep it.
        const QVariantList album =
            p.db()
                .query(QStringLiteral("SELECT ID, Title, Medium FROM Albums WHERE Medium <> '' ORDER BY ID LIMIT 1"))
                ->rows.value(0);
        QCOMPARE(album.size(), 3);
        const QString medium = album[2].toString();
        // The grid is opened through its menu action and its Select button opens the dialog, so
        // OK's answer reaches the grid's own query.
        p.trigger(QStringLiteral("mnuAlbumGrid"));
        auto *grid = qobject_cast<frmAGrid *>(Forms::runtime().activeChild());
        QVERIFY(grid);
        QString category;
        QString mediumShown;
        QVERIFY(driveModal<frmAlbumSelect>(
            [grid] { QTest::mouseClick(grid->findChild<QPushButton *>(QStringLiteral("cmdSelect")), Qt::LeftButton); },
            [&](frmAlbumSelect *d) {
                d->cboMedium->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(d->cboMedium, medium);
                QCOMPARE(d->cboMedium->currentText(), medium);
                // The change goes through a separate connection to the catalogue file, outside
                // this process's connection, as another program's would.
                QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                        QStringLiteral("INSERT INTO Categories (Category) VALUES ('Zydeco');"
                                                       "UPDATE Albums SET Category = 'Zydeco' WHERE ID = %1;")
                                            .arg(album[0].toLongLong())
                                            .toUtf8()
                                            .constData()));
                // Firing the timer by hand runs the look for other writers now; processEvents
                // delivers whatever that queued to the dialog.
                QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
                QCoreApplication::processEvents();
                mediumShown = d->cboMedium->currentText();
                d->cboCats->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(d->cboCats, QStringLiteral("zy"));
                category = d->cboCats->currentText();
                QTest::keyClick(d->cboCats, Qt::Key_Return);
                // The first Enter leaves the list with focus on OK, so the second Enter is sent to
                // OK.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK
            }));
        QCOMPARE(mediumShown, medium);
        QCOMPARE(category, QStringLiteral("Zydeco"));
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        // Row 0 is not searched for the title, so two rows mean a single album selected; its cells
        // must include that album's title.
        QCOMPARE(grid->grdDate->rows(), 2);
        QStringList shown;
        for (int c = 0; c < grid->grdDate->cols(); ++c)
            shown << grid->grdDate->textMatrix(1, c);
        QVERIFY2(shown.contains(album[1].toString()), qPrintable(shown.join(u'|')));
    }

    // Opened from its grid while another program holds the catalogue, a selection dialog
    // says once that its lists of names cannot be read, shows that it cannot, and offers
    // no choice from them ("(none)" alone, off); once the lock has gone they are read by
    // themselves, at the next look for other writers or notice of a change.
    void namesOpenedOnALockedCatalogueAreSaidAndReadAgain_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QList<int>>("sizes"); // each list's entries once read, "(none)" with them
        QTest::addColumn<QString>("how");
        // Each dialog runs twice: once re-read by the timer's look alone, once after another
        // connection's change as well.
        for (const char *how : {"the look", "a notice"}) {
            QTest::addRow("albums, %s", how)
                << "mnuAlbumGrid"
                << "frmAlbumSelect" << QStringList{"cboCats", "cboMedium"} << QList<int>{33, 9} << how;
            QTest::addRow("artists, %s", how) << "mnuArtistGrid"
                                              << "frmArtistSelect" << QStringList{"cboCats"} << QList<int>{33} << how;
        }
    }
    void namesOpenedOnALockedCatalogueAreSaidAndReadAgain()
    {
        QFETCH(QString, grid);
        QFETCH(QString, dialog);
        QFETCH(QStringList, lists);
        QFETCH(QList<int>, sizes);
        QFETCH(QString, how);
        const ShortLockWaits waits(50);
        SearchFixture p;
        const LockedAsMade locked(dialog, [] { return App().CatalogDatabase.path(); });
        p.trigger(grid);
        Form *opener = Forms::runtime().activeChild();
        QVERIFY(opener && p.messages.shown.isEmpty());
        bool ran = false;
        // The script runs when the named dialog opens from the grid's Select button below, so it
        // must be set before that click.
        p.scripts[dialog] = [&](Form *d) {
            ran = true;
            QVERIFY(locked.lock() && locked.lock()->isHeld());
            const QStringList told = p.messages.texts();
            // Exactly one message was shown, the one about the locked catalogue.
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.first()));
            QVERIFY2(d->windowTitle().endsWith(QStringLiteral(" - (the Catalog cannot be read)")),
                     qPrintable(d->windowTitle()));
            for (const QString &name : lists) {
                auto *list = d->findChild<QComboBox *>(name);
                QVERIFY(list);
                QCOMPARE(entries(list), QStringList{"(none)"});
                QVERIFY2(!list->isEnabled(), qPrintable(name));
            }

            // After the release, "a notice" rows also write through another connection, creating
            // and dropping a table so the change leaves no data behind.
            locked.lock()->release();
            if (how == QLatin1String("a notice"))
                QVERIFY(
                    otherConnection(App().CatalogDatabase.path(), "CREATE TABLE LockGone (x); DROP TABLE LockGone;"));
            // Both kinds of row fire the timer; for "the look" it is the only trigger of the
            // re-read.
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            QCoreApplication::processEvents();
            for (int i = 0; i < lists.size(); ++i) {
                auto *list = d->findChild<QComboBox *>(lists[i]);
                QCOMPARE(entries(list).size(), sizes[i]);
                // Re-read lists still show "(none)", so no choice is made for the user.
                QCOMPARE(list->currentText(), QStringLiteral("(none)"));
                QVERIFY2(list->isEnabled(), qPrintable(lists[i]));
            }
            QVERIFY2(!d->windowTitle().contains(QStringLiteral("cannot be read")), qPrintable(d->windowTitle()));
            // Re-reading shows no further message.
            QCOMPARE(p.messages.texts(), told);
            // Close ends the modal run so the click below returns.
            d->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        };
        QTest::mouseClick(opener->findChild<QPushButton *>(QStringLiteral("cmdSelect")), Qt::LeftButton);
        // QVERIFY failures inside the script return only from the lambda and are recorded by
        // QtTest; ran proves the dialog opened at all.
        QVERIFY(ran);
    }
};

SONDRILLA_TEST(SelectionDialogTest)
#include "SelectionDialogTest.moc"
