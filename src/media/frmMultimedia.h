#pragma once

#include "platform/forms/Form.h"

class QLabel;
class QPushButton;
struct MediaKind;

// The media window: attaches a photo, sound sample or video clip to the record its opener
// shows (the opener's tag says which), removes the attachment, and views or plays the
// attached file. The only writer of the attachment fields.
class frmMultimedia : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmMultimedia";
    frmMultimedia();

    QString mediaTag() const { return m_mediaTag; }

    QLabel *Label1 = nullptr;
    QLabel *lblItem = nullptr;
    QLabel *lblItemName = nullptr;
    QLabel *lblPath = nullptr;
    QLabel *lblID = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;
    // Shown again by an opener: for the record and kind it asks for now.
    void beforeShow() override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    // Takes the kind's captions and the opener's record, and shows what it holds.
    void serve(const MediaKind &kind);
    void showNoRecord();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdPlay_Click();
    void setPath(const QString &path);
    void showStoredPath(const MediaKind &kind);
    // Writes the path (empty: removes the attachment), reports a write that fails, and
    // shows what is stored.
    void storePath(const MediaKind &kind, const QString &path, const QString &failure);
    void lblPath_Change();

    QString m_mediaTag;
    bool m_busy = false;       // the file picker or the picture viewer is open over it
    bool m_recordGone = false; // its record left the catalogue while it was open
};
