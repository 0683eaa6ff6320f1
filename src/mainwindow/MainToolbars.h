#pragma once

#include <QList>
#include <QString>

#include <array>

class IndexedToolbar;
class QMainWindow;

// The main window's four toolbar variants (small or large buttons, in colour or plain), kept
// in step: at most one shows, and a button turned on or off, hidden or shown, is so on
// every variant. The toolbars are the main window's children; this only keeps them.
class MainToolbars
{
public:
    static constexpr int kVariants = 4;

    // The four variants on the window's top edge, none shown until start-up restores one.
    void build(QMainWindow *window);
    IndexedToolbar *at(int variant) const { return m_bars[size_t(variant)]; }
    const std::array<IndexedToolbar *, kVariants> &all() const { return m_bars; }

    void setButtonEnabled(const QString &key, bool enabled);
    void setButtonsVisible(const QList<int> &buttons, bool visible);
    // The variant shown of each pair passes to its partner; hidden, the one to show next
    // follows the pair all the same.
    void switchVariant(int source1, int target1, int source2, int target2);
    void hide();
    void show();
    void hideAll();
    void align(int align);
    void customize();
    // A top or bottom toolbar laid out again after buttons came or went.
    void relayout();

private:
    void setThicknesses();

    std::array<IndexedToolbar *, kVariants> m_bars{};
};
