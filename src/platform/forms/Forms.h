#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class CatalogChanges;
class Form;
#include <QMdiArea>
class QMdiSubWindow;
class QTimer;
class QWidget;

// The loaded windows of the program: single-instance windows are found by name, a
// window is created from its registered factory when first needed, and the active child
// window of the MDI area is tracked so that the window losing activation is told before
// the one gaining it.
class Forms : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<Form *()>;
    using ModalHook = std::function<void(Form *)>;
    using HelpHandler = std::function<void(int contextId)>;

    static Forms &runtime();
    // How often the catalogue is asked whether another program wrote to it.
    static constexpr int kOtherWritersIntervalMs = 2000;

    void setMainWindow(QWidget *main, QMdiArea *area);
    QWidget *mainWindow() const { return m_main; }
    QMdiArea *mdiArea() const { return m_area; }

    // Windows of the program are created by name; a later part registers its own.
    void registerFactory(const QString &name, Factory factory);
    bool hasFactory(const QString &name) const;
    // The factory registered for that name (an empty one when there is none).
    Factory factory(const QString &name) const;
    void unregisterFactory(const QString &name) { m_factories.erase(name); }

    // The loaded window of that name, or nullptr: never loads it.
    Form *find(const QString &name) const;
    // The loaded window of that name, created and loaded when it is not (nullptr when no
    // factory is registered for it).
    Form *get(const QString &name);
    // A new, loaded instance of a window that is created anew on every request.
    Form *create(const QString &name);
    template<typename T> T *get()
    {
        if (auto *f = qobject_cast<T *>(find(QString::fromLatin1(T::kName))))
            return f;
        auto *f = new T;
        f->Load();
        return f;
    }

    // Commands of other parts that stand on the main window's menus, by handler name
    // ("mnuShowGraph_Click"); running one that is not registered does nothing.
    void registerCommand(const QString &name, std::function<void()> command) { m_commands[name] = std::move(command); }
    bool runCommand(const QString &name) const
    {
        auto it = m_commands.find(name);
        if (it == m_commands.end() || !it->second)
            return false;
        it->second();
        return true;
    }

    QList<Form *> loadedForms() const;
    // Loaded windows with the main window counted as one.
    int count() const;
    Form *activeChild() const { return m_active; }

    // The file the windows show (the catalogue open now): notices for any other file
    // reach no window. Without it set, no window follows any notice.
    void setFollowedFile(std::function<QString()> path) { m_followedFile = std::move(path); }
    QString followedFile() const { return m_followedFile ? m_followedFile() : QString(); }
    // A window's state told to the main window (MainWindowPort::showWindowState).
    // Activating, only the window in front is heard: one behind that changes its state
    // (its record deleted or renamed elsewhere) never takes the menus over.
    void reportState(Form *window, bool activating = true) const;
    void showWindowMenus(bool shown) const;

    // Tests answer modal windows through a hook, called once the window is up.
    void setModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    const ModalHook &modalHook() const { return m_modalHook; }

    // F1 in a window with a help context asks for that topic of the help file.
    void setHelpHandler(HelpHandler handler) { m_helpHandler = std::move(handler); }
    void requestHelp(int contextId) const
    {
        if (m_helpHandler)
            m_helpHandler(contextId);
    }

    // Called by Form.
    void formLoaded(Form *form);
    void formUnloaded(Form *form);
    void modalShown(Form *form);
    void modalClosed(Form *form);

signals:
    void activeChildChanged(Form *form);
    void formsChanged();

private:
    Forms();
    void onSubWindowActivated(QMdiSubWindow *sub);
    // The window that was in front last before the one that closed, still open and shown,
    // comes to the front.
    void activateLastInFront();
    void watchOtherWriters(QWidget *main);
    // Hands a notice to every loaded window that follows what it touches, then reports
    // the state of the window in front when it was among them.
    void deliver(const CatalogChanges &changes);

    QPointer<QWidget> m_main;
    QPointer<QMdiArea> m_area;
    QList<Form *> m_loaded;
    QList<Form *> m_modalStack;
    // The child windows in the order they were last in front, the active one last.
    QList<Form *> m_inFront;
    Form *m_active = nullptr;
    std::map<QString, Factory> m_factories;
    std::map<QString, std::function<void()>> m_commands;
    ModalHook m_modalHook;
    HelpHandler m_helpHandler;
    std::function<QString()> m_followedFile;
    QPointer<QTimer> m_otherWriters;
};
