#pragma once

#include "FileListDialog.h"
#include "platform/forms/WindowRequest.h"

class QFrame;

// The catalogue chooser ("ChangeDB"), the quiz-file chooser ("Quiz", "QuizMaker",
// "Scoreboard") and the general file picker of the media and picture windows, chosen by
// the opener's tag. The picker's calling protocol is PickFile (platform/filelists), which
// reaches this window through what RegisterCatalogWindows installs.
class frmDBPath : public FileListDialog, public RequestServed
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDBPath";
    frmDBPath();

    QString tag() const { return m_tag; }
    // The opener's tag, taken as the window loads (a non-empty one); a window already
    // loaded keeps the tag it loaded with.
    void serveRequest(const WindowRequest &request) override;
    // The general picker's question, before it is shown: its caption, the lists started in
    // the folder showing the files of the pattern, and the kind of file lblPath names.
    void askFor(const QString &caption, const QString &folder, const QString &pattern, const QString &kind);

    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *pnlButtons = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void Form_Load() override;
    void actionClick() override { cmdOK_Click(); }
    void fileClicked(const QString &folder, const QString &fileName) override;

private:
    void cmdOK_Click();
    void checkQuizFile(const QString &path);
    void changeCatalog(const QString &path);

    QString m_tag;
};
