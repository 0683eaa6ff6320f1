#pragma once

#include "GridRequests.h"
#include "SelectionCriteria.h"
#include "platform/db/Result.h"
#include "platform/forms/Asked.h"
#include "platform/grid/FollowedList.h"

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
// at, its caption and place in the criteria frame (twips), and the controls it is made of.
struct CriterionSpec
{
    // A text criterion's row: its operator list, and its box beside it.
    struct TextRow
    {
        int listLeft, boxLeft, top;
        int boxTop = -1; // when the box stands a little lower than the list
    };
    // A criterion of one list, box or tick box.
    struct At
    {
        int left, top;
        int width = 2415;
    };
    // A chart date's operator list, from box, "and" and to box.
    struct ChartDateRow
    {
        int top, listLeft, fromLeft, andLeft, andTop, toLeft;
    };

    Reading reading;
    const QString *column;
    // The caption before it (a tick box's own); a position's and a chart date's are their own.
    const char *caption = nullptr;
    // A text criterion's word in its tips ("Title"); the whole tip of a list, box or tick box.
    const char *tip = nullptr;
    int label = -1; // the caption's index in Label; -1: none
    TextRow row = {};
    At at = {};
    ChartDateRow dates = {};
    int andLabel = -1;
    const char *listName = nullptr;
    const char *boxName = nullptr;          // or the tick box's
    const QStringList *operators = nullptr; // a position's words, for a greater, an equal and a smaller number
};

// A criterion and the dialog's members its controls are kept in.
template<class Dialog> struct Criterion
{
    using List = TypeAheadCombo *Dialog::*;
    using Box = QLineEdit *Dialog::*;

    CriterionSpec spec;
    List how = nullptr; // the operator list, or the list a name is chosen from
    Box box = nullptr;  // what is typed (a chart date's from box)
    QCheckBox *Dialog::*tick = nullptr;
    Box to = nullptr; // a chart date's to box

    // Text with its operator: Reading::Text or TextInOrder.
    static constexpr Criterion text(Reading reading, const QString *column, const char *caption, const char *what,
                                    int label, CriterionSpec::TextRow row, const char *listName, List list,
                                    const char *boxName, Box box)
    {
        return {{.reading = reading,
                 .column = column,
                 .caption = caption,
                 .tip = what,
                 .label = label,
                 .row = row,
                 .listName = listName,
                 .boxName = boxName},
                list,
                box};
    }
    // A name chosen from a list: Reading::Choice or ChoiceOrBlanks.
    static constexpr Criterion choice(Reading reading, const QString *column, const char *caption, const char *tip,
                                      int label, CriterionSpec::At at, const char *listName, List list)
    {
        return {{.reading = reading,
                 .column = column,
                 .caption = caption,
                 .tip = tip,
                 .label = label,
                 .at = at,
                 .listName = listName},
                list};
    }
    static constexpr Criterion beginsWith(const QString *column, const char *caption, const char *tip, int label,
                                          CriterionSpec::At at, const char *boxName, Box box)
    {
        return {{.reading = Reading::BeginsWith,
                 .column = column,
                 .caption = caption,
                 .tip = tip,
                 .label = label,
                 .at = at,
                 .boxName = boxName},
                nullptr,
                box};
    }
    static constexpr Criterion flag(const QString *column, const char *caption, const char *tip, CriterionSpec::At at,
                                    const char *name, QCheckBox *Dialog::*tick)
    {
        return {{.reading = Reading::Flag, .column = column, .caption = caption, .tip = tip, .at = at, .boxName = name},
                nullptr,
                nullptr,
                tick};
    }
    // The operator words, for a greater, an equal and a smaller number, in the list's order.
    static constexpr Criterion position(const QString *column, int label, CriterionSpec::TextRow row,
                                        const QStringList *operators, List list, Box box)
    {
        return {{.reading = Reading::Position, .column = column, .label = label, .row = row, .operators = operators},
                list,
                box};
    }
    static constexpr Criterion months(const QString *column, int label, int andLabel, CriterionSpec::ChartDateRow dates,
                                      List list, Box from, Box to)
    {
        return {{.reading = Reading::Months, .column = column, .label = label, .dates = dates, .andLabel = andLabel},
                list,
                from,
                nullptr,
                to};
    }
};

// What the album, track and artist selection dialogs share: a borderless frame holding the
// criteria frame and the three buttons. OK answers the criteria (after the dialog's own
// checks), Cancel clears them and keeps the dialog open, Close (Esc) and the close box
// cancel, writing "Cancelled" on cmdClose. The dialog builds no SQL text of its own: the
// grid reads its answer after the dialog has hidden.
class SelectionDialog : public AnsweringDialog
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
    using TextRow = CriterionSpec::TextRow;
    TypeAheadCombo *addTextRow(const char *listName, const char *boxName, QLineEdit *&box, int labelIndex,
                               const QString &caption, const QString &what, const TextRow &row);
    // The chart position: caption, operator list (Enter goes to the box) and a box of
    // digits only (other keys refused with a box), trimmed on leaving.
    QLineEdit *addPositionRow(int labelIndex, int listLeft, int boxLeft, int top, const QStringList &operators,
                              TypeAheadCombo *&list);
    // The chart date: caption, operator list, from box, "and", to box, and their rules.
    using ChartDateRow = CriterionSpec::ChartDateRow;
    ChartDateGroup *addChartDateRow(int labelIndex, int andIndex, const ChartDateRow &row, TypeAheadCombo *&cboDate,
                                    QLineEdit *&txtChartDate, QLineEdit *&txtChartDateTo);
    // A criteria box: Enter goes to OK, never into the text.
    QLineEdit *addCriteriaBox(const char *name, const QString &tip, int left, int top, int width, int maxLength);
    // The tab order, and the window opens with the focus on the first of the chain.
    void setTabStops(const QList<QWidget *> &chain);

    // OK answers once the chart date, where the dialog has one, is sound.
    virtual void cmdOK_Click();
    virtual void cmdCancel_Click() = 0;

    // The lists of names read from the catalogue (categories, media), declared as the
    // dialog loads: readNames reads the names of each, in the same order, and fillNames
    // fills them. They follow the tables they are read from while the dialog is open: read
    // again on every notice of a change to them, what was chosen or typed staying. Lists
    // that cannot be read hold "(none)" alone and are off, and are read again until they
    // can be.
    void nameLists(const QList<TypeAheadCombo *> &lists);
    virtual Result<QList<QStringList>> readNames() const { return QList<QStringList>(); }
    // A category or medium list: "(none)" first, then every name (an empty one left out) in
    // alphabetical order whatever its case; "(none)" chosen.
    static void fillNames(TypeAheadCombo *list, const QStringList &names);

private:
    Parts build(const CriterionSpec &spec);
    static Given given(const CriterionSpec &spec, const Parts &parts);
    void clear(const CriterionSpec &spec, const Parts &parts);
    QLabel *&labelSlot(int index);
    void showNames(const QList<QStringList> &names);
    void showReadState(bool readable) override;
    // Kept before the names are shown again: what chooses or types each list's text again.
    std::function<void()> keepNames() const;

    QList<TypeAheadCombo *> m_nameLists;
    FollowedList m_names{*this,
                         [this] { return readNames(); },
                         [this](const QList<QStringList> &names) { showNames(names); },
                         {.keepPlace = [this] { return keepNames(); }, .captionNote = true}};

    ChartDateGroup *m_chartDate = nullptr;
    int m_labelsEndAt;
    int m_labelDrop;
};
