#pragma once

#include "platform/filelists/PickFile.h"

#include <QString>

// What the catalogue's file windows are opened for.

// The catalogue chooser: the catalogue to open in place of the open one, which it opens
// itself and answers nothing, or the file picker of an opener, which answers the file chosen.
struct CatalogPathRequest
{
    static constexpr const char *kWindow = "frmDBPath";
    const PickerKind *picker = nullptr; // none: the catalogue to open
    using Answer = QString;
};

// The destroy dialog: catalogue files, or the quiz files of the quiz editor.
struct DestroyRequest
{
    static constexpr const char *kWindow = "frmDBDestroy";
    enum class Files { Catalogs, Quizzes };
    Files files;
};

// The dialogs of the File and Tools menus, each opened as it is: a new catalogue, the
// update of an older one, and the options.
struct NewCatalogRequest
{
    static constexpr const char *kWindow = "frmCreateDB";
};

struct CatalogUpdateRequest
{
    static constexpr const char *kWindow = "frmDBUpdate";
};

struct OptionsRequest
{
    static constexpr const char *kWindow = "frmOptions";
};
