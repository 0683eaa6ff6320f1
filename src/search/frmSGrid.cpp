/*
 * Asks for a grid search. serve loads the opener's column names and caption, beforeShow sorts the
 * names before the window appears, and OK answers the chosen column's text with the typed value.
 * OK stays off until txtCriteria holds text, and a value of blanks alone is turned back with a
 * message instead of being answered. The cancel button is registered with the Cancelled caption.
 */
#include "frmSGrid.h"

#include "SearchControls.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "shell/SharedRoutines.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

frmSGrid::frmSGrid() : AnsweringDialog(QString::fromLatin1(kName))
{
    using namespace SearchControls;
    setCaption(QStringLiteral(" Search Grid"));
    setFixedClientSizeTwips(3930, 2640);
    for (const QString &caption :
         {QStringLiteral(" Select Search Parameter... "), QStringLiteral(" Enter Search Value... ")}) {
        // The frame index is fra.size() before make adds to the list. The first caption gets index
        // 0 at top 150 and the second gets index 1 at top 1125; fra[0] and fra[1] then hold the
        // two fields.
        Controls::make<&frmSGrid::fra>(this, int(fra.size()), {150, fra.isEmpty() ? 150 : 1125, 3615, 915}, caption);
    }
    Controls::make<&frmSGrid::cboSearchField>(this, {300, 375, 3090, 315, fra[0]})
        ->setToolTip(QStringLiteral(" Use to Select Parameter for Grid Search "));
    Controls::takes(Controls::make<&frmSGrid::txtCriteria>(this, {300, 300, 3015, 315, fra[1]}), 0,
                    QStringLiteral(" Use to set Criteria for Grid Search "));
    Controls::make<&frmSGrid::cmdOK>(this, {750, 2175, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Search Grid for Stated Criteria "));
    SearchControls::enterClicks(cmdOK);
    cmdOK->setEnabled(false);
    Controls::make<&frmSGrid::cmdCancel>(this, {2325, 2175, 1455, 360}, QStringLiteral("Cance&l"))
        ->setToolTip(QStringLiteral(" Use to Cancel Search "));
    SearchControls::enterClicks(cmdCancel);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);

    cboSearchField->setNextControl(txtCriteria);
    // Enter leads on to OK only while there is a value to search for.
    EntryFields::enterMovesTo(txtCriteria, [this]() -> QWidget * { return cmdOK; });
    EntryFields::discardEnter(txtCriteria);
    EntryFields::trimOnLeave(txtCriteria);
    connect(txtCriteria, &QLineEdit::textChanged, this, &frmSGrid::txtCriteria_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmSGrid::cmdOK_Click);
    Controls::tabChain({cboSearchField, txtCriteria, cmdOK, cmdCancel});
    setFirstFocus(cboSearchField);
}

void frmSGrid::serve(const GridSearchRequest &request)
{
    cboSearchField->clear();
    cboSearchField->addItems(request.items);
    // Index 1 is the second column in the request's list, counted before beforeShow sorts it.
    cboSearchField->setCurrentIndex(1);
    setCaption(request.caption);
}

std::optional<GridSearch> frmSGrid::answer() const
{
    return GridSearch{cboSearchField->currentText(), txtCriteria->text()};
}

void frmSGrid::beforeShow()
{
    // The field list is a sorted list, however the opener added its entries; the entry
    // the opener chose keeps its place in the order, as in any sorted list.
    QStringList entries;
    for (int i = 0; i < cboSearchField->count(); ++i)
        entries << cboSearchField->itemText(i);
    // Both the position and the text are taken before setEntries replaces the items.
    const int chosen = cboSearchField->currentIndex();
    const QString text = cboSearchField->currentText();
    cboSearchField->setEntries(entries);
    // A position still inside the list is chosen again by number, so the edit text becomes
    // whichever entry sorts into that place. With nothing chosen (-1), the old text is only put
    // back in the edit box.
    if (chosen >= 0 && chosen < cboSearchField->count()) {
        cboSearchField->setCurrentIndex(chosen);
        cboSearchField->setEditText(cboSearchField->itemText(chosen));
    } else {
        cboSearchField->setEditText(text);
    }
}

// Any character, a blank included, turns OK on; a value of blanks alone is caught in cmdOK_Click.
void frmSGrid::txtCriteria_Change() { cmdOK->setEnabled(!txtCriteria->text().isEmpty()); }

void frmSGrid::cmdOK_Click()
{
    // Example: "   " turned OK on but trims to empty, so the message shows, nothing is answered
    // and the dialog stays open.
    if (TrimBlanks(txtCriteria->text()).isEmpty()) {
        MsgBox(QStringLiteral("The Search Value must be entered before a search may begin."),
               Vb::Information | Vb::OKOnly);
        return;
    }
    answered();
}
