#pragma once

#include <QString>
#include <QStringList>

// The dialogs a grid window opens to order its rows and to search a column, as the grid
// windows see them. Each hands its answer back as a value, so that the opener names none of
// its controls: the opener reads the answer once the modal show has returned without a
// cancellation, then unloads the dialog.

// The key chosen from the opener's list, and the direction.
struct SortChoice
{
    QString key;
    bool ascending = true;
};

class SortDialog
{
public:
    static constexpr const char *kName = "frmSort";
    virtual ~SortDialog() = default;
    virtual SortChoice chosenOrder() const = 0;
};

// The column chosen and the value typed.
struct GridSearch
{
    QString field;
    QString text;
};

class GridSearchDialog
{
public:
    static constexpr const char *kName = "frmSGrid";
    virtual ~GridSearchDialog() = default;
    // Before it is shown: the columns it offers, in the opener's order with the one at
    // index 1 chosen, and its caption.
    virtual void offer(const QStringList &fields, const QString &caption) = 0;
    virtual GridSearch searched() const = 0;
};
