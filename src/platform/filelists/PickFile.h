#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a file picker is asked for, one kind per opener (its name, "AlbumsPhoto", "Wave",
// "Quiz", ..., is the tag the players are opened with): its caption, the pattern of the files it shows and the kind of
// file it names, whether it answers only a quiz file (it refuses any other) or any file of the pattern, and whether it
// shows a picture preview beside its lists (the inlay designers).
struct PickerKind
{
    enum class Takes { AnyFile, QuizFile };

    const char *tag;
    const char *caption;
    const char *pattern;
    const char *label;
    Takes takes = Takes::AnyFile;
    bool preview = false;
};
namespace Pickers {
extern const PickerKind AlbumsPhoto, ArtistsPhoto, AlbumsSound, TracksSound, AlbumsVideo, TracksVideo, Wave,
    VideoPlayer, Inlay, CDInlay, Quiz, QuizMaker, Scoreboard;
}

// The shared file picker for the opener's kind of file: it starts in the program's folder,
// shows the files of the kind's pattern and answers the chosen file's path; nothing when the
// user chose nothing or closed it.
std::optional<QString> PickFile(const PickerKind &kind);

// The window that answers the picker is the catalogue chooser, which belongs to the
// catalogue's part of the program: that part installs it when its windows are registered,
// so that the openers (players, quiz, inlays) never depend on the catalogue's windows.
// With none installed the picker picks nothing.
using FilePickerDialog = std::function<std::optional<QString>(const PickerKind &kind)>;
void installFilePicker(FilePickerDialog dialog);
