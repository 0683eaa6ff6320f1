#pragma once

#include "platform/forms/Asked.h"
#include "platform/forms/ElidedLabel.h"
#include "records/RecordRequests.h"
#include "records/RecordWindow.h"
#include "stores/Tables.h"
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
    // Once Save is refused, the track's title as stored now heads the lyrics typed.
    Result<QList<FieldClash>> showRefusedBeside() override;
    void dropEntry() override;
    void stateApplied() override;

private:
    // The track's lyrics as stored now, their row the box shows: shown, none, or gone with
    // the track.
    Result<RecordRead> readRecord(const QVariant &) override;
    std::optional<QVariant> shownKey() const override;
    std::optional<TrackStore::StoredLyrics> lyricsAsked() const;
    QString deleteQuestion(const TrackStore::StoredLyrics &) const;
    Removed removeLyrics(const TrackStore::StoredLyrics &asked);
    // The track's title as stored now (none: the track is gone, or none was served); shown
    // as the heading while an entry goes on or lyrics are shown.
    Lookup<TrackStore::Heading> readTitle() const;
    void showTitle(const std::optional<TrackStore::Heading> &track);
    void headTitle();
    void startHeading();
    void setLook(bool entry);
    void setTitle(const QString &title);
    void centreTitle();

    QString LyricsTrackTitle;
    QVariant LyricsTrackID; // the track's ID; invalid when the window opened for none
    // The track's lyrics as last read, their row bound to the box: none while it has none.
    // Editing, what the box showed before the user typed over it is what Save writes over.
    DataControl *m_lyrics = nullptr;
    QList<QLabel *> m_captions; // none: the title is the window's only label
    // The track's title, following its row, read after the lyrics in every state.
    Showing m_title{*this, [this] { return readTitle(); },
                    [this](const std::optional<TrackStore::Heading> &track) { showTitle(track); },
                    beside(Showing::Row{Table::Tracks, [this]() -> std::optional<qint64> {
                                            return LyricsTrackID.isValid() ? std::optional(LyricsTrackID.toLongLong())
                                                                           : std::nullopt;
                                        }})};
};
