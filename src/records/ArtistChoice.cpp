/*
 * Finds the ID of the artist a combo box names in the catalogue, correcting the box to the
 * recorded spelling, or warns and refocuses the box with an invalid ID when none matches.
 */
#include "ArtistChoice.h"

#include "RecordTexts.h"

#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/ArtistStore.h"

#include <QComboBox>

Result<QVariant> RecordedArtistId(QComboBox *list)
{
    const QString name = TrimBlanks(list->currentText());
    const Lookup<ArtistStore::Choice> artist = ArtistStore(App().CatalogDatabase).byName(name);
    if (!artist)
        return artist.error();
    // A read that worked but found no artist falls through to the warning.
    if (*artist) {
        const auto &[id, recorded] = **artist;
        if (list->currentText() != recorded)
            list->setEditText(recorded);
        return QVariant(id);
    }
    MsgBox(RecordTexts::notRecorded(QStringLiteral("Artist"), name), Vb::Exclamation | Vb::OKOnly);
    list->setFocus(Qt::OtherFocusReason);
    return QVariant();
}
