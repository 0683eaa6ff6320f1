#include "frmCategory.h"

#include "ListRules.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
} // namespace

frmCategory::frmCategory()
    : ReferenceList(kName,
                    {"Category", "mnuCategories", " Use to Add a New Category ", " Use to Delete selected Category "},
                    3450, 3525)
{
    followTables({Table::Categories});
    setCaption(QStringLiteral(" Categories"));
    setFixedClientSizeTwips(5040, 4080);
    setHelpContextID(10);
    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral(" Existing Categories "));
    QPalette face = List1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    List1->setPalette(face);
    place(List1, 150, 150, 3090, 3180);
    txtCategory = Controls::textBox(this, "txtCategory", 20, 150, 3525, 3090, 315, " New Category's Name ");
    setEntryFields({txtCategory});
    showRowsIn(List1, [this] { FillList(); });
    Controls::tabChain({cmdAdd, cmdDelete, cmdClose, cmdConfirm, cmdCancel, List1, txtCategory});

    connect(cmdDelete, &QPushButton::clicked, this, &frmCategory::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmCategory::ConfirmUpdate);
    connect(List1, &ListBox::Click, this, [this] { setDeleteEnabled(true); });
    // Browsing, the box cannot be typed in; its text is not trimmed when it is left.
    ControlEvents::of(txtCategory)->GotFocus = [this] {
        if (!isAdding())
            ControlEvents::handOn(txtCategory, cmdClose);
    };
    EntryFields::enterMovesTo(txtCategory, [this] { return cmdConfirm; });
    EntryFields::discardEnter(txtCategory);
}

void frmCategory::Form_Load()
{
    CenterForm(this);
    // A list that cannot be read is shown as it stands, empty.
    if (const Result<bool> any = ListStore(App().CatalogDatabase).hasCategories(); any.ok() && *any) {
        FillList();
        Forms::runtime().showWindowMenus(true);
    }
}

void frmCategory::FillList()
{
    // Alphabetical whatever the case, as the list box keeps its entries; each entry knows
    // its own row. A list that cannot be read stays as it was, until the next write.
    const Result<QList<ListStore::Category>> rows = ListStore(App().CatalogDatabase).categoryRows();
    if (!rows)
        return;
    List1->clear();
    for (const ListStore::Category &row : *rows) {
        auto *item = new QListWidgetItem(row.name, List1);
        item->setData(Qt::UserRole, row.rowId);
    }
}

void frmCategory::ConfirmUpdate()
{
    if (!isAdding() || !filled(txtCategory, QStringLiteral("Category")))
        return;
    const Database &db = App().CatalogDatabase;
    const ListStore lists(db);
    // Not knowing what is recorded is a failed save, never taken for "not recorded".
    const Result<QStringList> stored = lists.categories();
    if (!stored) {
        reportFailure(QStringLiteral("saved"), stored.error().text);
        return;
    }
    if (ListRules::recordedCategory(*stored, txtCategory->text()) >= 0) {
        MsgBox(ListRules::categoryRecorded(), Vb::Exclamation | Vb::OKOnly);
        finishAdd();
        return;
    }
    // Stored as typed, blanks around it included.
    if (const Outcome added = lists.addCategory(txtCategory->text()); !added) {
        reportFailure(QStringLiteral("saved"), added.error().text);
        return;
    }
    followOwnWrite();
    finishAdd();
}

void frmCategory::DeleteRecord()
{
    QListWidgetItem *chosen = List1->selectedItems().value(0);
    const QString name = chosen ? chosen->text() : QString();
    if (MsgBox(ListRules::deleteQuestion(name), Vb::Question | Vb::YesNo | Vb::DefaultButton2) == Vb::Yes
        && chosen) {
        // Exactly the row of the chosen entry, while it reads as listed: no other row that
        // reads alike, nor one given its row id meanwhile.
        const Database &db = App().CatalogDatabase;
        if (const Outcome removed = ListStore(db).removeCategory({chosen->data(Qt::UserRole).toLongLong(), name}))
            followOwnWrite();
        else
            reportDeleteFailure(removed.error());
    }
    setDeleteEnabled(false);
}
