#include "ArtistChoice.h"

#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/ArtistStore.h"

#include <QComboBox>

QVariant RecordedArtistId(QComboBox *list, DbError *unreadable)
{
    const QString name = TrimBlanks(list->currentText());
    const Lookup<ArtistStore::Choice> artist = ArtistStore(App().CatalogDatabase).byName(name);
    if (!artist) {
        *unreadable = artist.error();
        return QVariant();
    }
    if (*artist) {
        const auto &[id, recorded] = **artist;
        if (list->currentText() != recorded)
            list->setEditText(recorded);
        return id;
    }
    MsgBox(QStringLiteral("The Artist \"%1\" is not recorded in this Catalog.\nPlease choose an Artist from the list.")
               .arg(name),
           Vb::Exclamation | Vb::OKOnly);
    list->setFocus(Qt::OtherFocusReason);
    return QVariant();
}
