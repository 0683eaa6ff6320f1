/*
 * Keeps the main window's toolbar variants in step. build creates them all from one button list,
 * each with its own images and thickness, and must run before any other call, since the others use
 * the stored toolbars. Button changes go to every variant. switchVariant, hide and show move which
 * variant is visible and record it in App().ToolbarVariant and App().ToolbarVisible. show brings
 * back the variant last recorded there.
 */
#include "MainToolbars.h"

#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"
#include "toolbar/ToolbarButtons.h"

#include <QMainWindow>

void MainToolbars::build(QMainWindow *window)
{
    const auto buttons = ToolbarButtons::buttons();
    for (int i = 0; i < kVariants; ++i) {
        auto *tb = new IndexedToolbar(QStringLiteral("MainToolbar_%1").arg(i), window);
        tb->setButtons(buttons, ToolbarButtons::images(i), ToolbarButtons::imageSize(i));
        window->addToolBar(Qt::TopToolBarArea, tb);
        tb->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
        tb->hide(); // none is shown until start-up restores the toolbar
        m_bars[size_t(i)] = tb;
    }
}

void MainToolbars::setButtonEnabled(const QString &key, bool enabled)
{
    // Each toolbar is asked for the key's index on its own, rather than one index being used for
    // all four.
    for (IndexedToolbar *tb : m_bars)
        tb->setButtonEnabled(tb->indexOf(key), enabled);
}

void MainToolbars::setButtonsVisible(const QList<int> &buttons, bool visible)
{
    for (IndexedToolbar *tb : m_bars) {
        for (int k : buttons)
            tb->setButtonVisible(k, visible);
        tb->Refresh();
    }
}

void MainToolbars::switchVariant(int source1, int target1, int source2, int target2)
{
    // For example, switchVariant(0, 1, 2, 3) with variant 2 shown hides 2 and shows 3. With none
    // shown and 0 recorded, it only records 1.
    int source = -1, target = -1;
    if (!at(source1)->isHidden())
        source = source1, target = target1;
    else if (!at(source2)->isHidden())
        source = source2, target = target2;
    if (source < 0) {
        // Hidden toolbar: the variant to show next follows the style ticks all the same,
        // so that turning the toolbar on shows what the menu says.
        const int current = App().ToolbarVariant;
        if (current == source1)
            App().ToolbarVariant = target1;
        else if (current == source2)
            App().ToolbarVariant = target2;
        return;
    }
    IndexedToolbar *to = at(target);
    to->setThicknessTwips(ToolbarButtons::thicknessTwips(target));
    at(source)->hide();
    to->show();
    App().ToolbarVariant = target;
    to->Refresh();
}

void MainToolbars::hide()
{
    // Only the first shown variant is recorded, so show brings back that one. With none shown, the
    // recorded variant stays as it was.
    for (int i = 0; i < kVariants; ++i) {
        if (!at(i)->isHidden()) {
            at(i)->hide();
            App().ToolbarVariant = i;
            break;
        }
    }
    App().ToolbarVisible = false;
}

void MainToolbars::show()
{
    const int v = App().ToolbarVariant;
    // An out-of-range recorded variant shows nothing, yet the toolbar is still marked visible.
    if (v >= 0 && v < kVariants) {
        at(v)->show();
        at(v)->Refresh();
    }
    App().ToolbarVisible = true;
}

void MainToolbars::hideAll()
{
    for (IndexedToolbar *tb : m_bars)
        tb->hide();
}

void MainToolbars::setThicknesses()
{
    for (int i = 0; i < kVariants; ++i)
        at(i)->setThicknessTwips(ToolbarButtons::thicknessTwips(i));
}

void MainToolbars::align(int align)
{
    for (IndexedToolbar *tb : m_bars)
        tb->setAlign(align);
    setThicknesses();
}

void MainToolbars::customize()
{
    for (IndexedToolbar *tb : m_bars) {
        if (!tb->isHidden()) {
            tb->Customize();
            return;
        }
    }
}

void MainToolbars::relayout()
{
    // With no variant shown, variant 0 is laid out and stays hidden, since wasShown is then false.
    int v = 0;
    for (int i = 0; i < kVariants; ++i)
        if (!at(i)->isHidden()) {
            v = i;
            break;
        }
    IndexedToolbar *shown = at(v);
    const int align = shown->align();
    if (align != IndexedToolbar::AlignTop && align != IndexedToolbar::AlignBottom)
        return;
    const bool wasShown = !shown->isHidden();
    shown->hide();
    for (IndexedToolbar *tb : m_bars)
        tb->setAlign(align);
    setThicknesses();
    shown->setVisible(wasShown);
}
