#pragma once

#include "platform/forms/Asked.h"
#include "search/SearchRequests.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The halving search of the duplicate-album chooser over its sorted lines: the line whose
// beginning equals the trimmed target, case ignored, that the halving reaches first (not
// necessarily the topmost); -1 when none does. An empty target meets the middle line.
int FindAlbumEntry(const QStringList &lines, const QString &target);

// The chooser of the album to show when the track chosen in the find window lies on more
// than one album: asked with the track and its albums, it answers the album chosen.
class frmMany : public AnsweringDialog, public Answers<AlbumOfTrackRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = AlbumOfTrackRequest::kWindow;
    frmMany();

    QLabel *lblTrack = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtAlbum = nullptr;
    QListWidget *lstAlbums = nullptr;
    QLabel *lblAlbumNumber = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The track's title in lblTrack, and one line per album, "Title   (AlbumID: n)", kept in
    // alphabetical order; the line carries the album's ID, which is what a choice answers.
    void serve(const AlbumOfTrackRequest &request) override;
    std::optional<qint64> answer() const override { return m_album; }

protected:
    void beforeShow() override;
    void Form_Activate() override;

private:
    void addAlbum(const QString &title, const QVariant &albumId);
    QStringList lines() const;
    QString lineAt(int row) const; // a line as it reads, without the isolate of its title
    void txtAlbum_Change();
    bool txtAlbum_KeyDown(int key);
    // The line as the choice: its text in the box, the line still current.
    void chooseLine(QListWidgetItem *item);
    void lstAlbums_DblClick();
    void cmdOK_Click();

    bool m_choosing = false; // a line is being put into the box
    std::optional<qint64> m_album;
};
