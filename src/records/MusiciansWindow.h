#pragma once

#include "platform/forms/Form.h"
#include "stores/MusicianStore.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// What the album and the track musicians windows have in common: the musicians who play on
// one record (an album, a track), each with the instruments played, added and deleted but
// never edited; the browse and add states and their buttons; the heading that names the
// record. While other windows write, the window shows the heading and the list as stored
// now, and a record deleted meanwhile leaves nothing of it on show and nothing offered that
// acts on it, until the window it hangs on asks for it again, for the record shown there.
class MusiciansWindow : public Form
{
    Q_OBJECT

public:
    QList<QLabel *> Label;
    QLabel *lblAlbum = nullptr;
    QLabel *lblArtist = nullptr;
    QLabel *lblID = nullptr;
    QLineEdit *txtMusician = nullptr;
    QLineEdit *txtInstrument = nullptr;
    QLabel *lblMusicians = nullptr;
    FlexGrid *Grid1 = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();

    bool isAdding() const { return m_adding; }

protected:
    // A control's place in twips.
    struct Place
    {
        int left, top, width, height;
    };
    struct Caption
    {
        const char *text;
        Place place;
    };
    // Where the two windows differ: whose musicians, what the heading reads, and the
    // caption, help topic, places and texts of the controls.
    struct Face
    {
        MusicianStore::Owner owner;
        QStringList headingTables; // read by the heading besides the record's own row
        QString caption;
        int helpContextId;          // 0: none
        QList<Caption> labels;      // Label(0), Label(1), ... right-aligned
        int headingWidth;           // lblAlbum, lblArtist
        int idWidth;                // lblID, hidden
        int musicianTop;
        int instrumentTop;
        Place count;                // lblMusicians
        const char *countCaption;   // what lblMusicians says until the list is read
        Place grid;
        const char *addTip;
    };
    MusiciansWindow(const char *name, const Face &face);

    // The record's ID and heading as the window it hangs on shows them now, into lblID and
    // the heading labels; nothing when that window is not open.
    virtual void takeRecordFromOpener() = 0;
    // The record's heading as stored now, into the heading labels: true when shown, false
    // when the record is gone, nothing when the catalogue cannot be read.
    virtual std::optional<bool> readHeading(qint64 id) = 0;
    // Nothing of the record stays on show: the heading labels and lblID emptied.
    virtual void clearHeading();

    void Form_Load() override;
    void beforeShow() override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    void wireFields();
    // The record served (lblID); invalid when none is (none was given, or it has gone).
    QVariant recordId() const;
    // The record's list read afresh, and Add offered when there is a record to add to.
    void serveRecord();
    // The record has left the catalogue.
    void showGone();
    // The entry shown in the boxes is no longer one to delete; an entry being typed stays.
    void forgetChosen();
    void BeginAddMode();
    void EndAddMode();
    void ResetGrid();
    void FillGrid();
    void setLook(bool entry);
    void Grid1_Click();
    void boxChanged();
    void reportFailure(const QString &done) const;

    MusicianStore::Owner m_owner;
    QString m_word; // "Album", "Track": the record's kind as the messages name it
    bool m_adding = false;
    qint64 m_chosenRow = 0; // the row id of the entry shown in the boxes
};
