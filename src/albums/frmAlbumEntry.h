#pragma once

#include "platform/db/DbError.h"
#include "platform/forms/ListBox.h"
#include "records/NotesList.h"
#include "records/RecordWindow.h"

#include <QList>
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
class frmAlbumEntry : public RecordWindow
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

    // The record commands of its own.
    Q_INVOKABLE void FindRecord();
    Q_INVOKABLE void Soundex();
    Q_INVOKABLE void GetNotes() { refillNotes(); }
    Q_INVOKABLE void ShowNotes() { openNotes(); }

    bool showsChartWeek() const;

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry | Moves | Notes | Find | Like; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

    Result<bool> startEntry(Mode mode) override; // frmAlbumEntryStates.cpp
    Result<bool> checkEntry() override;          // frmAlbumEntrySave.cpp
    Result<Stored> storeEntry() override;        // frmAlbumEntrySave.cpp
    Outcome readRelated() override;
    bool deleteShown() override;
    void stateApplied() override;
    // A cancelled add comes back to the first album; otherwise as every record window.
    QVariant shownAfterEntry(bool added, bool saved, const QVariant &stored, const QVariant &before) const override;
    QWidget *focusAfterEntry(bool saved, bool added) override;
    void refreshLists(const CatalogChanges &changes) override; // frmAlbumEntryStates.cpp
    void refreshRelated(const CatalogChanges &changes) override;

private:
    // Layout and wiring (frmAlbumEntry.cpp, frmAlbumEntryFields.cpp).
    void buildControls();
    void wireFields();
    QPushButton *addButton(const char *name, const char *caption, int left, int top, const char *tip, int width = 1455,
                           int height = 360);
    void guardField(QWidget *field, const QList<Mandatory::Field> &before) override;
    QList<std::pair<QWidget *, std::function<QWidget *()>>> enterSteps();
    void setChartDisplay(bool week);
    void txtChart_Change();

    // The artist's name as recorded now, through the album's link; the engine's error when
    // it could not be read.
    Outcome showArtistName();
    void cmdTracks_Click();
    void openMedia(const QString &tag);
    void cmdMusicians_Click();
    void cmdWeek_Click();

    // The entry's lists (frmAlbumEntryStates.cpp): a catalogue that cannot be read (no
    // entries) leaves a list as it was, and gives the error.
    Outcome fillList(TypeAheadCombo *list, const Result<QStringList> &entries, const QString &shown, bool selectShown);
    // The artist list, remembering which artist each name is, so that a rename elsewhere
    // carries a chosen name over to the new one.
    void fillArtistList(const QString &shown, bool selectShown, bool keepChoice = false);
    QList<QLineEdit *> chartSubFields() const { return {txtChartDate, txtChartWeek, txtChartYear}; }

    EntryFields::ChartBoxes *m_chart = nullptr;
    // The artist Save's check found for the name chosen, for the store that follows it.
    QVariant m_artistId;
};
