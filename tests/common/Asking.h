#pragma once

#include "ModalDriver.h"

#include "platform/forms/Asked.h"

#include <functional>
#include <optional>
#include <type_traits>

// Asks as an opener asks, with `script` run on the dialog once it is up and active, as the
// user finds it: the dialog's answer, or nothing. A dialog the script leaves up is unloaded
// and answers nothing. askWith<frmSort>(request, [](frmSort *d) { ... }) hands the script
// the dialog as its own class.
template<class Dialog = Form, class Request>
std::optional<typename Request::Answer> askWith(const Request &request,
                                                const std::function<void(std::type_identity_t<Dialog> *)> &script)
{
    std::optional<typename Request::Answer> answer;
    driveModal([&] { answer = Ask(request); },
               [](Form *f) { return f->name() == QLatin1String(Request::kWindow) && qobject_cast<Dialog *>(f); },
               [&](Form *f) { script(qobject_cast<Dialog *>(f)); });
    return answer;
}
