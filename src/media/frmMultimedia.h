#pragma once

#include "media/MediaRequest.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Follower.h"
#include "platform/forms/Form.h"
#include "stores/StoreRows.h"

#include <optional>

class QLabel;
class QPushButton;
struct MediaKind;

// The media window: attaches a photo, sound sample or video clip to the record its opener
// asks for, removes the attachment, and views or plays the attached file. The only writer
// of the attachment fields. Its opener asks for a kind of media of a record (none: the
// window shows no record), named as the opener shows it.
class frmMultimedia : public Form, public Serves<MediaRequest>, private Follower::Reader
{
    Q_OBJECT

public:
    static constexpr const char *kName = MediaRequest::kWindow;
    frmMultimedia();

    // Served before it loads, it serves the request as it loads. Shown again by an opener,
    // it serves the record and kind asked for now: Delete and Add must never reach the
    // record it was first opened for once another is meant; the same record and kind again
    // are only brought forward.
    void serve(const MediaRequest &request) override;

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

private:
    // Takes the kind's captions and the record asked for, and shows what it holds.
    void serveRecord(const MediaKind &kind, const MediaRequest &request);
    // Follows the record now served, of that kind: what is stored for it shown, and nothing
    // offered once it is gone.
    void follow(const MediaKind &kind);
    // The record served, as its follower reads it again and shows it.
    Result<Follower::State> readFollowed(const QVariant &id) override;
    void showState(Follower::State state) override;
    void tellUnreadable(const DbError &) override {} // said where it is read
    QVariant shownId() const override { return m_recordId; }
    // Its record gone: nothing of it shown, nothing offered that acts on it.
    void showNoRecord();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdPlay_Click();
    void setPath(const QString &path);
    // The record's path as stored now; the engine's error when it cannot be read now, and the
    // path shown stays.
    Lookup<Attachment> showStoredPath(const MediaKind &kind);
    // Writes the path (empty: removes the attachment), reports a write that fails, and
    // shows what is stored.
    void storePath(const MediaKind &kind, const QString &path, const QString &failure);
    void lblPath_Change();
    // Its record left the catalogue while it was served.
    bool recordGone() const { return m_follower && m_follower->isGone(); }

    const MediaKind *m_kind = nullptr;        // the kind served; none yet
    std::optional<MediaRequest> m_beforeLoad; // served before the window loaded
    QVariant m_recordId;                      // the record served; invalid: none
    bool m_busy = false;                      // the file picker or the picture viewer is open over it
    // Follows the record served, in its kind's table: one for each record asked for.
    std::optional<Follower> m_follower;
};
