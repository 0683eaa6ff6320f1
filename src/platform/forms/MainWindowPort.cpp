/*
 * Keeps the installed main window in a file-level pointer and answers with a do-nothing port while
 * none is installed.
 */
#include "MainWindowPort.h"

namespace {

class NoMainWindow final : public MainWindowPort
{
public:
    QString statusText() const override { return {}; }
    void setStatusText(const QString &) override {}
    void paintStatusNow() override {}
    void enableMenuItem(MenuItem, bool) override {}
    bool isMenuItemChecked(MenuItem) const override { return false; }
    void checkMenuItem(MenuItem, bool) override {}
    void showWindowState(QWidget *, bool) override {}
    void showWindowMenus(bool) override {}
    void placeToolbar(ToolbarPlace) override {}
    void setLargeButtons(bool) override {}
    void setColourButtons(bool) override {}
    void setToolbarShown(bool) override {}
    void customizeToolbar() override {}
};

NoMainWindow g_none;
MainWindowPort *g_main = nullptr;

} // namespace

// A null pointer, as after install(nullptr), falls back to g_none, whose requests do nothing and
// whose questions answer empty or false.
MainWindowPort &MainWindowPort::current() { return g_main ? *g_main : g_none; }

void MainWindowPort::install(MainWindowPort *main) { g_main = main; }
