#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/RecordFollower.h"
#include "stores/TrackStore.h"

#include <QList>
#include <QLabel>
#include <QPushButton>

class DataControl;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTimer;
class TypeAheadCombo;
namespace EntryFields {
class ChartBoxes;
}
namespace TrackRecords {
struct Track;
}

// The track data-entry window: one album at a time, its tracks in a grid, one track in
// the form. Tracks are added and deleted, never edited; the user reaches another album
// through Find and Like, or comes from the album window for the album it shows.
class frmTracksEntry : public Form, public RecordCommands
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTracksEntry";
    frmTracksEntry();
    ~frmTracksEntry() override;

    // The album shown (Albums) and the write path of tracks (Tracks).
    DataControl *Data1 = nullptr;
    DataControl *Data2 = nullptr;

    QList<QLabel *> Label;
    QLabel *lblAlbum = nullptr;
    QLabel *lblArtist = nullptr;
    QLineEdit *txtTrackArtist = nullptr;
    TypeAheadCombo *cboArtist = nullptr;
    QLineEdit *txtTrack = nullptr;
    QLineEdit *txtRecordedAs = nullptr;
    QLineEdit *txtPosition = nullptr;
    QLineEdit *txtSide = nullptr;
    QLineEdit *txtMins = nullptr;
    QLineEdit *txtSecs = nullptr;
    QLineEdit *txtMusic = nullptr;
    QLineEdit *txtLyrics = nullptr;
    QLineEdit *txtChart = nullptr;
    QLabel *lblChartDate = nullptr;
    QLineEdit *txtChartDate = nullptr;
    QLabel *lblChartWeek = nullptr;
    QLineEdit *txtChartWeek = nullptr;
    QLabel *lblChartYear = nullptr;
    QLineEdit *txtChartYear = nullptr;
    QPushButton *cmdWeek = nullptr;
    QPushButton *cmdSample = nullptr;
    QPushButton *cmdVideo = nullptr;
    QPushButton *cmdLyrics = nullptr;
    QPushButton *cmdMusicians = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdSoundex = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *optAlbum = nullptr;
    QRadioButton *optTrack = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblTracks = nullptr;
    FlexGrid *Grid1 = nullptr;
    QLabel *lblTrackID = nullptr;
    QTimer *Timer1 = nullptr;

    // The record commands.
    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void FindRecord();
    Q_INVOKABLE void Soundex();
    Q_INVOKABLE void FillGrid();

    bool isAdding() const { return AddingTrack; }
    bool showsChartWeek() const;

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry | Find | Like | ByAlbum; }
    State recordState() const override
    {
        return {switchedOn(cmdDelete), switchedOn(cmdConfirm), !lblAlbum->text().isEmpty()};
    }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    // Layout (frmTracksEntry.cpp).
    void buildControls();
    void buildButtons();
    void setTabs();
    QLabel *captionBefore(const QString &caption, int top, int fieldLeft, const char *name = nullptr);
    QLineEdit *addField(const char *name, const char *label, int left, int top, int width, int maxLength,
                        const char *tip);
    void setChartDisplay(bool week);
    void cmdWeek_Click();
    void Timer1_Timer();
    void openTrackWindow(const QString &name);
    void openMedia(const QString &tag);

    // States (frmTracksEntryStates.cpp).
    void EnterAddMode();
    void LeaveEditMode();
    QList<QLineEdit *> trackFields() const;
    QList<QLineEdit *> chartFields() const;

    // The grid and the album (frmTracksEntryGrid.cpp).
    void Data1_Reposition();
    void ResetGrid();
    void Grid1_Click();
    void focusFirstBlank();
    qint64 shownAlbumId() const { return m_albumId; }
    // The album shown, as the follower and the run time ask for it: none while none is.
    QVariant shownAlbum() const { return m_albumId ? QVariant(m_albumId) : QVariant(); }
    void refreshHeading();
    void showHeading(const AlbumStore::Heading &album);
    void showTrack(const TrackRecords::Track &track);
    void showTracks(const QList<TrackStore::Listed> &tracks);

    // Following what other windows (and other programs) write (frmTracksEntryGrid.cpp).
    RecordFollower::Window followedAlbum();
    std::optional<RecordFollower::State> rereadAlbum(const QVariant &id);
    void showAlbumState(RecordFollower::State state);
    void refreshRelated(const CatalogChanges &changes);
    void showNoAlbum();
    void refreshTracks(bool reloadShown);
    void refreshArtistList(bool keepChoice = true);

    // Fields (frmTracksEntryFields.cpp).
    void wireFields();
    bool secondsAccepted();
    void txtChart_Change();
    void trackShownChanged(bool allButtons);

    // Saving, deleting and finding (frmTracksEntrySave.cpp).
    bool storeTrack();
    void emptyForm(const QList<QWidget *> &fields);
    void emptyTrackForm();

    bool AddingTrack = false;
    qint64 m_albumId = 0; // the album shown; none once it has left the catalogue
    RecordFollower m_follower;
    bool m_following = false; // a notice is being followed: Data1 moves are the follower's
    QString m_tag;
    int m_currentRow = 0; // the grid's current data row: a click on the headings keeps it
    EntryFields::ChartBoxes *m_chart = nullptr;
};
