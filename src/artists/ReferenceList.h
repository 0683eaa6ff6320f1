#pragma once

#include "records/RecordWindow.h"

#include <QList>
#include <QPushButton>

#include <functional>

class FlexGrid;
class QLineEdit;
class QListWidget;

// What the category and medium lists have in common: the rows of one table, added and
// deleted but never edited, shown as stored while other windows write to them. The record
// the window shows is the list itself, read whole: a row of it is chosen by a click, for
// Delete alone (during an add too, which goes on), and the Data menu offers Delete just
// while one is. A list that cannot be read is the window's unreadable state, never an
// empty list.
class ReferenceList : public RecordWindow
{
    Q_OBJECT

public:
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    State recordState() const override;

protected:
    struct Texts
    {
        const char *what;  // "Category", "Medium"
        MenuItem menuItem; // the Data Entry item that opens the window
        const char *addTip;
        const char *deleteTip;
    };
    ReferenceList(const char *name, const Texts &texts, int buttonLeft, int closeTop);

    // Declared by each list once its controls are built: its table; the boxes of a new row
    // as its fields, in the order Tab takes them (a field table without columns: the list's
    // store command takes the row from them); and the list or the grid that shows the
    // rows, each carrying its row id, with what fills it from the catalogue (rows that
    // cannot be read stay as they were, and the window says it cannot read).
    template<class List, std::size_t N>
    void declareRows(List *list, const QString &table, const RecordFields::Field<List> (&rows)[N],
                     const RecordFields::Layout &layout, QListWidget *shows, FlexGrid *grid,
                     std::function<Outcome()> fill)
    {
        m_list = shows;
        m_grid = grid;
        m_fill = std::move(fill);
        declareShown(shownRows(table));
        declareFields(list, rows, listControls(), layout);
    }
    // A row clicked: chosen for Delete, as stored now. A list that could not be read reads
    // again first.
    void rowClicked();

    // What became of a new row its store added unless a stored one clashed (the words
    // that say so): stored, its fields emptied and the list kept on show; or the clash
    // said, and the add abandoned.
    Result<Stored> stored(const Result<QString> &refusal);
    // The chosen row's name in Delete's question, and its delete from the catalogue as it
    // reads now (made before the question, run once it is answered).
    virtual QString chosenName() const = 0;
    virtual std::function<Outcome()> removeChosen() const = 0;
    // Whether the row chosen still reads as listed (false: none is chosen).
    virtual Result<bool> chosenListed() const = 0;

    Result<bool> startEntry(Mode mode) override;
    void dropEntry() override;
    // Browsing, the boxes of a new row cannot be typed in: the focus goes on to Close (an
    // entry still ends on Add).
    QWidget *browseFocus() const override;
    // Delete deletes the row chosen, while browsing or while adding.
    bool deletable() const;

private:
    Shown shownRows(const QString &table);
    ControlGroups listControls() const;
    // The rows as stored now, in place: the row chosen stays chosen while it is stored.
    Result<Follower::State> readRows();
    std::optional<QVariant> shownKey() const override;
    Result<Follower::State> readRecord(const QVariant &) override { return readRows(); }
    void forgetChosen();
    void clearHighlight();
    // The row chosen before a click that chose none, chosen again (none when none was).
    void backToChosen();

    Texts m_texts;
    QListWidget *m_list = nullptr;
    FlexGrid *m_grid = nullptr;
    std::function<Outcome()> m_fill;
    bool m_listed = false; // the rows on show were read from the catalogue
    bool m_chosen = false; // a row clicked, for Delete, and still stored
    QVariant m_chosenRow;  // its row id
};
