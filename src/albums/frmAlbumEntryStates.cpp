// Entering an album: the lists an entry chooses from, filled as it starts and kept up to
// date while it lasts, and the chart boxes as the entry finds them.

#include "frmAlbumEntry.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Busy.h"
#include "shell/AppState.h"
#include "stores/ArtistStore.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLineEdit>

Result<bool> frmAlbumEntry::startEntry(Mode mode)
{
    const bool editing = mode == Mode::Editing;
    // The lists are read afresh from the catalogue for every entry, which an edit waits for
    // under the hourglass.
    std::optional<WaitCursor> wait;
    if (editing)
        wait.emplace();
    // A new album starts with the lists empty; an edit opens them on the album's values.
    // Lists that cannot be read start no entry: nothing could be chosen from them.
    const ListStore lists(App().CatalogDatabase);
    if (const Outcome filled = fillList(cboCats, lists.categories(), txtCategory->text(), editing); !filled)
        return filled.error();
    if (const Outcome filled = fillList(cboMedium, lists.mediumCodes(), txtMedium->text(), editing); !filled)
        return filled.error();
    fillArtistList(txtArtist->text(), editing);
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (!started.ok() || !*started)
        return started;
    if (editing) {
        // The chart boxes are open, in the entry look only while there is a chart position.
        const bool chart = !Mandatory::isBlank(txtChart);
        for (QLineEdit *e : chartSubFields()) {
            EntryFields::setEntryLook(e, chart);
            e->setEnabled(true);
        }
    } else {
        // Until a chart position is typed a new album has no chart date.
        txtChart->clear();
        for (QLineEdit *e : chartSubFields())
            e->setEnabled(false);
    }
    return true;
}

Outcome frmAlbumEntry::fillList(TypeAheadCombo *list, const Result<QStringList> &entries, const QString &shown,
                                bool selectShown)
{
    if (!entries)
        return entries.error();
    list->setEntries(*entries);
    // An edit opens each list on the value its display box shows, matched ignoring case;
    // a value no longer in the list stays as it was rather than becoming the first entry.
    if (selectShown)
        list->selectMatching(shown);
    return {};
}

void frmAlbumEntry::fillArtistList(const QString &shown, bool selectShown, bool keepChoice)
{
    // A catalogue that cannot be read leaves the list as it was; Save checks the name.
    if (const auto artists = ArtistStore(App().CatalogDatabase).choices())
        cboArtist->setKeyedEntries(*artists, keepChoice);
    if (selectShown)
        cboArtist->selectMatching(shown);
}

void frmAlbumEntry::refreshLists(const CatalogChanges &changes)
{
    // What was chosen or typed stays; the lists offer what the catalogue holds now.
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
