// Entering an artist: Add and Edit, the fields' focus and keyboard rules, Save and Cancel.

#include "frmArtists.h"

#include "ArtistRules.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/db/Transaction.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "stores/ArtistStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
} // namespace

bool frmArtists::blankNameCheck()
{
    if (!TrimBlanks(txtName->text()).isEmpty())
        return true;
    txtName->clear();
    MandatoryFieldMessage(QStringLiteral("Artist"));
    txtName->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmArtists::wireFields()
{
    auto toAdd = [this](QWidget *field) { ControlEvents::handOn(field, cmdAdd); };
    // Browsing, no field keeps the focus, so a shown artist cannot be typed over; while
    // entering, a field after the name cannot be reached with the name blank.
    ControlEvents::of(txtName)->GotFocus = [this, toAdd] {
        if (!isEntering())
            toAdd(txtName);
    };
    for (QLineEdit *e : {txtAKA, txtRole, txtDef})
        ControlEvents::of(e)->GotFocus = [this, toAdd, e] {
            if (isEntering())
                blankNameCheck();
            else
                toAdd(e);
        };
    ControlEvents::of(txtCat)->GotFocus = [this, toAdd] { toAdd(txtCat); };
    ControlEvents::of(cboCats)->GotFocus = [this] { blankNameCheck(); };

    const QList<QPair<QWidget *, QWidget *>> chain{
        {txtName, txtAKA}, {txtAKA, txtRole}, {txtRole, cboCats}, {txtCat, txtDef}, {txtDef, cmdConfirm}};
    for (const auto &[from, to] : chain) {
        QWidget *target = to;
        EntryFields::enterMovesTo(from, [target] { return target; });
    }
    cboCats->setNextControl(txtDef);
    for (QLineEdit *e : {txtName, txtAKA, txtRole, txtDef})
        EntryFields::discardEnter(e);
    for (QLineEdit *e : {txtName, txtAKA, txtRole, txtCat, txtDef})
        EntryFields::trimOnLeave(e);
}

void frmArtists::AddNewRecord()
{
    if (isEntering())
        return;
    AddingArtist = true;
    BeginEditMode();
    Data1->addNew();
    txtName->setFocus(Qt::OtherFocusReason);
}

void frmArtists::EditRecord()
{
    if (isEntering() || !showsArtist())
        return;
    EditingArtist = true;
    m_nameAtEdit = txtName->text();
    BlankCategoryOnEdit = TrimBlanks(txtCat->text()).isEmpty();
    BeginEditMode();
    Data1->edit();
}

void frmArtists::ConfirmUpdate()
{
    const bool adding = AddingArtist;
    if (!isEntering())
        return;
    // A name emptied while editing is refused as one left blank while adding, and said.
    if (!blankNameCheck())
        return;

    // The fields as leaving them would have left them (Save from the menu leaves the focus
    // where it is), then the single-blank rule for the optional ones.
    if (!EntryFields::applySaveRules(this))
        return;
    Recordset &rs = Data1->recordset();
    rs.setValue(QStringLiteral("Soundex"), SoundexCode(TrimBlanks(txtName->text())));
    for (QLineEdit *e : {txtAKA, txtRole, txtDef})
        e->setText(ArtistRules::singleBlank(e->text()));
    txtCat->setText(ArtistRules::singleBlank(cboCats->currentText()));

    const DbError error = storeEntry();
    if (error.isError() && error.number != DbError::DuplicateKey) {
        // A lock, a read-only file or a full disk passes: what was typed stays in entry,
        // to be saved again or cancelled.
        MsgBox(QStringLiteral("The following error has occurred: %1\n%2").arg(error.number).arg(error.text),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    if (error.isError()) {
        // A name already recorded is no passing fault: the entry is dropped.
        MsgBox(QStringLiteral("This Artist is already recorded in this Catalog.\n"
                              "This new record has not been added."),
               Vb::Exclamation | Vb::OKOnly);
        Data1->cancelUpdate();
    }
    (adding ? AddingArtist : EditingArtist) = false;
    if (!error.isError()) {
        // The artist saved is shown (one whose artist was deleted elsewhere shows one
        // again), on the record set read again as every window reads it after a write.
        m_follower->moved();
        followOwnWrite();
    }
    EndEditMode();
    reportEmptyTable();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

DbError frmArtists::storeEntry()
{
    Database &db = App().CatalogDatabase;
    Transaction tx(db);
    if (!tx.isActive())
        return db.lastError().isError() ? db.lastError() : DbError::make(DbError::General);
    // The copies take the name the row is given; a name left as shown is not written,
    // and its copies stay as they are.
    const QString newName = txtName->text();
    const bool named = AddingArtist || newName != m_nameAtEdit;
    if (named) {
        // A name recorded once, whatever the case of any of its letters.
        const Lookup<qint64> other = ArtistStore(db).otherNamed(
            newName, EditingArtist ? std::optional<qint64>(SavedArtistID.toLongLong()) : std::nullopt);
        if (!other)
            return db.lastError();
        if (*other)
            return DbError::make(DbError::DuplicateKey);
    }
    if (EditingArtist && named) {
        // An old name that cannot be read is a failed save: the copies would keep it.
        const Lookup<QString> oldName = ArtistStore(db).name(SavedArtistID.toLongLong());
        if (!oldName)
            return db.lastError();
        if (*oldName && !ArtistRules::renameCopies(db, **oldName, newName))
            return db.lastError();
    }
    if (!Data1->update())
        return Data1->lastError();
    if (!tx.commit())
        return db.lastError().isError() ? db.lastError() : DbError::make(DbError::General);
    return DbError();
}

void frmArtists::CancelUpdate()
{
    if (!isEntering())
        return;
    Data1->recordset().cancelUpdate();
    Data1->Refresh();
    EndEditMode();
    const bool adding = AddingArtist;
    AddingArtist = false;
    EditingArtist = false;
    MsgBox(adding ? QStringLiteral("Artist has NOT been added!") : QStringLiteral("Artist has NOT been edited!"),
           Vb::Information | Vb::OKOnly);
}
