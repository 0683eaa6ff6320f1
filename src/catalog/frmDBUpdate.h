#pragma once

#include "FileListDialog.h"
#include "platform/db/Database.h"

// Update Database: brings the chosen catalogue, made by an earlier version, up to the
// current layout in place and reports whether anything had to change.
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
