#include "ArtistChoice.h"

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
    if (*artist) {
        const auto &[id, recorded] = **artist;
        if (list->currentText() != recorded)
            list->setEditText(recorded);
        return QVariant(id);
    }
    MsgBox(QStringLiteral("The Artist \"%1\" is not recorded in this Catalog.\nPlease choose an Artist from the list.")
               .arg(name),
           Vb::Exclamation | Vb::OKOnly);
    list->setFocus(Qt::OtherFocusReason);
    return QVariant();
}
