#pragma once

#include "platform/db/DbError.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/RecordFollower.h"

#include <QList>
#include <QPushButton>

#include <optional>

class DataControl;
class QLabel;
class QLineEdit;
class TypeAheadCombo;

// The artist data-entry window: one artist at a time, bound to the Artists table, with
// browsing, adding, editing, saving, deleting (restricted or cascading), finding by list
// or sound-alike code, notes and a photograph.
class frmArtists : public Form, public RecordCommands
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmArtists";
    frmArtists();
    ~frmArtists() override;

    DataControl *Data1 = nullptr;

    QLabel *lblID = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtAKA = nullptr;
    QLineEdit *txtRole = nullptr;
    QLineEdit *txtCat = nullptr;
    TypeAheadCombo *cboCats = nullptr;
    QLineEdit *txtDef = nullptr;
    ListBox *lstNotes = nullptr;
    // Label_0 to Label_5 and Label_7; there is no Label_6 (its place holds nullptr).
    QList<QLabel *> Label;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdSoundex = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QPushButton *cmdPhoto = nullptr;
    QPushButton *cmdNotes = nullptr;

    // The record commands.
    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void EditRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();
    Q_INVOKABLE void FindRecord();
    Q_INVOKABLE void Soundex();
    Q_INVOKABLE void ShowNotes();
    Q_INVOKABLE void GetNotes();

    // True while an artist is being added or edited.
    bool isEntering() const { return AddingArtist || EditingArtist; }

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry | Edit | Moves | Find | Like; }
    State recordState() const override { return stateFrom(cmdDelete, cmdConfirm); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    void buildControls();
    void wireFields(); // frmArtistsEntry.cpp
    bool blankNameCheck();
    void Data1_Reposition();
    void moveUnlessEntering(void (DataControl::*step)());
    void lstNotes_Click();
    void cmdPhoto_Click();

    void BeginEditMode();
    void EndEditMode();
    void DisableBrowseButtons();
    // Photos, Notes and the notes list: they act on the artist shown.
    QList<QWidget *> artistCommands() const;
    void setEntryLooks(bool entry);
    void FillCategoryList();
    void reportEmptyTable();
    void showAlbumList(qint64 artistId);
    // True while an artist is shown (not a gone one, not an empty table).
    bool showsArtist() const;
    // How the window shows an artist, none, or one deleted elsewhere.
    void showState(RecordFollower::State state);
    // Saves the entry; an edit that renames the artist renames every copy of the old name
    // on albums and tracks with it, all or nothing.
    DbError storeEntry();

    bool AddingArtist = false;
    bool EditingArtist = false;
    QString SavedArtistID;
    bool BlankCategoryOnEdit = false;
    std::optional<RecordFollower> m_follower;
    QString m_nameAtEdit; // the name shown when the edit began
};
