#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Form;
class QMdiArea;
class QMdiSubWindow;

// Which child window is in front, and which comes next: the window losing activation is
// told before the one gaining it; a window that closes hands the front to the one that
// was in front before it; a dialog closing gives the activation back to the dialog that
// opened it.
class ActivationOrder : public QObject
{
    Q_OBJECT

public:
    void setArea(QMdiArea *area);
    Form *activeChild() const { return m_active; }
    // The window being told that it has lost the front, while it is told; none otherwise.
    Form *leaving() const { return m_leaving; }

    void modalShown(Form *form) { m_modalStack.append(form); }
    void modalClosed(Form *form);
    // A window unloaded: an active one hands the front on.
    void unloaded(Form *form);

signals:
    void activeChildChanged(Form *form);

private:
    void onSubWindowActivated(QMdiSubWindow *sub);

    QPointer<QMdiArea> m_area;
    QList<Form *> m_modalStack;
    // The child windows in the order they were last in front, the active one last.
    QList<Form *> m_inFront;
    Form *m_active = nullptr;
    Form *m_leaving = nullptr;
};
