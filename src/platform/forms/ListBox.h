#pragma once

#include <QListWidget>

// A list of text entries in place of the list box the windows were designed with.
// Choosing an entry raises Click whether it was chosen with the mouse or with the keys
// (arrows, Home, End, Page Up and Down, Space, a typed letter): a choice made from the
// keyboard runs the same rule as a click. Double-clicking an entry raises DblClick.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    // The chosen entry's row; -1 when none is chosen.
    int chosenRow() const;

signals:
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
