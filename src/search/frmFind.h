#pragma once

#include "platform/forms/HandBackDialog.h"
#include "platform/forms/WindowRequest.h"
#include "stores/SearchReads.h"

#include <memory>

class FlexGrid;
class QueryRowSource;
class QFrame;
class QLabel;
class QPushButton;
class TypeAheadCombo;

// The find window of the album, artist, track and loan windows. The opener hands it a tag,
// a mode ("Albums", "TrackAlbums", "Tracks", "Artists", "LoansAdding", "LoansViewing")
// and shows it modally; OK acts on the chosen row itself (shows the chosen record in the
// opener, or moves the track window to the album holding the track) and unloads the
// window. Only under "LoansAdding" does it hand back: OK hands back the chosen album's ID,
// Cancel and the close box leave "Cancelled" on cmdCancel, and either hides it.
class frmFind : public HandBackDialog, public RequestServed
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmFind";
    frmFind();

    FlexGrid *Grid1 = nullptr;
    QFrame *pnlButtons = nullptr;
    TypeAheadCombo *cboSearch = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLabel *lblTotal = nullptr;

    // The mode the window works in; a load without a tag keeps the last one.
    static QString searchMode();

    // The opener's tag, taken as the window loads: a non-empty one becomes its mode; a
    // window already loaded keeps the mode it loaded with.
    void serveRequest(const WindowRequest &request) override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool &cancel) override;
    bool handsBack() const override;

private:
    // False when the list could not be read (the user has been told).
    bool showRows();
    // The first row of the list whose name begins with the text, case ignored; -1.
    int firstBeginning(SearchReads::FindList list, const QString &prefix) const;
    void cmdSearch_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void chooseTrackAlbum(const QVariant &trackId, const QString &title);

    std::shared_ptr<QueryRowSource> m_rows; // the rows listed, read as they are shown
};
