/*
 * Holds the one window run time, made on first use: it wires the activation order's signal out,
 * records the main window, and reports window state only for the window in front.
 */
#include "Forms.h"

#include "Busy.h"
#include "Form.h"
#include "Keyboard.h"
#include "MainWindowPort.h"

#include <algorithm>

Forms &Forms::runtime()
{
    static Forms forms;
    return forms;
}

// m_windows and m_order are declared before m_notices, so both exist when the routing is built
// over them.
Forms::Forms() : m_notices(m_windows, m_order)
{
    connect(&m_order, &ActivationOrder::activeChildChanged, this, &Forms::activeChildChanged);
}

void Forms::reportState(Form *window, bool activating) const
{
    // Going behind, the window leaving the front still counts.
    const bool inFront = window == activeChild() || (!activating && window == m_order.leaving());
    if (window && inFront)
        MainWindowPort::current().showWindowState(window, activating);
}

void Forms::showWindowMenus(bool shown) const { MainWindowPort::current().showWindowMenus(shown); }

void Forms::setMainWindow(QWidget *main, QMdiArea *area)
{
    m_main = main;
    m_area = area;
    m_notices.watchOtherWriters(main);
    ShowLockWaits();
    WaitOncePerAction();
    Keyboard::install();
    m_order.setArea(area);
}

bool Forms::windowsOpenBesides(const Form *asking) const
{
    const QList<Form *> &loaded = m_windows.loaded();
    return std::any_of(loaded.begin(), loaded.end(), [asking](const Form *f) { return f != asking; });
}

void Forms::formUnloaded(Form *form)
{
    m_windows.removed(form);
    m_order.unloaded(form);
}
