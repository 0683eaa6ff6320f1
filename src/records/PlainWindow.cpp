/*
 * Builds a record window on a table kept by ID and stores its entries. The constructor sets the
 * caption from the table name and makes six command buttons in one column at left 5475, each tip
 * built from the noun. It then declares the shown rows, the ID column and the naming column, and
 * routes Delete through question and remove. store saves through KeptById; a duplicate key becomes
 * a message and a dropped entry.
 */
#include "PlainWindow.h"

#include "CommandButtons.h"

PlainWindow::PlainWindow(const char *name, const char *noun, const QString &table, const QString &id,
                         const QString &named)
    : RecordWindow(QString::fromLatin1(name), {.name = QString::fromUtf8(noun)}), m_table(table), m_id(id),
      m_named(named)
{
    setCaption(QStringLiteral(" ") + table);
    Data1 = new DataControl(this);
    // tips stays in scope until make runs, since the buttons keep only constData pointers into it.
    const QByteArray tips[] = {" Use to Add a New " + QByteArray(noun) + ' ',
                               " Use to Edit Currently Displayed " + QByteArray(noun) + ' ',
                               " Use to Delete Currently Displayed " + QByteArray(noun) + ' '};
    using B = CommandButtons::Button<PlainWindow>;
    // Tops step by 450: Add at 150, Edit at 600, and so on down to Close at 2400.
    const B buttons[] = {
        B::of<&PlainWindow::cmdAdd>("&Add", tips[0].constData(), 5475, 150),
        B::of<&PlainWindow::cmdEdit>("&Edit", tips[1].constData(), 5475, 600),
        B::of<&PlainWindow::cmdDelete>("&Delete", tips[2].constData(), 5475, 1050),
        B::of<&PlainWindow::cmdConfirm>("&Save", " Use to Confirm Current Update ", 5475, 1500),
        B::of<&PlainWindow::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 5475, 1950),
        B::of<&PlainWindow::cmdClose>("&Close", " Use to Close this Screen ", 5475, 2400),
    };
    CommandButtons::make(this, buttons, {5475, 2925, 375});
    declareShown({.table = table, .data = Data1, .rows = {.table = table}, .idField = id, .identity = {named}});
    declareDelete(this, Deletion<PlainWindow>{.question = &PlainWindow::question, .remove = &PlainWindow::remove});
}

Result<RecordWindow::Stored> PlainWindow::store(const ColumnValues &typed)
{
    const Result<StoreRows::Saved> saved = kept().save({editedId(), typed, shownAs()});
    if (!saved && saved.error().number == DbError::DuplicateKey) {
        // A name recorded already is no passing fault: the entry is dropped.
        MsgBox(QStringLiteral("This %1 is already recorded in this Catalog.\nThis new record has not been added.")
                   .arg(noun().name),
               Vb::Exclamation | Vb::OKOnly);
        return dropped();
    }
    // Every other failure, and every success, is left to storedAs.
    return storedAs(saved);
}
