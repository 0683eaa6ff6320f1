#pragma once

#include "platform/forms/ListBox.h"
#include "records/RecordWindow.h"

#include <QList>
#include <QPushButton>

class DataControl;
class QLabel;
class QLineEdit;
class TypeAheadCombo;

// The window as the Data Entry menu opens it: as it is, the one open brought forward.
struct ArtistsRequest
{
    static constexpr const char *kWindow = "frmArtists";
};

// The artist data-entry window: one artist at a time, bound to the Artists table, with
// browsing, adding, editing, saving, deleting (restricted or cascading), finding by list
// or sound-alike code, notes and a photograph.
class frmArtists : public RecordWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmArtists";
    frmArtists();
    ~frmArtists() override;

    DataControl *Data1 = nullptr;

    QLabel *lblID = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtAKA = nullptr;
    QLineEdit *txtRole = nullptr;
    QLineEdit *txtCat = nullptr;
    TypeAheadCombo *cboCats = nullptr;
    QLineEdit *txtDef = nullptr;
    ListBox *lstNotes = nullptr;
    // Label_0 to Label_5 and Label_7; there is no Label_6 (its place holds nullptr).
    QList<QLabel *> Label;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdSoundex = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QPushButton *cmdPhoto = nullptr;
    QPushButton *cmdNotes = nullptr;

protected:
    Result<Stored> store(const ColumnValues &typed) override;
    // Delete: the artist shown, asked about; its albums, where it has any, asked about next
    // (or, with deletes restricted, the artist kept and its albums offered instead).
    QString deleteQuestion(const AskedRecord &) const;
    Removed removeArtist(const AskedRecord &asked);
    std::optional<QString> albumsQuestion(const AskedRecord &asked);
    Removed removeWithAlbums(const AskedRecord &asked);

private:
    void makeButtons();
    void showAlbumList(qint64 artistId);
};
