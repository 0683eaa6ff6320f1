#include "frmMedium.h"

#include "ListRules.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Busy.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/BidiText.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/ListStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {


} // namespace

frmMedium::frmMedium()
    : ReferenceList(kName,
                    {"Medium", "mnuMediums", " Use to Add a New Medium  ", " Use to Delete Currently Selected Medium "},
                    3900, 3975)
{
    followTables({Table::Medium});
    setCaption(QStringLiteral(" Mediums"));
    setFixedClientSizeTwips(5505, 4440);
    setHelpContextID(20);
    Grid1 = new FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    place(Grid1, 150, 150, 3615, 3090);
    Label.append(Controls::arrayLabel(this, 0, QStringLiteral("Description"), 225, 3525, 795, 195, false));
    txtMedium = Controls::textBox(this, "txtMedium", 20, 1350, 3450, 2415, 315,
                                   " Description for Currently Selected Medium ");
    Label.append(Controls::arrayLabel(this, 1, QStringLiteral("Code"), 750, 3975, 375, 195, false));
    txtCode = Controls::textBox(this, "txtCode", 5, 1350, 3975, 840, 315, " Code for Currently Selected Medium ");
    for (QLabel *caption : std::as_const(Label))
        FitCaption(caption);
    setEntryFields({txtMedium, txtCode});
    showRowsIn(Grid1, [this] { FillGrid(); });
    Controls::tabChain({cmdAdd, cmdDelete, cmdConfirm, cmdCancel, cmdClose, txtMedium, txtCode, Grid1});

    connect(cmdDelete, &QPushButton::clicked, this, &frmMedium::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmMedium::ConfirmUpdate);
    connect(Grid1, &FlexGrid::Click, this, &frmMedium::Grid1_Click);

    // Browsing, the boxes cannot be typed in; adding, the code waits for a description.
    ControlEvents::of(txtMedium)->GotFocus = [this] {
        if (!isAdding())
            ControlEvents::handOn(txtMedium, cmdClose);
    };
    ControlEvents::of(txtCode)->GotFocus = [this] {
        if (!isAdding())
            ControlEvents::handOn(txtCode, cmdClose);
        else
            filled(txtMedium, QStringLiteral("Medium"));
    };
    EntryFields::enterMovesTo(txtMedium, [this] { return txtCode; });
    EntryFields::enterMovesTo(txtCode, [this] { return cmdConfirm; });
    for (QLineEdit *e : {txtMedium, txtCode}) {
        EntryFields::discardEnter(e);
        EntryFields::trimOnLeave(e);
    }
}

void frmMedium::Form_Load()
{
    CenterForm(this);
    ResetGrid();
    // A list that cannot be read is shown as it stands, empty.
    if (const Result<bool> any = ListStore(App().CatalogDatabase).hasMedia(); any.ok() && *any) {
        FillGrid();
        Forms::runtime().showWindowMenus(true);
    }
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

void frmMedium::FillGrid()
{
    const WaitCursor wait;
    // The media in code order (the engine's text order, case ignored), each with its row.
    // A list that cannot be read stays as it was, until the next write.
    const Result<QList<ListStore::Medium>> media = ListStore(App().CatalogDatabase).media();
    if (!media)
        return;
    ResetGrid();
    if (media->isEmpty())
        return;
    std::vector<QStringList> rows;
    std::vector<QVariant> ids;
    rows.reserve(size_t(media->size()));
    for (const ListStore::Medium &medium : *media) {
        rows.push_back({medium.code, medium.description});
        ids.push_back(medium.rowId);
    }
    Grid1->addRows(rows, ids);
    Grid1->setRow(1);
    Grid1->setCol(1);
    m_dataRow = Grid1->row();
}

void frmMedium::catalogChanged(const CatalogChanges &changes)
{
    ReferenceList::catalogChanged(changes);
    if (Grid1->row() >= Grid1->fixedRows())
        m_dataRow = Grid1->row();
}

void frmMedium::Grid1_Click()
{
    if (Grid1->row() < Grid1->fixedRows())
        Grid1->setRow(m_dataRow); // the headings name no medium
    else
        m_dataRow = Grid1->row();
    setDeleteEnabled(true);
}

void frmMedium::ConfirmUpdate()
{
    if (!isAdding() || !filled(txtMedium, QStringLiteral("Medium")) || !filled(txtCode, QStringLiteral("Code")))
        return;
    const QString description = TrimBlanks(txtMedium->text());
    const QString code = TrimBlanks(txtCode->text());
    const Database &db = App().CatalogDatabase;
    const ListStore lists(db);
    // Not knowing what is recorded is a failed save, never taken for "not recorded".
    const Result<QList<ListStore::Medium>> media = lists.media();
    if (!media) {
        reportFailure(QStringLiteral("saved"), media.error().text);
        return;
    }
    QList<ListRules::Medium> stored;
    for (const ListStore::Medium &medium : *media)
        stored.append({medium.code, medium.description});
    const ListRules::MediumClash clash = ListRules::mediumClash(stored, code, description);
    if (clash != ListRules::MediumClash::None) {
        MsgBox(ListRules::mediumRecorded(clash, code, description), Vb::Exclamation | Vb::OKOnly);
        finishAdd();
        return;
    }
    if (const Outcome added = lists.addMedium(description, code); !added) {
        reportFailure(QStringLiteral("saved"), added.error().text);
        return;
    }
    followOwnWrite();
    finishAdd();
}

void frmMedium::DeleteRecord()
{
    const int row = Grid1->row();
    const QString description = Grid1->textMatrix(row, 1);
    const QString code = Grid1->textMatrix(row, 0);
    if (MsgBox(ListRules::deleteQuestion(BidiText::isolated(code) + QStringLiteral(" - ")
                                             + BidiText::isolated(description)),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2)
        == Vb::Yes) {
        // Exactly the row shown on that grid line, while it holds what the line shows.
        const Database &db = App().CatalogDatabase;
        const QVariant id = Grid1->rowData(row);
        const Outcome removed = id.isValid() ? ListStore(db).removeMedium({id.toLongLong(), code, description}) : Outcome();
        if (!removed) {
            // Nothing changed: the grid goes on showing what is stored (a catalogue that
            // cannot be written may not be readable either, so it is not read again).
            reportDeleteFailure(removed.error());
        } else {
            followOwnWrite();
        }
    }
    setDeleteEnabled(false);
}
