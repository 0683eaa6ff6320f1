#include "PickFile.h"

#include <utility>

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

FilePickerDialog &installedDialog()
{
    static FilePickerDialog dialog;
    return dialog;
}

} // namespace

const PickerKind *pickerKindOf(const QString &tag)
{
    for (const PickerKind &k : kKinds)
        if (tag == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

void installFilePicker(FilePickerDialog dialog) { installedDialog() = std::move(dialog); }

QString PickFile(const QString &tag, const QString &caption, const QString &pattern, const QString &label)
{
    const FilePickerDialog &dialog = installedDialog();
    return dialog ? dialog(tag, caption, pattern, label) : QString();
}

QString PickFile(const QString &tag)
{
    const PickerKind *kind = pickerKindOf(tag);
    if (!kind)
        return QString();
    return PickFile(tag, QString::fromLatin1(kind->caption), QString::fromLatin1(kind->pattern),
                    QString::fromLatin1(kind->label));
}
