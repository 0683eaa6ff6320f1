// Saving an album: the mandatory fields, the chart fields, the fields no control is bound
// to, the update, and the return to browsing.

#include "frmAlbumEntry.h"

#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// A refused save is reported, and the album stays in entry to be saved again or cancelled.
void reportSaveFailure(const DbError &error)
{
    MsgBox(QStringLiteral("This Album could not be saved.\n") + error.text, Vb::Exclamation | Vb::OKOnly);
}
} // namespace

void frmAlbumEntry::ConfirmUpdate()
{
    if (!isEntering())
        return;
    if (!mandatoryFieldsFilled(4))
        return;
    // Every field as leaving it leaves it (trimmed, a date completed, a number or a year
    // checked), whatever the focus did: Save from the menu or the toolbar leaves the focus
    // where it is, and after a message box it may never have come back to the window.
    if (!EntryFields::applySaveRules(this))
        return;
    // The display shown gives the other one; an empty display empties all three.
    if (!m_chart->settle())
        return;

    // A name no artist has is refused instead of keeping another artist's link; a name
    // found is stored as the artist is recorded.
    DbError unreadable;
    const QVariant artistId = RecordedArtistId(cboArtist, &unreadable);
    if (!artistId.isValid()) {
        if (unreadable)
            reportSaveFailure(unreadable);
        return;
    }
    const QString artistName = cboArtist->currentText();

    // The fields no control is bound to. One the record set refuses (a catalogue without
    // that field) fails the save like any other refusal: reported, and nothing stored.
    Recordset &rs = Data1->recordset();
    const std::pair<const char *, QVariant> unbound[] = {{"Soundex", SoundexCode(txtTitle->text().trimmed())},
                                                         {"Category", cboCats->currentText()},
                                                         {"Medium", cboMedium->currentText()},
                                                         {"ArtistID", artistId},
                                                         {"Artist", artistName}};
    for (const auto &[field, value] : unbound) {
        if (!rs.setValue(QString::fromLatin1(field), value)) {
            reportSaveFailure(rs.lastError());
            return;
        }
    }
    const bool adding = rs.editMode() == Recordset::EditAdd;
    if (!Data1->update()) {
        reportSaveFailure(Data1->lastError());
        return;
    }
    const QVariant added = rs.lastModified();
    // The album saved is shown (one whose album was deleted elsewhere shows one again), on
    // the record set read again as every window reads it after a write; a new album is
    // found below.
    m_follower->moved();
    followOwnWrite();
    LeaveEditMode();
    if (adding) {
        // The new album by its ID, wherever the record set puts it.
        if (!Data1->findFirst(QStringLiteral("ID = ?"), {added}))
            Data1->moveLast();
        cmdTracks->setFocus(Qt::OtherFocusReason);
    }
}
