// The album window's fields beyond what every record window's fields do: the chart boxes,
// the steps of Enter off the fields' order, the key filters, trimming on leave, the date
// fields and the chart position's rule.

#include "frmAlbumEntry.h"

#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "shell/SharedWindows.h"

#include <QLineEdit>
#include <QPushButton>

void frmAlbumEntry::guardField(QWidget *field, const QList<Mandatory::Field> &before)
{
    // A blank Category sends the focus from the title back without a word.
    Mandatory::filled(before, field != txtTitle || Mandatory::firstBlank(before) != before.data());
}

QList<std::pair<QWidget *, std::function<QWidget *()>>> frmAlbumEntry::enterSteps()
{
    // Enter follows the form's columns, not the Tab key, through the people and the
    // purchase; the chart position goes on to the chart boxes shown.
    const auto to = [](QWidget *target) { return [target] { return target; }; };
    return {{txtLocation, to(txtProducer)},
            {txtEngineer, to(txtCondition)},
            {txtReplacementCost, to(cmdConfirm)},
            {txtChart, [this]() -> QWidget * {
                 if (txtChartDate->isVisible())
                     return txtChartDate->isEnabled() ? txtChartDate : txtCountry;
                 if (txtChartWeek->isVisible())
                     return txtChartWeek->isEnabled() ? txtChartWeek : txtCountry;
                 return txtCountry;
             }}};
}

void frmAlbumEntry::wireFields()
{
    // Enter in the chart boxes goes on to the country.
    for (QLineEdit *box : {txtChartDate, txtChartYear})
        EntryFields::enterMovesTo(box, [this] { return txtCountry; });
    EntryFields::enterMovesTo(txtChartWeek, [this]() -> QWidget * {
        return txtChartYear->isVisible() ? static_cast<QWidget *>(txtChartYear) : txtCountry;
    });

    // Plain text fields: Enter never reaches the text; blanks around go when left.
    for (QLineEdit *e :
         {txtCatalog, txtCondition, txtCountry, txtEngineer, txtLabel, txtLocation, txtProducer, txtRating, txtTitle})
        EntryFields::discardEnter(e);
    for (QLineEdit *e : {txtCatalog, txtChart, txtCondition, txtCountry, txtEngineer, txtLabel, txtLocation,
                         txtProducer, txtPurchasePrice, txtRating, txtReplacementCost, txtTitle})
        EntryFields::trimOnLeave(e);

    EntryFields::attachNumberField(txtChart, QStringLiteral("Chart Position"), false);
    EntryFields::attachNumberField(txtChartWeek, QStringLiteral("Chart Week"), false);
    EntryFields::attachNumberField(txtChartYear, QStringLiteral("Chart Year"), false);
    EntryFields::attachNumberField(txtPurchasePrice, QStringLiteral("Purchase Price"), true);
    EntryFields::attachNumberField(txtReplacementCost, QStringLiteral("Replacement Cost"), true);
    EntryFields::attachReleaseYear(txtReleaseYear, txtCountry, [this] { return isEntering(); });

    auto editing = [this] { return isEntering(); };
    auto tag = [](const QString &own) { return [own] { return CalendarCallerTag(own); }; };
    auto calendar = [](const QString &t) {
        return [t] {
            App().CallerTag = t;
            if (Form *date = Forms::runtime().get(QStringLiteral("frmDate")))
                date->Show();
        };
    };
    auto toAdd = [this] { cmdAdd->setFocus(Qt::OtherFocusReason); };
    new EntryFields::DateField(txtPurchaseDate,
                               {QStringLiteral("Purchase Date"), txtReleaseYear, QStringLiteral("Albums"), editing,
                                tag(QStringLiteral("Albums")), calendar(QStringLiteral("Albums")), toAdd, [this] {
                                    txtPurchaseDate->setText(DateText::toShort(DateText::today()));
                                    txtReleaseYear->setFocus(Qt::TabFocusReason);
                                }});
    auto *chartDate = new EntryFields::DateField(txtChartDate, {QStringLiteral("Chart Date"),
                                                                txtCountry,
                                                                QStringLiteral("AlbumsChart"),
                                                                editing,
                                                                tag(QStringLiteral("AlbumsChart")),
                                                                calendar(QStringLiteral("AlbumsChart")),
                                                                toAdd,
                                                                {}});
    m_chart = new EntryFields::ChartBoxes(
        {chartDate, lblChartDate, txtChartWeek, lblChartWeek, txtChartYear, lblChartYear});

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
