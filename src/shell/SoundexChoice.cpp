/*
 * Runs the sound-alike search modally. The chosen ID is read before the window is unloaded, and a
 * window that is not a hand-back dialog gives nothing.
 */
#include "SoundexChoice.h"

#include "platform/forms/HandBackDialog.h"
#include "platform/forms/WindowRequest.h"

std::optional<qint64> ChooseBySoundex(const QString &tag)
{
    auto *search = dynamic_cast<HandBackDialog *>(
        OpenWithRequest(QStringLiteral("frmSoundex"), {tag, QVariant()}, true));
    if (!search)
        return std::nullopt;
    const std::optional<qint64> chosen = search->chosenId();
    search->Unload();
    return chosen;
}
