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

template<class Window, std::size_t N> void make(Window *window, QWidget *panel, const Button<Window> (&buttons)[N])
{
    for (const Button<Window> &b : buttons)
        window->*b.member = Controls::button(panel, b.name, QString::fromUtf8(b.caption), QString::fromUtf8(b.tip),
                                             b.left, b.top, b.width);
}

template<class Window, std::size_t N> void make(Window *window, const Button<Window> (&buttons)[N], Moves moves = {})
{
    make(window, window, buttons);
    if constexpr (requires { window->cmdFirst = window->cmdPrevious = window->cmdNext = window->cmdLast; }) {
        if (moves.size > 0) {
            const Controls::RecordMoves made = Controls::recordMoveButtons(window, moves.left, moves.top, moves.size);
            window->cmdFirst = made.first;
            window->cmdPrevious = made.previous;
            window->cmdNext = made.next;
            window->cmdLast = made.last;
        }
    }
}

} // namespace CommandButtons
