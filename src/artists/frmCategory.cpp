#include "frmCategory.h"

#include "ListRules.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Controls.h"
#include "shell/WindowRoutines.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/WindowRoutines.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {
const QString kTitle = QStringLiteral("SONDRILLA");
} // namespace

frmCategory::frmCategory()
    : ReferenceList(kName,
                    {"Category", "mnuCategories", " Use to Add a New Category ", " Use to Delete selected Category "},
                    3450, 3525)
{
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
    if (!App().CatalogDatabase.query(QStringLiteral("SELECT 1 FROM Categories LIMIT 1")).rows.isEmpty()) {
        FillList();
        EnableMainMenus();
    }
}

void frmCategory::FillList()
{
    List1->clear();
    // Alphabetical whatever the case, as the list box keeps its entries; each entry knows
    // its own row.
    const QueryResult rows =
        App().CatalogDatabase.query(QStringLiteral("SELECT rowid, Category FROM Categories ORDER BY Category, rowid"));
    for (const QVariantList &row : rows.rows) {
        auto *item = new QListWidgetItem(row.value(1).toString(), List1);
        item->setData(Qt::UserRole, row.value(0));
    }
}

void frmCategory::catalogChanged(const CatalogChanges &changes)
{
    if (!changes.touches(QStringLiteral("Categories")))
        return;
    // The list as stored now; the entry chosen stays chosen while its row is there, and
    // Delete goes off with it when it is gone.
    const QListWidgetItem *chosen = List1->selectedItems().value(0);
    const QVariant row = chosen ? chosen->data(Qt::UserRole) : QVariant();
    const int scroll = List1->verticalScrollBar()->value();
    FillList();
    List1->verticalScrollBar()->setValue(scroll);
    for (int i = 0; row.isValid() && i < List1->count(); ++i) {
        if (List1->item(i)->data(Qt::UserRole) == row) {
            List1->setCurrentRow(i);
            return;
        }
    }
    setDeleteEnabled(false);
}

void frmCategory::ConfirmUpdate()
{
    if (!isAdding() || !filled(txtCategory, QStringLiteral("Category")))
        return;
    Database &db = App().CatalogDatabase;
    QStringList stored;
    for (const QVariantList &row : db.query(QStringLiteral("SELECT Category FROM Categories")).rows)
        stored << row.value(0).toString();
    if (ListRules::recordedCategory(stored, txtCategory->text()) >= 0) {
        MsgBox(ListRules::categoryRecorded(), Vb::Exclamation | Vb::OKOnly, kTitle);
        finishAdd();
        return;
    }
    // Stored as typed, blanks around it included.
    if (!db.exec(QStringLiteral("INSERT INTO Categories (Category) VALUES (?)"), {txtCategory->text()})) {
        reportFailure(QStringLiteral("saved"), db.lastError().text);
        return;
    }
    FillList();
    finishAdd();
}

void frmCategory::DeleteRecord()
{
    QListWidgetItem *chosen = List1->selectedItems().value(0);
    const QString name = chosen ? chosen->text() : QString();
    if (MsgBox(ListRules::deleteQuestion(name), Vb::Question | Vb::YesNo | Vb::DefaultButton2, kTitle) == Vb::Yes
        && chosen) {
        // Exactly the row of the chosen entry: no other row that reads alike.
        Database &db = App().CatalogDatabase;
        if (db.exec(QStringLiteral("DELETE FROM Categories WHERE rowid = ?"), {chosen->data(Qt::UserRole)}))
            delete chosen;
        else
            reportFailure(QStringLiteral("deleted"), db.lastError().text);
    }
    setDeleteEnabled(false);
}
