#include "SoundexChoice.h"

#include "SharedWindows.h"
#include "platform/forms/HandBackDialog.h"

std::optional<qint64> ChooseBySoundex(const QString &tag)
{
    auto *search = dynamic_cast<HandBackDialog *>(OpenSharedWindow(QStringLiteral("frmSoundex"), tag, true));
    if (!search)
        return std::nullopt;
    const std::optional<qint64> chosen = search->chosenId();
    search->Unload();
    return chosen;
}
