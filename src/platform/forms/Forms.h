#pragma once

#include "ActivationOrder.h"
#include "NoticeRouting.h"
#include "WindowRegistry.h"

#include <QMdiArea>
#include <QObject>
#include <QPointer>

#include <functional>

class Form;

// The window run time: the main window and its area, and the three parts that serve the
// windows in it: the registry (windows by name), the activation order (which window is in
// front, and which comes next) and the notice routing (what the catalogue's notices reach).
class Forms : public QObject
{
    Q_OBJECT

public:
    using Factory = WindowRegistry::Factory;
    using ModalHook = std::function<void(Form *)>;
    using HelpHandler = std::function<void(int contextId)>;

    static Forms &runtime();

    WindowRegistry &windows() { return m_windows; }
    NoticeRouting &notices() { return m_notices; }

    void setMainWindow(QWidget *main, QMdiArea *area);
    QWidget *mainWindow() const { return m_main; }
    QMdiArea *mdiArea() const { return m_area; }

    Form *find(const QString &name) const { return m_windows.find(name); }
    Form *get(const QString &name) { return m_windows.get(name); }
    Form *create(const QString &name) { return m_windows.create(name); }
    QList<Form *> loadedForms() const { return m_windows.loaded(); }
    // Loaded windows with the main window counted as one.
    int count() const { return int(m_windows.loaded().size()) + (m_main ? 1 : 0); }
    // Whether a window is loaded besides the main window and the one asking (none: any
    // window at all): one that may hold the catalogue it shows.
    bool windowsOpenBesides(const Form *asking = nullptr) const;
    Form *activeChild() const { return m_order.activeChild(); }

    // A window's state told to the main window. Only the window in front is heard (going
    // behind, the one leaving the front): one behind that changes its state (its record
    // deleted elsewhere) never takes the menus over, and one that unloads from behind, or
    // before it ever came to the front (its open failed), takes nothing off them.
    void reportState(Form *window, bool activating = true) const;
    void showWindowMenus(bool shown) const;

    // Tests answer modal windows through a hook, called once the window is up.
    void setModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    const ModalHook &modalHook() const { return m_modalHook; }

    void setHelpHandler(HelpHandler handler) { m_helpHandler = std::move(handler); }
    void requestHelp(int contextId) const
    {
        if (m_helpHandler)
            m_helpHandler(contextId);
    }

    // Called by Form.
    void formLoaded(Form *form) { m_windows.added(form); }
    void formUnloaded(Form *form);
    void modalShown(Form *form) { m_order.modalShown(form); }
    void modalClosed(Form *form) { m_order.modalClosed(form); }

signals:
    void activeChildChanged(Form *form);

private:
    Forms();

    QPointer<QWidget> m_main;
    QPointer<QMdiArea> m_area;
    WindowRegistry m_windows;
    ActivationOrder m_order;
    NoticeRouting m_notices;
    ModalHook m_modalHook;
    HelpHandler m_helpHandler;
};
