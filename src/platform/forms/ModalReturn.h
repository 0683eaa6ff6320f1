#pragma once

#include <QPointer>
#include <QWidget>

// Held while a modal window runs (a message box, an input box, a modal form, a toolkit
// dialog). A modal window is a window of its own: as it closes, the display hands the
// keyboard to no window of the program unless a window manager passes it on, and the
// window it came up over stays inactive. Its controls would then take the focus without
// being told, and no rule of theirs (a mandatory field's warning, a locked field handing
// the focus on) would run again. So the window that was active as the modal one came up is
// made active again once it has closed, where no other window has become active instead.
class ModalReturn
{
public:
    ModalReturn();
    ~ModalReturn();
    ModalReturn(const ModalReturn &) = delete;
    ModalReturn &operator=(const ModalReturn &) = delete;

private:
    QPointer<QWidget> m_opener;
};
