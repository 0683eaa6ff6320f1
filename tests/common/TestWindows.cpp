/*
 * A child form for tests. It records each command it carries out in calls and each form event in
 * events. It offers the record commands of the program window it is named after and reads its
 * state from its own buttons and label. When reportsState is set, it calls the main window's menu
 * and toolbar procedures on state changes, activation, deactivation and unload, as the record
 * windows do.
 */
#include "TestWindows.h"

#include "mainwindow/frmMain.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

TestRecordWindow::TestRecordWindow(const QString &name, bool withControls) : Form(name)
{
    setCaption(name);
    setClientSizeTwips(4000, 3000);
    // Without controls the three pointers stay null, so recordState returns a default State.
    if (!withControls)
        return;
    cmdConfirm = new QPushButton(QStringLiteral("&Save"), this);
    cmdConfirm->setObjectName(QStringLiteral("cmdConfirm"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    lblAlbum = new QLabel(this);
    lblAlbum->setObjectName(QStringLiteral("lblAlbum"));
    // The date fields are owned only as children of the window and are found by their object
    // names.
    for (const char *field :
         {"txtPurchaseDate", "txtChartDate", "txtReleaseYear", "txtCountry", "txtOutDate", "txtBackDate"}) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(field));
    }
    place(cmdConfirm, 100, 100, 1000, 360);
    place(cmdDelete, 1200, 100, 1000, 360);
    // The window starts with Delete on and Save off; reportsState is still false here, so the main
    // window is not told.
    setState(true, false);
}

void TestRecordWindow::setState(bool deleteEnabled, bool confirmEnabled)
{
    cmdDelete->setEnabled(deleteEnabled);
    cmdConfirm->setEnabled(confirmEnabled);
    if (reportsState && frmMain::instance()) {
        frmMain::instance()->MenuCheck(this, true);
        frmMain::instance()->ToolbarCheck(this, true);
    }
}

RecordCommands::Commands TestRecordWindow::recordCommands() const
{
    // A name that is not listed gets an empty set of commands from value().
    static const QHash<QString, Commands> offers{
        {"frmAlbumEntry", Entry | Moves | Notes | Find | Like},
        {"frmArtists", Entry | Edit | Moves | Find | Like},
        {"frmLoans", Entry | Edit | Moves | Find},
        {"frmQuizMaker", Entry | Moves},
        {"frmCategory", Entry},
        {"frmMedium", Entry},
        {"frmTracksEntry", Entry | Find | Like | ByAlbum},
        {"frmAGrid", Select | Sort},
        {"frmArtistGrid", Select | Sort},
        {"frmTGrid", Select | Sort},
        {"frmCustomGrid", Sort},
        {"frmInlay", Print},
        {"frmCDInlay", Print},
    };
    return offers.value(objectName());
}

RecordCommands::State TestRecordWindow::recordState() const
{
    State state;
    if (cmdDelete)
        state = {switchedOn(cmdDelete), switchedOn(cmdConfirm), true};
    if (lblAlbum)
        state.albumShown = !lblAlbum->text().isEmpty();
    return state;
}

void TestRecordWindow::carryOut(Command command)
{
    switch (command) {
    case First: MoveFirst(); break;
    case Next: MoveNext(); break;
    case Add: AddNewRecord(); break;
    case Sort: SortRecords(); break;
    case Print: PrintInlay(); break;
    case Notes: ShowNotes(); break;
    case Delete: DeleteRecord(); break;
    // Commands without a case are ignored.
    default: break;
    }
}

void TestRecordWindow::DeleteRecord()
{
    calls << QStringLiteral("DeleteRecord");
    // The call is recorded before the throw, so a test sees that the command ran even though it
    // failed.
    throw std::runtime_error("a command that fails");
}

void TestRecordWindow::Form_Activate()
{
    events << QStringLiteral("Activate");
    if (reportsState && frmMain::instance()) {
        frmMain::instance()->EnableMenus();
        frmMain::instance()->MenuCheck(this, true);
        frmMain::instance()->ToolbarCheck(this, true);
    }
}

void TestRecordWindow::Form_Deactivate()
{
    events << QStringLiteral("Deactivate");
    // This mirrors Form_Activate in reverse: items are unchecked first and the menus disabled
    // last.
    if (reportsState && frmMain::instance()) {
        frmMain::instance()->MenuCheck(this, false);
        frmMain::instance()->ToolbarCheck(this, false);
        frmMain::instance()->DisableMenus();
    }
}

void TestRecordWindow::Form_Unload(bool &)
{
    events << QStringLiteral("Unload");
    if (reportsState && frmMain::instance()) {
        frmMain::instance()->MenuCheck(this, false);
        frmMain::instance()->ToolbarCheck(this, false);
        frmMain::instance()->DisableMenus();
    }
}
