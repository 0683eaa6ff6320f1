#pragma once

#include "FileListDialog.h"

// Destroys catalogue files, or quiz files when the quiz editor opens it ("QuizMaker"):
// never a file the program ships or needs, never the open one, only a file of the right
// kind, and only after the user confirms.
class frmDBDestroy : public FileListDialog
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDBDestroy";
    frmDBDestroy();

    QString tag() const { return m_tag; }
    QPushButton *cmdDestroy = nullptr;

protected:
    void Form_Load() override;
    void actionClick() override { cmdDestroy_Click(); }

private:
    void cmdDestroy_Click();
    bool refused(const QString &path, bool quiz) const;
    bool confirmed(const QString &path, bool quiz) const;

    QString m_tag;
};
