/*
 * Checks that each search and selection dialog, left by its cancel or close button, by Esc or by
 * its window's close box, hands back a cancelled answer and stays loaded but hidden for its opener
 * to read. showModal maps a dialog name to the request that opens it, and the fixture loads that
 * dialog, runs the row's script while it is shown modally and returns it. A second showing must
 * start from the design caption again, and no message box may appear. A separate case shows that
 * Find, asked through askWith, answers nothing and leaves no frmFind loaded.
 */
#include "SearchFixture.h"
#include "common/Asking.h"
#include "common/TestMain.h"

#include "search/GridRequests.h"
#include "search/frmFind.h"
#include "search/frmSoundex.h"

namespace {

// Shows the dialog modally as its opener does, and returns it still loaded when it hid.
Form *showModal(SearchFixture &p, const QString &dialog, const SearchFixture::Script &script)
{
    if (dialog == QLatin1String(frmFind::kName))
        return p.showModalFor<Form>(FindRequest{FindRequest::List::AlbumsToLend}, script);
    if (dialog == QLatin1String(frmSoundex::kName))
        return p.showModalFor<Form>(SoundexRequest{SoundexRequest::Of::Artists}, script);
    if (dialog == QLatin1String(SortRequest::kWindow))
        return p.showModalFor<Form>(SortRequest{{QStringLiteral("Album"), QStringLiteral("Artist")}}, script);
    if (dialog == QLatin1String(GridSearchRequest::kWindow))
        return p.showModalFor<Form>(GridSearchRequest{}, script);
    if (dialog == QLatin1String(AlbumSelectionRequest::kWindow))
        return p.showModalFor<Form>(AlbumSelectionRequest{}, script);
    if (dialog == QLatin1String(TrackSelectionRequest::kWindow))
        return p.showModalFor<Form>(TrackSelectionRequest{}, script);
    // Any name not matched above opens the artist selection, which is how the frmArtistSelect rows
    // reach it.
    return p.showModalFor<Form>(ArtistSelectionRequest{}, script);
}

} // namespace

class HandBackTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWayOfLeavingHandsBackCancelled_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("design");
        QTest::addColumn<int>("way"); // 0 the button, 1 Esc, 2 the close box
        const struct
        {
            const char *dialog, *button, *design;
        } dialogs[] = {{"frmAlbumSelect", "cmdClose", "&Close"},  {"frmTrackSelect", "cmdClose", "&Close"},
                       {"frmArtistSelect", "cmdClose", "&Close"}, {"frmSort", "cmdCancel", "&Cancel"},
                       {"frmSGrid", "cmdCancel", "Cance&l"},      {"frmSoundex", "cmdCancel", "Cance&l"},
                       {"frmFind", "cmdCancel", "Cance&l"}};
        // Seven dialogs times three ways make 21 rows, each named for the dialog and the way, e.g.
        // "frmSort cmdCancel", "frmSort Esc" and "frmSort close box".
        for (const auto &d : dialogs)
            for (int way : {0, 1, 2})
                QTest::addRow("%s %s", d.dialog,
                              way == 0   ? d.button
                              : way == 1 ? "Esc"
                                         : "close box")
                    << d.dialog << d.button << d.design << way;
    }

    void everyWayOfLeavingHandsBackCancelled()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(QString, design);
        QFETCH(int, way);
        SearchFixture p;
        QString captionWhenShown;
        // The script runs while the dialog is up modally; it records the caption before leaving,
        // so the design state can be checked after the dialog has hidden.
        Form *d = showModal(p, dialog, [&](Form *f) {
            auto *b = f->findChild<QPushButton *>(button);
            captionWhenShown = b->text();
            // Esc goes to whichever widget holds focus in the modal dialog, as a user's key would;
            // the close box is the host window's close().
            if (way == 0)
                b->click();
            else if (way == 1)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                f->host()->close();
        });
        QCOMPARE(captionWhenShown, design);
        QVERIFY(d); // hidden, never unloaded by itself: the opener reads it
        QVERIFY(d->isLoaded());
        QVERIFY(!d->host()->isVisible());
        // Whichever way was used, the button's caption now reads kCancelled, the value the opener
        // looks for.
        QCOMPARE(d->findChild<QPushButton *>(button)->text(), AnsweringDialog::kCancelled);
        QVERIFY(d->Unload()); // the opener's unload goes through

        // The next showing starts from the design state again.
        Form *again = showModal(p, dialog,
                                [&](Form *f) { captionWhenShown = f->findChild<QPushButton *>(button)->text(); });
        QCOMPARE(captionWhenShown, design);
        // This script never leaves the dialog, so it may come back null, already unloaded or still
        // loaded; each case passes as long as any unload it still needs succeeds.
        QVERIFY(!again || !again->isLoaded() || again->Unload());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void aFindLeftInAnyListAnswersNothingAndCloses_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void aFindLeftInAnyListAnswersNothingAndCloses()
    {
        QFETCH(bool, closeBox);
        SearchFixture p;
        bool shown = false;
        const auto found = askWith<frmFind>(FindRequest{FindRequest::List::Albums}, [&](frmFind *f) {
            shown = true;
            if (closeBox)
                f->host()->close();
            else
                f->cmdCancel->click();
        });
        QVERIFY(shown);
        QVERIFY(!found);
        // Unlike showModal, askWith leaves no frmFind registered with the runtime once it has its
        // answer.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmFind")));
    }
};

SONDRILLA_TEST(HandBackTest)
#include "HandBackTest.moc"
