#include "ShellWindows.h"

#include "AppState.h"
#include "frmAbout.h"
#include "frmDate.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"

void RegisterShellWindows()
{
    // The windows show the catalogue open now, whichever file that is, and the quiz windows
    // the quiz file: each window is handed the one open database of its file, which the
    // program replaces in place as another file is opened.
    using File = NoticeRouting::File;
    NoticeRouting &files = Forms::runtime().notices();
    files.setFile(
        File::Catalog, [] { return App().CatalogPathAndName; }, App().CatalogDatabase);
    files.setFile(
        File::Quiz, [] { return App().QuizPathAndName; }, App().QuizDatabase);
    RegisterWindow<frmDate, CalendarRequest, DeskCalendarRequest>();
    RegisterWindow<frmAbout, AboutRequest>();
}
