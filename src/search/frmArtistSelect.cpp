/*
 * Builds the artist selection dialog from a table of four criteria: three text criteria with an
 * operator and one primary category chosen from a list. The same table drives making the controls,
 * reading them and clearing them, so their order always agrees. The constructor sets the twip
 * layout, builds the controls into the members, and then sets the tab chain. On load only the
 * category list is declared, and readNames returns that single list for it.
 */
#include "frmArtistSelect.h"

#include "SearchControls.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Col = Column::Artists;
using D = frmArtistSelect;
using R = Reading;

using Row = Criterion<D>;

// In the order they are made, and the order the grid applies them in. The table is small
// enough to pass over: its texts need no range read in order.
const Row kCriteria[] = {
    Row::text(R::Text, &Col::Artist, "Artist", "Artist", 0, {1920, 3720, 480}, "cboArtistCriteria",
              &D::cboArtistCriteria, "txtArtist", &D::txtArtist),
    Row::text(R::Text, &Col::PrimaryRole, "Primary Role", "Role", 1, {1920, 3720, 840}, "cboRoleCriteria",
              &D::cboRoleCriteria, "txtRole", &D::txtRole),
    Row::choice(R::Choice, &Col::PrimaryCategory, "Primary Category Is", " Parameter for Category Selection ", 2,
                {1920, 1200}, "cboCats", &D::cboCats),
    Row::text(R::Text, &Col::Definition, "Definition", "Definition", 3, {1920, 3750, 1560}, "cboDefinitionCriteria",
              &D::cboDefinitionCriteria, "txtDefinition", &D::txtDefinition),
};

} // namespace

// The buttons stand 1560 twips apart (1920, 3480, 5040), and with labelDrop 0 each caption stands
// level with its row's top.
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
    build<D>(*this, kCriteria);
    // OK leads the chain, so the window opens with the focus on OK.
    setTabStops({cmdOK, cmdCancel, cmdClose, cboArtistCriteria, txtArtist, cboRoleCriteria, txtRole, cboCats,
                 cboDefinitionCriteria, txtDefinition});
}

void frmArtistSelect::Form_Load()
{
    CenterForm(this);
    // One list is declared, so readNames returns one list of names.
    nameLists({cboCats});
}

Result<QList<QStringList>> frmArtistSelect::readNames() const
{
    const Result<QStringList> categories = ListStore(database()).categories();
    // A failed read is passed on as it is, with no list of names built.
    if (!categories)
        return categories.error();
    return QList<QStringList>{*categories};
}

// Unlike the album dialog, the focus is left where it was after the criteria are cleared.
void frmArtistSelect::cmdCancel_Click() { clear<D>(*this, kCriteria); }

SqlCriteria frmArtistSelect::criteria() const { return selectionCriteria(Table::Artists, given<D>(*this, kCriteria)); }
