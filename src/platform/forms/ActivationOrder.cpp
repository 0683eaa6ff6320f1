#include "ActivationOrder.h"

#include "Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void ActivationOrder::setArea(QMdiArea *area)
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_area = area;
    m_active = nullptr;
    m_inFront.clear();
    if (area)
        connect(area, &QMdiArea::subWindowActivated, this, &ActivationOrder::onSubWindowActivated);
}

void ActivationOrder::modalClosed(Form *form)
{
    m_modalStack.removeAll(form);
    // Back in the dialog that opened this one: it is the active window again.
    if (!m_modalStack.isEmpty() && m_modalStack.last()->isLoaded())
        m_modalStack.last()->activate();
}

void ActivationOrder::unloaded(Form *form)
{
    m_modalStack.removeAll(form);
    m_inFront.removeAll(form);
    if (m_active != form)
        return;
    // An unloading window is not deactivated: its unload handler has done that work.
    m_active = nullptr;
    emit activeChildChanged(nullptr);
    // The window in front before it, chosen before the area takes the closing window out:
    // left to itself, the area would activate the window after it in the order they were
    // made (the album window, not the track window the lyrics came from).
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

void ActivationOrder::onSubWindowActivated(QMdiSubWindow *sub)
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
    if (previous && previous->isLoaded()) {
        m_leaving = previous;
        previous->deactivate();
        m_leaving = nullptr;
    }
    if (m_active == form && form->isLoaded())
        form->activate();
    emit activeChildChanged(form);
}
