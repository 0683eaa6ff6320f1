#pragma once

#include <QString>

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
