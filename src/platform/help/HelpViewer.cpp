#include "HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace HelpViewer {

namespace {

QPointer<QTextBrowser> &helpWindow()
{
    static QPointer<QTextBrowser> window;
    return window;
}

QTextBrowser *show(const QString &helpFile)
{
    QFile file(helpFile);
    if (!QFileInfo(helpFile).isFile() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QPointer<QTextBrowser> &window = helpWindow();
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenExternalLinks(false);
        window->resize(720, 600);
        // A window of its own with no button to close it: Esc closes it from the keyboard.
        auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        QObject::connect(esc, &QShortcut::activated, window, &QWidget::close);
    }
    // Asked for from inside a modal dialog, the help must be modal itself, or the dialog
    // would leave it unusable until it closes.
    const Qt::WindowModality modality = QApplication::activeModalWidget() && QApplication::activeModalWidget() != window
                                            ? Qt::ApplicationModal
                                            : Qt::NonModal;
    if (window->windowModality() != modality) {
        window->hide();
        window->setWindowModality(modality);
    }
    window->setWindowTitle(QStringLiteral("SONDRILLA Help"));
    window->setSearchPaths({QFileInfo(helpFile).absolutePath()});
    window->setHtml(QString::fromUtf8(file.readAll()));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

bool showContents(const QString &helpFile) { return show(helpFile) != nullptr; }

void close()
{
    if (QTextBrowser *window = helpWindow())
        window->close();
}

bool showTopic(const QString &helpFile, int contextId)
{
    QTextBrowser *window = show(helpFile);
    if (!window)
        return false;
    window->scrollToAnchor(QStringLiteral("context-%1").arg(contextId));
    return true;
}

} // namespace HelpViewer
