#pragma once

#include "platform/forms/HandBackDialog.h"
#include "platform/forms/WindowRequest.h"

#include <QList>

#include <memory>

class FlexGrid;
class GridRowSource;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The sound-alike search: the user types a name, the window lists the albums, artists or
// tracks whose stored sound-alike code equals the text's, and the user chooses one. The
// opener hands it a tag ("Albums", "Artists", "TrackAlbums", "Tracks"), shows it modally,
// reads the record chosen from chosenId() (for "Tracks", the album that holds the track),
// moves to it and unloads the window.
class frmSoundex : public HandBackDialog, public RequestServed
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmSoundex";
    frmSoundex();

    FlexGrid *Grid1 = nullptr;
    QList<QLabel *> Label;
    QLabel *lblID = nullptr;
    QLabel *lblSelectedItem = nullptr;
    QLabel *lblAlbumID = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClear = nullptr;

    QString SearchMode;

    // The opener's tag, taken as the window loads: a non-empty one becomes its mode; a
    // window already loaded keeps the mode it loaded with.
    void serveRequest(const WindowRequest &request) override;

protected:
    void Form_Load() override;

private:
    void clearGrid();
    // False when the catalogue could not be read (the user has been told).
    bool search(const QString &code);
    void noMatch(const QString &word);
    void Grid1_Click();
    void cmdOK_Click();
    bool txtSearch_KeyDown(int key);

    bool NoMatchFound = false;
    int m_chosenRow = 1;                         // the candidate row last chosen, kept when the heading row is clicked
    std::shared_ptr<GridRowSource> m_candidates; // the rows the grid lists; none before a search
};
