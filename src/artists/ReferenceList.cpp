#include "ReferenceList.h"

#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/PlaceKeeper.h"
#include "records/RecordTexts.h"
#include "shell/MainMenus.h"
#include "shell/SharedRoutines.h"

#include <QLineEdit>
#include <QPushButton>

namespace {


// The rows filled again where they stood; false when the row chosen is no longer stored.
template <typename Rows>
bool refilledInPlace(Rows *rows, const std::function<void()> &fill)
{
    const PlaceKeeper place(rows);
    fill();
    return place.restore(rows);
}

} // namespace

ReferenceList::ReferenceList(const char *name, const Texts &texts, int buttonLeft, int closeTop)
    : Form(QString::fromLatin1(name)), m_texts(texts)
{
    cmdAdd = Controls::button(this, "cmdAdd", "&Add", texts.addTip, buttonLeft, 150);
    cmdDelete = Controls::button(this, "cmdDelete", "&Delete", texts.deleteTip, buttonLeft, 600);
    cmdConfirm = Controls::button(this, "cmdConfirm", "&Save", " Use to Confirm Current Update ", buttonLeft, 1050, 1455, 360);
    cmdCancel = Controls::button(this, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", buttonLeft, 1500, 1455, 360);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", buttonLeft, closeTop, 1455, 360);
    for (QPushButton *b : {cmdDelete, cmdConfirm, cmdCancel})
        b->setEnabled(false);
    setCancelButton(cmdClose);
    connect(cmdAdd, &QPushButton::clicked, this, &ReferenceList::AddNewRecord);
    connect(cmdCancel, &QPushButton::clicked, this, &ReferenceList::CancelUpdate);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void ReferenceList::setEntryFields(const QList<QLineEdit *> &fields)
{
    m_fields = fields;
    for (QLineEdit *e : fields)
        EntryFields::setEntryLook(e, false);
}

void ReferenceList::showRowsIn(QListWidget *list, std::function<void()> fill)
{
    m_list = list;
    m_fill = std::move(fill);
}

void ReferenceList::showRowsIn(FlexGrid *grid, std::function<void()> fill)
{
    m_grid = grid;
    m_fill = std::move(fill);
}

void ReferenceList::catalogChanged(const CatalogChanges &)
{
    const bool kept = m_list ? refilledInPlace(m_list, m_fill) : refilledInPlace(m_grid, m_fill);
    if (!kept)
        setDeleteEnabled(false);
}

void ReferenceList::checkMenus() { Forms::runtime().reportState(this); }

RecordCommands::State ReferenceList::recordState() const { return {m_rowChosen && !m_adding, m_adding, true}; }

void ReferenceList::setDeleteEnabled(bool enabled)
{
    m_rowChosen = enabled;
    cmdDelete->setEnabled(enabled);
    checkMenus();
}

void ReferenceList::BeginAddMode()
{
    for (QLineEdit *e : std::as_const(m_fields))
        EntryFields::setEntryLook(e, true);
    // Save comes on before Add goes off, so the focus of a disabled Add lands on a button.
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdAdd->setEnabled(false);
    cmdClose->setEnabled(false);
    // The row chosen before is chosen no more once the add ends: Delete waits for a click.
    m_rowChosen = false;
    cmdDelete->setEnabled(false);
    checkMenus();
    if (!m_fields.isEmpty())
        m_fields.first()->setFocus(Qt::OtherFocusReason);
}

void ReferenceList::EndAddMode()
{
    m_adding = false;
    for (QLineEdit *e : std::as_const(m_fields))
        EntryFields::setEntryLook(e, false);
    cmdAdd->setEnabled(true);
    cmdClose->setEnabled(true);
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    checkMenus();
}

void ReferenceList::finishAdd()
{
    for (QLineEdit *e : std::as_const(m_fields))
        e->clear();
    EndAddMode();
    m_adding = false;
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

bool ReferenceList::filled(QLineEdit *field, const QString &name)
{
    return Mandatory::filled({{field, name}});
}

void ReferenceList::reportFailure(const QString &action, const QString &error)
{
    MsgBox(QStringLiteral("This %1 could not be %2.\n%3").arg(QString::fromLatin1(m_texts.what), action, error),
           Vb::Exclamation | Vb::OKOnly);
}

void ReferenceList::reportDeleteFailure(const DbError &error)
{
    if (error.number == DbError::RecordDeleted)
        MsgBox(RecordTexts::gone({QString::fromLatin1(m_texts.what)}), Vb::Exclamation | Vb::OKOnly);
    else
        reportFailure(QStringLiteral("deleted"), error.text);
}

void ReferenceList::AddNewRecord()
{
    if (m_adding)
        return;
    m_adding = true;
    BeginAddMode();
}

void ReferenceList::CancelUpdate()
{
    if (!m_adding)
        return;
    EndAddMode();
    m_adding = false;
    MsgBox(QStringLiteral("%1 has NOT been added!").arg(QString::fromLatin1(m_texts.what)),
           Vb::Information | Vb::OKOnly);
    finishAdd();
}

void ReferenceList::Form_Activate()
{
    Forms::runtime().showWindowMenus(true);
    checkMenus();
}

void ReferenceList::Form_Deactivate()
{
    Forms::runtime().reportState(this, false);
    Forms::runtime().showWindowMenus(false);
}

void ReferenceList::Form_Unload(bool &)
{
    // A name being added is dropped: nothing was stored before Save.
    EnableMainMenuItem(m_texts.menuItem);
    Form_Deactivate();
}
