#pragma once

#include "platform/forms/Asked.h"
#include "platform/grid/FollowedList.h"
#include "stores/TrackStore.h"

#include <QStringList>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QueryRowSource;
class RowListBox;

// The lines of the tracks an inlay designer shows, chosen afresh on the catalogue as it is
// now each time.
struct InlayTracksRequest
{
    static constexpr const char *kWindow = "frmTrkInlay";
    static constexpr bool kAfresh = true;
    using Answer = QStringList;
};

// The track chooser of both inlay designers: an album of the open catalogue, the track to
// start from and whether the numbers go with the titles. OK keeps the chosen lines for the
// designer that asked and hides the chooser; Cancel, the close box and an empty catalogue
// hand back no choice and unload it.
class frmTrkInlay : public Form, public Answers<InlayTracksRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = InlayTracksRequest::kWindow;
    frmTrkInlay();

    void serve(const InlayTracksRequest &) override {}

    RowListBox *lstAlbums = nullptr; // every album, read as it comes into view
    QListWidget *lstTracks = nullptr;
    QCheckBox *chkNumbers = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTrackNumber = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The lines chosen with OK; nothing when no choice was made.
    std::optional<QStringList> answer() const override { return m_chosen; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, int unloadMode) override;

private:
    void lstAlbums_Click();
    // The album chosen in the list; invalid when none is.
    QVariant chosenAlbum() const;
    // The albums' list afresh, its first screen read; the engine's error when it could not
    // be read (the list then stays as it was).
    Result<std::shared_ptr<QueryRowSource>> readAlbums() const;
    // Shown with the album chosen still chosen.
    void showAlbums(const std::shared_ptr<QueryRowSource> &albums);
    // The tracks of the album chosen as stored now: none once it is gone.
    struct AlbumTracks
    {
        QVariant chosen;
        bool stored = false;
        QList<TrackStore::Titled> titles;
    };
    // The engine's error when they could not be read (the list then lists none of another
    // album's: dropTracksOfAnother).
    Result<AlbumTracks> readTracks() const;
    void showTracks(const AlbumTracks &tracks);
    void dropTracksOfAnother();
    // Kept before the tracks are shown again: what puts the starting place back after.
    std::function<void()> keepStart();
    void showReadState(bool readable) override;
    void lstTracks_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The lists follow the catalogue while the chooser is open: an album renamed, added or
    // deleted, a track added or deleted by another program, each list read again only when
    // what it is read from changed (a click on an album reads its tracks alone). Lists that
    // cannot be read offer no OK (it would hand back no tracks as if the album had none),
    // and are read again until they can be.
    FollowedList m_albums{*this,
                          [this] { return readAlbums(); },
                          [this](const std::shared_ptr<QueryRowSource> &albums) { showAlbums(albums); },
                          {.rowLists = {&lstAlbums}, .captionNote = true}};
    FollowedList m_tracks{*this,
                          [this] { return readTracks(); },
                          [this](const AlbumTracks &tracks) { showTracks(tracks); },
                          {.lists = {&lstTracks},
                           .keepPlace = [this] { return keepStart(); },
                           .whileUnreadable = [this] { dropTracksOfAnother(); },
                           .captionNote = true}};
    // The album whose tracks are listed.
    QVariant m_listedAlbum;
    std::optional<QStringList> m_chosen;
};

// The chosen lines as a text box or a label holds them, each ended by a line break.
QString InlayTrackText(const QStringList &entries);
