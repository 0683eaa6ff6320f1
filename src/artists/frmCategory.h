#pragma once

#include "ReferenceList.h"
#include "platform/forms/ListBox.h"
#include "stores/ListStore.h"

// The window as the Data Entry menu opens it: as it is, the one open brought forward.
struct CategoriesRequest
{
    static constexpr const char *kWindow = "frmCategory";
};

// The catalogue's categories, in alphabetical order: added (no two alike whatever their
// case) and deleted, never renamed.
class frmCategory : public ReferenceList
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCategory";
    frmCategory();

    ListBox *List1 = nullptr;
    QLineEdit *txtCategory = nullptr;

protected:
    Result<Stored> store(const ColumnValues &) override;
    QString chosenName() const override;
    Remove removeChosen() const override;
    Result<QList<Listed>> readRows() const override;
    void showRows(const QList<Listed> &rows) override;
    Result<bool> chosenListed() const override;

private:
    // The row chosen, as the list shows it; none when none is.
    std::optional<ListStore::Category> chosen() const;
};
