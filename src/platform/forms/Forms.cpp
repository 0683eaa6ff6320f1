#include "Forms.h"

#include "Busy.h"
#include "Form.h"
#include "Keyboard.h"
#include "MainWindowPort.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

Forms &Forms::runtime()
{
    static Forms forms;
    return forms;
}

Forms::Forms() { connect(&ChangeNotices::instance(), &ChangeNotices::changed, this, &Forms::deliver); }

void Forms::watchOtherWriters(QWidget *main)
{
    if (m_otherWriters || !main)
        return;
    // Another copy of the program (or any tool) may write to the same catalogue: asked
    // when the program comes to the front and every few seconds while it runs, the
    // engine says whether anyone else committed, and the windows then read everything.
    m_otherWriters = new QTimer(main);
    m_otherWriters->setObjectName(QStringLiteral("otherWriters"));
    m_otherWriters->setInterval(kOtherWritersIntervalMs);
    connect(m_otherWriters, &QTimer::timeout, this, &Database::noticeOtherWriters);
    m_otherWriters->start();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_otherWriters, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Database::noticeOtherWriters();
    });
}

void Forms::deliver(const CatalogChanges &changes)
{
    if (changes.path.isEmpty() || changes.path != followedFile())
        return;
    bool frontTold = false;
    QList<QPointer<Form>> forms;
    for (Form *form : std::as_const(m_loaded))
        forms << form;
    for (const QPointer<Form> &form : std::as_const(forms))
        if (form && form->followChanges(changes) && form == m_active)
            frontTold = true;
    if (frontTold && m_active)
        reportState(m_active);
}

void Forms::reportState(Form *window, bool activating) const
{
    if (!window || (activating && window != m_active))
        return;
    MainWindowPort::current().showWindowState(window, activating);
}

void Forms::showWindowMenus(bool shown) const { MainWindowPort::current().showWindowMenus(shown); }

void Forms::setMainWindow(QWidget *main, QMdiArea *area)
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_main = main;
    m_area = area;
    watchOtherWriters(main);
    ShowLockWaits();
    WaitOncePerAction();
    Keyboard::install();
    m_active = nullptr;
    m_inFront.clear();
    if (area)
        connect(area, &QMdiArea::subWindowActivated, this, &Forms::onSubWindowActivated);
}

void Forms::registerFactory(const QString &name, Factory factory) { m_factories[name] = std::move(factory); }

bool Forms::hasFactory(const QString &name) const { return m_factories.count(name) > 0; }

Forms::Factory Forms::factory(const QString &name) const
{
    const auto it = m_factories.find(name);
    return it == m_factories.end() ? Factory() : it->second;
}

Form *Forms::find(const QString &name) const
{
    for (Form *f : m_loaded)
        if (f->name() == name && f->isLoaded())
            return f;
    return nullptr;
}

Form *Forms::get(const QString &name)
{
    if (Form *f = find(name))
        return f;
    return create(name);
}

Form *Forms::create(const QString &name)
{
    auto it = m_factories.find(name);
    if (it == m_factories.end())
        return nullptr;
    Form *f = it->second();
    if (f)
        f->Load();
    return f && f->isLoaded() ? f : nullptr;
}

QList<Form *> Forms::loadedForms() const { return m_loaded; }

int Forms::count() const { return int(m_loaded.size()) + (m_main ? 1 : 0); }

void Forms::formLoaded(Form *form)
{
    if (!m_loaded.contains(form))
        m_loaded.append(form);
    emit formsChanged();
}

void Forms::formUnloaded(Form *form)
{
    m_loaded.removeAll(form);
    m_modalStack.removeAll(form);
    m_inFront.removeAll(form);
    if (m_active == form) {
        // An unloading window is not deactivated: its unload handler has done that work.
        m_active = nullptr;
        emit activeChildChanged(nullptr);
        activateLastInFront();
    }
    emit formsChanged();
}

void Forms::activateLastInFront()
{
    // Chosen before the area takes the closing window out: left to itself, the area would
    // activate the window after it in the order they were made (the album window, not the
    // track window the lyrics came from).
    if (!m_area)
        return;
    const QList<QMdiSubWindow *> shown = m_area->subWindowList();
    for (auto it = m_inFront.crbegin(); it != m_inFront.crend(); ++it) {
        auto *sub = qobject_cast<QMdiSubWindow *>((*it)->host());
        if (sub && shown.contains(sub) && !sub->isHidden()) {
            m_area->setActiveSubWindow(sub);
            return;
        }
    }
}

void Forms::modalShown(Form *form) { m_modalStack.append(form); }

void Forms::modalClosed(Form *form)
{
    m_modalStack.removeAll(form);
    // Back in the dialog that opened this one: it is the active window again.
    if (!m_modalStack.isEmpty() && m_modalStack.last()->isLoaded())
        m_modalStack.last()->activate();
}

void Forms::onSubWindowActivated(QMdiSubWindow *sub)
{
    // A null activation comes when the main window loses the focus (to a dialog or
    // another program): the active child stays active.
    if (!sub)
        return;
    auto *form = qobject_cast<Form *>(sub->widget());
    if (!form || form == m_active || !form->isLoaded())
        return;
    Form *previous = m_active;
    m_active = form;
    m_inFront.removeAll(form);
    m_inFront.append(form);
    if (previous && previous->isLoaded())
        previous->deactivate();
    if (m_active == form && form->isLoaded())
        form->activate();
    emit activeChildChanged(form);
}
