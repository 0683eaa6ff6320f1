#include "HandBackDialog.h"

#include "Controls.h"

#include <QAbstractButton>

void HandBackDialog::setHandBackButton(QAbstractButton *button)
{
    m_handBack = button;
    setCancelButton(button);
}

void HandBackDialog::handBackChosen(qint64 id)
{
    m_chosen = id;
    Hide();
}

void HandBackDialog::handBackCancelled()
{
    m_chosen.reset();
    if (m_handBack)
        m_handBack->setText(HandBack::kCancelled);
    Hide();
}

void HandBackDialog::Form_Activate()
{
    // Once, when the dialog first comes up: later activations keep the user's place.
    if (m_firstFocus)
        Controls::tabInto(m_firstFocus);
    m_firstFocus = nullptr;
}

void HandBackDialog::Form_QueryUnload(bool &cancel, int unloadMode)
{
    // Only the user's close box is a cancellation; the opener's own unload must proceed.
    if (unloadMode != FormControlMenu || !handsBack())
        return;
    cancel = true;
    handBackCancelled();
}
