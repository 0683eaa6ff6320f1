/*
 * Hands a media request to the window registered under MediaWindow's name and shows it; a form of
 * another type is left alone.
 */
#include "MediaRequest.h"

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

void OpenMediaWindow(const MediaRequest &request)
{
    Form *window = Forms::runtime().get(QString::fromLatin1(MediaWindow::kName));
    auto *media = dynamic_cast<MediaWindow *>(window);
    if (!media)
        return;
    media->serveRequest(request);
    window->Show();
}
