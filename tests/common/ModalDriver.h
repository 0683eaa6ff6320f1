#pragma once

#include "platform/forms/Form.h"

#include <functional>

// The modal window as the user has it: the active window, with the keyboard focus.
void bringUp(Form *window);

// Runs `script` on the first modal window that `matches` takes while `open` runs, once it
// is up and active; the window is closed afterwards unless the script closed or hid it.
// Any other modal window is left alone. False when none came.
bool driveModal(const std::function<void()> &open, const std::function<bool(Form *)> &matches,
                const std::function<void(Form *)> &script);

template<typename T> bool driveModal(const std::function<void()> &open, const std::function<void(T *)> &script)
{
    return driveModal(
        open, [](Form *f) { return qobject_cast<T *>(f) != nullptr; },
        [&script](Form *f) { script(qobject_cast<T *>(f)); });
}

// For a fixture whose tests drive one modal window at a time: p.drive<frmDBPath>(open, script).
struct ModalDriver
{
    template<typename T> static bool drive(const std::function<void()> &open, const std::function<void(T *)> &script)
    {
        return driveModal<T>(open, script);
    }
};
