#include "CatalogWindows.h"

#include "frmCreateDB.h"
#include "frmDBDestroy.h"
#include "frmDBPath.h"
#include "frmDBUpdate.h"
#include "frmOptions.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowRequest.h"
#include "shell/AppState.h"

#include <QPointer>

namespace {

template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

// The shared file picker is the catalogue chooser shown for the opener's tag.
QString pickWithChooser(const QString &tag, const QString &caption, const QString &pattern, const QString &label)
{
    // The dialog takes the tag as it loads.
    QPointer<frmDBPath> picker = qobject_cast<frmDBPath *>(
        LoadWithRequest(QString::fromLatin1(frmDBPath::kName), {tag, QVariant()}));
    if (!picker)
        return QString();
    picker->askFor(caption, App().ProgramFolder, pattern, label);
    picker->ShowModal();
    // Closed without a choice: the dialog is gone already and nothing was chosen.
    if (!picker || !picker->isLoaded())
        return QString();
    const QString chosen = picker->chosenPath();
    picker->Unload();
    return chosen;
}

} // namespace

void RegisterCatalogWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmDBPath>(forms);
    registerWindow<frmCreateDB>(forms);
    registerWindow<frmDBDestroy>(forms);
    registerWindow<frmDBUpdate>(forms);
    registerWindow<frmOptions>(forms);
    installFilePicker(pickWithChooser);
}
