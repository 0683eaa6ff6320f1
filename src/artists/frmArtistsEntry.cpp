// Entering an artist: Add and Edit, the fields' focus and keyboard rules, Save and Cancel.

#include "frmArtists.h"

#include "ArtistRules.h"
#include "platform/db/Transaction.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/ArtistStore.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmArtists::wireFields()
{
    for (QLineEdit *e : {txtName, txtAKA, txtRole, txtDef})
        EntryFields::discardEnter(e);
    for (QLineEdit *e : {txtName, txtAKA, txtRole, txtCat, txtDef})
        EntryFields::trimOnLeave(e);
}

Result<bool> frmArtists::startEntry(Mode mode)
{
    if (mode == Mode::Editing) {
        m_nameAtEdit = txtName->text();
        BlankCategoryOnEdit = Mandatory::isBlank(txtCat);
    }
    // A list that cannot be read starts no entry: nothing could be chosen from it.
    const Result<QStringList> categories = ListStore(App().CatalogDatabase).categories();
    if (!categories)
        return categories.error();
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (!started.ok() || !*started)
        return started;
    FillCategoryList(*categories);
    return true;
}

Result<bool> frmArtists::checkEntry()
{
    // A name emptied while editing is refused as one left blank while adding, and said;
    // then the fields as leaving them would have left them (Save from the menu leaves the
    // focus where it is).
    return mandatoryFilled() && EntryFields::applySaveRules(this);
}

Result<RecordWindow::Stored> frmArtists::storeEntry()
{
    // The single-blank rule for the optional fields.
    for (QLineEdit *e : {txtAKA, txtRole, txtDef})
        e->setText(ArtistRules::singleBlank(e->text()));
    txtCat->setText(ArtistRules::singleBlank(cboCats->currentText()));
    Recordset &rs = Data1->recordset();
    if (const Outcome set = rs.setValue(Column::Artists::Soundex, SoundexCode(TrimBlanks(txtName->text()))); !set)
        return set.error();
    const Outcome stored = storeWithCopies();
    if (!stored && stored.error().number == DbError::DuplicateKey) {
        // A name already recorded is no passing fault: the entry is dropped.
        MsgBox(QStringLiteral("This Artist is already recorded in this Catalog.\n"
                              "This new record has not been added."),
               Vb::Exclamation | Vb::OKOnly);
        return dropped();
    }
    // A lock, a read-only file or a full disk passes: what was typed stays in entry, to
    // be saved again or cancelled.
    if (!stored)
        return stored.error();
    return Stored{rs.lastModified()};
}

Outcome frmArtists::storeWithCopies()
{
    Database &db = App().CatalogDatabase;
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    // The copies take the name the row is given; a name left as shown is not written,
    // and its copies stay as they are.
    const QString newName = txtName->text();
    const bool named = isAdding() || newName != m_nameAtEdit;
    if (named) {
        // A name recorded once, whatever the case of any of its letters.
        const Lookup<qint64> other = ArtistStore(db).otherNamed(
            newName, isEditing() ? std::optional<qint64>(shownId().toLongLong()) : std::nullopt);
        if (!other)
            return other.error();
        if (*other)
            return DbError::make(DbError::DuplicateKey);
    }
    if (isEditing() && named) {
        // An old name that cannot be read is a failed save: the copies would keep it.
        const Lookup<QString> oldName = ArtistStore(db).name(shownId().toLongLong());
        if (!oldName)
            return oldName.error();
        if (*oldName)
            if (const Outcome copies = ArtistRules::renameCopies(db, **oldName, newName); !copies)
                return copies.error();
    }
    if (const Outcome updated = Data1->update(); !updated)
        return updated;
    return tx.commit();
}
