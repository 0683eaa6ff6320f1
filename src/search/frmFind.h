#pragma once

#include "platform/forms/Asked.h"
#include "platform/grid/FollowedList.h"
#include "search/SearchRequests.h"
#include "stores/SearchReads.h"

#include <memory>

class FlexGrid;
class QueryRowSource;
class QFrame;
class QLabel;
class QPushButton;
class TypeAheadCombo;

// The find window of the album, artist, track and loan windows: the opener asks it for one
// of its lists and shows it modally. OK answers the record chosen (for a track, the album
// that holds it, chosen among several in the duplicate-album chooser); Cancel, Esc and the
// close box answer nothing and leave "Cancelled" on cmdCancel. Either hides it, for the
// opener to read the answer and unload it. The list follows the catalogue while it is open:
// a record another program adds or deletes comes into it or goes from it.
class frmFind : public AnsweringDialog, public Answers<FindRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = FindRequest::kWindow;
    frmFind();

    FlexGrid *Grid1 = nullptr;
    QFrame *pnlButtons = nullptr;
    TypeAheadCombo *cboSearch = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLabel *lblTotal = nullptr;

    // The list, taken as the window loads; a window already loaded keeps the list it
    // loaded with.
    void serve(const FindRequest &request) override;
    std::optional<FindRequest::Found> answer() const override { return m_found; }

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    // The list read again; the engine's error when it could not be read (what was shown
    // stands).
    Result<std::shared_ptr<QueryRowSource>> readRows() const;
    // The rows read shown, what is typed in the search box kept.
    void showRows(const std::shared_ptr<QueryRowSource> &rows);
    // The rows counted, in lblTotal.
    void showCount();
    // The first row of the list whose name begins with the text, case ignored; -1.
    int firstBeginning(SearchReads::FindList list, const QString &prefix) const;
    void cmdSearch_Click();
    void cmdOK_Click();
    // The album of the track chosen: nothing when the catalogue cannot be read now.
    std::optional<FindRequest::Found> albumOfTrack(qint64 trackId, const QString &title);
    // Whether the record of the row chosen is still recorded; the engine's error.
    Result<bool> stillRecorded(qint64 id) const;

    FindRequest::List m_list = FindRequest::List::Albums;
    std::shared_ptr<QueryRowSource> m_rows; // the rows listed, read as they are shown and counted after
    std::optional<FindRequest::Found> m_found;
    FollowedList m_followed{*this,
                            [this] { return readRows(); },
                            [this](const std::shared_ptr<QueryRowSource> &rows) { showRows(rows); },
                            {.grids = {&Grid1}}};
};
