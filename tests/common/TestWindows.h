#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// A small child window for tests: any name, the controls its state is read from
// (cmdConfirm, cmdDelete, lblAlbum), date fields and their focus targets, and the record
// commands, each of which records its call. Named after a window of the program, it offers
// the main window what that window offers.
class TestRecordWindow : public Form, public RecordCommands
{
    Q_OBJECT

public:
    explicit TestRecordWindow(const QString &name, bool withControls = true);

    void setState(bool deleteEnabled, bool confirmEnabled);
    // Calls the main window's state procedures as the record windows do.
    bool reportsState = false;
    // A window that refuses to unload.
    bool refuseUnload = false;

    QStringList calls;
    QStringList events;

    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdDelete = nullptr;
    QLabel *lblAlbum = nullptr;

    void MoveFirst() { calls << QStringLiteral("MoveFirst"); }
    void MoveNext() { calls << QStringLiteral("MoveNext"); }
    void AddNewRecord() { calls << QStringLiteral("AddNewRecord"); }
    void SortRecords() { calls << QStringLiteral("SortRecords"); }
    void PrintInlay() { calls << QStringLiteral("PrintInlay"); }
    void ShowNotes() { calls << QStringLiteral("ShowNotes"); }
    void DeleteRecord();

    Commands recordCommands() const override;
    // The commands above; the others do nothing.
    void carryOut(Command command) override;
    // Read off its controls; without them, every reading passes.
    State recordState() const override;

protected:
    void Form_Load() override { events << QStringLiteral("Load"); }
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool &cancel, int) override { cancel = refuseUnload; }
    void Form_Unload(bool &cancel) override;
};

// A window with no record command and no named control.
class TestPlainWindow : public Form
{
    Q_OBJECT

public:
    explicit TestPlainWindow(const QString &name) : Form(name) {}
};
