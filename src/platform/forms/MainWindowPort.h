#pragma once

#include "MenuItem.h"

#include <QString>

class QWidget;

// What the windows ask of the main window. They reach it through this alone, never by its
// class, so that the main window can sit above every window it opens. The main window
// installs itself; while there is none (a window tested on its own, or the program
// closing) every request does nothing and every question answers empty or "no".
class MainWindowPort
{
public:
    enum class ToolbarPlace { Top, Bottom, Left, Right };

    static MainWindowPort &current();
    static void install(MainWindowPort *main);

    // Status-bar panel 1.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString &text) = 0;
    // The status bar painted now, before a long job that lets no events through.
    virtual void paintStatusNow() = 0;

    virtual void enableMenuItem(MenuItem item, bool on) = 0;
    virtual bool isMenuItemChecked(MenuItem item) const = 0;
    virtual void checkMenuItem(MenuItem item, bool checked) = 0;

    // The Data menu, File > Print and the record buttons set for what a window offers in
    // its state (activating), or taken away as it goes behind or away; and the Window
    // menu's arrangement items shown or hidden.
    virtual void showWindowState(QWidget *window, bool activating) = 0;
    virtual void showWindowMenus(bool shown) = 0;

    // The toolbar's settings, as its own menu sets them.
    virtual void placeToolbar(ToolbarPlace place) = 0;
    virtual void setLargeButtons(bool large) = 0;
    virtual void setColourButtons(bool colour) = 0;
    virtual void setToolbarShown(bool shown) = 0;
    // Customising the visible variant (nothing while the toolbar is hidden).
    virtual void customizeToolbar() = 0;

protected:
    ~MainWindowPort() = default;
};
