#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ActivationOrder;
class CatalogChanges;
class QTimer;
class QWidget;
class WindowRegistry;

// Hands the catalogue's notices to the windows: to every loaded window that follows the
// file of the notice (the catalogue the windows show, unless its subscription names another
// file) and what the notice touches, and then the state of the window in front to the main
// window when it was among them. Asks every few seconds whether another program wrote to
// the files open.
class NoticeRouting : public QObject
{
    Q_OBJECT

public:
    // How often the catalogue is asked whether another program wrote to it.
    static constexpr int kOtherWritersIntervalMs = 2000;

    NoticeRouting(const WindowRegistry &windows, const ActivationOrder &order);

    // The file the windows show, as the part that opens catalogues answers it: notices for
    // any other file reach no window. Without it set, no window follows any notice.
    void setFollowedFile(std::function<QString()> path) { m_followedFile = std::move(path); }
    QString followedFile() const { return m_followedFile ? m_followedFile() : QString(); }

    // Another copy of the program (or any tool) may write to the same catalogue: asked
    // when the program comes to the front and every few seconds while `main` stands.
    void watchOtherWriters(QWidget *main);

private:
    void deliver(const CatalogChanges &changes);
    // Whether a notice of that file reaches a window following `followed`: that file, by
    // any name.
    static bool follows(const QString &path, const QString &followed);

    const WindowRegistry &m_windows;
    const ActivationOrder &m_order;
    std::function<QString()> m_followedFile;
    QPointer<QTimer> m_otherWriters;
};
