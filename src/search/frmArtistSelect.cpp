#include "frmArtistSelect.h"

#include "SearchControls.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QPushButton>

frmArtistSelect::frmArtistSelect()
    : SelectionDialog(kName, {.caption = QStringLiteral(" Artists Selection Screen"),
                              .clientWidth = 6585,
                              .clientHeight = 2715,
                              .frame = QRect(120, 120, 6375, 2055),
                              .buttonsTop = 2280,
                              .okLeft = 1920,
                              .cancelLeft = 3480,
                              .closeLeft = 5040,
                              .labelsEndAt = 1680,
                              .labelDrop = 0})
{
    cboArtistCriteria = addTextRow("cboArtistCriteria", "txtArtist", txtArtist, 0, QStringLiteral("Artist"),
                                   QStringLiteral("Artist"), {1920, 3720, 480});
    cboRoleCriteria = addTextRow("cboRoleCriteria", "txtRole", txtRole, 1, QStringLiteral("Primary Role"),
                                 QStringLiteral("Role"), {1920, 3720, 840});
    addCaption(2, QStringLiteral("Primary Category Is"), 1200);
    cboCats = SearchControls::typeAhead(Frame1, "cboCats", QStringLiteral(" Parameter for Category Selection "), 1920,
                                        1200, 2415);
    cboCats->setNextControl(cmdOK);
    cboDefinitionCriteria = addTextRow("cboDefinitionCriteria", "txtDefinition", txtDefinition, 3,
                                       QStringLiteral("Definition"), QStringLiteral("Definition"), {1920, 3750, 1560});
    setTabStops({cmdOK, cmdCancel, cmdClose, cboArtistCriteria, txtArtist, cboRoleCriteria, txtRole, cboCats,
                 cboDefinitionCriteria, txtDefinition});
}

void frmArtistSelect::Form_Load()
{
    CenterForm(this);
    followNames({Table::Categories}, {cboCats});
}

Outcome frmArtistSelect::readNames()
{
    const Result<QStringList> categories = ListStore(App().CatalogDatabase).categories();
    if (!categories)
        return categories.error();
    fillNames(cboCats, *categories);
    return {};
}

void frmArtistSelect::cmdCancel_Click()
{
    for (QLineEdit *box : {txtArtist, txtRole, txtDefinition})
        box->clear();
    for (TypeAheadCombo *list : {cboCats, cboArtistCriteria, cboRoleCriteria, cboDefinitionCriteria})
        SearchControls::selectFirst(list);
}

ArtistSelection frmArtistSelect::selection() const
{
    ArtistSelection s;
    s.artist = {txtArtist->text(), cboArtistCriteria->currentText()};
    s.role = {txtRole->text(), cboRoleCriteria->currentText()};
    s.definition = {txtDefinition->text(), cboDefinitionCriteria->currentText()};
    s.category = cboCats->currentText();
    return s;
}

SqlCriteria frmArtistSelect::criteria() const { return artistSelectionCriteria(selection()); }
