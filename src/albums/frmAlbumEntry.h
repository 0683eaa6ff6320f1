#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/RecordFollower.h"
#include "records/NotesList.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <optional>

class DataControl;
class QLabel;
class QLineEdit;
class TypeAheadCombo;
namespace EntryFields {
class ChartBoxes;
}

// The album data-entry window: one album at a time, with its fields bound to the Albums
// table, browsing, adding, editing, saving and deleting, and the doors to the album's
// tracks, musicians, notes and attached media.
class frmAlbumEntry : public Form, public RecordCommands
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumEntry";
    frmAlbumEntry();
    ~frmAlbumEntry() override;

    DataControl *Data1 = nullptr;

    QLabel *lblID = nullptr;
    QLineEdit *txtCategory = nullptr;
    TypeAheadCombo *cboCats = nullptr;
    QLineEdit *txtMedium = nullptr;
    TypeAheadCombo *cboMedium = nullptr;
    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtArtist = nullptr;
    TypeAheadCombo *cboArtist = nullptr;
    QLineEdit *txtCatalog = nullptr;
    QLineEdit *txtLabel = nullptr;
    QLineEdit *txtPurchaseDate = nullptr;
    QLineEdit *txtReleaseYear = nullptr;
    QLineEdit *txtChart = nullptr;
    QLabel *lblChartDate = nullptr;
    QLineEdit *txtChartDate = nullptr;
    QLabel *lblChartWeek = nullptr;
    QLineEdit *txtChartWeek = nullptr;
    QLabel *lblChartYear = nullptr;
    QLineEdit *txtChartYear = nullptr;
    QLineEdit *txtCountry = nullptr;
    QLineEdit *txtLocation = nullptr;
    QLineEdit *txtCondition = nullptr;
    QLineEdit *txtRating = nullptr;
    QLineEdit *txtPurchasePrice = nullptr;
    QLineEdit *txtReplacementCost = nullptr;
    QLineEdit *txtProducer = nullptr;
    QLineEdit *txtEngineer = nullptr;
    ListBox *lstNotes = nullptr;
    QList<QLabel *> Label;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdSoundex = nullptr;
    QPushButton *cmdNotes = nullptr;
    QPushButton *cmdTracks = nullptr;
    QPushButton *cmdSample = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QPushButton *cmdVideo = nullptr;
    QPushButton *cmdMusicians = nullptr;
    QPushButton *cmdPhoto = nullptr;
    QPushButton *cmdWeek = nullptr;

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
    Q_INVOKABLE void GetNotes();
    Q_INVOKABLE void ShowNotes();

    // True while an album is being added or edited.
    bool isEntering() const;
    bool showsChartWeek() const;

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry | Moves | Notes | Find | Like; }
    State recordState() const override { return stateFrom(cmdDelete, cmdConfirm); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    // Layout and wiring (frmAlbumEntry.cpp, frmAlbumEntryFields.cpp).
    void buildControls();
    void wireFields();
    QLineEdit *addField(const char *name, const char *label, int labelLeft, int labelTop, int maxLength,
                        int left, int top, int width, const char *tip);
    QLabel *captionBefore(const QString &caption, int left, int top, int fieldLeft);
    QPushButton *addButton(const char *name, const char *caption, int left, int top, const char *tip,
                           int width = 1455, int height = 360);
    bool mandatoryFieldsFilled(int upTo, bool warnCategory = true);
    void setChartDisplay(bool week);
    void txtChart_Change();

    // The album shown, its related lists and buttons (frmAlbumEntry.cpp).
    void Data1_Reposition();
    // The artist's name as recorded now, through the album's link.
    void showArtistName();
    // True while an album is shown (not a gone one, not an empty table).
    bool showsAlbum() const;
    // How the window shows an album, none, or one deleted elsewhere.
    void showState(RecordFollower::State state);
    // Browsing: the shown album's artist name and notes, where the notice touches them.
    void refreshRelated(const CatalogChanges &changes);
    void cmdTracks_Click();
    void openMedia(const QString &tag);
    void cmdMusicians_Click();
    void cmdWeek_Click();

    // States (frmAlbumEntryStates.cpp).
    void EnterAddMode();
    void EnterEditMode();
    void LeaveEditMode();
    void DisableRecordButtons();
    // Entering: the lists read again, what was chosen or typed kept.
    void refreshEntryLists(const CatalogChanges &changes);
    void setEntryLook(QWidget *field, bool entry);
    // A list of a record being entered; a catalogue that cannot be read (no entries)
    // leaves the list as it was.
    void fillList(TypeAheadCombo *list, const std::optional<QStringList> &entries, const QString &shown,
                  bool selectShown);
    // The artist list, remembering which artist each name is, so that a rename elsewhere
    // carries a chosen name over to the new one.
    void fillArtistList(const QString &shown, bool selectShown, bool keepChoice = false);
    void swapLists(bool lists);
    void setButtonsForEntry(bool entering);
    QList<QWidget *> recordButtons() const;
    QList<QLineEdit *> entryTextBoxes() const;
    QList<QLineEdit *> chartSubFields() const;

    QString EditedAlbumID;
    std::optional<RecordFollower> m_follower;
    EntryFields::ChartBoxes *m_chart = nullptr;
    NotesList *m_notes = nullptr;
};
