/*
 * Wraps a checkable tool button. Clicks are relayed as Click. The up, down and disabled pictures
 * are rebuilt into one icon whenever any of them is set. Enter clicks the button, and the arrows
 * move along the group through the Keyboard helpers.
 */
#include "RibbonButton.h"

#include "platform/forms/Keyboard.h"

#include <QButtonGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>

RibbonButton::RibbonButton(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // clicked comes from a press or click(), not from setChecked, so setValue raises Click itself.
    connect(this, &QAbstractButton::clicked, this, [this] { emit Click(); });
}

void RibbonButton::setValue(bool down)
{
    setChecked(down);
    // Setting true on a button that is already down still raises Click.
    if (down && isChecked())
        emit Click();
}

void RibbonButton::setPictureUp(const QPixmap &picture)
{
    m_up = picture;
    updateIcon();
}

void RibbonButton::setPictureDown(const QPixmap &picture)
{
    m_down = picture;
    updateIcon();
}

void RibbonButton::setPictureDisabled(const QPixmap &picture)
{
    m_disabled = picture;
    updateIcon();
}

void RibbonButton::updateIcon()
{
    QIcon icon;
    if (!m_up.isNull())
        icon.addPixmap(m_up, QIcon::Normal, QIcon::Off);
    if (!m_down.isNull())
        icon.addPixmap(m_down, QIcon::Normal, QIcon::On);
    if (!m_disabled.isNull()) {
        icon.addPixmap(m_disabled, QIcon::Disabled, QIcon::Off);
        icon.addPixmap(m_disabled, QIcon::Disabled, QIcon::On);
    }
    // The icon takes the up picture's size, or the down picture's when there is no up picture; the
    // disabled picture never sets it.
    const QPixmap &sizer = !m_up.isNull() ? m_up : m_down;
    if (!sizer.isNull())
        setIconSize(sizer.size());
    setIcon(icon);
}

void RibbonButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    // The group is one Tab stop; the arrows walk along it, past the buttons that are off,
    // and press the button they come to, as a click on it would.
    if (const int step = Keyboard::arrowStep(event); step && group()) {
        // Held by QPointer so that if the focus change destroys the button, no click is made on
        // it.
        QPointer<QAbstractButton> next = Keyboard::nextInGroup(group()->buttons(), this, step);
        if (next)
            next->setFocus(Qt::TabFocusReason);
        // A button that is disabled takes the focus but is not pressed.
        if (next && next->isEnabled())
            next->click();
        return;
    }
    QToolButton::keyPressEvent(event);
}
