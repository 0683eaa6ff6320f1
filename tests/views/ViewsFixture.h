#pragma once

#include "common/ControlText.h"
#include "common/ProgramFixture.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/DragBar.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"
#include "shell/AppState.h"
#include "views/OutlineView.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/FileFaults.h"

// The program started on a catalogue made from the schema and some rows, its main window
// shown and active; views are opened from the View menu as the user does.
struct ViewsFixture : ProgramFixture
{
    explicit ViewsFixture(const QString &rows)
    {
        useCatalog(rows);
        started = start();
        messages.clear();
        (void)showActive();
    }

    // The view the menu item opened, nullptr when none did.
    template<typename T> T *open(const QString &menuItem)
    {
        const QList<Form *> before = Forms::runtime().loadedForms();
        trigger(menuItem);
        for (Form *f : Forms::runtime().loadedForms())
            if (!before.contains(f))
                return qobject_cast<T *>(f);
        return nullptr;
    }

    Database &db() const { return App().CatalogDatabase; }
    bool windowMenuShown() const { return main()->menuItem(QStringLiteral("mnuCascade"))->isVisible(); }

    bool started = false;
};

// A view of one kind opened on a catalogue; openView opens one more.
template<typename View> struct ViewFixture : ViewsFixture
{
    ViewFixture(const QString &rows, const char *menuItem) : ViewsFixture(rows), m_menuItem(menuItem)
    {
        v = openView();
    }
    View *openView() { return open<View>(QString::fromLatin1(m_menuItem)); }

    View *v = nullptr;

private:
    const char *m_menuItem;
};

inline QStringList headings(const FlexGrid *grid)
{
    QStringList cells;
    for (int c = 0; c < grid->cols(); ++c)
        cells << grid->textMatrix(0, c);
    return cells;
}

inline QStringList listTexts(const Outline *outline)
{
    QStringList texts;
    for (int i = 0; i < outline->listCount(); ++i)
        texts << outline->list(i);
    return texts;
}

inline int indexOf(const Outline *outline, const QString &text)
{
    for (int i = 0; i < outline->listCount(); ++i)
        if (outline->list(i) == text)
            return i;
    return -1;
}

// Clicks an item with the mouse, as the user picks it.
inline void clickItem(Outline *outline, int index)
{
    const QModelIndex item = outline->modelIndex(index);
    outline->scrollTo(item);
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, outline->visualRect(item).center());
}

// Expands a letter and clicks the item with that text under it.
inline void pick(Outline *outline, const QString &letter, const QString &text)
{
    outline->setItemExpanded(indexOf(outline, letter), true);
    clickItem(outline, indexOf(outline, text));
}

// The column widths in twips, column 0 first.
inline QList<int> colWidths(const OutlineView *view)
{
    QList<int> widths;
    for (int c = 0; c < view->Grid1->cols(); ++c)
        widths << view->colWidthTwips(c);
    return widths;
}
