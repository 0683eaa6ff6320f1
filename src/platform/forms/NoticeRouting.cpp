#include "NoticeRouting.h"

#include "ActivationOrder.h"
#include "Form.h"
#include "MainWindowPort.h"
#include "WindowRegistry.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <optional>
#include <type_traits>

// That file, by any name.
static bool follows(const QString &path, const QString &followed)
{
    if (path.isEmpty() || followed.isEmpty())
        return false;
    if (path == followed)
        return true;
    // The catalogue chosen again under another name of the same file (through another
    // folder) is still served by the connection that first opened it, under its first name.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(followed).canonicalFilePath();
}

NoticeRouting::NoticeRouting(const WindowRegistry &windows, const ActivationOrder &order)
    : m_windows(windows), m_order(order)
{
    connect(&ChangeNotices::instance(), &ChangeNotices::changed, this, &NoticeRouting::deliver);
}

void NoticeRouting::watchOtherWriters(QWidget *main)
{
    if (m_otherWriters || !main)
        return;
    // The engine says whether anyone else committed, and the windows then read everything.
    m_otherWriters = new QTimer(main);
    m_otherWriters->setObjectName(QStringLiteral("otherWriters"));
    m_otherWriters->setInterval(kOtherWritersIntervalMs);
    connect(m_otherWriters, &QTimer::timeout, this, &Database::noticeOtherWriters);
    m_otherWriters->start();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_otherWriters, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Database::noticeOtherWriters();
    });
}

void NoticeRouting::setFile(File file, std::function<QString()> path, const Database &open)
{
    m_files[int(file)] = {std::move(path), &open};
}

const Database &NoticeRouting::database(File file) const
{
    // A run time without files (a test of the window layer alone) hands a database that is
    // not open: every read of it fails, as it would on a file that cannot be opened.
    static const Database none;
    const Database *open = m_files[int(file)].open;
    return open ? *open : none;
}

void NoticeRouting::deliver(const CatalogChanges &changes)
{
    if (changes.path.isEmpty())
        return;
    bool frontTold = false;
    const QList<QPointer<Form>> forms(m_windows.loaded().cbegin(), m_windows.loaded().cend());
    // Each file followed is named to the notice once.
    std::optional<bool> reached[std::extent_v<decltype(m_files)>];
    const auto reaches = [&](const Form *form) {
        std::optional<bool> &known = reached[int(form->followedFile())];
        const Followed &followed = m_files[int(form->followedFile())];
        if (!known)
            known = followed.path && follows(changes.path, followed.path());
        return *known;
    };
    for (const QPointer<Form> &form : std::as_const(forms))
        if (form && reaches(form) && form->followChanges(changes) && form == m_order.activeChild())
            frontTold = true;
    // Only the window in front is heard: one behind never takes the menus over.
    if (Form *front = m_order.activeChild(); frontTold && front)
        MainWindowPort::current().showWindowState(front, true);
}
