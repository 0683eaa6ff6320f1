// Saving an album: the mandatory fields, the chart fields, the fields no control is bound
// to, the update, and the return to browsing.

#include "frmAlbumEntry.h"

#include "platform/fields/ChartWeek.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kTitle = QStringLiteral("SONDRILLA");
} // namespace

void frmAlbumEntry::refuse(QLineEdit *field, const QString &message, bool empty)
{
    MsgBox(message, Vb::Information | Vb::OKOnly, kTitle);
    if (empty)
        field->clear();
    field->setFocus(Qt::OtherFocusReason);
}

bool frmAlbumEntry::settlePurchaseDate()
{
    // Save from the menu or the toolbar leaves the focus where it is, so the purchase date
    // may still hold what was typed ("04-05"): its leave rule runs now, and a partial date
    // is never stored. The chart date needs no such step: the chart check refuses any
    // text that is no date.
    return m_purchaseDate->isSettled() || m_purchaseDate->leave();
}

bool frmAlbumEntry::deriveChartFields()
{
    const ChartWeek::Entry entry =
        ChartWeek::checkEntry(showsChartWeek(), txtChartDate->text(), txtChartWeek->text(), txtChartYear->text());
    switch (entry.refused) {
    case ChartWeek::Entry::Date: refuse(txtChartDate, entry.message, true); return false;
    case ChartWeek::Entry::Week: refuse(txtChartWeek, entry.message, true); return false;
    case ChartWeek::Entry::Year: refuse(txtChartYear, entry.message, true); return false;
    case ChartWeek::Entry::None: break;
    }
    // The form shown gives the other two; an empty display empties all three.
    txtChartDate->setText(entry.texts.date);
    txtChartWeek->setText(entry.texts.week);
    txtChartYear->setText(entry.texts.year);
    return true;
}

void frmAlbumEntry::ConfirmUpdate()
{
    if (!isEntering())
        return;
    if (!mandatoryFieldsFilled(4))
        return;
    if (!deriveChartFields())
        return;
    if (!settlePurchaseDate())
        return;

    // The artist is found by its exact name, whatever the case, never by a pattern; a
    // name no artist has is refused instead of keeping another artist's link.
    const QString artistName = cboArtist->currentText();
    const QVariant artistId = App().CatalogDatabase.scalar(
        QStringLiteral("SELECT ID FROM Artists WHERE Artist = ? COLLATE NOCASE ORDER BY ID LIMIT 1"),
        {TrimBlanks(artistName)});
    if (!artistId.isValid()) {
        MsgBox(QStringLiteral("The Artist \"%1\" is not recorded in this Catalog.\n"
                              "Please choose an Artist from the list.")
                   .arg(TrimBlanks(artistName)),
               Vb::Exclamation | Vb::OKOnly, kTitle);
        cboArtist->setFocus(Qt::OtherFocusReason);
        return;
    }

    Recordset &rs = Data1->recordset();
    rs.setValue(QStringLiteral("Soundex"), SoundexCode(txtTitle->text().trimmed()));
    rs.setValue(QStringLiteral("Category"), cboCats->currentText());
    rs.setValue(QStringLiteral("Medium"), cboMedium->currentText());
    rs.setValue(QStringLiteral("ArtistID"), artistId);
    rs.setValue(QStringLiteral("Artist"), artistName);
    const bool adding = rs.editMode() == Recordset::EditAdd;
    if (!Data1->update()) {
        // A refused update is reported, and the album stays in entry to be mended.
        MsgBox(QStringLiteral("This Album could not be saved.\n") + Data1->lastError().text,
               Vb::Exclamation | Vb::OKOnly, kTitle);
        return;
    }
    const QVariant added = rs.lastModified();
    Data1->Refresh();
    LeaveEditMode();
    if (adding) {
        // The new album by its ID, wherever the record set puts it.
        if (!Data1->findFirst(QStringLiteral("ID = ?"), {added}))
            Data1->moveLast();
        cmdTracks->setFocus(Qt::OtherFocusReason);
    }
}
