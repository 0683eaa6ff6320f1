#pragma once

#include "platform/db/DbError.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"

#include <QList>
#include <QPushButton>

#include <functional>

class FlexGrid;
class QLineEdit;
class QListWidget;

// What the category and medium lists have in common: a list of rows that are added and
// deleted, never edited, shown as stored while other windows write to them; the browse and
// add states; the Add, Delete, Save, Cancel and Close buttons; and the main window's Data
// menu and record buttons kept in step.
class ReferenceList : public Form, public RecordCommands
{
    Q_OBJECT

public:
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void CancelUpdate();

    bool isAdding() const { return m_adding; }

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry; }
    // Delete while a row is chosen and no add is open; Save while one is.
    State recordState() const override;

protected:
    struct Texts
    {
        const char *what;      // "Category", "Medium"
        const char *menuItem;  // the Data Entry item the window enables again
        const char *addTip;
        const char *deleteTip;
    };
    ReferenceList(const char *name, const Texts &texts, int buttonLeft, int closeTop);

    // The text boxes of a new row, first the one an add starts in.
    void setEntryFields(const QList<QLineEdit *> &fields);
    // The list or the grid that shows the rows, each carrying its row's ID, and what fills
    // it from the catalogue (rows that cannot be read stay as they were).
    void showRowsIn(QListWidget *list, std::function<void()> fill);
    void showRowsIn(FlexGrid *grid, std::function<void()> fill);
    // The rows as stored now, in place: the row chosen stays chosen while it is stored,
    // and Delete goes off with it when it is gone.
    void catalogChanged(const CatalogChanges &changes) override;
    void BeginAddMode();
    void EndAddMode();
    // Leaves the add state: the boxes emptied, the focus on Add.
    void finishAdd();
    // A row chosen, or a delete answered: Delete follows, and the main window with it.
    void setDeleteEnabled(bool enabled);
    void checkMenus();
    // A blank box: emptied, the mandatory-field message, the focus back in it.
    static bool filled(QLineEdit *field, const QString &name);
    void reportFailure(const QString &action, const QString &error);
    // A delete refused: the row gone meanwhile (its row id perhaps given to another row)
    // is said to be no longer recorded.
    void reportDeleteFailure(const DbError &error);

    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;

private:
    Texts m_texts;
    QList<QLineEdit *> m_fields;
    QListWidget *m_list = nullptr;
    FlexGrid *m_grid = nullptr;
    std::function<void()> m_fill;
    bool m_adding = false;
    bool m_rowChosen = false; // a row clicked and still stored
};
