#pragma once

// A record window opened as the user opens it on its face's catalogue (RecordFace), with
// what the checks that run over every face do to it and read of it.

#include "RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"
#include "common/TestTimers.h"

#include "mainwindow/CommandTable.h"
#include "mainwindow/MenuTable.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/RecordCommands.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "records/RecordWindow.h"
#include "shell/AppState.h"
#include "toolbar/ToolbarButtons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sqlite3.h>

#include <functional>
#include <tuple>

Q_DECLARE_METATYPE(RecordFace)

// The program started on the face's catalogue, its window open as the user opens it.
struct Opened
{
    // Opened `toAdd`: where an add can start; `beforeOpen` runs once the program has
    // started, just before the window opens.
    explicit Opened(const RecordFace &shown, bool toAdd = false, const std::function<void(Opened &)> &beforeOpen = {})
        : face(shown)
    {
        program.useCatalog(face.catalog);
        program.start();
        program.messages.clear();
        DateText::setToday(QDate(2026, 12, 12));
        program.showActive();
        if (beforeOpen)
            beforeOpen(*this);
        if (face.open)
            w = toAdd && face.openToAdd ? face.openToAdd(program) : face.open(program);
    }

    // Runs the checks on the window open; a modal window is opened here and checked while
    // it is up.
    void run(const std::function<void()> &checks)
    {
        if (!face.openModal) {
            QVERIFY(w);
            checks();
            return;
        }
        QVERIFY(face.openModal(program, [&](RecordWindow *shown) {
            w = shown;
            QVERIFY(w);
            checks();
        }));
    }

    // The file that holds the window's records.
    Database records() const { return face.records ? face.records() : App().CatalogDatabase; }
    int count() const { return records().scalar(face.count)->toInt(); }
    QString focused() const { return Keys::focus() ? Keys::focus()->objectName() : QString(); }
    // Whether the main window offers that menu item; a name no item has fails the test, so
    // that a misspelt item is never taken for one not offered.
    bool commandOffered(const char *item) const
    {
        const QAction *a = program.main()->menuItem(QString::fromLatin1(item));
        if (!a)
            QTest::qFail(qPrintable(QStringLiteral("no menu item %1").arg(QLatin1String(item))), __FILE__, __LINE__);
        return a && a->isVisible() && a->isEnabled();
    }
    // The main window's Data menu and toolbar offer the moves, Find and Like exactly as the
    // window's own buttons do (where it has them).
    void offersAsItsButtons() const
    {
        if (!face.mainMenus)
            return;
        IndexedToolbar *bar = program.main()->toolbar(0);
        const std::tuple<const char *, const char *, const char *> commands[] = {
            {"cmdFirst", "mnuFirst", "First"}, {"cmdPrevious", "mnuPrevious", "Previous"},
            {"cmdNext", "mnuNext", "Next"},    {"cmdLast", "mnuLast", "Last"},
            {"cmdFind", "mnuFind", "Find"},    {"cmdSoundex", "mnuLike", "Soundex"}};
        for (const auto &[button, item, key] : commands) {
            const auto *own = w->findChild<QAbstractButton *>(QString::fromLatin1(button));
            if (!own)
                continue;
            QVERIFY2(commandOffered(item) == own->isEnabled(), item);
            QVERIFY2(bar->isButtonEnabled(bar->indexOf(QString::fromLatin1(key))) == own->isEnabled(), key);
        }
    }

    // A window that cannot read offers no command but Close (and what the face names beside
    // it), neither on its own buttons nor on the main window's Data menu and toolbar.
    void offersOnlyClose() const
    {
        for (const QPushButton *b : w->findChildren<QPushButton *>())
            if (b->isVisibleTo(w) && b->isEnabled())
                QVERIFY2(b->objectName() == QLatin1String("cmdClose")
                             || face.offeredUnreadable.contains(b->objectName()),
                         qPrintable(b->objectName()));
        // The moves, Find and Like as the buttons; none of the others.
        offersAsItsButtons();
        if (!face.mainMenus)
            return;
        IndexedToolbar *bar = program.main()->toolbar(0);
        for (const CommandTable::Row &row : CommandTable::kRows) {
            if (!(CommandTable::kRecordCommands
                  & ~CommandTable::Commands(RecordCommands::Moves | RecordCommands::Find | RecordCommands::Like))
                     .testFlag(row.command))
                continue;
            if (const MenuTable::Item *item = MenuTable::itemSending(row.command))
                QVERIFY2(!commandOffered(item->name), item->name);
            if (const char *button = ToolbarButtons::keyOf(row.command))
                QVERIFY2(!bar->isButtonEnabled(bar->indexOf(QString::fromLatin1(button))), button);
        }
    }

    // Another window comes in front and is closed again from the Window menu: this one is
    // in front once more.
    void backInFront()
    {
        program.trigger(QStringLiteral("mnuViewReports"));
        QVERIFY(Forms::runtime().activeChild() != w);
        program.trigger(QStringLiteral("mnuCloseActive"));
        QCOMPARE(Forms::runtime().activeChild(), w);
    }

    // The program's look for other writers, every few seconds, comes now.
    void look() const
    {
        QVERIFY(fireTimer(program.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        QCoreApplication::processEvents();
    }

    // What the window shows of its records: every box, list and grid on show, and every
    // label that shows a value (lbl..., not a field's caption), by name.
    QStringList shown() const
    {
        QStringList texts;
        for (const QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w))
                continue;
            QString text;
            if (const auto *line = qobject_cast<const QLineEdit *>(c))
                text = line->text();
            else if (const auto *label = qobject_cast<const QLabel *>(c))
                if (label->objectName().startsWith(QLatin1String("lbl")))
                    text = label->text();
                else
                    continue;
            else if (const auto *box = qobject_cast<const QTextEdit *>(c))
                text = box->toPlainText();
            else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(c))
                text = plain->toPlainText();
            else if (const auto *view = qobject_cast<const QAbstractItemView *>(c); view && view->model())
                for (int r = 0; r < view->model()->rowCount(); ++r)
                    for (int col = 0; col < view->model()->columnCount(); ++col)
                        text += view->model()->index(r, col).data().toString() + u'|';
            else
                continue;
            texts << c->objectName() + u'=' + text.trimmed(); // a blank shown is no value
        }
        return texts;
    }

    // An add started by its key and the new record typed; then each of the window's fields
    // typed over as the user types into it, and looked at by `each` (a button among them
    // pressed).
    void typeEveryField(const std::function<void(QWidget *, const TypedField &)> &each)
    {
        Keys::alt(face.add);
        QVERIFY(w->isAdding());
        face.typeNew();
        const QList<TypedField> fields = typedFields(*w);
        QVERIFY(!fields.isEmpty());
        for (const TypedField &field : fields) {
            auto *control = w->findChild<QWidget *>(field.name);
            QVERIFY2(control && control->isVisible() && control->isEnabled(), qPrintable(field.name));
            if (auto *button = qobject_cast<QAbstractButton *>(control)) {
                QTest::mouseClick(button, Qt::LeftButton);
                continue;
            }
            const TypedField typed = typedInto(field, control);
            Keys::typeOver(control, typed.keys);
            each(control, typed);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Whether the main window offers the command as the window's state wants; a window
    // whose commands are its own buttons alone leaves the menus to the window under it.
    bool offeredAsWanted(const char *item, bool wanted) const
    {
        return !face.mainMenus || commandOffered(item) == wanted;
    }
    // Another program writes, and the program's look for other writers, every few
    // seconds, comes now.
    void otherProgram(const QString &sql)
    {
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(App().CatalogDatabase.path()).constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
        look();
    }

    // How a window that could not read comes to read again once the lock has gone: by
    // itself, at the next look for other writers (nobody wrote); at a notice of another
    // program's write; or as it comes back to the front.
    void readAgainBy(const QString &how)
    {
        if (how == QLatin1String("the look"))
            look();
        else if (how == QLatin1String("a notice"))
            otherProgram(QStringLiteral("CREATE TABLE LockGone (x); DROP TABLE LockGone;"));
        else
            backInFront();
    }

    RecordFace face;
    ProgramFixture program;
    RecordWindow *w = nullptr;
};

// What a line or a box of several lines shows of what was typed.
inline QString typedText(const QWidget *field)
{
    const QVariant text = field->property("text");
    return text.isValid() ? text.toString() : field->property("plainText").toString();
}

// The faces whose records another program can delete while the window shows one.
inline void addFollowingFaces()
{
    QTest::addColumn<RecordFace>("face");
    for (const RecordFace &face : RecordFaces::all())
        if (!face.records && !face.goneSql.isEmpty())
            QTest::newRow(qPrintable(face.name)) << face;
}

// The faces of the windows that edit their records.
inline void addEditingFaces()
{
    QTest::addColumn<RecordFace>("face");
    for (const RecordFace &face : RecordFaces::all())
        if (face.edit)
            QTest::newRow(qPrintable(face.name)) << face;
}
