// The album window's fields: the rule on gaining the focus (browsing passes the focus to
// the Add button; the mandatory fields are filled in their order first), the Enter chain,
// the key filters, trimming on leave, the date fields and the chart position's rule.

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

namespace {
// The mandatory fields in their entry order.
enum MandatoryUpTo { Category = 1, Medium = 2, Title = 3, Artist = 4 };
} // namespace

bool frmAlbumEntry::mandatoryFieldsFilled(int upTo, bool warnCategory)
{
    const QList<Mandatory::Field> fields = QList<Mandatory::Field>{{cboCats, QStringLiteral("Category")},
                                                                   {cboMedium, QStringLiteral("Medium")},
                                                                   {txtTitle, QStringLiteral("Title")},
                                                                   {cboArtist, QStringLiteral("Artist")}}
                                                .first(upTo);
    // Category, the first field, is only led back to when the focus leaves it blank.
    return Mandatory::filled(fields, warnCategory || Mandatory::firstBlank(fields) != fields.data());
}

void frmAlbumEntry::wireFields()
{
    auto gotFocus = [this](QWidget *control, int mandatory, bool warnCategory = true) {
        ControlEvents::of(control)->GotFocus = [this, control, mandatory, warnCategory] {
            if (!isEntering()) {
                ControlEvents::handOn(control, cmdAdd);
                return;
            }
            if (mandatory > 0)
                mandatoryFieldsFilled(mandatory, warnCategory);
        };
    };
    for (QWidget *display : {static_cast<QWidget *>(txtCategory), static_cast<QWidget *>(txtMedium),
                             static_cast<QWidget *>(txtArtist)})
        gotFocus(display, 0);
    gotFocus(cboMedium, Category);
    gotFocus(txtTitle, Medium, false); // a blank Category sends the focus back without a word
    gotFocus(cboArtist, Title);
    for (QWidget *w : {static_cast<QWidget *>(txtCatalog), static_cast<QWidget *>(txtLabel),
                       static_cast<QWidget *>(txtPurchaseDate), static_cast<QWidget *>(txtReleaseYear),
                       static_cast<QWidget *>(txtChart), static_cast<QWidget *>(txtChartDate),
                       static_cast<QWidget *>(txtChartWeek), static_cast<QWidget *>(txtChartYear),
                       static_cast<QWidget *>(txtCountry), static_cast<QWidget *>(txtLocation),
                       static_cast<QWidget *>(txtProducer), static_cast<QWidget *>(txtEngineer),
                       static_cast<QWidget *>(txtCondition), static_cast<QWidget *>(txtRating),
                       static_cast<QWidget *>(txtPurchasePrice), static_cast<QWidget *>(txtReplacementCost)})
        gotFocus(w, Artist);

    // The lists and where Enter takes them.
    cboCats->setNextControl(cboMedium);
    cboMedium->setNextControl(txtTitle);
    cboArtist->setNextControl(txtCatalog);

    // The Enter chain of the text fields.
    const QList<QPair<QLineEdit *, QWidget *>> chain{
        {txtTitle, cboArtist},        {txtCatalog, txtLabel},          {txtLabel, txtPurchaseDate},
        {txtPurchaseDate, txtReleaseYear}, {txtReleaseYear, txtChart}, {txtChartDate, txtCountry},
        {txtChartYear, txtCountry},   {txtCountry, txtLocation},       {txtLocation, txtProducer},
        {txtProducer, txtEngineer},   {txtEngineer, txtCondition},     {txtCondition, txtRating},
        {txtRating, txtPurchasePrice}, {txtPurchasePrice, txtReplacementCost}, {txtReplacementCost, cmdConfirm}};
    for (const auto &[from, to] : chain) {
        QWidget *target = to;
        EntryFields::enterMovesTo(from, [target] { return target; });
    }
    EntryFields::enterMovesTo(txtChart, [this]() -> QWidget * {
        if (txtChartDate->isVisible())
            return txtChartDate->isEnabled() ? txtChartDate : txtCountry;
        if (txtChartWeek->isVisible())
            return txtChartWeek->isEnabled() ? txtChartWeek : txtCountry;
        return txtCountry;
    });
    EntryFields::enterMovesTo(txtChartWeek, [this]() -> QWidget * {
        return txtChartYear->isVisible() ? static_cast<QWidget *>(txtChartYear) : txtCountry;
    });

    // Plain text fields: Enter never reaches the text; blanks around go when left.
    for (QLineEdit *e : {txtCatalog, txtCondition, txtCountry, txtEngineer, txtLabel, txtLocation, txtProducer,
                         txtRating, txtTitle})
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
    auto *chartDate = new EntryFields::DateField(
        txtChartDate, {QStringLiteral("Chart Date"), txtCountry, QStringLiteral("AlbumsChart"), editing,
                       tag(QStringLiteral("AlbumsChart")), calendar(QStringLiteral("AlbumsChart")), toAdd, {}});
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
