// The album window's states: browsing an album, browsing with no album, adding, editing.

#include "frmAlbumEntry.h"

#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Busy.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/DataControl.h"
#include "shell/AppState.h"
#include "shell/WindowRoutines.h"
#include "shell/frmMain.h"
#include "stores/ArtistStore.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QList<QWidget *> frmAlbumEntry::recordButtons() const
{
    return {cmdDelete, cmdEdit, cmdFind, cmdSoundex, cmdNotes, cmdTracks, cmdSample, cmdPhoto, cmdVideo, cmdMusicians};
}

QList<QLineEdit *> frmAlbumEntry::entryTextBoxes() const
{
    return {txtTitle,   txtCatalog,   txtLabel,  txtPurchaseDate,  txtReleaseYear,     txtChart,    txtCountry,
            txtLocation, txtCondition, txtRating, txtPurchasePrice, txtReplacementCost, txtProducer, txtEngineer};
}

QList<QLineEdit *> frmAlbumEntry::chartSubFields() const { return {txtChartDate, txtChartWeek, txtChartYear}; }

void frmAlbumEntry::setEntryLook(QWidget *field, bool entry) { EntryFields::setEntryLook(field, entry); }

void frmAlbumEntry::setButtonsForEntry(bool entering)
{
    for (QWidget *w : recordButtons())
        w->setEnabled(!entering);
    for (QWidget *w : {static_cast<QWidget *>(cmdAdd), static_cast<QWidget *>(cmdClose),
                       static_cast<QWidget *>(cmdFirst), static_cast<QWidget *>(cmdPrevious),
                       static_cast<QWidget *>(cmdNext), static_cast<QWidget *>(cmdLast),
                       static_cast<QWidget *>(lstNotes)})
        w->setEnabled(!entering);
    cmdConfirm->setEnabled(entering);
    cmdCancel->setEnabled(entering);
}

void frmAlbumEntry::swapLists(bool lists)
{
    txtCategory->setVisible(!lists);
    cboCats->setVisible(lists);
    txtMedium->setVisible(!lists);
    cboMedium->setVisible(lists);
    txtArtist->setVisible(!lists);
    cboArtist->setVisible(lists);
}

void frmAlbumEntry::fillList(TypeAheadCombo *list, const std::optional<QStringList> &entries, const QString &shown,
                             bool selectShown)
{
    if (!entries)
        return;
    list->setEntries(*entries);
    // An edit opens each list on the value its display box shows, matched ignoring case;
    // a value no longer in the list stays as it was rather than becoming the first entry.
    if (selectShown)
        list->selectMatching(shown);
}

void frmAlbumEntry::fillArtistList(const QString &shown, bool selectShown, bool keepChoice)
{
    // A catalogue that cannot be read leaves the list as it was; Save checks the name.
    if (const auto artists = ArtistStore(App().CatalogDatabase).choices())
        cboArtist->setKeyedEntries(*artists, keepChoice);
    if (selectShown)
        cboArtist->selectMatching(shown);
}

void frmAlbumEntry::refreshEntryLists(const CatalogChanges &changes)
{
    const ListStore lists(App().CatalogDatabase);
    if (changes.touches(Table::Categories))
        if (const auto categories = lists.categories())
            cboCats->refill(*categories);
    if (changes.touches(Table::Medium))
        if (const auto codes = lists.mediumCodes())
            cboMedium->refill(*codes);
    if (changes.touches(Table::Artists)) {
        // An artist chosen before another window renamed it is offered under its new name;
        // a name no artist has any more stays as typed, for Save to refuse.
        fillArtistList(QString(), false, true);
    }
}

void frmAlbumEntry::EnterAddMode()
{
    setButtonsForEntry(true);
    for (QLineEdit *e : entryTextBoxes())
        setEntryLook(e, true);
    ReportWindowState(this);
    const ListStore lists(App().CatalogDatabase);
    fillList(cboCats, lists.categories(), QString(), false);
    fillList(cboMedium, lists.mediumCodes(), QString(), false);
    fillArtistList(QString(), false);
    for (QLineEdit *e : chartSubFields())
        e->setEnabled(false);
    swapLists(true);
}

void frmAlbumEntry::EnterEditMode()
{
    const WaitCursor wait;
    setButtonsForEntry(true);
    const bool chart = !txtChart->text().trimmed().isEmpty();
    for (QLineEdit *e : entryTextBoxes())
        setEntryLook(e, true);
    if (chart)
        for (QLineEdit *e : chartSubFields())
            setEntryLook(e, true);
    if (!lblID->text().isEmpty())
        EditedAlbumID = lblID->text();
    ReportWindowState(this);
    const ListStore lists(App().CatalogDatabase);
    fillList(cboCats, lists.categories(), txtCategory->text(), true);
    fillList(cboMedium, lists.mediumCodes(), txtMedium->text(), true);
    fillArtistList(txtArtist->text(), true);
    swapLists(true);
}

void frmAlbumEntry::LeaveEditMode()
{
    for (QLineEdit *e : entryTextBoxes() + chartSubFields())
        setEntryLook(e, false);
    if (Data1->recordset().recordCount() == 0)
        DisableRecordButtons();
    else
        for (QWidget *w : recordButtons())
            w->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(cmdAdd), static_cast<QWidget *>(cmdClose),
                       static_cast<QWidget *>(cmdFirst), static_cast<QWidget *>(cmdPrevious),
                       static_cast<QWidget *>(cmdNext), static_cast<QWidget *>(cmdLast),
                       static_cast<QWidget *>(lstNotes)})
        w->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    for (QLineEdit *e : chartSubFields())
        e->setEnabled(true);
    swapLists(false);
    if (!EditedAlbumID.isEmpty()) {
        Data1->findFirst(QStringLiteral("ID = ?"), {EditedAlbumID.toLongLong()});
        EditedAlbumID.clear();
    }
    ReportWindowState(this);
    // Browsing again: the cursor leaves the field it was typing in, so that the next keys
    // find Add rather than the album now shown.
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmAlbumEntry::DisableRecordButtons()
{
    for (QWidget *w : recordButtons())
        w->setEnabled(false);
}
