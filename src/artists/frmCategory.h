#pragma once

#include "ReferenceList.h"
#include "platform/forms/ListBox.h"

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
    Result<bool> checkEntry() override;
    Result<Stored> storeEntry() override;
    QString chosenName() const override;
    Outcome removeChosen() override;

private:
    Outcome FillList();
};
