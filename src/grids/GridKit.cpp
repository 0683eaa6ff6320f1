#include "GridKit.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/HandBackDialog.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowRequest.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridDialogs.h"
#include "shell/AppState.h"
#include "shell/WaitText.h"

#include <QMouseEvent>
#include <QPointer>

namespace GridKit {

namespace {

// A dialog that came back hidden: false (and unloaded) when it handed back a cancellation,
// or the dialog is gone.
bool cameBack(const QPointer<Form> &dialog)
{
    if (!dialog || !dialog->isLoaded())
        return false;
    const auto *handBack = qobject_cast<const HandBackDialog *>(dialog.data());
    if (handBack && handBack->wasCancelled()) {
        dialog->Unload();
        return false;
    }
    return true;
}

} // namespace

std::optional<Criteria> askSelection(const QString &dialog)
{
    // The selection dialogs take no tag: they are only shown.
    QPointer<Form> d = Forms::runtime().get(dialog);
    if (d)
        d->ShowModal();
    if (!cameBack(d))
        return std::nullopt;
    QVariantMap handed;
    QMetaObject::invokeMethod(d, "SelectionCriteria", Qt::DirectConnection, Q_RETURN_ARG(QVariantMap, handed));
    d->Unload();
    return Criteria{handed.value(QStringLiteral("where")).toString(), handed.value(QStringLiteral("params")).toList()};
}

bool chooseSelection(const QString &dialog, const std::function<Result<bool>(const Criteria &)> &showRows)
{
    const auto criteria = askSelection(dialog);
    if (!criteria)
        return false;
    // A selection that cannot be read is told so, never taken for one that matches nothing.
    const Result<bool> shown = showRows(*criteria);
    if (!shown.ok()) {
        TellUnreadable(shown.error());
        return false;
    }
    if (!*shown) {
        MsgBox(kNoMatchingRecords, Vb::Information | Vb::OKOnly);
        return false;
    }
    return true;
}

bool chooseOrder(const QString &tag, const QList<SortKey> &keys, QString &orderBy)
{
    QPointer<Form> d = OpenWithRequest(QString::fromLatin1(SortDialog::kName), {tag, QVariant()}, true);
    if (!cameBack(d))
        return false;
    if (const auto *sort = dynamic_cast<const SortDialog *>(d.data())) {
        const SortChoice chosen = sort->chosenOrder();
        orderBy = orderByFor(keys, chosen.key, chosen.ascending, orderBy);
    }
    d->Unload();
    return true;
}

bool leaveWhenEmpty(Form *window, const DataControl &rows, const Outcome &read, const QString &message,
                    std::optional<::WaitText> &wait)
{
    if (read && rows.gridRowsAtHand() > 0)
        return false;
    if (!tellIfUnreadable(read)) // never taken for a catalogue without rows
        MsgBox(message, Vb::Information | Vb::OKOnly);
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
    QPointer<Form> d = Forms::runtime().get(QString::fromLatin1(GridSearchDialog::kName));
    auto *search = dynamic_cast<GridSearchDialog *>(d.data());
    if (!search) {
        if (d)
            d->Unload();
        return std::nullopt;
    }
    search->offer(items, caption);
    d->ShowModal();
    if (!cameBack(d))
        return std::nullopt;
    const GridSearch searched = search->searched();
    d->Unload();
    return searched;
}

Outcome LayoutPair::requery(const QString &where, const QVariantList &params, const QString &order, QString &dateSql,
                            QString &weekSql) const
{
    dateSql = dateSelect + where + order;
    weekSql = weekSelect + where + order;
    date->setGridQuery(dateSql, params);
    // Told by the caller: leaveWhenEmpty on opening, tellIfUnreadable after a change or a
    // new order. Both layouts are read all the same, so that neither keeps old rows.
    const Outcome dateRead = date->Refresh();
    week->setGridQuery(weekSql, params);
    const Outcome weekRead = week->RefreshAlong(*date);
    return dateRead ? weekRead : dateRead;
}

Result<bool> LayoutPair::requeryWithRows(const Criteria &criteria, const QString &order, QString &where,
                                         QVariantList &params, QString &dateSql, QString &weekSql) const
{
    const Result<bool> shown = date->RefreshUnlessEmpty(dateSelect + criteria.where + order, criteria.params);
    if (!shown.ok() || !*shown)
        return shown;
    where = criteria.where;
    params = criteria.params;
    dateSql = dateSelect + where + order;
    weekSql = weekSelect + where + order;
    week->setGridQuery(weekSql, params);
    tellIfUnreadable(week->RefreshAlong(*date));
    return true;
}

void LayoutPair::show(QWidget *dateShown, QWidget *weekShown, const std::function<void()> &formatDate,
                      const std::function<void()> &formatWeek)
{
    const bool week = App().GridShowsChartWeek;
    weekShown->setVisible(week);
    dateShown->setVisible(!week);
    if (week) {
        formatWeek();
        formatDate();
    } else {
        formatDate();
        formatWeek();
    }
}

FollowedList::Lists LayoutPair::followed(Form *window, const QString &table, FlexGrid *dateGrid,
                                         FlexGrid *weekGrid) const
{
    return {.window = window, .tables = {table}, .grids = {dateGrid, weekGrid}};
}

Outcome LayoutPair::reread(const std::function<Outcome()> &requery, const std::function<void()> &show) const
{
    date->setDatabaseName(App().CatalogPathAndName);
    week->setDatabaseName(App().CatalogPathAndName);
    const Outcome read = requery();
    show();
    return read;
}

QString countCaption(const QString &plural, int count)
{
    return QStringLiteral(" %1 (Grid) ").arg(plural) + QStringLiteral(" - (%1 %2)").arg(count).arg(plural);
}

bool keepMinimumSize(Form *window)
{
    if (window->isMinimized())
        return false;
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

SplitterBar::SplitterBar(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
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
    const QPoint at = mapTo(top, event->position().toPoint());
    for (QWidget *w = top->childAt(at); w; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<FlexGrid *>(w)) {
            grid->dropControl(this, grid->mapFrom(top, at));
            return;
        }
        if (w == top)
            return;
    }
}

} // namespace GridKit
