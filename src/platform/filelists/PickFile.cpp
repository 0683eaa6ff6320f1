/*
 * Defines the picker kinds, each a fixed title, pattern and description, and sends every PickFile
 * call through one dialog installed at run time. installFilePicker replaces the installed dialog.
 * PickFile returns nullopt while none is installed, and otherwise returns whatever the dialog
 * gives for the kind.
 */
#include "PickFile.h"

#include <utility>

namespace Pickers {

const PickerKind AlbumsPhoto{"AlbumsPhoto", " Select BMP (.bmp) File...", "*.bmp", "BMP File"};
const PickerKind ArtistsPhoto{"ArtistsPhoto", " Select BMP (.bmp) File...", "*.bmp", "BMP File"};
const PickerKind AlbumsSound{"AlbumsSound", " Select Wav (.wav) File...", "*.wav", "Wav File"};
const PickerKind TracksSound{"TracksSound", " Select Wav (.wav) File...", "*.wav", "Wav File"};
const PickerKind AlbumsVideo{"AlbumsVideo", " Select Video (.avi) File...", "*.avi", "Video File"};
const PickerKind TracksVideo{"TracksVideo", " Select Video (.avi) File...", "*.avi", "Video File"};
const PickerKind Wave{"Wave", " Select Wave (.wav) File...", "*.wav", "Wav File"};
const PickerKind VideoPlayer{"VideoPlayer", " Select AVI File...", "*.avi", "AVI File"};
// The inlay kinds pass Takes::AnyFile and a final true; the kinds above leave both at PickerKind's
// defaults.
const PickerKind Inlay{"Inlay", " Select Bitmap (.bmp) File...", "*.bmp", "BMP File", PickerKind::Takes::AnyFile, true};
const PickerKind CDInlay{"CDInlay",  " Select Bitmap (.bmp) File...", "*.bmp",
                         "BMP File", PickerKind::Takes::AnyFile,      true};
// The quiz kinds take Takes::QuizFile with "*.mdb" as their pattern.
const PickerKind Quiz{"Quiz", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File", PickerKind::Takes::QuizFile};
const PickerKind QuizMaker{"QuizMaker", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File",
                           PickerKind::Takes::QuizFile};
const PickerKind Scoreboard{"Scoreboard", " Select Quiz (.mdb) File...", "*.mdb", ".mdb File",
                            PickerKind::Takes::QuizFile};

} // namespace Pickers

namespace {

FilePickerDialog &installedDialog()
{
    // A static local is built on its first use, so it does not depend on the order in which other
    // files' globals are initialised.
    static FilePickerDialog dialog;
    return dialog;
}

} // namespace

void installFilePicker(FilePickerDialog dialog) { installedDialog() = std::move(dialog); }

std::optional<QString> PickFile(const PickerKind &kind)
{
    const FilePickerDialog &dialog = installedDialog();
    // Without an installed dialog, no file is picked.
    if (!dialog)
        return std::nullopt;
    return dialog(kind);
}
