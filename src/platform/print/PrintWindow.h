#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QImage;
class QWidget;

// The print command of a window: an image of the window's inner area, as it shows, on one
// page, from the top left of the page's printable area and at the window's true size
// (15 twips to a screen pixel, 1440 twips to the inch). A window whose printable part is
// smaller than its inner area names that part, in its own pixels.
//
// Jobs go to the system's default printer. When a PDF file is named (here, or in the
// environment variable SONDRILLA_PRINT_PDF) they go to that file instead, each job
// replacing the file: that is how tests, and machines without a printer, see the output.
namespace Printing {

void setPdfFile(const QString &path);
QString pdfFile();

// False when the job could not start (no default printer, a file that cannot be written).
bool PrintWindow(QWidget *window, const QRect &part = QRect());
// Each widget whole on a page of its own, the same way, but made to fill the page.
bool PrintPages(const QList<QWidget *> &widgets);

// Tests look at each image as it is sent to the page: drawn the way the page has it drawn,
// not grabbed from the screen.
using Observer = std::function<void(const QImage &printed)>;
void setObserver(Observer observer);

} // namespace Printing
