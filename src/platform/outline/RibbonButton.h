#pragma once

#include <QPixmap>
#include <QToolButton>

// A picture button that stays down, in place of the ribbon buttons the windows were designed
// with. Buttons put in one exclusive QButtonGroup form a group: exactly one of them is down,
// and pressing one that is up puts it down and releases the other. Each button shows one
// picture while up, one while down and one while disabled. Enter presses the button with the
// focus, as Space does; the arrow keys move the focus along its group and press the button
// they come to.
class RibbonButton : public QToolButton
{
    Q_OBJECT

public:
    explicit RibbonButton(QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    // True puts the button down and raises Click, as a press does. A group always keeps
    // one button down, so False does nothing to a button of a group.
    void setValue(bool down);

    void setPictureUp(const QPixmap &picture);
    void setPictureDown(const QPixmap &picture);
    void setPictureDisabled(const QPixmap &picture);
    QPixmap pictureDown() const { return m_down; }
    QPixmap pictureDisabled() const { return m_disabled; }

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateIcon();

    QPixmap m_up;
    QPixmap m_down;
    QPixmap m_disabled;
};
