#include "HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace HelpViewer {

bool showContents(const QString &helpFile)
{
    QFile file(helpFile);
    if (!QFileInfo(helpFile).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    static QPointer<QTextBrowser> window;
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenExternalLinks(false);
        window->resize(720, 600);
    }
    window->setWindowTitle(QStringLiteral("SONDRILLA Help"));
    window->setSearchPaths({QFileInfo(helpFile).absolutePath()});
    window->setHtml(QString::fromUtf8(file.readAll()));
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace HelpViewer
