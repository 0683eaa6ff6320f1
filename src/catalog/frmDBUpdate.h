#pragma once

#include "FileListDialog.h"
#include "platform/db/Database.h"

// The dialog as the File menu opens it, as it is.
struct CatalogUpdateRequest
{
    static constexpr const char *kWindow = "frmDBUpdate";
};

// Update Database: gives the chosen catalogue, made by an earlier version or stripped by
// another tool, every table, field and index of the layout it lacks, in place, and says
// what it added.
class frmDBUpdate : public FileListDialog
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDBUpdate";
    frmDBUpdate();

    QPushButton *cmdUpdate = nullptr;

protected:
    void Form_Load() override;
    void actionClick() override { CheckAndUpgrade(); }

private:
    void CheckAndUpgrade();

    Database TargetDatabase;
};
