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

void frmTracksEntry::wireFields()
{
    // Getting the focus: browsing hands it to Add; adding, the title field fills in the
    // album's artist when none is chosen, and every later field wants a title first.
    const QList<QLineEdit *> all = QList<QLineEdit *>{txtTrackArtist} + trackFields() + chartFields();
    for (QLineEdit *e : all) {
        ControlEvents::of(e)->GotFocus = [this, e] {
            if (!AddingTrack()) {
                ControlEvents::handOn(e, cmdAdd);
            } else if (e == txtTrack) {
                if (Mandatory::isBlank(cboArtist))
                    cboArtist->selectMatching(TrimBlanks(lblArtist->text()));
            } else if (e != txtTrackArtist) {
                Mandatory::filled({{txtTrack, QStringLiteral("Track")}});
            }
        };
    }

    // Enter: the entry chain, with the chart boxes by the display shown.
    cboArtist->setNextControl(txtTrack);
    const QList<QPair<QLineEdit *, QWidget *>> chain{
        {txtTrack, txtRecordedAs}, {txtRecordedAs, txtPosition}, {txtPosition, txtSide}, {txtSide, txtMins},
        {txtMins, txtSecs},        {txtSecs, txtMusic},          {txtMusic, txtLyrics},  {txtLyrics, txtChart},
        {txtChartDate, cmdConfirm}, {txtChartYear, cmdConfirm}};
    for (const auto &[from, to] : chain) {
        QWidget *target = to;
        EntryFields::enterMovesTo(from, [target] { return target; });
    }
    EntryFields::enterMovesTo(txtChart, [this]() -> QWidget * {
        if (!showsChartWeek())
            return txtChartDate->isEnabled() ? static_cast<QWidget *>(txtChartDate) : cmdConfirm;
        return txtChartWeek->isEnabled() ? static_cast<QWidget *>(txtChartWeek) : cmdConfirm;
    });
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
        txtChartDate,
        {QStringLiteral("Chart Date"), cmdConfirm, QStringLiteral("TracksChart"), [this] { return AddingTrack(); },
         [] { return CalendarCallerTag(QStringLiteral("TracksChart")); },
         [] { OpenSharedWindow(QStringLiteral("frmDate"), QStringLiteral("TracksChart"), false); },
         [this] { cmdAdd->setFocus(Qt::OtherFocusReason); }, {}});
    m_chart = new EntryFields::ChartBoxes(
        {chartDate, lblChartDate, txtChartWeek, lblChartWeek, txtChartYear, lblChartYear});

    connect(txtChart, &QLineEdit::textChanged, this, &frmTracksEntry::txtChart_Change);
    // Delete, the track's buttons and the main window's commands follow the track shown
    // while browsing; while adding the entry has set them.
    for (QLineEdit *e : {txtTrack, txtTrackArtist})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!isEntering())
                applyState();
        });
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
