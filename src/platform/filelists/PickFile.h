#pragma once

#include <QString>

#include <functional>

// The shared file picker. The opener names itself by its tag; the picker starts in the
// program's folder, shows the files of the pattern and hands back the chosen file's path,
// or an empty text when the user chose nothing or closed it. Quiz tags hand back only a
// quiz file (the picker refuses any other); picture and media tags any file of the
// pattern.
QString PickFile(const QString &tag, const QString &caption, const QString &pattern, const QString &label);

// The same with the caption, pattern and label that belong to an opener's tag
// ("AlbumsPhoto", "Wave", "Quiz", ...); an unknown tag picks nothing.
QString PickFile(const QString &tag);

struct PickerKind
{
    const char *tag;
    const char *caption;
    const char *pattern;
    const char *label;
};
const PickerKind *pickerKindOf(const QString &tag);

// The window that answers the picker is the catalogue chooser, which belongs to the
// catalogue's part of the program: that part installs it when its windows are registered,
// so that the openers (players, quiz, inlays) never depend on the catalogue's windows.
// With none installed the picker picks nothing.
using FilePickerDialog =
    std::function<QString(const QString &tag, const QString &caption, const QString &pattern, const QString &label)>;
void installFilePicker(FilePickerDialog dialog);
