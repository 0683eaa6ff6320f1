/*
 * Gathers the steps the grid windows share. These take what the selection, sort and search dialogs
 * hand back and show the result, or tell why there is none. They also unload a window whose load
 * found no rows, keep a window's chart-date and chart-week layouts in step, and build captions,
 * minimum sizes and text widths. `LayoutPair` always drives the date layout first, because the
 * week layout reads along the date layout's rows. `SplitterBar` ends a drag by handing itself to
 * the grid under the pointer.
 */
#include "GridKit.h"

#include "platform/forms/Asked.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "search/GridRequests.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"

#include <QMouseEvent>
#include <QPointer>

namespace GridKit {

bool chooseSelection(const std::optional<Criteria> &asked,
                     const std::function<Result<bool>(const Criteria &)> &showRows)
{
    // A cancelled dialog hands back nothing: no rows are read and no box is shown.
    if (!asked)
        return false;
    // A selection that cannot be read is told so, never taken for one that matches nothing.
    const Result<bool> shown = showRows(*asked);
    if (!shown.ok()) {
        TellUnreadable(shown.error());
        return false;
    }
    // The read succeeded but `showRows` found no rows, so the grid was left as it was.
    if (!*shown) {
        MsgBox(kNoMatchingRecords, Vb::Information | Vb::OKOnly);
        return false;
    }
    return true;
}

std::optional<QList<SortField>> chooseOrder(const QList<SortKey> &keys, const QList<SortField> &current)
{
    SortRequest offered;
    for (const SortKey &key : keys)
        offered.keys << key.key;
    // Empty when the user cancelled the sort dialog.
    const std::optional<SortChoice> chosen = Ask(offered);
    if (!chosen)
        return std::nullopt;
    return orderByFor(keys, chosen->key, chosen->ascending, current);
}

bool leaveWhenEmpty(Form *window, const GridBinding &rows, const Outcome &read, const QString &message,
                    std::optional<::WaitText> &wait)
{
    // Stays only when the read succeeded and the grid holds at least one row. A failed read leaves
    // even when rows from before are shown.
    if (read && rows.gridRowsAtHand() > 0)
        return false;
    // `tellIfUnreadable` returns true after showing the engine's error. `message` is therefore
    // shown only for a read that succeeded and found nothing.
    if (!tellIfUnreadable(read)) // never taken for a catalogue without rows
        MsgBox(message, Vb::Information | Vb::OKOnly);
    // The wait text goes before the window unloads, so the status bar and pointer are restored
    // even though the window is gone.
    wait.reset();
    window->Unload();
    return true;
}

bool tellIfUnreadable(const Outcome &read)
{
    if (read)
        return false;
    TellUnreadable(read.error());
    return true;
}

std::optional<GridSearch> askSearch(const QStringList &items, const QString &caption)
{
    return Ask(GridSearchRequest{items, caption});
}

void LayoutPair::take(const GridQuery &dateQuery, const GridQuery &weekQuery) const
{
    date->setGridQuery(dateQuery);
    // The week query keeps its own columns but takes the date query's condition and order, so both
    // layouts list the same rows in the same sequence.
    week->setGridQuery(weekQuery.with(dateQuery.criteria).orderedBy(dateQuery.order));
}

void LayoutPair::orderBy(const QList<SortField> &order) const
{
    date->setGridQuery(date->gridQuery().orderedBy(order));
    week->setGridQuery(week->gridQuery().orderedBy(order));
}

Outcome LayoutPair::refresh() const
{
    // Told by the caller: leaveWhenEmpty on opening, tellIfUnreadable after a change or a
    // new order. Both layouts are read all the same, so that neither keeps old rows.
    const Outcome dateRead = date->refresh();
    // The week layout is read even when the date read failed, so it never keeps rows from before.
    const Outcome weekRead = week->refreshAlong(*date);
    // Example: the date read fails, so its failure is returned whatever the week read did. When
    // the date read succeeds, the week read's outcome is returned.
    return dateRead ? weekRead : dateRead;
}

Result<bool> LayoutPair::refreshWithRows(const Criteria &criteria) const
{
    // `refreshUnlessEmpty` answers false and changes nothing when the condition finds no rows. The
    // week layout is then left untouched too.
    const Result<bool> shown = date->refreshUnlessEmpty(date->gridQuery().with(criteria));
    if (!shown.ok() || !*shown)
        return shown;
    week->setGridQuery(week->gridQuery().with(criteria));
    // A week failure is told here but not returned: the date layout does show the new rows, so the
    // selection counts as taken.
    tellIfUnreadable(week->refreshAlong(*date));
    return true;
}

void LayoutPair::show(QWidget *dateShown, QWidget *weekShown, const std::function<void()> &formatDate,
                      const std::function<void()> &formatWeek)
{
    const bool week = App().GridShowsChartWeek;
    weekShown->setVisible(week);
    dateShown->setVisible(!week);
    // The layout now shown is formatted first, so its columns are laid out before the hidden
    // one's.
    if (week) {
        formatWeek();
        formatDate();
    } else {
        formatDate();
        formatWeek();
    }
}

Result<LayoutPair::Rows> LayoutPair::readRows() const
{
    // Both layouts are pointed at the catalogue named now, before either reads.
    date->setDatabaseName(App().CatalogPathAndName);
    week->setDatabaseName(App().CatalogPathAndName);
    Result<std::shared_ptr<QueryRowSource>> dateRows = date->readRows();
    if (!dateRows)
        return dateRows.error();
    // The week rows are read over the date rows just read, so the week layout follows the same row
    // ids.
    Result<std::shared_ptr<QueryRowSource>> weekRows = week->readRows((*dateRows).get());
    if (!weekRows)
        return weekRows.error();
    return Rows{std::move(dateRows).value(), std::move(weekRows).value()};
}

void LayoutPair::showRows(const Rows &rows) const
{
    date->showRows(rows.date);
    week->showRows(rows.week);
}

QString countCaption(const QString &plural, int count)
{
    // Example: "Albums" with 46 gives " Albums (Grid)  - (46 Albums)". The double space comes from
    // the trailing space of the first part and the leading space of the second.
    return QStringLiteral(" %1 (Grid) ").arg(plural) + QStringLiteral(" - (%1 %2)").arg(count).arg(plural);
}

QString caption(const QString &plural, const GridBinding &rows)
{
    // While the count is pending the caption carries no count, and not even the trailing space
    // that `countCaption` has.
    return rows.gridCountPending() ? QStringLiteral(" %1 (Grid)").arg(plural)
                                   : countCaption(plural, rows.gridRowCount());
}

bool keepMinimumSize(Form *window)
{
    // A minimised window reports sizes that would be enlarged needlessly, so nothing is resized.
    if (window->isMinimized())
        return false;
    // Each resize reads the other dimension afresh, so a window too small both ways ends at 8505
    // by 6195.
    if (window->heightTwips() < kMinHeightTwips)
        window->resizeTwips(window->widthTwips(), kMinHeightTwips);
    if (window->widthTwips() < kMinWidthTwips)
        window->resizeTwips(kMinWidthTwips, window->heightTwips());
    return true;
}

int textWidthTwips(const QWidget *window, const QString &text)
{
    // Measured in the font in use already: the layout's twips that give these pixels back.
    return Twips::textFromPx(window->fontMetrics().horizontalAdvance(text), window->font());
}

SplitterBar::SplitterBar(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setCursor(Qt::SizeVerCursor);
    setToolTip(QStringLiteral("Drag this Bar to set Grid Sizes"));
    hide();
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // The press grabbed the mouse, so the release comes here wherever the bar was let go.
    QWidget *top = window();
    // The point is mapped into the top window. The search then walks up from the deepest child
    // there, so a press on a grid's inner viewport still finds the FlexGrid that holds it.
    const QPoint at = mapTo(top, event->position().toPoint());
    for (QWidget *w = top->childAt(at); w; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<FlexGrid *>(w)) {
            grid->dropControl(this, grid->mapFrom(top, at));
            return;
        }
        // Reaching the top window without a grid means the bar was let go elsewhere, so nothing
        // happens.
        if (w == top)
            return;
    }
}

} // namespace GridKit
