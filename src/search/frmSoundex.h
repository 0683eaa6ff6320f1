#pragma once

#include "platform/forms/Asked.h"
#include "search/SearchRequests.h"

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
// opener asks it for albums, artists or tracks and shows it modally; it answers the record
// chosen (for a track, the album that holds it), and the opener moves to it.
class frmSoundex : public AnsweringDialog, public Answers<SoundexRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = SoundexRequest::kWindow;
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

    // What it searches, taken as the window loads; a window already loaded keeps what it
    // loaded with.
    void serve(const SoundexRequest &request) override;
    std::optional<qint64> answer() const override { return m_chosen; }

protected:
    void Form_Load() override;

private:
    void clearGrid();
    void cmdClear_Click();
    // False when the catalogue could not be read (the user has been told).
    bool search(const QString &code);
    void noMatch(const QString &word);
    void Grid1_Click();
    void cmdOK_Click();
    bool txtSearch_KeyDown(int key);

    SoundexRequest::Of m_of = SoundexRequest::Of::Albums;
    std::optional<qint64> m_chosen;
    bool NoMatchFound = false;
    int m_chosenRow = 1;                         // the candidate row last chosen, kept when the heading row is clicked
    std::shared_ptr<GridRowSource> m_candidates; // the rows the grid lists; none before a search
};
