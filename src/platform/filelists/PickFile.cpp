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
    {"Inlay", " Select Bitmap (.bmp) File...", "*.bmp", "BMP File", PickerKind::Takes::AnyFile, true},
    {"CDInlay", " Select Bitmap (.bmp) File...", "*.bmp", "BMP File", PickerKind::Takes::AnyFile, true},
    {"Quiz", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File", PickerKind::Takes::QuizFile},
    {"QuizMaker", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File", PickerKind::Takes::QuizFile},
    {"Scoreboard", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File", PickerKind::Takes::QuizFile},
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

std::optional<QString> PickFile(const QString &tag)
{
    const PickerKind *kind = pickerKindOf(tag);
    const FilePickerDialog &dialog = installedDialog();
    if (!kind || !dialog)
        return std::nullopt;
    return dialog(*kind);
}
