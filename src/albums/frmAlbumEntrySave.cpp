// Saving an album: the mandatory fields, the chart fields and the artist checked, then the
// fields no control is bound to written beside the bound ones.

#include "frmAlbumEntry.h"

#include "platform/db/Transaction.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "records/ArtistChoice.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/Tables.h"
#include "stores/TrackStore.h"

#include <QLineEdit>

Result<bool> frmAlbumEntry::checkEntry()
{
    if (!mandatoryFilled())
        return false;
    // Every field as leaving it leaves it (trimmed, a date completed, a number or a year
    // checked), whatever the focus did: Save from the menu or the toolbar leaves the focus
    // where it is, and after a message box it may never have come back to the window.
    if (!EntryFields::applySaveRules(this))
        return false;
    // The display shown gives the other one; an empty display empties all three.
    if (!m_chart->settle())
        return false;
    // A name no artist has is refused instead of keeping another artist's link; a name
    // found is stored as the artist is recorded. A catalogue that cannot tell is no
    // refusal but a save that failed, told as Save tells every other.
    const Result<QVariant> artist = RecordedArtistId(cboArtist);
    if (!artist)
        return artist.error();
    m_artistId = *artist;
    return m_artistId.isValid();
}

Result<RecordWindow::Stored> frmAlbumEntry::storeEntry()
{
    // The fields no control is bound to. One the record set refuses (a catalogue without
    // that field) fails the save like any other refusal: reported, and nothing stored.
    Recordset &rs = Data1->recordset();
    const std::pair<QString, QVariant> unbound[] = {
        {Column::Albums::Soundex, SoundexCode(TrimBlanks(txtTitle->text()))},
        {Column::Albums::Category, cboCats->currentText()},
        {Column::Albums::Medium, cboMedium->currentText()},
        {Column::Albums::ArtistID, m_artistId},
        {Column::Albums::Artist, cboArtist->currentText()}};
    for (const auto &[field, value] : unbound)
        if (const Outcome set = rs.setValue(field, value); !set)
            return set.error();
    if (!isEditing())
        return RecordWindow::storeEntry();
    // The album's tracks keep a copy of its title: a new title reaches every copy with the
    // album's row, all or nothing, so that no track shows the album under its old title.
    Database &db = App().CatalogDatabase;
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    // The copies first: a refusal then leaves the entry as it is, to be saved again.
    const Outcome copies = TrackStore(db).retitleAlbumCopies(shownId().toLongLong(), txtTitle->text());
    if (!copies)
        return copies.error();
    Result<Stored> stored = RecordWindow::storeEntry();
    if (!stored)
        return stored;
    if (const Outcome done = tx.commit(); !done)
        return done.error();
    return stored;
}
