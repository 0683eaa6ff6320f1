#pragma once

#include "MessageScript.h"
#include "TestFiles.h"

#include "platform/forms/MenuItem.h"
#include "stores/Schema.h"

#include <QString>

#include <memory>

class QAbstractButton;
class frmMain;

// A program folder with fresh copies of the shipped files, the application state pointed
// at it, the shell's windows registered and message boxes scripted. start() runs the
// main window's start-up.
class ProgramFixture
{
public:
    explicit ProgramFixture(bool copyShippedFiles = true);
    ~ProgramFixture();

    // Points the settings at a new catalogue made from the schema at that layout and these
    // rows (and at the shipped quiz file); a null text keeps the shipped sample. Call before
    // start().
    void useCatalog(const QString &rows, int layout = Schema::current());
    // Runs start-up; false when the program would end.
    bool start();
    // Shows the main window and makes it the active one; false when it did not become so.
    bool showActive();
    // A new main window in the same folder, as at the next start of the program.
    void restart();
    frmMain *main() const { return m_main.get(); }
    // Runs the main window's menu item, by its name or its id, as its action is triggered
    // (the keys and the menu's state aside). A name no item has fails the test naming it,
    // and false comes back: a misspelt item never passes by doing nothing.
    bool trigger(const QString &menuItem) const;
    bool trigger(MenuItem item) const;
    // Chooses the main window's menu item, by its name or its id, with the keys a user
    // presses: Alt and the access key of its menu (again, while another menu with the same
    // key opens first), Down from the first item to it, Enter. The Downs are counted on the
    // menu as it stands, so an item added above it moves no test. When the keys cannot come
    // to the item (none of that name, hidden, off, not on the menu bar) the test fails
    // naming it, and false comes back without Enter pressed on another item.
    bool chooseByKeys(const QString &menuItem) const;
    bool chooseByKeys(MenuItem item) const;
    // Cancels the entry of the active record window as the user does, by Cancel's access
    // key (Alt+L, pressed where the cursor is) or from the Data menu, and answers the box
    // that says nothing was stored; false when no box came.
    bool cancelEntry(bool byAccessKey);
    // Presses a Delete button and answers Yes to its question while another program holds
    // the catalogue; the box that follows the question (an empty one when none came).
    MessageBoxRequest deleteWhileLocked(QAbstractButton *button);
    QString iniPath() const;
    QByteArray iniContent() const;
    void writeIni(const QByteArray &content) const;

    TestFolder folder;
    MessageScript messages;

private:
    std::unique_ptr<frmMain> m_main;
};
