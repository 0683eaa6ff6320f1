#include "SampleProgram.h"
#include "common/TestMain.h"

#include "mainwindow/MenuTable.h"
#include "mainwindow/frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "toolbar/ToolbarButtons.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

// The menu items that open a window, a dialog or a message on the sample catalogue: every
// item of the menu table that runs something and is offered from the start, less the menus
// that act on the window in front (its Data commands, the Window menu's arrangement and
// toggles, the toolbar's settings), Exit, which ends the program, and the help contents,
// shown in a window that is none of the program's.
QStringList openingItems()
{
    QStringList items;
    for (const MenuTable::Menu &menu : MenuTable::kMenus) {
        const QLatin1String name(menu.name);
        if (name == QLatin1String("mnuData") || name == QLatin1String("mnuWindow")
            || name == QLatin1String("mnuToolbar"))
            continue;
        for (const MenuTable::Item &item : menu.items)
            if ((item.handler() || item.window()) && !(item.flags & (MenuTable::Hidden | MenuTable::Disabled)))
                items << QString::fromLatin1(item.name);
    }
    items.removeOne(QStringLiteral("mnuExit"));
    items.removeOne(QStringLiteral("mnuContents"));
    return items;
}

// The windows the program registers that take record commands or keep lists of records
// (the grids' and views' kind), each with the menu item that opens it; one that no menu
// item opens is not swept here.
QList<QPair<QString, QString>> recordWindowsByItem()
{
    QStringList registered;
    {
        const SampleProgram started; // its parts have registered their windows
        registered = Forms::runtime().windows().names();
    }
    QList<QPair<QString, QString>> found;
    for (const QString &item : openingItems()) {
        // Each item on a program of its own, as the sweep runs it.
        SampleProgram p;
        p.trigger(item);
        QCoreApplication::processEvents();
        for (Form *window : Forms::runtime().loadedForms()) {
            const bool records = RecordCommands::commandsOf(window) || !window->showings().isEmpty();
            if (records && registered.removeAll(window->objectName()) > 0)
                found.append({item, window->objectName()});
        }
    }
    return found;
}

const QStringList kDataCommands = {"mnuFirst", "mnuNext",   "mnuLast", "mnuPrevious", "mnuFind",
                                   "mnuLike",  "mnuSelect", "mnuSort", "mnuCancel"};

QTextBrowser *visibleHelp()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
            return qobject_cast<QTextBrowser *>(w);
    return nullptr;
}

// True when the heading of that text stands in the visible part of the help window.
bool headingInView(QTextBrowser *help, const QString &heading)
{
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text() != heading)
            continue;
        const qreal top = help->document()->documentLayout()->blockBoundingRect(block).top();
        const int shown = help->verticalScrollBar()->value();
        if (top >= shown && top < shown + help->viewport()->height())
            return true;
    }
    return false;
}

void pressF1()
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Forms::runtime().activeChild();
    QTest::keyClick(target, Qt::Key_F1);
}

} // namespace

class MenuSweepTest : public QObject
{
    Q_OBJECT

private slots:
    // Each item shows something: a window, a dialog or a message, and nothing stays behind
    // once its windows are closed.
    void everyItemOpensSomething_data()
    {
        QTest::addColumn<QString>("item");
        for (const QString &item : openingItems())
            QTest::newRow(qPrintable(item)) << item;
    }

    void everyItemOpensSomething()
    {
        QFETCH(QString, item);
        SampleProgram p;
        QAction *action = p.main()->menuItem(item);
        QVERIFY2(action, qPrintable(item));
        QVERIFY2(action->isEnabled(), qPrintable(item));
        action->trigger();
        QCoreApplication::processEvents();
        const bool windowOpened = Forms::runtime().count() > 1;
        QVERIFY2(windowOpened || !p.modals.isEmpty() || !p.messages.shown.isEmpty(),
                 qPrintable(item + QStringLiteral(" showed nothing")));
        p.closeAll();
        QCOMPARE(p.loadedNames(), QStringList());
        QCOMPARE(Forms::runtime().count(), 1);
    }

    // Each item that opens a window opens the window of that name the program registers:
    // the one window of that name (again: no second), a new one each time, or modal. One
    // whose window needs an album says so on a catalogue without one and opens nothing. A
    // toolbar button that runs the item opens the same.
    void everyItemOpensItsWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("needsAlbums");
        QTest::addColumn<QString>("button");
        for (const MenuTable::Menu &menu : MenuTable::kMenus)
            for (const MenuTable::Item &item : menu.items) {
                const MenuTable::Opens *opens = item.window();
                if (!opens)
                    continue;
                const char *button = item.id == MenuItem::None ? nullptr : ToolbarButtons::keyOf(item.id);
                QTest::newRow(item.name) << QString::fromLatin1(item.name) << QString::fromLatin1(opens->window)
                                         << int(opens->how) << QString::fromLatin1(opens->needsAlbums)
                                         << QString::fromLatin1(button);
            }
    }

    void everyItemOpensItsWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(int, how);
        QFETCH(QString, needsAlbums);
        QFETCH(QString, button);
        const auto opened = [&](SampleProgram &p) {
            return how == MenuTable::Opens::Modal ? int(p.modals.count(window)) : int(p.loadedNames().count(window));
        };
        {
            SampleProgram p;
            QVERIFY(Forms::runtime().windows().names().contains(window));
            p.trigger(item);
            QCoreApplication::processEvents();
            QCOMPARE(opened(p), 1);
            p.trigger(item);
            QCoreApplication::processEvents();
            QCOMPARE(opened(p), how == MenuTable::Opens::Single ? 1 : 2);
        }
        if (!button.isEmpty()) {
            SampleProgram p;
            p.main()->MainToolbar_ButtonClick(button);
            QCoreApplication::processEvents();
            QCOMPARE(opened(p), 1);
        }
        if (!needsAlbums.isEmpty()) {
            SampleProgram p{QStringLiteral("")};
            p.trigger(item);
            QCoreApplication::processEvents();
            QCOMPARE(opened(p), 0);
            QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("There must be at least one Album recorded by "
                                                                    "this Catalog\nbefore you are able to open the %1.")
                                                         .arg(needsAlbums)});
        }
    }

    // Every toolbar button that runs a menu item names one there is, and one that does
    // something.
    void everyButtonRunsAnItem()
    {
        int running = 0;
        for (const IndexedToolbar::Button &button : ToolbarButtons::buttons()) {
            const ToolbarButtons::Does does = ToolbarButtons::doesOf(button.key);
            const MenuItem *id = std::get_if<MenuItem>(&does);
            if (!id)
                continue;
            ++running;
            const MenuTable::Item *item = MenuTable::itemOf(*id);
            QVERIFY2(item && item->doesSomething(), qPrintable(button.key));
        }
        QVERIFY(running > 0);
    }

    // The Data menu's commands reach each record window and leave it loaded and usable.
    void dataCommandsReachEveryRecordWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        const QList<QPair<QString, QString>> windows = recordWindowsByItem();
        // The registry is read, not a list of names: the sweep finds the windows, and they
        // are the program's record windows, grids and views.
        QVERIFY(windows.contains({QStringLiteral("mnuArtists"), QStringLiteral("frmArtists")}));
        for (const auto &[item, window] : windows)
            QTest::newRow(qPrintable(window)) << item << window;
    }

    void dataCommandsReachEveryRecordWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        SampleProgram p;
        p.trigger(item);
        QCoreApplication::processEvents();
        QVERIFY2(p.loadedNames().contains(window), qPrintable(item));
        for (const QString &command : kDataCommands) {
            p.trigger(command);
            QCoreApplication::processEvents();
            QVERIFY2(p.loadedNames().contains(window), qPrintable(window + " after " + command));
        }
        // Window > Close All Windows leaves nothing loaded, hidden dialogs included, so
        // that the catalogue can be changed again.
        p.main()->EnableMenus();
        p.trigger(QStringLiteral("mnuCloseAll"));
        QCOMPARE(p.loadedNames(), QStringList());
    }

    // F1 in a window opens the help at that window's topic; a window without a topic
    // opens nothing.
    void f1OpensTheWindowsHelpTopic_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("heading");
        QTest::newRow("tracks") << "mnuTracks"
                                << "The track window";
        QTest::newRow("artists") << "mnuArtists"
                                 << "The artist window";
        QTest::newRow("categories") << "mnuCategories"
                                    << "Categories";
        QTest::newRow("mediums") << "mnuMediums"
                                 << "Mediums";
        QTest::newRow("albums, no topic") << "mnuAlbums" << QString();
    }

    void f1OpensTheWindowsHelpTopic()
    {
        QFETCH(QString, item);
        QFETCH(QString, heading);
        SampleProgram p;
        if (QTextBrowser *left = visibleHelp())
            left->close();
        QVERIFY(p.showActive());
        p.trigger(item);
        QCoreApplication::processEvents();
        QVERIFY(Forms::runtime().activeChild());
        pressF1();
        QTextBrowser *help = visibleHelp();
        if (heading.isEmpty()) {
            QVERIFY(!help);
            return;
        }
        QVERIFY(help);
        QVERIFY(!help->isModal());
        QVERIFY2(headingInView(help, heading), qPrintable(heading));
        QVERIFY(!headingInView(help, QStringLiteral("SONDRILLA Help")));
        help->close();
    }

    // The notes window is modal: its help comes up modal too, so that it can be read.
    void f1InTheModalNotesWindow()
    {
        SampleProgram p;
        QVERIFY(p.showActive());
        p.trigger(QStringLiteral("mnuArtists"));
        QPointer<QTextBrowser> help;
        Forms::runtime().setModalHook([&help](Form *notes) {
            pressF1();
            help = visibleHelp();
            notes->Unload();
        });
        Forms::runtime().activeChild()->findChild<QPushButton *>(QStringLiteral("cmdNotes"))->click();
        QVERIFY(help);
        QVERIFY(help->isModal());
        QVERIFY(headingInView(help, QStringLiteral("Notes")));
        help->close();
    }
};

SONDRILLA_TEST(MenuSweepTest)
#include "MenuSweepTest.moc"
