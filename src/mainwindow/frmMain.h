#pragma once

#include "MainToolbars.h"
#include "platform/forms/MainWindowPort.h"
#include "platform/forms/RecordCommands.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <span>

class Form;
class IniFile;
class IndexedToolbar;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QTimer;
namespace MenuTable {
struct Item;
struct Opens;
} // namespace MenuTable

// The main window: the parent of every child window, with the menu bar, the toolbar and
// the status bar. Its load handler is the program's start-up; closing it asks and then
// writes the settings back. The windows it opens ask things of it through MainWindowPort.
class frmMain : public QMainWindow, public MainWindowPort
{
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    // The one main window (nullptr before it exists).
    static frmMain *instance();

    // Start-up: false when the program must end at once (after a fatal message, or No to
    // the quiz-file question); nothing is written back then.
    bool MDIForm_Load();

    // A menu item by the name its row of the menu table gives it; a menu's own item by the
    // menu's name: as the user finds them. The program itself addresses them by their id.
    QAction *menuItem(const QString &name) const;
    QMenu *menu(const QString &name) const;

    // Status-bar panel 1.
    void setStatusText(const QString &text) override;
    QString statusText() const override;
    void paintStatusNow() override;
    QStatusBar *statusBar1() const;

    // The rest of what the windows ask of it.
    void enableMenuItem(MenuItem item, bool on) override;
    bool isMenuItemChecked(MenuItem item) const override;
    void checkMenuItem(MenuItem item, bool checked) override;
    void showWindowState(QWidget *window, bool activating) override;
    void showWindowMenus(bool shown) override;
    void placeToolbar(ToolbarPlace place) override;
    void setLargeButtons(bool large) override;
    void setColourButtons(bool colour) override;
    void setToolbarShown(bool shown) override;
    void customizeToolbar() override;

    // Window state, called by the child windows. MenuCheck and ToolbarCheck set the Data
    // menu, File > Print and the record buttons for what the window offers (RecordCommands)
    // in the state of the window in front, or take them away as it goes behind; a window
    // that offers nothing changes nothing.
    void EnableMenus();
    void DisableMenus();
    void MenuCheck(QWidget *window, bool activating);
    void ToolbarCheck(QWidget *window, bool activating);
    // A record command of the Data menu, File > Print or a toolbar button, carried out by
    // the window in front; nothing without one, or by one that takes none.
    void sendToActiveChild(RecordCommands::Command command);

    // Toolbar routines, also used by the options dialog.
    IndexedToolbar *toolbar(int variant) const { return m_toolbars.at(variant); }
    void LargeButtonsOn();
    void LargeButtonsOff();
    void ColorButtonsOff();
    void ColorButtonsOn();
    void HideToolbar();
    void ShowToolbar();
    void PlaceToolbarTop();
    void PlaceToolbarBottom();
    void PlaceToolbarLeft();
    void PlaceToolbarRight();

    // The ini file's path and whether start-up wrote the defaults this run.
    QString IniPathAndName;
    bool IniWritten = false;

public slots:
    // Menu handlers of the items that do more than open a window (the toolbar runs the same
    // ones).
    void mnuOpenCat_Click();
    void mnuDestroyCat_Click();
    void mnuUpdateDB_Click();
    void mnuImport_Click() {}
    void mnuExport_Click() {}
    void mnuExit_Click();
    void mnuAlbums_Click();
    void mnuShowGraph_Click();
    void mnuStartQuiz_Click();
    void mnuQuizMaker_Click();
    void mnuRepairQuiz_Click();
    void mnuCascade_Click();
    void mnuTileH_Click();
    void mnuTileV_Click();
    void mnuArrangeIcons_Click();
    void mnuCloseActive_Click();
    void mnuCloseAll_Click();
    void mnuCloseAllDisplayed_Click();
    void mnuShowToolbar_Click();
    void mnuStatusbar_Click();
    void mnuToolbarTop_Click();
    void mnuToolbarBottom_Click();
    void mnuToolbarLeft_Click();
    void mnuToolbarRight_Click();
    void mnuColor_Click();
    void mnuLargeButtons_Click();
    void mnuCustomize_Click();
    void mnuHideToolbar_Click();
    void mnuCDPlayer_Click();
    void mnuWavePlayer_Click();
    void mnuContents_Click();
    void mnuEMail_Click() {}

    // Toolbar events.
    void MainToolbar_ButtonClick(const QString &key);
    void MainToolbar_MouseUp(int button);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    // The item of that id, of that record command (nullptr: none on a menu), and the menu
    // of those items.
    QAction *action(MenuItem item) const { return m_addressed.at(size_t(item)); }
    QAction *commandItem(RecordCommands::Command command) const { return m_commandItems.value(int(command)); }
    QMenu *menuOf(std::span<const MenuTable::Item> items) const { return m_menusOf.value(items.data()); }
    // The toolbar pop-up's items that show or hide a set of buttons.
    void addButtonSets(QMenu *toolbar);
    void buildStatusBar();
    void buildToolbars();
    void updateClock();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, std::function<void()> handler);
    void fillWindowList();

    bool MDIForm_QueryUnload();
    void MDIForm_Unload();
    void WriteDefaultSettings(IniFile &ini);
    void restoreToolbar(const QString &lastToolbar);

    // Runs a menu item as a click on it does: its handler, the window it opens, or its
    // record command. The toolbar's buttons run their items so.
    void runItem(const MenuTable::Item &item);
    // Opening windows of the other parts, by their requests; nothing opens while a window
    // is not built.
    void openWindow(const MenuTable::Opens &opens);
    template<class Request> void togglePlayer(MenuItem item, MenuItem otherItem, const QString &refusal);
    void toggleToolbar(MenuItem item);
    void toggleStyle(MenuItem item, void (frmMain::*set)(bool));

    // Toolbar and window state.
    void setButton(RecordCommands::Command command, bool enabled);
    void alignToolbar(int align, MenuItem item, const char *word);
    void toggleButtonSet(QAction *item, const QList<int> &buttons);
    void RefreshToolbarLayout();
    // The Window menu's arrangement items shown or hidden.
    void showArrangement(bool visible);

    QMdiArea *m_area = nullptr;
    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
    std::array<QAction *, size_t(MenuItem::Count)> m_addressed{};
    QHash<int, QAction *> m_commandItems;
    QHash<const MenuTable::Item *, QMenu *> m_menusOf;
    QList<QAction *> m_withWindows;
    QList<QAction *> m_windowListActions;
    std::array<QLabel *, 6> m_panels{};
    QTimer *m_clock = nullptr;
    MainToolbars m_toolbars;
    bool m_closing = false;
};

// The routine every window uses to confirm that the program should end.
bool ConfirmExit();
