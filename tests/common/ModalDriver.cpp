/*
 * Lets a test drive one modal form. driveModal installs a modal hook for as long as `open` runs,
 * then puts back the hook it found.
 */
#include "ModalDriver.h"

#include "platform/forms/Forms.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

void bringUp(Form *window)
{
    window->host()->activateWindow();
    QApplication::setActiveWindow(window->host());
    if (!QTest::qWaitForWindowActive(window->host()))
        qWarning("the modal window did not become the active window");
}

bool driveModal(const std::function<void()> &open, const std::function<bool(Form *)> &matches,
                const std::function<void(Form *)> &script)
{
    bool ran = false;
    const Forms::ModalHook before = Forms::runtime().modalHook();
    Forms::runtime().setModalHook([&](Form *f) {
        // The flag `ran` limits the script to the first matching form. The QPointer keeps Unload
        // from touching a form that the script has already destroyed.
        if (ran || !matches(f))
            return;
        ran = true;
        QPointer<Form> keep(f);
        bringUp(f);
        script(f);
        if (keep && keep->isLoaded() && keep->host()->isVisible())
            keep->Unload();
    });
    open();
    Forms::runtime().setModalHook(before);
    return ran;
}
