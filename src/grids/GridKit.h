#pragma once

#include "GridRules.h"

#include "platform/db/GridQuery.h"
#include "platform/db/Result.h"
#include "platform/forms/Form.h"
#include "search/GridRequests.h"
#include "shell/WaitText.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class GridBinding;
class FlexGrid;
class QAbstractButton;
class QueryRowSource;

// What the grid windows do alike with the dialogs of searching and selecting, and with
// their own size, caption and wait.
namespace GridKit {

inline constexpr int kMinWidthTwips = 8505;
inline constexpr int kMinHeightTwips = 6195;

// The criteria a selection dialog handed back: a condition with "?" marks and its values.
using Criteria = GridQuery::Criteria;

// A selection the user asked for (nothing when cancelled) is handed to `showRows`, which
// shows its rows when it finds any and answers whether it did: counting the rows shown is
// what tells a selection that matches from one that does not. One that finds none shows the
// no-match box, one that cannot be read says so; either changes nothing. False when nothing
// changed (cancelled, no match, unreadable).
bool chooseSelection(const std::optional<Criteria> &asked,
                     const std::function<Result<bool>(const Criteria &)> &showRows);

// The sort dialog for the grid: the order of the key chosen (a key the grid does not have
// keeps `current`); nothing when cancelled.
std::optional<QList<SortField>> chooseOrder(const QList<SortKey> &keys, const QList<SortField> &current);

// The end of a load that found no row, or a catalogue that could not be read: the message
// (the wait text still shown; the engine's words for an unreadable catalogue, never the
// empty one's), the status bar and pointer back, and the window unloaded. False when the
// grid's control has rows.
bool leaveWhenEmpty(Form *window, const GridBinding &rows, const Outcome &read, const QString &message,
                    std::optional<::WaitText> &wait);
// After the rows were read again (a change, a new order): a read that failed tells the
// engine's words, so that the grid is never taken for the catalogue's rows. True when it
// failed.
bool tellIfUnreadable(const Outcome &read);

// The grid search dialog offering the items (the one at index 1 chosen) under the
// caption: the item and the value typed, or nothing when cancelled.
std::optional<GridSearch> askSearch(const QStringList &items, const QString &caption);

// The chart-date and chart-week layouts of a grid window: two grids over the same rows in
// the same order, both queried on every change and GridShowsChartWeek choosing the one shown.
struct LayoutPair
{
    GridBinding *date;
    GridBinding *week;

    // Both layouts take their query, the week layout's columns over the date layout's
    // condition and order.
    void take(const GridQuery &dateQuery, const GridQuery &weekQuery) const;
    // Both layouts put in the order.
    void orderBy(const QList<SortField> &order) const;
    // Both layouts read again over the queries they hold, refreshed; the week layout takes
    // over the date layout's row ids. The first failure, untold.
    Outcome refresh() const;
    // The same for a new selection, only when it finds rows: false, with nothing changed,
    // when it finds none, the engine's error when it cannot be read. Both layouts take its
    // condition when it does.
    Result<bool> refreshWithRows(const Criteria &criteria) const;
    // Shows the layout's control and hides the other's, then lays out the shown layout's
    // columns before the other's.
    static void show(QWidget *dateShown, QWidget *weekShown, const std::function<void()> &formatDate,
                     const std::function<void()> &formatWeek);
    // The rows of both layouts, read and not shown yet.
    struct Rows
    {
        std::shared_ptr<QueryRowSource> date, week;
    };
    // Both layouts' rows read afresh from the catalogue the windows show now, over the queries
    // they hold; the week layout's over the date layout's row ids. The first failure, untold,
    // and neither layout changed.
    Result<Rows> readRows() const;
    // Both layouts show the rows read.
    void showRows(const Rows &rows) const;
};

// " Albums (Grid)  - (46 Albums)": the count in plain digits, the plural always.
QString countCaption(const QString &plural, int count);
// The caption of a grid over the rows: with their count, or " Albums (Grid)" while the count
// is still to come (never the count of the rows shown before).
QString caption(const QString &plural, const GridBinding &rows);

// Keeps a window at its minimum outer size or above (height first, then width). False
// when the window is minimised, which lays nothing out.
bool keepMinimumSize(Form *window);

// The width of a text in the window's font, in twips of the layout's measure: a grid
// column given that width shows the text.
int textWidthTwips(const QWidget *window, const QString &text);

// A bar the user drags up or down between two grids. It is dragged as soon as it is
// pressed; letting it go over a grid raises that grid's DragDrop with the point in the
// grid's twips. Let go anywhere else, it does nothing.
class SplitterBar : public QFrame
{
public:
    explicit SplitterBar(QWidget *parent);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace GridKit
