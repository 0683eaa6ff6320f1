#include "ModalReturn.h"

#include <QApplication>

namespace {

// The window a modal one that closed last gave the keyboard back to. The display tells of
// the change later: a modal window that comes up at once (a second question right after
// the first) finds the closed one still named active, and would give the keyboard back to
// a window that is gone.
QPointer<QWidget> &givenBack()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

ModalReturn::ModalReturn() : m_opener(QApplication::activeWindow())
{
    if ((!m_opener || !m_opener->isVisible()) && givenBack() && givenBack()->isVisible())
        m_opener = givenBack();
}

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
    givenBack() = m_opener;
}
