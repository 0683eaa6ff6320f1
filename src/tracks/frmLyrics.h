#pragma once

#include "platform/forms/Asked.h"
#include "platform/forms/ElidedLabel.h"
#include "records/RecordRequests.h"
#include "records/RecordWindow.h"
#include "stores/TrackStore.h"

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The lyrics of one track, one text per track: shown, added, edited and deleted. The
// track is the one the track window served it with as it opened it; it stays so until
// the window is closed. The lyrics are known by their track: the record shown is the
// track's lyrics, none while it has none, and gone once the track has left the catalogue.
class frmLyrics : public RecordWindow, public Serves<LyricsRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmLyrics";
    frmLyrics();

    ElidedLabel *lblTitle = nullptr; // a title wider than the window is cut with a visible "…"
    QTextEdit *rtb1 = nullptr;
    QFrame *fraButtons = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    // The track it is for, served before it loads; asked for again, the window only comes
    // forward, still for the track it was opened for.
    void serve(const LyricsRequest &request) override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void afterLoad() override;

    // Add only while the track stands without lyrics: one text per track.
    bool canAdd() const override { return LyricsTrackID.isValid() && shownState() == RecordState::Empty; }
    Result<bool> startEntry(Mode mode) override;
    Result<Stored> store(const ColumnValues &) override;
    Result<QList<FieldClash>> showStoredInEntry(StoredNow why) override;
    void dropEntry() override;
    void stateApplied() override;

private:
    // The track's lyrics as stored now: shown, none, or gone with the track.
    Result<RecordState> readRecord(const QVariant &) override;
    std::optional<QVariant> shownKey() const override { return m_lyrics ? LyricsTrackID : QVariant(); }
    std::optional<TrackStore::StoredLyrics> lyricsAsked() const;
    QString deleteQuestion(const TrackStore::StoredLyrics &) const;
    Removed removeLyrics(const TrackStore::StoredLyrics &asked);
    // The track's title as stored now: false when the track is gone, nothing when the
    // catalogue cannot be read.
    Result<bool> readTitle();
    // The title read again heads the lyrics: the engine's error when it could not be read.
    Outcome headTitle();
    void startHeading();
    void setLook(bool entry);
    void setTitle(const QString &title);
    void centreTitle();
    void showStored(bool keepWhatIsShown);

    QString LyricsTrackTitle;
    QVariant LyricsTrackID; // the track's ID; invalid when the window opened for none
    // The track's lyrics as last read, with their row: none while it has none. Editing, as
    // Save finds them stored: as the box shows them now, or (typed over) as it showed them
    // before the typing.
    std::optional<TrackStore::StoredLyrics> m_lyrics;
    QList<QLabel *> m_captions; // none: the title is the window's only label
};
