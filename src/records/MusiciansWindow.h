#pragma once

#include "RecordRequests.h"
#include "RecordWindow.h"
#include "platform/forms/Asked.h"
#include "stores/MusicianStore.h"
#include "stores/StoreRows.h"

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
// never edited; the heading that names the record. The record shown is the one they hang
// on: while other windows write, the window shows its heading and its list as stored now,
// and the record deleted meanwhile is the window's gone state, with nothing of it on show
// and nothing offered that acts on it, until the window it hangs on asks for it again, for
// the record shown there.
class MusiciansWindow : public RecordWindow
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

    // Served by the window it hangs on with the ID of the record shown there (none:
    // none). Before the window loads it is the record served; asked for again, a window
    // whose record stands comes forward with it, one whose record has gone serves the
    // record handed now. An entry being typed keeps its window as it is: it was meant for
    // the record that went.
    void serveRecord(std::optional<qint64> record);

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
        QString caption;
        int helpContextId;     // 0: none
        QList<Caption> labels; // Label(0), Label(1), ... right-aligned: the heading's
        // The captions of the musician's and the instrument's boxes, after them: each place's
        // top is how far it stands below its box's.
        QList<Caption> boxCaptions;
        int headingWidth; // lblAlbum, lblArtist
        int idWidth;      // lblID, hidden
        int firstLine;    // the musician's box; the instrument's on the line under it
        // Under the boxes: the list (its top `gridDrop` under the last box's line, each
        // place's top how far it stands below the list's top) and Close, with the foot
        // under them.
        int gridDrop;
        Place count;              // lblMusicians
        const char *countCaption; // what lblMusicians says until the list is read
        Place grid;
        const char *addTip;
    };
    MusiciansWindow(const char *name, const Face &face);
    // Declared by each window once the base is built: the musician's and the instrument's
    // boxes as its fields, one to a line, with the commands and the list in their Tab
    // places; the list, Close and the window's foot follow the last line.
    template<class Window, std::size_t N>
    void declareEntries(Window *window, const RecordFields::Field<Window> (&rows)[N])
    {
        declareFields(window, rows, entryControls(), {.column = {m_face.firstLine, 375}});
        placeUnderFields();
        wireFields();
        bindHeading();
    }

    // The record's heading as stored now: the texts of its labels, top first (none: the
    // record is gone); the engine's error when the catalogue cannot be read.
    virtual Lookup<QStringList> readHeading(qint64 id) const = 0;
    // The labels the heading shows, top first.
    virtual QList<QLabel *> headingLabels() const { return {lblAlbum, lblArtist}; }

    void Form_Load() override;

    // An entry is added to the record on show; none is ever edited.
    bool canAdd() const override { return showsRecord(); }
    Result<bool> startEntry(Mode mode) override;
    Result<Stored> store(const ColumnValues &) override;
    void dropEntry() override { forgetChosen(true); }
    // The entry Delete asks about: the one the boxes show, as the list showed it; none
    // chosen is said so.
    std::optional<MusicianStore::Musician> chosenEntry() const;
    bool deletable() const;
    QString deleteQuestion(const MusicianStore::Musician &) const;
    Removed removeChosen(const MusicianStore::Musician &asked);
    void deleteAnswered(Answer answer);
    // Delete follows the entry the boxes show as a click changes it.
    void showDeletable();

private:
    // What the window shows (the record with its heading, and its list) and how its Delete
    // deletes, as the base is built.
    void declareRecord();
    ControlGroups entryControls() const;
    void placeUnderFields();
    void wireFields();
    // The record as stored now, its heading the row the heading labels show (none: gone).
    Result<RecordRead> readRecord(const QVariant &) override;
    std::optional<QVariant> shownKey() const override { return m_record; }
    void bindHeading();
    // Nothing of a record gone stays: its list and the entry chosen in it.
    void stateApplied() override;
    // The record's entries as stored now (none, nullopt, when the record has gone during an
    // entry); shown, the one chosen still chosen while it is stored, and shown in the boxes
    // as stored now.
    Result<std::optional<QList<MusicianStore::Musician>>> readMusicians() const;
    void showMusicians(const std::optional<QList<MusicianStore::Musician>> &listed);
    // Delete is on while browsing, for the entry a click on the list shows in the boxes.
    // The entry shown in the boxes is no longer one to delete (emptied), or, with `typed`,
    // the entry being typed is done with; an entry being typed stays otherwise.
    void forgetChosen(bool typed = false);
    // The entry on the list's row `row` chosen, and shown in the boxes.
    void showChosen(int row);
    void ResetGrid();
    void Grid1_Click();

    Face m_face;
    MusicianStore::Owner m_owner;
    // The heading of the record shown, each label bound to its text.
    DataControl *m_heading = nullptr;
    QVariant m_record; // the record the window serves
    // The entry shown in the boxes, as the list showed it (row id 0: none), which a delete
    // names: the boxes may not hold a long name whole.
    MusicianStore::Musician m_chosen;
    Showing m_musicians{*this, [this] { return readMusicians(); },
                        [this](const std::optional<QList<MusicianStore::Musician>> &listed) { showMusicians(listed); },
                        beside()};
};
