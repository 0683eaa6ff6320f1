#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

// What a window shows at its first paint: `seen` runs once, when the widget is first
// painted after it is armed. Unarmed, it lets paints pass until arm(): a grid repainted
// under a dialog still shows what it held before the dialog answered.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *painted, std::function<void()> seen, bool armed = true)
        : m_seen(std::move(seen)), m_armed(armed)
    {
        painted->installEventFilter(this);
    }
    void arm() { m_armed = true; }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_armed && !m_painted) {
            m_painted = true;
            m_seen();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_seen;
    bool m_armed;
    bool m_painted = false;
};
