#pragma once

#include "media/MediaRequest.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Form.h"
#include "platform/forms/Showing.h"
#include "stores/StoreRows.h"

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
struct MediaKind;

// The media window: attaches a photo, sound sample or video clip to the record its opener
// asks for, removes the attachment, and views or plays the attached file. The only writer
// of the attachment fields. Its opener asks for a kind of media of a record (none: the
// window shows no record), named as the opener shows it.
class frmMultimedia : public Form, public Serves<MediaRequest>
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
    void showReadState(bool readable) override;

private:
    // Takes the kind's captions and the record asked for, and shows what it holds.
    void serveRecord(const MediaKind &kind, const MediaRequest &request);
    // The record served, as stored now: its name and its path (none: none is served, or it
    // has gone); shown, and nothing offered that acts on one gone.
    Lookup<Attachment> readAttachment() const;
    void tellServedUnreadable(const DbError &error) const;
    void showAttachment(const std::optional<Attachment> &record);
    // Its record gone: nothing of it shown, nothing offered that acts on it.
    void showNoRecord();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdPlay_Click();
    void setPath(const QString &path);
    // Writes the path (empty: removes the attachment), reports a write that fails, and
    // shows what is stored.
    void storePath(const MediaKind &kind, const QString &path, const QString &failure);
    void lblPath_Change();
    // Its record left the catalogue while it was served.
    bool recordGone() const { return m_gone; }

    const MediaKind *m_kind = nullptr;        // the kind served; none yet
    std::optional<MediaRequest> m_beforeLoad; // served before the window loaded
    QVariant m_recordId;                      // the record served; invalid: none
    bool m_busy = false;                      // the file picker or the picture viewer is open over it
    bool m_gone = false;                      // the record served has gone
    bool m_serving = false;                   // read as it is served, not on a notice
    // What is stored for the record served, the row of its kind's table (named as it is
    // served). A path that cannot be read is told as the record is served; read again on a
    // notice, it stays shown as it was, with nothing added over it (showReadState).
    Showing m_stored{*this, [this] { return readAttachment(); },
                     [this](const std::optional<Attachment> &record) { showAttachment(record); },
                     Showing::About{.row = Showing::Row{QString(),
                                                        [this]() -> std::optional<qint64> {
                                                            return m_recordId.isValid()
                                                                       ? std::optional(m_recordId.toLongLong())
                                                                       : std::nullopt;
                                                        }},
                                    .tell = [this](const DbError &error) { tellServedUnreadable(error); }}};
};
