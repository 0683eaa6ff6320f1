/*
 * Registers the windows of every folder with the window run time, one call per folder, and sets
 * the application's name and icon.
 */
#include "AllWindows.h"

#include "albums/AlbumWindows.h"
#include "artists/ArtistWindows.h"
#include "catalog/CatalogWindows.h"
#include "grids/GridWindows.h"
#include "inlay/InlayWindows.h"
#include "loans/LoanWindows.h"
#include "media/MediaWindows.h"
#include "platform/forms/MessageService.h"
#include "quiz/QuizWindows.h"
#include "search/SearchWindows.h"
#include "shell/ShellWindows.h"
#include "tracks/TrackWindows.h"
#include "views/ViewWindows.h"

#include <QApplication>
#include <QIcon>

// main calls this after naming the program and before the main window is built, so every window
// can be found by name from start-up on.
void RegisterAllWindows()
{
    RegisterShellWindows();
    RegisterCatalogWindows();
    RegisterAlbumWindows();
    RegisterTrackWindows();
    RegisterArtistWindows();
    RegisterSearchWindows();
    RegisterGridWindows();
    RegisterViewWindows();
    RegisterLoanWindows();
    RegisterQuizWindows();
    RegisterInlayWindows();
    RegisterMediaWindows();
}

void NameTheProgram()
{
    QApplication::setApplicationName(kProductTitle);
    // The ":/" path is a Qt resource, so the icon is built into the program rather than read from
    // its folder.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
}
