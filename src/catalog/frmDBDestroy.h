#pragma once

#include "FileListDialog.h"
#include "platform/forms/WindowRequest.h"

// Destroys catalogue files, or quiz files when the quiz editor opens it ("QuizMaker"):
// never a file the program ships or needs, never the open one, only a file of the right
// kind, and only after the user confirms.
class frmDBDestroy : public FileListDialog, public RequestServed
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDBDestroy";
    frmDBDestroy();

    QString tag() const { return m_tag; }
    // The opener's tag, taken as the window loads (a non-empty one); a window already
    // loaded keeps the tag it loaded with.
    void serveRequest(const WindowRequest &request) override;
    QPushButton *cmdDestroy = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    void actionClick() override { cmdDestroy_Click(); }

private:
    void cmdDestroy_Click();
    bool refused(const QString &path, bool quiz) const;
    bool confirmed(const QString &path, bool quiz) const;

    QString m_tag;
};
