#pragma once

#include "SelectionCriteria.h"
#include "platform/db/Result.h"
#include "platform/forms/Asked.h"
#include "platform/grid/FollowedList.h"
#include "platform/grid/GridDialogs.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <optional>
#include <span>

class ChartDateGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TypeAheadCombo;

// One criterion of a selection dialog, written once: how it reads and the column it looks
// at, its caption and place in the criteria frame (twips), and the controls it is made of,
// members of the dialog.
struct CriterionSpec
{
    Reading reading;
    const QString *column;
    // The caption before it (a tick box's own); none for a position or a chart date, whose
    // captions are their own.
    const char *caption;
    // A text criterion's word in its tips ("Title"); any other's whole tip.
    const char *tip;
    int label; // the caption's index in Label; -1: none
    int top;
    int left;        // the list, or the box or tick box when it has no list
    int boxLeft = 0; // the box beside the list
    int boxTop = -1; // when the box stands a little lower than the list
    int width = 2415;
    const char *listName = nullptr;
    const char *boxName = nullptr;          // or the tick box's
    const QStringList *operators = nullptr; // a position's words, for a greater, an equal and a smaller number
    // A chart date's "and" (its index in Label and place) and its to box.
    int andLabel = -1, andLeft = 0, andTop = 0, toLeft = 0;
};

template<class Dialog> struct Criterion
{
    CriterionSpec spec;
    TypeAheadCombo *Dialog::*how = nullptr; // the operator list, or the list a name is chosen from
    QLineEdit *Dialog::*box = nullptr;      // what is typed (a chart date's from box)
    QCheckBox *Dialog::*tick = nullptr;
    QLineEdit *Dialog::*to = nullptr; // a chart date's to box
};

// What the album, track and artist selection dialogs share: a borderless frame holding the
// criteria frame and the three buttons. OK answers the criteria (after the dialog's own
// checks), Cancel clears them and keeps the dialog open, Close (Esc) and the close box
// cancel, writing "Cancelled" on cmdClose. The dialog builds no SQL text of its own: the
// grid reads its answer after the dialog has hidden.
class SelectionDialog : public AnsweringDialog, public FollowedList::RowsReader
{
    Q_OBJECT

public:
    QFrame *fraTracks = nullptr;
    QGroupBox *Frame1 = nullptr;
    QList<QLabel *> Label;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;

    // The criteria as the grid applies them: conditions with "?" (none: every row) and the
    // values, in order.
    virtual SqlCriteria criteria() const = 0;

protected:
    // The controls one criterion is made of.
    struct Parts
    {
        TypeAheadCombo *how = nullptr;
        QLineEdit *box = nullptr;
        QCheckBox *tick = nullptr;
        QLineEdit *to = nullptr;
    };
    template<class Dialog> static Parts partsOf(const Dialog &d, const Criterion<Dialog> &c)
    {
        return {c.how ? d.*c.how : nullptr, c.box ? d.*c.box : nullptr, c.tick ? d.*c.tick : nullptr,
                c.to ? d.*c.to : nullptr};
    }

    // Each criterion made, in order, into the dialog's members.
    template<class Dialog> void build(Dialog &d, std::span<const Criterion<Dialog>> criteria)
    {
        for (const Criterion<Dialog> &c : criteria) {
            const Parts made = build(c.spec);
            if (c.how)
                d.*c.how = made.how;
            if (c.box)
                d.*c.box = made.box;
            if (c.tick)
                d.*c.tick = made.tick;
            if (c.to)
                d.*c.to = made.to;
        }
    }
    // The criteria as the user gave them, in order.
    template<class Dialog> static QList<Given> given(const Dialog &d, std::span<const Criterion<Dialog>> criteria)
    {
        QList<Given> all;
        for (const Criterion<Dialog> &c : criteria)
            all << given(c.spec, partsOf(d, c));
        return all;
    }
    // Every criterion emptied: its text, its tick, its list back on its first entry.
    template<class Dialog> void clear(const Dialog &d, std::span<const Criterion<Dialog>> criteria)
    {
        for (const Criterion<Dialog> &c : criteria)
            clear(c.spec, partsOf(d, c));
    }

    struct Layout
    {
        QString caption;
        int clientWidth, clientHeight;
        QRect frame; // Frame1 inside fraTracks
        int buttonsTop;
        int okLeft, cancelLeft, closeLeft;
        int labelsEndAt; // the captions end just before the lists
        int labelDrop;   // how far a caption stands below its row's top
    };
    SelectionDialog(const char *name, const Layout &layout);

    QLabel *addCaption(int index, const QString &caption, int rowTop);
    // The "and" between the two chart-date boxes.
    QLabel *addAnd(int index, int left, int top);
    TypeAheadCombo *addOperatorList(const char *name, const QString &tip, int left, int top, int width,
                                    const QStringList &entries, QWidget *enterTarget);
    // A row of a text criterion: its caption, its operator list ("Begins with", "Contains",
    // "Ends with"; Enter goes to the box) and its box.
    struct TextRow
    {
        int listLeft, boxLeft, top;
        int boxTop = -1; // when the box stands a little lower than the list
    };
    TypeAheadCombo *addTextRow(const char *listName, const char *boxName, QLineEdit *&box, int labelIndex,
                               const QString &caption, const QString &what, const TextRow &row);
    // The chart position: caption, operator list (Enter goes to the box) and a box of
    // digits only (other keys refused with a box), trimmed on leaving.
    QLineEdit *addPositionRow(int labelIndex, int listLeft, int boxLeft, int top, const QStringList &operators,
                              TypeAheadCombo *&list);
    // The chart date: caption, operator list, from box, "and", to box, and their rules.
    struct ChartDateRow
    {
        int top, listLeft, fromLeft, andLeft, andTop, toLeft;
    };
    ChartDateGroup *addChartDateRow(int labelIndex, int andIndex, const ChartDateRow &row, TypeAheadCombo *&cboDate,
                                    QLineEdit *&txtChartDate, QLineEdit *&txtChartDateTo);
    // A criteria box: Enter goes to OK, never into the text.
    QLineEdit *addCriteriaBox(const char *name, const QString &tip, int left, int top, int width, int maxLength);
    // The tab order, and the window opens with the focus on the first of the chain.
    void setTabStops(const QList<QWidget *> &chain);

    // OK answers once the chart date, where the dialog has one, is sound.
    virtual void cmdOK_Click();
    virtual void cmdCancel_Click() = 0;

    // The lists of names read from the catalogue (categories, media) out of `tables`, as
    // the dialog loads: readNames fills them through fillNames. They follow those tables
    // while the dialog is open: read again on every notice of a change to them, what was
    // chosen or typed staying. Lists that cannot be read hold "(none)" alone and are off,
    // and are read again until they can be.
    void followNames(const QStringList &tables, const QList<TypeAheadCombo *> &lists);
    virtual Outcome readNames() { return {}; }
    // A category or medium list: "(none)" first, then every name (an empty one left out) in
    // alphabetical order whatever its case; "(none)" chosen.
    static void fillNames(TypeAheadCombo *list, const QStringList &names);
    void Form_Activate() override;

private:
    Parts build(const CriterionSpec &spec);
    static Given given(const CriterionSpec &spec, const Parts &parts);
    void clear(const CriterionSpec &spec, const Parts &parts);
    QLabel *&labelSlot(int index);
    Outcome readRows() override { return readNames(); }
    void offerRows(bool readable) override;
    std::function<void()> keepPlace() override;

    QList<TypeAheadCombo *> m_nameLists;
    std::optional<FollowedList> m_names;

    ChartDateGroup *m_chartDate = nullptr;
    int m_labelsEndAt;
    int m_labelDrop;
};
