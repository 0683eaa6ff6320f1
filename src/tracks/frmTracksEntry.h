#pragma once

#include "platform/fields/ChartGroup.h"
#include "platform/forms/Asked.h"
#include "records/RecordRequests.h"
#include "records/RecordWindow.h"
#include "stores/AlbumStore.h"
#include "stores/StoreRows.h"
#include "stores/Tables.h"
#include "stores/TrackStore.h"

#include <QLabel>
#include <QList>
#include <QPushButton>

#include <memory>
#include <optional>

class DataControl;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTimer;
class TypeAheadCombo;

// The track window as the Data Entry menu opens it: as it is, the one open brought forward
// on the album it shows (the album window's request opens it afresh on its album).
struct TrackEntryRequest
{
    static constexpr const char *kWindow = "frmTracksEntry";
};

// The track data-entry window: one album at a time, its tracks in a grid, one track in
// the form. Tracks are added to the album shown and deleted, never edited; the user reaches
// another album through Find and Like, or comes from the album window for the album it
// shows. The record it shows, and the one that can be gone, is the album.
class frmTracksEntry : public RecordWindow, public Serves<TracksRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = TracksRequest::kWindow;
    frmTracksEntry();
    ~frmTracksEntry() override;

    // The album shown (Albums); it collects the new track typed in the form.
    DataControl *Data1 = nullptr;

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

    // Find and Like look for another album, by its title or by a track's.
    void FindRecord() override;
    void Soundex() override;

    // The track in the form, by its ID, for the windows opened on it (its lyrics, its
    // musicians); none when no stored track is in the form.
    QVariant trackInFormId() const { return m_trackInForm; }
    bool showsChartWeek() const;

    // Opened by the album window for the album it shows, the window moves to that album
    // once loaded. It always loads afresh for it: a window already loaded is not served
    // again.
    void serve(const TracksRequest &request) override;

    // What the main window offers for it on the Data menu and toolbar, and when: Delete
    // while a track is shown, the rest while an album is.
    State recordState() const override;

protected:
    void Form_Load() override;
    void afterLoad() override;
    void Form_Activate() override;

    // A track is added to the album shown, and only then; one in the form is deleted.
    bool canAdd() const override { return shownState() == RecordState::Shown; }
    Result<bool> startEntry(Mode mode) override;
    Result<bool> checkEntry() override;
    Result<Stored> store(const ColumnValues &typed) override;
    void dropEntry() override;
    // The track in the form as Delete asks about it (none said so), and its delete.
    std::optional<AskedRecord> trackAsked() const;
    Removed removeTrack(const AskedRecord &asked);
    void trackDeleteAnswered(Answer answer);
    // The album a track is added to, changed by another program: its heading as stored now,
    // once Save is refused.
    Result<QList<FieldClash>> showRefusedBeside() override;
    void stateApplied() override;

private:
    void makeButtons();
    void placeUnderFields();
    void makeChartBoxes();
    void setChartDisplay(bool week);
    void Timer1_Timer();
    bool secondsAccepted();
    bool showsTrack() const;
    // The form empty, no track of the album in it (the chart week and year, which follow
    // the chart date, aside).
    void emptyTrackForm();
    void clearTrackBoxes();
    // The track in the form by its ID (invalid: none), shown on lblTrackID; set, the state
    // applied for it.
    void keepTrackInForm(const QVariant &id);
    void setTrackInForm(const QVariant &id);

    // The album and its grid.
    void ResetGrid();
    void Grid1_Click();
    // The grid back on the row of the track in the form, after a click that loaded none.
    void backToTrackInForm(int before);
    void focusFirstBlank();
    qint64 shownAlbumId() const { return shownId().toLongLong(); }
    std::optional<qint64> shownAlbumKey() const;
    // No album: nothing of one stays (a track being typed stays).
    void showNoAlbum();
    // The heading of the album shown as stored now (none: it is gone).
    Lookup<AlbumStore::Heading> readHeading() const;
    void showHeading(const std::optional<AlbumStore::Heading> &album);
    // The album's tracks as stored now, listed in the grid.
    struct AlbumTracks
    {
        QVariant album;
        QList<TrackStore::Listed> listed;
    };
    Result<AlbumTracks> readTracks() const;
    void showTracks(const AlbumTracks &tracks);
    // The track in the form as stored now (none once it has gone from this album).
    std::optional<qint64> trackInFormKey() const;
    Lookup<TrackStore::Track> readTrackInForm() const;
    void showTrackInForm(const std::optional<TrackStore::Track> &track);
    // A track of the album as stored, in the form's fields.
    void showTrack(const TrackStore::Track &stored);

    std::optional<qint64> m_openedFor; // the album the album window opened it for
    QVariant m_trackInForm;
    QVariant m_trackTitle;  // the title of the track in the form, as stored when it was shown
    int m_currentRow = 0;   // the grid's current data row: a click on the headings keeps it
    QVariant m_listedAlbum; // the album whose tracks the grid lists
    std::unique_ptr<ChartGroup> m_chart;
    bool m_emptyOnceAdded = false; // a track was stored: the form empties as its add ends
    // Read after the album in every state: its heading, following its row; its tracks; and
    // the track in the form as stored now, following that track's row.
    Showing m_heading{*this, [this] { return readHeading(); },
                      [this](const std::optional<AlbumStore::Heading> &heading) { showHeading(heading); },
                      beside(Showing::Row{Table::Albums, [this] { return shownAlbumKey(); }})};
    Showing m_tracks{*this, [this] { return readTracks(); }, [this](const AlbumTracks &tracks) { showTracks(tracks); },
                     beside()};
    Showing m_trackShown{*this, [this] { return readTrackInForm(); },
                         [this](const std::optional<TrackStore::Track> &track) { showTrackInForm(track); },
                         beside(Showing::Row{Table::Tracks, [this] { return trackInFormKey(); }})};
};
