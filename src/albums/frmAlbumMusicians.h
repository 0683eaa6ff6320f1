#pragma once

#include "platform/forms/Form.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The musicians who play on one album, each with the instruments they play. Entries are
// added and deleted, never edited.
class frmAlbumMusicians : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumMusicians";
    frmAlbumMusicians();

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

    bool isAdding() const { return Adding; }

protected:
    void Form_Load() override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    // The album's title and artist as stored now; false when the album is gone.
    bool showAlbum();
    void SetGridHeadings();
    void LoadMusicians();
    void EnterAddMode();
    void LeaveAddMode();
    void setLook(bool entry);
    void Grid1_Click();
    void textChanged();
    void reportState();

    bool Adding = false;
    qint64 m_selectedRow = 0; // the row id of the musician shown in the boxes
};
