#pragma once

#include "platform/forms/Form.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

// The musicians who play on one track, each with the instruments played. Entries are
// added and deleted, never edited. The track is the one the track window showed when
// this window opened; it stays so until the window is closed.
class frmTrackMusicians : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTrackMusicians";
    frmTrackMusicians();

    QList<QLabel *> Label;
    QLabel *lblAlbum = nullptr;
    QLabel *lblArtist = nullptr;
    QLabel *lblTrack = nullptr;
    QLabel *lblID = nullptr;
    QLineEdit *txtMusician = nullptr;
    QLineEdit *txtInstrument = nullptr;
    FlexGrid *Grid1 = nullptr;
    QLabel *lblMusicians = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();

    bool isAdding() const { return AddingMusician; }

protected:
    void Form_Load() override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    void buildControls();
    void wireFields();
    void BeginAddMode();
    void EndAddMode();
    void ResetGrid();
    void setLook(bool entry);
    void FillGrid();
    void Grid1_Click();
    void boxChanged();
    void showNoTrack();

    bool AddingMusician = false;
    qint64 m_chosenRow = 0; // the row id of the entry shown in the boxes
};
