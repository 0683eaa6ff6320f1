#include "frmCategory.h"

#include "ListRules.h"
#include "platform/forms/Controls.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

using Row = RecordFields::Field<frmCategory>;

// The new category's box, under the list; the window's foot under its line.
constexpr RecordFields::Layout kLayout{.column = {3525, 450}};

// The commands' Tab places come before the list, and the box of a new name after it. The
// name is stored as typed, blanks around it included.
constexpr Row kFields[] = {
    Row::tabPlace<&frmCategory::cmdClose>(),
    Row::tabPlace<&frmCategory::cmdConfirm>(),
    Row::tabPlace<&frmCategory::cmdCancel>(),
    Row::tabPlace<&frmCategory::List1>(),
    Row::entry<&frmCategory::txtCategory>({}, {150, 3090}, nullptr, " New Category's Name ")
        .storedIn(&Column::Categories::Category)
        .named("Category")
        .keepsBlanks(),
};

} // namespace

frmCategory::frmCategory()
    : ReferenceList(
        kName, {"Category", MenuItem::Categories, " Use to Add a New Category ", " Use to Delete selected Category "},
        3450, 3525)
{
    setCaption(QStringLiteral(" Categories"));
    setHelpContextID(10);
    Controls::make<&frmCategory::List1>(this, {});
    List1->setToolTip(QStringLiteral(" Existing Categories "));
    QPalette face = List1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    List1->setPalette(face);
    place(List1, 150, 150, 3090, 3180);
    declareRows(this, Table::Categories, kFields, kLayout, List1, nullptr);
    setFixedClientSizeTwips(5040, fieldsEnd() + 105);
    connect(List1, &ListBox::Click, this, &frmCategory::rowClicked);
}

Result<QList<ReferenceList::Listed>> frmCategory::readRows() const
{
    // Alphabetical whatever the case, as the list box keeps its entries; each entry knows
    // its own row.
    const Result<QList<ListStore::Category>> rows = ListStore(database()).categoryRows();
    if (!rows)
        return rows.error();
    QList<Listed> listed;
    for (const ListStore::Category &row : *rows)
        listed << Listed{row.rowId, {row.name}};
    return listed;
}

void frmCategory::showRows(const QList<Listed> &rows)
{
    List1->clear();
    for (const Listed &row : rows) {
        auto *item = new QListWidgetItem(row.cells.value(0), List1);
        item->setData(Qt::UserRole, row.rowId);
    }
}

Result<RecordWindow::Stored> frmCategory::store(const ColumnValues &)
{
    // Stored as typed, blanks around it included, unless recorded already. Not knowing
    // what is recorded is a failed save, never taken for "not recorded".
    const QString typed = txtCategory->text();
    return stored(ListStore(database()).addCategory(typed, [&typed](const QStringList &recorded) {
        return ListRules::recordedCategory(recorded, typed) >= 0 ? ListRules::categoryRecorded() : QString();
    }));
}

QString frmCategory::chosenName() const
{
    const QListWidgetItem *chosen = List1->selectedItems().value(0);
    return chosen ? chosen->text() : QString();
}

std::optional<ListStore::Category> frmCategory::chosen() const
{
    // Exactly the row of the chosen entry, while it reads as listed: no other row that
    // reads alike, nor one given its row id meanwhile.
    const QListWidgetItem *item = List1->selectedItems().value(0);
    if (!item)
        return std::nullopt;
    return ListStore::Category{item->data(Qt::UserRole).toLongLong(), item->text()};
}

ReferenceList::Remove frmCategory::removeChosen() const
{
    return [this, shown = chosen()] { return shown ? ListStore(database()).removeCategory(*shown) : Outcome(); };
}

Result<bool> frmCategory::chosenListed() const
{
    const std::optional<ListStore::Category> shown = chosen();
    return shown ? ListStore(database()).isListed(*shown) : Result<bool>(false);
}
