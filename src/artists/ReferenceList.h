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
    // rows, each carrying its row id (rows that cannot be read stay as they were, and the
    // window says it cannot read).
    template<class List, std::size_t N>
    void declareRows(List *list, const QString &table, const RecordFields::Field<List> (&rows)[N],
                     const RecordFields::Layout &layout, QListWidget *shows, FlexGrid *grid)
    {
        m_list = shows;
        m_grid = grid;
        declareShown({.table = table});
        declareFields(list, rows, listControls(), layout);
    }
    // A row of the list: its row id, and what it shows.
    struct Listed
    {
        qint64 rowId = 0;
        QStringList cells;
    };
    // The rows as stored now, and shown in the list or the grid (read beside the list's
    // record, in every state: an add being typed stays).
    virtual Result<QList<Listed>> readRows() const = 0;
    virtual void showRows(const QList<Listed> &rows) = 0;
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
    using Remove = std::function<Outcome()>;
    virtual Remove removeChosen() const = 0;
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
    ControlGroups listControls() const;
    // The list is the window's one record, always shown: its rows are read beside it.
    Result<RecordRead> readRecord(const QVariant &) override;
    // The rows as stored now shown in place, the row chosen still chosen while it is stored.
    void showListed(const QList<Listed> &rows);
    // Delete: the row chosen, asked about and removed as it was read.
    std::optional<Remove> rowAsked() const;
    QString deleteQuestion(const Remove &) const;
    Removed removeAsked(const Remove &remove);
    void deleteAnswered(Answer);
    void forgetChosen();
    void clearHighlight();
    // The row chosen before a click that chose none, chosen again (none when none was).
    void backToChosen();

    Texts m_texts;
    QListWidget *m_list = nullptr;
    FlexGrid *m_grid = nullptr;
    bool m_listed = false; // the rows on show were read from the catalogue
    bool m_chosen = false; // a row clicked, for Delete, and still stored
    QVariant m_chosenRow;  // its row id
    Showing m_rows{*this, [this] { return readRows(); }, [this](const QList<Listed> &rows) { showListed(rows); },
                   beside()};
};
