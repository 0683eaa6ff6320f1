#pragma once

#include <QIcon>
#include <QPointer>
#include <QToolBar>

#include <vector>

class QAction;
class QMenu;
class QToolButton;

// A toolbar whose buttons are addressed by their 1-based position, each with a key, a
// tool tip and a picture from the toolbar's own image list. Hiding, disabling or
// customising never changes a button's position. Clicks report the button's key; a
// released mouse button over the toolbar is reported with its number (1 left, 2 right,
// 4 middle).
class IndexedToolbar : public QToolBar
{
    Q_OBJECT

public:
    struct Button
    {
        QString key; // empty for a separator
        QString toolTip;
        int image = 0; // 1-based picture number, 0 for a separator
        bool separator = false;
        bool visible = true;
        bool enabled = true;
    };
    enum Align { AlignTop = 1, AlignBottom = 2, AlignLeft = 3, AlignRight = 4 };

    IndexedToolbar(const QString &name, QWidget *parent);

    // The buttons and the image list (picture k at position k - 1).
    void setButtons(const QList<Button> &buttons, const QList<QIcon> &images, QSize imageSize);

    int buttonCount() const { return int(m_buttons.size()); }
    // The position of the button with that key; 0 when no button has it.
    int indexOf(const QString &key) const;
    const Button &button(int index) const { return m_buttons[size_t(index - 1)].spec; }
    QAction *action(int index) const { return m_buttons[size_t(index - 1)].action; }
    bool isButtonVisible(int index) const;
    void setButtonVisible(int index, bool visible);
    bool isButtonEnabled(int index) const;
    void setButtonEnabled(int index, bool enabled);

    int align() const { return m_align; }
    // Docks at that side of the main window; the thickness is the height at the top or
    // bottom and the width at the left or right, in twips.
    void setAlign(int align);
    void setThicknessTwips(int twips);
    int thicknessTwips() const { return m_thickness; }

    void Refresh();
    // The customise dialog: which buttons this toolbar shows and in which order. The
    // change stays on this toolbar alone; positions do not change.
    void Customize();
    // Whether the customise dialog took the button off.
    bool isRemoved(int index) const { return m_buttons[size_t(index - 1)].removed; }
    void setCustomization(const QList<int> &order, const QList<int> &removed);

    // The arrow at the toolbar's end, shown while some buttons do not fit; a click on it
    // drops down those buttons (nullptr before the toolbar is laid out).
    QToolButton *moreButton() const;
    // The drop-down of the buttons that do not fit, while it is open.
    QMenu *hiddenButtonsMenu() const;

signals:
    void ButtonClick(const QString &key);
    void MouseUp(int button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Entry
    {
        Button spec;
        QAction *action = nullptr;
        bool removed = false;
    };
    void rebuild();
    void applyVisibility(Entry &e);
    void applyThickness();
    void showHiddenButtons();

    std::vector<Entry> m_buttons;
    QList<int> m_order; // display order of the indexes
    int m_align = AlignTop;
    int m_thickness = 390;
    QPointer<QMenu> m_hiddenMenu;
};
