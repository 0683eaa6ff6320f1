// Entering an album: the chart boxes as the entry finds them and as it goes, and Save's
// own checks and store.

#include "frmAlbumEntry.h"

#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Forms.h"
#include "records/ArtistChoice.h"
#include "shell/AppState.h"
#include "shell/SharedWindows.h"
#include "stores/AlbumStore.h"

#include <QLineEdit>

#include <optional>

void frmAlbumEntry::wireChart()
{
    EntryFields::attachNumberField(txtChartWeek, QStringLiteral("Chart Week"), false);
    EntryFields::attachNumberField(txtChartYear, QStringLiteral("Chart Year"), false);
    auto *chartDate = new EntryFields::DateField(txtChartDate,
                                                 {QStringLiteral("Chart Date"),
                                                  txtCountry,
                                                  QStringLiteral("AlbumsChart"),
                                                  [this] { return isEntering(); },
                                                  [] { return CalendarCallerTag(QStringLiteral("AlbumsChart")); },
                                                  [] {
                                                      App().CallerTag = QStringLiteral("AlbumsChart");
                                                      if (Form *date = Forms::runtime().get(QStringLiteral("frmDate")))
                                                          date->Show();
                                                  },
                                                  [this] { cmdAdd->setFocus(Qt::OtherFocusReason); },
                                                  {}});
    m_chart = new EntryFields::ChartBoxes(
        {chartDate, lblChartDate, txtChartWeek, lblChartWeek, txtChartYear, lblChartYear});
    // Enter in the chart boxes goes on to the country, and from the chart position to the
    // chart boxes shown, while they are open.
    for (QLineEdit *box : {txtChartDate, txtChartYear})
        EntryFields::enterMovesTo(box, [this] { return txtCountry; });
    EntryFields::enterMovesTo(txtChartWeek, [this]() -> QWidget * {
        return txtChartYear->isVisible() ? static_cast<QWidget *>(txtChartYear) : txtCountry;
    });
    EntryFields::enterMovesTo(txtChart, [this]() -> QWidget * {
        for (QLineEdit *first : {txtChartDate, txtChartWeek})
            if (first->isVisible())
                return first->isEnabled() ? first : txtCountry;
        return txtCountry;
    });
    connect(txtChart, &QLineEdit::textChanged, this, &frmAlbumEntry::txtChart_Change);
}

void frmAlbumEntry::txtChart_Change()
{
    if (!isEntering())
        return;
    const bool position = !Mandatory::isBlank(txtChart);
    for (QLineEdit *e : chartSubFields()) {
        EntryFields::setEntryLook(e, position);
        if (!position)
            e->clear();
        e->setEnabled(position);
    }
}

Result<bool> frmAlbumEntry::startEntry(Mode mode)
{
    const bool editing = mode == Mode::Editing;
    // The lists are read afresh for every entry, which an edit waits for under the hourglass.
    std::optional<WaitCursor> wait;
    if (editing)
        wait.emplace();
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (!started.ok() || !*started)
        return started;
    // An edit opens the chart boxes, in the entry look only while there is a chart
    // position; until a chart position is typed a new album has no chart date.
    const bool chart = editing && !Mandatory::isBlank(txtChart);
    if (!editing)
        txtChart->clear();
    for (QLineEdit *e : chartSubFields()) {
        if (editing)
            EntryFields::setEntryLook(e, chart);
        e->setEnabled(editing);
    }
    return true;
}

Result<bool> frmAlbumEntry::checkEntry()
{
    // The display shown gives the other one; an empty display empties all three.
    if (!m_chart->settle())
        return false;
    // A name no artist has is refused instead of keeping another artist's link; a name
    // found is stored as the artist is recorded. A catalogue that cannot tell is no
    // refusal but a save that failed, told as Save tells every other.
    const Result<QVariant> artist = RecordedArtistId(cboArtist);
    if (!artist)
        return artist.error();
    m_artistId = *artist;
    return m_artistId.isValid();
}

Result<RecordWindow::Stored> frmAlbumEntry::store(const ColumnValues &typed)
{
    return storedAs(
        AlbumStore(App().CatalogDatabase)
            .save({editedId(), typed, txtTitle->text(), m_artistId.toLongLong(), cboArtist->currentText()}));
}
