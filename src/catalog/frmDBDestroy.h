#pragma once

#include "FileListDialog.h"
#include "catalog/CatalogRequests.h"
#include "platform/forms/Asked.h"

// Destroys catalogue files, or quiz files when the quiz editor opens it: never a file the
// program ships or needs, never the open one nor one another copy of the program has open,
// only a file of the right kind, and only after the user confirms.
class frmDBDestroy : public FileListDialog, public Serves<DestroyRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = DestroyRequest::kWindow;
    frmDBDestroy();

    DestroyRequest::Files files() const { return m_files; }
    // The files it destroys, taken as the window loads; a window already loaded keeps
    // those it loaded with.
    void serve(const DestroyRequest &request) override;
    QPushButton *cmdDestroy = nullptr;

protected:
    void Form_Load() override;
    void actionClick() override { cmdDestroy_Click(); }

private:
    void cmdDestroy_Click();
    bool refused(const QString &path, bool quiz) const;
    bool confirmed(const QString &path, bool quiz) const;
    // Another copy of the program has the file open: said, naming it; true then.
    bool toldOpenElsewhere(const QString &path, bool quiz) const;

    DestroyRequest::Files m_files = DestroyRequest::Files::Catalogs;
};
