// Saving an album: the mandatory fields, the chart fields, the fields no control is bound
// to, the update, and the return to browsing.

#include "frmAlbumEntry.h"

#include "platform/db/DateText.h"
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

bool frmAlbumEntry::settleDateFields()
{
    // Save from the menu or the toolbar leaves the focus where it is, so a date field may
    // still hold what was typed ("04-05"): its leave rule runs now, and a partial date is
    // never stored.
    if (!m_purchaseDate->isSettled() && !m_purchaseDate->leave())
        return false;
    if (!showsChartWeek() && !m_chartDate->isSettled() && !m_chartDate->leave())
        return false;
    return true;
}

bool frmAlbumEntry::deriveChartFields()
{
    auto write = [this](const QDate &firstDay) {
        const ChartWeek::Texts texts = ChartWeek::textsOf(firstDay);
        txtChartDate->setText(texts.date);
        txtChartWeek->setText(texts.week);
        txtChartYear->setText(texts.year);
    };
    auto emptyAll = [this] {
        txtChartDate->clear();
        txtChartWeek->clear();
        txtChartYear->clear();
    };
    if (!showsChartWeek()) {
        if (txtChartDate->text().trimmed().isEmpty()) {
            emptyAll();
            return true;
        }
        const QDate date = DateText::fromShort(txtChartDate->text());
        if (!date.isValid()) {
            refuse(txtChartDate,
                   QStringLiteral("The value entered into the Chart Date field ('%1') is not an acceptable date.\n"
                                  "Please re-enter.")
                       .arg(txtChartDate->text()),
                   true);
            return false;
        }
        write(ChartWeek::firstDayOf(date));
        return true;
    }
    const QString week = txtChartWeek->text();
    const QString year = txtChartYear->text();
    if (!week.trimmed().isEmpty()) {
        const int w = ChartWeek::leadingNumber(week.trimmed());
        if (w < 1 || w > 53) {
            refuse(txtChartWeek,
                   QStringLiteral("The value entered into the Chart Week field ('%1') is not an acceptable week.\n"
                                  "Please re-enter.")
                       .arg(week),
                   true);
            return false;
        }
        if (year.trimmed().isEmpty()) {
            refuse(txtChartYear,
                   QStringLiteral("The Year must be entered into the Chart Year field (if you wish to enter the "
                                  "Week Number)."),
                   true);
            return false;
        }
        write(ChartWeek::firstDayOfWeek(w, year));
        return true;
    }
    if (!year.trimmed().isEmpty()) {
        refuse(txtChartWeek,
               QStringLiteral("The Week Number must be entered into the Chart Week field (if you wish to enter the "
                              "Chart Year)."),
               true);
        return false;
    }
    // Week and year both emptied: the date goes too, so the three stay in step.
    emptyAll();
    return true;
}

void frmAlbumEntry::ConfirmUpdate()
{
    if (!isEntering())
        return;
    if (!settleDateFields())
        return;
    if (!mandatoryFieldsFilled(4))
        return;
    if (!deriveChartFields())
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
