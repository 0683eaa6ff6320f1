#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ActivationOrder;
class CatalogChanges;
class Database;
class QTimer;
class QWidget;
class WindowRegistry;

// Hands the catalogue's notices to every loaded window that follows the file of the notice,
// and then the state of the window in front to the main window when it was among them.
class NoticeRouting : public QObject
{
    Q_OBJECT

public:
    static constexpr int kOtherWritersIntervalMs = 2000;

    NoticeRouting(const WindowRegistry &windows, const ActivationOrder &order);

    // The files a window follows: each its path, as the part that opens such files answers
    // it now, and the one open database of it, which follows the file from one opened to the
    // next. Notices for any other file reach no window.
    enum class File { Catalog, Quiz };
    void setFile(File file, std::function<QString()> path, const Database &open);
    const Database &database(File file) const;

    // Another copy of the program (or any tool) may write to the same catalogue: asked
    // when the program comes to the front and every few seconds while `main` stands.
    void watchOtherWriters(QWidget *main);

private:
    void deliver(const CatalogChanges &changes);

    const WindowRegistry &m_windows;
    const ActivationOrder &m_order;
    struct Followed
    {
        std::function<QString()> path;
        const Database *open = nullptr;
    };
    Followed m_files[2];
    QPointer<QTimer> m_otherWriters;
};
