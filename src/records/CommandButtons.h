#pragma once

#include "platform/forms/Controls.h"
#include "platform/forms/MemberName.h"

#include <QPushButton>
#include <QString>

#include <cstddef>

// The command buttons of a record window (Add, Save, Find, and those of its own), made from
// one table into the window's members, in the table's order.
namespace CommandButtons {

// One button, made into the window's member, which names it too.
template<class Window> struct Button
{
    template<auto Member>
    static constexpr Button of(const char *caption, const char *tip, int left, int top, int width = 1455)
    {
        return {Member, MemberName::of<Member>(), caption, tip, left, top, width};
    }

    QPushButton *Window::*member;
    const char *name;
    const char *caption;
    const char *tip;
    int left; // twips
    int top;
    int width = 1455;
};

// The four move buttons, after the table's (size 0: none).
struct Moves
{
    int left = 0;
    int top = 0;
    int size = 0;
};

template<class Window, std::size_t N>
void make(Window *window, QWidget *panel, const Button<Window> (&buttons)[N], int height = 360)
{
    for (const Button<Window> &b : buttons)
        (window->*b.member = Controls::make<QPushButton>(panel, b.name, {b.left, b.top, b.width, height},
                                                         QString::fromUtf8(b.caption)))
            ->setToolTip(QString::fromUtf8(b.tip));
}

template<class Window, std::size_t N> void make(Window *window, const Button<Window> (&buttons)[N], Moves moves = {})
{
    make(window, window, buttons);
    if constexpr (requires { window->cmdFirst = window->cmdPrevious = window->cmdNext = window->cmdLast; }) {
        if (moves.size > 0) {
            // Square, 525 twips apart, their arrows in 9.75 points.
            using B = Button<Window>;
            const int l = moves.left, t = moves.top, size = moves.size;
            const B arrows[] = {
                B::template of<&Window::cmdFirst>("<<", " Display First Record ", l, t, size),
                B::template of<&Window::cmdPrevious>("<", " Display Previous Record ", l + 525, t, size),
                B::template of<&Window::cmdNext>(">", " Display Next Record ", l + 1050, t, size),
                B::template of<&Window::cmdLast>(">>", " Display Last Record ", l + 1575, t, size)};
            make(window, window, arrows, size);
            for (const B &arrow : arrows) {
                QFont font = (window->*arrow.member)->font();
                font.setPointSizeF(9.75);
                (window->*arrow.member)->setFont(font);
            }
        }
    }
}

} // namespace CommandButtons
