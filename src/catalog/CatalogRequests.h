#pragma once

// The destroy dialog: catalogue files, or the quiz files of the quiz editor.
struct DestroyRequest
{
    static constexpr const char *kWindow = "frmDBDestroy";
    enum class Files { Catalogs, Quizzes };
    Files files;
};
