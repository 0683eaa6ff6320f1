// The track form's fields: browsing passes the focus to Add; while adding, the title comes
// first, Enter walks the entry chain, the number fields take digits only, the seconds stop
// at 59, the chart date is typed through its mask and completed when left, and the chart
// position opens and closes the chart boxes.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/MessageService.h"
#include "shell/SharedRoutines.h"
#include "shell/SharedWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QWidget *frmTracksEntry::afterChartPosition() const
{
    if (!showsChartWeek())
        return txtChartDate->isEnabled() ? static_cast<QWidget *>(txtChartDate) : cmdConfirm;
    return txtChartWeek->isEnabled() ? static_cast<QWidget *>(txtChartWeek) : cmdConfirm;
}

void frmTracksEntry::wireFields()
{
    // Adding, the title field fills in the album's artist when none is chosen.
    ControlEvents::of(txtTrack)->GotFocus = [this] {
        if (Mandatory::isBlank(cboArtist))
            cboArtist->selectMatching(TrimBlanks(lblArtist->text()));
    };
    // Enter in the chart boxes goes on to Save.
    for (QLineEdit *box : {txtChartDate, txtChartYear})
        EntryFields::enterMovesTo(box, [this] { return cmdConfirm; });
    EntryFields::enterMovesTo(txtChartWeek, [this]() -> QWidget * {
        if (!showsChartWeek())
            return cmdConfirm;
        return txtChartYear->isEnabled() ? txtChartYear : nullptr; // a closed year keeps the focus here
    });

    // Key filters and trimming.
    for (QLineEdit *e : {txtTrack, txtRecordedAs, txtSide, txtMusic, txtLyrics})
        EntryFields::discardEnter(e);
    for (QLineEdit *e : {txtTrack, txtRecordedAs, txtPosition, txtSide, txtMins, txtMusic, txtLyrics, txtChart})
        EntryFields::trimOnLeave(e);
    const QList<QPair<QLineEdit *, const char *>> numbers{{txtChart, "Chart Position"}, {txtChartWeek, "Chart Week"},
                                                          {txtChartYear, "Chart Year"}, {txtPosition, "Position"},
                                                          {txtMins, "Minutes"},         {txtSecs, "Seconds"}};
    for (const auto &[field, name] : numbers)
        EntryFields::attachNumberField(field, QString::fromLatin1(name), false);

    auto seconds = [this] {
        if (!secondsAccepted())
            return false;
        txtSecs->setText(TrimBlanks(txtSecs->text()));
        return true;
    };
    ControlEvents::of(txtSecs)->LostFocus = seconds;
    EntryFields::addSaveRule(txtSecs, seconds);

    auto *chartDate = new EntryFields::DateField(
        txtChartDate, {QStringLiteral("Chart Date"),
                       cmdConfirm,
                       QStringLiteral("TracksChart"),
                       [this] { return AddingTrack(); },
                       [] { return CalendarCallerTag(QStringLiteral("TracksChart")); },
                       [] { OpenSharedWindow(QStringLiteral("frmDate"), QStringLiteral("TracksChart"), false); },
                       [this] { cmdAdd->setFocus(Qt::OtherFocusReason); },
                       {}});
    m_chart = new EntryFields::ChartBoxes(
        {chartDate, lblChartDate, txtChartWeek, lblChartWeek, txtChartYear, lblChartYear});

    connect(txtChart, &QLineEdit::textChanged, this, &frmTracksEntry::txtChart_Change);
}

bool frmTracksEntry::secondsAccepted()
{
    if (!TrackRecords::tooManySeconds(txtSecs->text()))
        return true;
    MsgBox(QStringLiteral("Seconds cannot be greater than 59\nPlease re-enter."), Vb::Exclamation | Vb::OKOnly);
    txtSecs->clear();
    txtSecs->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmTracksEntry::txtChart_Change()
{
    if (!AddingTrack())
        return;
    const bool open = !Mandatory::isBlank(txtChart);
    for (QLineEdit *e : chartFields()) {
        EntryFields::setEntryLook(e, open);
        if (!open)
            e->clear();
        e->setEnabled(open);
    }
}
