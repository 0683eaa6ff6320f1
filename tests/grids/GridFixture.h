#pragma once

#include "common/ControlText.h"
#include "common/DialogScripts.h"
#include "common/ProgramFixture.h"

#include "grids/GridRules.h"
#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>

// The program started on a catalogue (the sample, or one made from the schema and some
// rows) with its main window up and active; a dialog still shown after its script is left
// to its opener.
struct GridFixture : ProgramFixture, DialogScripts
{
    // `beforeStart` may change the catalogue file before the program opens it.
    explicit GridFixture(const QString &rows = QString(), const std::function<void(GridFixture &)> &beforeStart = {})
        : DialogScripts(AfterScript::LeaveToOpener)
    {
        useCatalog(rows);
        if (beforeStart)
            beforeStart(*this);
        started = start();
        startMessages = messages.texts();
        messages.clear();
        if (!showActive())
            qWarning("the main window did not become active");
    }

    // A grid window opened from its Grids menu item; nullptr when it did not stay open.
    template<typename T> T *open(const char *menuItem)
    {
        trigger(QString::fromLatin1(menuItem));
        return qobject_cast<T *>(Forms::runtime().activeChild());
    }

    Database &db() const { return App().CatalogDatabase; }

    // Scripts for the shared dialogs, by their controls' names.
    void selectWith(const QString &dialog, const std::function<void(Form *)> &fill)
    {
        scripts[dialog] = [fill](Form *d) {
            fill(d);
            d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        };
    }
    void cancel(const QString &dialog, const char *button)
    {
        scripts[dialog] = [button](Form *d) { d->findChild<QAbstractButton *>(QString::fromLatin1(button))->click(); };
    }
    void sortBy(const QString &key, bool ascending)
    {
        scripts[QStringLiteral("frmSort")] = [key, ascending](Form *d) {
            d->findChild<QComboBox *>(QStringLiteral("cboSort1"))->setEditText(key);
            d->findChild<QRadioButton *>(ascending ? QStringLiteral("optAsc1") : QStringLiteral("optDesc1"))
                ->setChecked(true);
            d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        };
    }
    // Answers the search dialog with an item and a value; records the items it offered.
    void searchFor(const QString &item, const QString &value)
    {
        scripts[QStringLiteral("frmSGrid")] = [this, item, value](Form *d) {
            auto *list = d->findChild<QComboBox *>(QStringLiteral("cboSearchField"));
            offered.clear();
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            chosenAtOpen = list->currentText();
            searchCaption = d->caption();
            list->setEditText(item);
            d->findChild<QLineEdit *>(QStringLiteral("txtCriteria"))->setText(value);
            d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        };
    }

    bool started = false;
    QStringList startMessages; // the boxes start-up showed
    QStringList offered;
    QString chosenAtOpen;
    QString searchCaption;
};

// The headings of a layout's columns, the one the order names marked, as a grid shows them.
inline QStringList layoutHeadings(const GridLayout &layout, const QString &orderBy)
{
    QStringList shown;
    for (const GridColumn &c : layout)
        shown << shownHeading(c, orderBy);
    return shown;
}

// A row of the grid as "column=cell" for each "column=..." that `expected` names, the column
// found by name in the query the grid shows: equal to `expected` when each value stands
// under its column, wherever the grid places it.
inline QStringList cellsLike(const QStringList &expected, const FlexGrid *g, const GridQuery &query, int row)
{
    QStringList cells;
    for (const QString &entry : expected) {
        const QString column = entry.section(u'=', 0, 0);
        const int at = query.columnOf(column);
        cells << column + u'=' + (at < 0 ? QStringLiteral("(no such column)") : g->textMatrix(row, at));
    }
    return cells;
}
