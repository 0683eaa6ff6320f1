#include "SampleProgram.h"
#include "common/TestMain.h"

#include "mainwindow/frmMain.h"
#include "shell/AppState.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The title the desktop gives a window. Its window system adds the program's display name,
// when the program declares one, after every title that does not already end with it. A
// declared name is told by naming the application otherwise for a moment: a display name
// of its own does not follow.
QString desktopTitle(const QWidget *window)
{
    const QString name = QGuiApplication::applicationName();
    QGuiApplication::setApplicationName(QStringLiteral("a name for a moment"));
    const QString display = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationName(name);
    const bool declared = display != QLatin1String("a name for a moment");
    const QString title = window->windowTitle();
    return declared && !title.endsWith(display) ? title + QStringLiteral(" \u2014 ") + display : title;
}

} // namespace

// The titles of the windows as the desktop shows them: each window's own, and nothing after
// it.
class WindowTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void theDesktopShowsTheWindowsOwnTitles()
    {
        SampleProgram p;
        QVERIFY(p.showActive());
        QCOMPARE(desktopTitle(p.main()), QStringLiteral(" SONDRILLA"));
        // A child window maximised names itself in the main window's title, as the platform
        // the program was designed for shows it.
        QVERIFY(p.chooseByKeys(MenuItem::AlbumGrid));
        Form *grid = Forms::runtime().activeChild();
        QVERIFY(grid);
        QCOMPARE(grid->objectName(), QStringLiteral("frmAGrid"));
        grid->host()->showMaximized();
        const int albums = App().CatalogDatabase.scalar(QStringLiteral("SELECT COUNT(*) FROM Albums"))->toInt();
        QTRY_COMPARE(desktopTitle(p.main()),
                     QStringLiteral(" SONDRILLA - [ Albums (Grid)  - (%1 Albums)]").arg(albums));
        grid->host()->showNormal();
        QTRY_COMPARE(desktopTitle(p.main()), QStringLiteral(" SONDRILLA"));
        // A dialog of its own on the desktop.
        QString dialog;
        Forms::runtime().setModalHook([&dialog](Form *f) {
            dialog = desktopTitle(f->host());
            f->Unload();
        });
        p.trigger(QStringLiteral("mnuOptions"));
        QCOMPARE(dialog, QStringLiteral(" Options"));
        // Message boxes keep the program's name as their title.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("SONDRILLA"));
    }
};

SONDRILLA_TEST(WindowTitleTest)
#include "WindowTitleTest.moc"
