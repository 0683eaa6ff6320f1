#pragma once

#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordFollower.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The lyrics of one track, one text per track: shown, added, edited and deleted. The
// track is the one the track window showed when this window opened; it stays so until
// the window is closed.
class frmLyrics : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmLyrics";
    frmLyrics();

    QLabel *lblTitle = nullptr;
    QTextEdit *rtb1 = nullptr;
    QFrame *fraButtons = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void EditRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();

    bool isEntering() const { return AddingLyrics || EditingLyrics; }
    QString trackId() const { return LyricsTrackID; }

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    void Form_Resize() override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    void LyricsPresentMode();
    void NoLyricsMode();
    void setButtons(bool add, bool editDelete, bool entering);
    void setLook(bool entry);
    void setTitle(const QString &title);
    void showStored(bool keepWhatIsShown = false);
    void openStored(qint64 trackId, bool keepWhatIsShown = false);
    bool storeRow();

    // Following what other windows (and other programs) write.
    QVariant shownTrack() const { return RecordFollower::idOf(LyricsTrackID); }
    RecordFollower::Window followedTrack();
    std::optional<RecordFollower::State> rereadTrack(const QVariant &id);
    void showNoTrack();

    QString LyricsTrackTitle;
    QString LyricsTrackID;
    Recordset LyricsRecordset;
    bool AddingLyrics = false;
    bool EditingLyrics = false;
    RecordFollower m_follower; // gone: the track left the catalogue while the window was open
};
