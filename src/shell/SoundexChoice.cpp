#include "SoundexChoice.h"

#include "SharedWindows.h"
#include "platform/forms/Form.h"
#include "platform/forms/HandBackDialog.h"

#include <QLabel>

std::optional<qint64> ChooseBySoundex(const QString &tag, const QString &idLabel)
{
    Form *search = OpenSharedWindow(QStringLiteral("frmSoundex"), tag, true);
    if (!search)
        return std::nullopt;
    auto *id = search->findChild<QLabel *>(idLabel);
    const bool cancelled = HandBack::isCancelled(search, QStringLiteral("cmdCancel"));
    const QString chosen = id ? id->text() : QString();
    search->Unload();
    bool ok = false;
    const qint64 value = chosen.toLongLong(&ok);
    if (cancelled || !ok)
        return std::nullopt;
    return value;
}
