#pragma once

#include "platform/forms/Form.h"

#include <QString>

#include <functional>
#include <map>

// Modal windows answered by scripts named after them: a script runs once its window is up
// and active, as a user would find it. A window without a script is left alone. What
// becomes of a window still shown after its script is the fixture's choice: left to its
// opener, or unloaded by code as an opener would.
class DialogScripts
{
public:
    using Script = std::function<void(Form *)>;
    enum class AfterScript { LeaveToOpener, Unload };

    explicit DialogScripts(AfterScript after = AfterScript::Unload);
    ~DialogScripts();
    DialogScripts(const DialogScripts &) = delete;
    DialogScripts &operator=(const DialogScripts &) = delete;

    std::map<QString, Script> scripts;
    // How often each window's script ran.
    std::map<QString, int> ran;
};
