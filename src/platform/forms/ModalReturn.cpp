#include "ModalReturn.h"

#include <QApplication>

ModalReturn::ModalReturn() : m_opener(QApplication::activeWindow()) {}

ModalReturn::~ModalReturn()
{
    if (!m_opener || !m_opener->isVisible())
        return;
    const QWidget *active = QApplication::activeWindow();
    if (active == m_opener)
        return; // never left it (no window came up), or it has been given back already
    if (active && active->isVisible())
        return; // another window came to the front meanwhile: it keeps the keyboard
    m_opener->activateWindow();
}
