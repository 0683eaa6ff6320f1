#include "frmMedium.h"

#include "ListRules.h"
#include "platform/forms/Busy.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/BidiText.h"
#include "shell/SharedRoutines.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using Row = RecordFields::Field<frmMedium>;

// The new medium's name and code, one to a line under the grid.
constexpr RecordFields::Layout kLayout{.column = {3450, 525}};

// The description and the code of a new medium (the code waits for a description), then
// the grid.
constexpr Row kFields[] = {
    Row::entry<&frmMedium::txtMedium>({}, {1350, 2415}, nullptr, " Description for Currently Selected Medium ")
        .storedIn(&Column::Medium::Medium)
        .named("Medium"),
    Row::entry<&frmMedium::txtCode>({}, {1350, 840}, nullptr, " Code for Currently Selected Medium ")
        .storedIn(&Column::Medium::Code)
        .named("Code"),
    Row::tabPlace<&frmMedium::Grid1>(),
};

} // namespace

frmMedium::frmMedium()
    : ReferenceList(
        kName, {"Medium", MenuItem::Mediums, " Use to Add a New Medium  ", " Use to Delete Currently Selected Medium "},
        3900, 3975)
{
    setCaption(QStringLiteral(" Mediums"));
    setHelpContextID(20);
    Controls::make<&frmMedium::Grid1>(this, {150, 150, 3615, 3090});
    declareRows(this, Table::Medium, kFields, kLayout, nullptr, Grid1);
    // The captions are the window's own, left-aligned, each beside its box; the window's
    // foot stands under the boxes' lines.
    Controls::make<&frmMedium::Label>(this, 0, {225, Twips::fromPx(txtMedium->y()) + 75, 795, 195},
                                      QStringLiteral("Description"))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Controls::make<&frmMedium::Label>(this, 1, {750, Twips::fromPx(txtCode->y()), 375, 195}, QStringLiteral("Code"))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel *caption : std::as_const(Label))
        FitCaption(caption);
    setFixedClientSizeTwips(5505, fieldsEnd() - 60);
    connect(Grid1, &FlexGrid::Click, this, &frmMedium::Grid1_Click);
}

void frmMedium::Form_Load()
{
    ResetGrid(); // the headings stand even when no medium can be read
}

void frmMedium::ResetGrid()
{
    Grid1->setRows(1);
    Grid1->setCols(2);
    Grid1->setColWidthTwips(0, 800);
    // The description column takes the rest of the grid, so that descriptions can be read.
    Grid1->setColWidthTwips(1, 2500);
    Grid1->setRowHeightTwips(0, 450);
    Grid1->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    Grid1->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    Grid1->setTextMatrix(0, 0, QStringLiteral("Code*"));
    Grid1->setTextMatrix(0, 1, QStringLiteral("Description"));
    Grid1->setRow(0);
    Grid1->setCol(1);
}

Result<QList<ReferenceList::Listed>> frmMedium::readRows() const
{
    const WaitCursor wait;
    // The media in code order (the engine's text order, case ignored), each with its row.
    const Result<QList<ListStore::Medium>> media = ListStore(database()).media();
    if (!media)
        return media.error();
    QList<Listed> listed;
    for (const ListStore::Medium &medium : *media)
        listed << Listed{medium.rowId, {medium.code, medium.description}};
    return listed;
}

void frmMedium::showRows(const QList<Listed> &rows)
{
    ResetGrid();
    if (rows.isEmpty())
        return;
    std::vector<QStringList> cells;
    std::vector<QVariant> ids;
    cells.reserve(size_t(rows.size()));
    for (const Listed &row : rows) {
        cells.push_back(row.cells);
        ids.push_back(row.rowId);
    }
    Grid1->addRows(cells, ids);
    Grid1->setRow(1);
    Grid1->setCol(1);
}

void frmMedium::stateApplied()
{
    // Wherever a read or a click left the grid's current row.
    if (Grid1->row() >= Grid1->fixedRows())
        m_dataRow = Grid1->row();
}

void frmMedium::Grid1_Click()
{
    if (Grid1->row() < Grid1->fixedRows())
        Grid1->setRow(m_dataRow); // the headings name no medium
    rowClicked();
}

Result<RecordWindow::Stored> frmMedium::store(const ColumnValues &)
{
    const QString description = TrimBlanks(txtMedium->text());
    const QString code = TrimBlanks(txtCode->text());
    // Not knowing what is recorded is a failed save, never taken for "not recorded".
    const auto clash = [&](const QList<ListStore::Medium> &media) {
        QList<ListRules::Medium> recorded;
        for (const ListStore::Medium &medium : media)
            recorded.append({medium.code, medium.description});
        const ListRules::MediumClash found = ListRules::mediumClash(recorded, code, description);
        return found == ListRules::MediumClash::None ? QString() : ListRules::mediumRecorded(found, code, description);
    };
    return stored(ListStore(database()).addMedium(description, code, clash));
}

QString frmMedium::chosenName() const
{
    const int row = Grid1->row();
    return BidiText::isolated(Grid1->textMatrix(row, 0)) + QStringLiteral(" - ")
           + BidiText::isolated(Grid1->textMatrix(row, 1));
}

std::optional<ListStore::Medium> frmMedium::chosen() const
{
    // Exactly the row shown on that grid line, while it holds what the line shows.
    const int row = Grid1->row();
    const QVariant id = Grid1->rowData(row);
    if (row < Grid1->fixedRows() || !id.isValid())
        return std::nullopt;
    return ListStore::Medium{id.toLongLong(), Grid1->textMatrix(row, 0), Grid1->textMatrix(row, 1)};
}

ReferenceList::Remove frmMedium::removeChosen() const
{
    return [this, shown = chosen()] { return shown ? ListStore(database()).removeMedium(*shown) : Outcome(); };
}

Result<bool> frmMedium::chosenListed() const
{
    const std::optional<ListStore::Medium> shown = chosen();
    return shown ? ListStore(database()).isListed(*shown) : Result<bool>(false);
}
