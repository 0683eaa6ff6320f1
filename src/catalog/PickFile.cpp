/*
 * Runs the shared file chooser for a caller's tag. The table maps each known tag to a caption, a
 * file pattern and a label. PickFile stores the tag in AppState, sets up the chooser in the
 * program folder, shows it modally and returns the trimmed chosen path. It returns an empty string
 * when the dialog closes without a choice.
 */
#include "PickFile.h"

#include "frmDBPath.h"
#include "platform/filelists/FileListBox.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

const PickerKind kKinds[] = {
    {"AlbumsPhoto", " Select BMP (.bmp) File...", "*.bmp", "BMP File"},
    {"ArtistsPhoto", " Select BMP (.bmp) File...", "*.bmp", "BMP File"},
    {"AlbumsSound", " Select Wav (.wav) File...", "*.wav", "Wav File"},
    {"TracksSound", " Select Wav (.wav) File...", "*.wav", "Wav File"},
    {"AlbumsVideo", " Select Video (.avi) File...", "*.avi", "Video File"},
    {"TracksVideo", " Select Video (.avi) File...", "*.avi", "Video File"},
    {"Wave", " Select Wave (.wav) File...", "*.wav", "Wav File"},
    {"VideoPlayer", " Select AVI File...", "*.avi", "AVI File"},
    {"Inlay", " Select Bitmap (.bmp) File...", "*.bmp", "BMP File"},
    {"CDInlay", " Select Bitmap (.bmp) File...", "*.bmp", "BMP File"},
    {"Quiz", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File"},
    {"QuizMaker", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File"},
    {"Scoreboard", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File"},
};

} // namespace

const PickerKind *pickerKindOf(const QString &tag)
{
    // An exact, case-sensitive match on the tag; the first match wins, and an unknown tag gives
    // null.
    for (const PickerKind &k : kKinds)
        if (tag == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

QString PickFile(const QString &tag, const QString &caption, const QString &pattern, const QString &label)
{
    // The tag goes first: the dialog takes it when it loads.
    App().CallerTag = tag;
    // The QPointer turns null if the dialog is deleted while it runs modally.
    QPointer<frmDBPath> picker = Forms::runtime().get<frmDBPath>();
    picker->setCaption(caption);
    picker->startIn(App().ProgramFolder);
    // This replaces the *.mdb filter the dialog sets when it is built.
    picker->File1->setPattern(pattern);
    picker->lblPath->setText(label);
    picker->lblPath->adjustSize();
    picker->ShowModal();
    // Closed without a choice: the dialog is gone already and nothing was chosen.
    if (!picker || !picker->isLoaded())
        return QString();
    // The path is read before Unload.
    const QString chosen = picker->chosenPath();
    picker->Unload();
    return chosen;
}

QString PickFile(const QString &tag)
{
    const PickerKind *kind = pickerKindOf(tag);
    // An unknown tag shows no dialog and returns the same empty string as a cancelled choice.
    if (!kind)
        return QString();
    return PickFile(tag, QString::fromLatin1(kind->caption), QString::fromLatin1(kind->pattern),
                    QString::fromLatin1(kind->label));
}
