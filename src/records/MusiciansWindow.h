#pragma once

#include "RecordRequests.h"
#include "RecordWindow.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "stores/MusicianStore.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The album and the track musicians windows: the musicians who play on one record, each
// with the instruments played, added and deleted but never edited, under the heading that
// names the record. The record deleted meanwhile is the window's gone state, nothing of it
// on show, until the window it hangs on asks for it again.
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

    // The record shown in the window it hangs on. Asked for again, a window whose record
    // stands keeps it, one whose record has gone serves the one handed now; an entry being
    // typed keeps the window as it is: it was meant for the record that went.
    void serveRecord(std::optional<qint64> record);

protected:
    struct Caption
    {
        const char *text;
        Controls::Where place;
    };
    // Where the two windows differ.
    struct Face
    {
        MusicianStore::Owner owner;
        QString caption;
        int helpContextId;     // 0: none
        QList<Caption> labels; // Label(0), Label(1), ... right-aligned: the heading's
        // The captions of the musician's and the instrument's boxes, each top below its box's.
        QList<Caption> boxCaptions;
        int headingWidth;         // lblAlbum, lblArtist
        int idWidth;              // lblID, hidden
        int firstLine;            // the musician's box; the instrument's on the line under it
        Controls::Where count;    // lblMusicians, its top below the list's
        const char *countCaption; // what lblMusicians says until the list is read
        Controls::Where grid;     // its top set under the last box's line
        const char *addTip;
    };
    MusiciansWindow(const char *name, const Face &face);
    // The musician's and the instrument's boxes, one to a line; the list, Close and the
    // window's foot follow the last line.
    template<class Window, std::size_t N>
    void declareEntries(Window *window, const RecordFields::Field<Window> (&rows)[N])
    {
        // The record stays on show after every entry. The main window offers no commands for it.
        declareFields(window, rows, {.entry = {.shownAfter = {.added = Back::Began}}},
                      {.column = {m_face.firstLine, 375}});
        fieldsDeclared();
    }

    // The texts of the heading's labels as stored now, top first (none: the record is gone).
    virtual Lookup<QStringList> readHeading(qint64 id) const = 0;
    virtual QList<QLabel *> headingLabels() const { return {lblAlbum, lblArtist}; }

    void Form_Load() override;

    // An entry is added to the record on show; none is ever edited.
    bool canAdd() const override { return showsRecord(); }
    Result<bool> startEntry(Mode mode) override;
    Result<Stored> store(const ColumnValues &) override;
    void dropEntry() override { forgetChosen(true); }
    // The entry the boxes show, as the list showed it; none chosen is said so.
    std::optional<MusicianStore::Musician> chosenEntry() const;
    bool deletable() const;
    QString deleteQuestion(const MusicianStore::Musician &) const;
    Removed removeChosen(const MusicianStore::Musician &asked);
    void deleteAnswered(Answer answer);
    void showDeletable();

private:
    // Places what stands under the boxes, and binds the heading once the face's labels are made.
    void fieldsDeclared();
    // Its heading is the row the heading labels show.
    Result<RecordRead> readRecord(const QVariant &) override;
    std::optional<QVariant> shownKey() const override { return m_record; }
    // Nothing of a record gone stays: its list and the entry chosen in it.
    void stateApplied() override;
    // None when the record has gone during an entry; shown, the one chosen stays chosen
    // while it is stored.
    Result<std::optional<QList<MusicianStore::Musician>>> readMusicians() const;
    void showMusicians(const std::optional<QList<MusicianStore::Musician>> &listed);
    // The boxes emptied, the entry there no longer one to delete; during an entry only
    // with `typed` (the entry is done with).
    void forgetChosen(bool typed = false);
    void showChosen(int row);
    void makeCaption(const Caption &c, int top);
    void ResetGrid();
    void Grid1_Click();

    Face m_face;
    DataControl *m_heading = nullptr;
    QVariant m_record; // the record the window serves
    // The entry the boxes show, as the list showed it (row id 0: none): a delete names it,
    // as the boxes may not hold a long name whole.
    MusicianStore::Musician m_chosen;
    Showing m_musicians{*this, [this] { return readMusicians(); },
                        [this](const std::optional<QList<MusicianStore::Musician>> &listed) { showMusicians(listed); },
                        beside()};
};
