#pragma once

#include "FileListDialog.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Asked.h"

#include <QString>

#include <optional>

class QFrame;

// The catalogue chooser: the catalogue to open in place of the open one, which it opens
// itself and answers nothing, or the file picker of an opener, which answers the file chosen.
struct CatalogPathRequest
{
    static constexpr const char *kWindow = "frmDBPath";
    const PickerKind *picker = nullptr; // none: the catalogue to open
    using Answer = QString;
};

// The catalogue chooser, the quiz-file chooser and the general file picker of the media and
// picture windows, as its opener asks. The picker's calling protocol is PickFile
// (platform/filelists), which reaches this window through what RegisterCatalogWindows
// installs.
class frmDBPath : public FileListDialog, public Answers<CatalogPathRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = CatalogPathRequest::kWindow;
    frmDBPath();

    // The picker asked for; none: the catalogue chooser.
    const PickerKind *picker() const { return m_picker; }
    // Taken as the window loads; a window already loaded keeps what it loaded with.
    void serve(const CatalogPathRequest &request) override;
    // The file chosen with OK, once the picker hid.
    std::optional<QString> answer() const override { return m_chosen; }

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
    // The picker has its answer: it hides, and its opener reads it.
    void choose(const QString &path);

    const PickerKind *m_picker = nullptr;
    std::optional<QString> m_chosen;
};
