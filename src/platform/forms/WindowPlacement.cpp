/*
 * Places windows by working in twips: CenterForm centres a window on the primary screen's size,
 * and CenterOverOwner centres it over the window that owns it, falling back to CenterForm when no
 * owner is visible. Both turn pixel sizes into twips and move the window through Form::moveTwips.
 */
#include "WindowPlacement.h"

#include "Form.h"
#include "Forms.h"
#include "Twips.h"

#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include <cmath>

int centeredOffsetTwips(double screenTwips, double windowTwips)
{
    // For example, 19200 screen twips and 6001 window twips give 13199, which is halved toward
    // zero to 6599; a difference of -7 gives -3.
    const double difference = std::nearbyint(screenTwips - windowTwips); // halves to even
    return int(difference) / 2;                                          // toward zero
}

void CenterForm(Form *window)
{
    // A minimized window, or one whose host is maximized, is left where it is.
    if (!window || window->isMinimized() || window->host()->isMaximized())
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize s = screen->geometry().size();
    int left = centeredOffsetTwips(Twips::fromPx(s.width()), window->widthTwips());
    int top = centeredOffsetTwips(Twips::fromPx(s.height()), window->heightTwips()) - 300;
    if (window->kind() == Form::Kind::Child && Forms::runtime().mdiArea()) {
        // Inside the main window a frame above or left of the inner area could never be
        // reached: its caption and close box would be out of sight.
        left = qMax(0, left);
        top = qMax(0, top);
    }
    window->moveTwips(left, top);
}

void CenterOverOwner(Form *window)
{
    if (!window)
        return;
    // The owner is the active modal widget, unless that is the window itself; then it is the
    // visible child in front, if that is another window, else the main window.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner || owner == window->host()) {
        const Form *child = Forms::runtime().activeChild();
        owner = child && child != window && child->host()->isVisible() ? child->host() : Forms::runtime().mainWindow();
    }
    if (!owner || !owner->isVisible()) {
        CenterForm(window);
        return;
    }
    // The owner's centre is taken in global coordinates, and the window's top left is set half its
    // size before it.
    const QPoint centre = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).center();
    window->moveTwips(Twips::fromPx(centre.x()) - window->widthTwips() / 2,
                      Twips::fromPx(centre.y()) - window->heightTwips() / 2);
}
