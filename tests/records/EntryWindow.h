#pragma once

#include "common/ProgramFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowRegistry.h"
#include "records/CommandButtons.h"
#include "records/RecordWindow.h"
#include "stores/KeptById.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <optional>

// A record window of the catalogue's artists, a name and an A.K.A. typed in two boxes, whose
// steps of an entry write down what was asked of them and answer as the test sets them (by
// default as a window over the catalogue does): the entry run as every record window runs it.
class EntryWindow : public RecordWindow
{
public:
    static constexpr const char *kName = "frmEntrySteps";
    explicit EntryWindow(const RecordEntry::Policy &policy = {})
        : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Artist")})
    {
        using B = CommandButtons::Button<EntryWindow>;
        static constexpr B kButtons[] = {
            B::of<&EntryWindow::cmdAdd>("&Add", "", 6000, 150),
            B::of<&EntryWindow::cmdEdit>("&Edit", "", 6000, 600),
            B::of<&EntryWindow::cmdDelete>("&Delete", "", 6000, 1050),
            B::of<&EntryWindow::cmdConfirm>("&Save", "", 6000, 1500),
            B::of<&EntryWindow::cmdCancel>("Cance&l", "", 6000, 1950),
            B::of<&EntryWindow::cmdClose>("&Close", "", 6000, 2400),
        };
        CommandButtons::make(this, kButtons);
        Data1 = new DataControl(this);
        declareShown({.table = Table::Artists,
                      .data = Data1,
                      .rows = {.table = Table::Artists},
                      .identity = {Column::Artists::Artist}});
        declareFields(this, kRows, {.entry = policy});
        declareDelete(
            this, Deletion<EntryWindow>{.question = &EntryWindow::deleteQuestion, .remove = &EntryWindow::removeShown});
    }

    // How the steps answer; none: as the base and the catalogue answer.
    std::optional<Result<bool>> started;
    Result<bool> checked = true;
    std::optional<Result<Stored>> stored;
    // What each step was asked, in order.
    QStringList log;
    using RecordWindow::dropped;
    using RecordWindow::ownerGone;
    using RecordWindow::reread;

    DataControl *Data1 = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtAKA = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    Result<bool> startEntry(Mode mode) override
    {
        log << QStringLiteral("start %1").arg(mode == Mode::Adding ? "add" : "edit");
        return started ? *started : RecordWindow::startEntry(mode);
    }
    Result<bool> checkEntry() override
    {
        log << QStringLiteral("check");
        return checked;
    }
    Result<Stored> store(const ColumnValues &typed) override
    {
        log << QStringLiteral("store");
        if (stored)
            return *stored;
        return storedAs(KeptById(database(), Table::Artists, Column::Artists::ID, Column::Artists::Artist)
                            .save({editedId(), typed, shownAs()}));
    }
    void dropEntry() override
    {
        log << QStringLiteral("drop");
        RecordWindow::dropEntry();
    }

private:
    QString deleteQuestion(const AskedRecord &) const { return QStringLiteral("Delete %1?").arg(txtName->text()); }
    Removed removeShown(const AskedRecord &asked)
    {
        return KeptById(database(), Table::Artists, Column::Artists::ID, Column::Artists::Artist)
            .remove(asked.id, asked.shown);
    }

    using Row = RecordFields::Field<EntryWindow>;
    static constexpr Row kRows[] = {
        Row::entry<&EntryWindow::txtName>({"Artist", 0}, {1500, 3000}, &Column::Artists::Artist, nullptr),
        Row::entry<&EntryWindow::txtAKA>({"A.K.A.", 0}, {1500, 3000}, &Column::Artists::AKA, nullptr),
    };
};

// The program started on a catalogue of these artists, the window open on its first.
struct EntryWindowOpen
{
    explicit EntryWindowOpen(const QString &artists, const RecordEntry::Policy &policy = {})
    {
        Forms::runtime().windows().registerFactory(QString::fromLatin1(EntryWindow::kName),
                                                   [policy] { return new EntryWindow(policy); });
        p.useCatalog(artists);
        p.start();
        p.showActive();
        w = static_cast<EntryWindow *>(Forms::runtime().create(QString::fromLatin1(EntryWindow::kName)));
        w->Show();
        p.messages.clear();
    }
    ~EntryWindowOpen()
    {
        if (w)
            w->Unload();
        Forms::runtime().windows().unregisterFactory(QString::fromLatin1(EntryWindow::kName));
    }
    ProgramFixture p;
    EntryWindow *w = nullptr;
};
