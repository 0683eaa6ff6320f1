#pragma once

#include "MemberName.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

class QLabel;
class QLineEdit;

// The controls the windows are made of, made one way: named and placed in twips.
namespace Controls {

// Where a control stands, in twips: on `on` (else on the window that holds it), at left and
// top, width by height (all 0: placed later).
struct Where
{
    int left = 0, top = 0, width = 0, height = 0;
    QWidget *on = nullptr;
};

// Names a control just made and places it.
void settle(QObject *control, const QString &name, const Where &where);
inline QWidget *widget(QWidget *owner) { return owner; }
inline QWidget *widget(const void *) { return nullptr; }

// A control that no member holds (a frame only laid out, a row of a table that names its
// own), named `name`: a T made from `args` and the parent.
template<class T, class... Args> T *make(QWidget *parent, const QString &name, const Where &where, Args &&...args)
{
    auto *control = new T(std::forward<Args>(args)..., where.on ? where.on : parent);
    settle(control, name, where);
    return control;
}

// The control held in the member M of `owner` (make<&frmQuiz::optGame>(this, {...}, "Official")),
// named after the member, so that a misspelt name does not build; a Made where the member
// holds its base.
template<auto M, class Made = void, class Owner, class... Args>
auto *make(Owner *owner, const Where &where,
           Args &&...args) requires std::is_pointer_v<std::remove_reference_t<decltype(owner->*M)>>
{
    using Held = std::remove_reference_t<decltype(*(owner->*M))>;
    auto *control = make<std::conditional_t<std::is_void_v<Made>, Held, Made>>(widget(owner), MemberName::of<M>(),
                                                                               where, std::forward<Args>(args)...);
    owner->*M = control;
    return control;
}

// The element `index` of a member that holds a row of controls (a QList grows to it),
// named "<member>_<index>".
template<auto M, class Made = void, class Owner, class... Args>
auto *make(Owner *owner, int index, const Where &where,
           Args &&...args) requires(!std::is_pointer_v<std::remove_reference_t<decltype(owner->*M)>>)
{
    auto &row = owner->*M;
    using Held = std::remove_pointer_t<typename std::remove_reference_t<decltype(row)>::value_type>;
    auto *control = make<std::conditional_t<std::is_void_v<Made>, Held, Made>>(
        widget(owner), QStringLiteral("%1_%2").arg(MemberName::of<M>()).arg(index), where, std::forward<Args>(args)...);
    if constexpr (requires { row.append(nullptr); }) {
        while (row.size() <= index)
            row.append(nullptr);
    }
    row[decltype(row.size())(index)] = control;
    return control;
}

// The looks the windows share, given to a control just made.
// A label that shows a record's value (an album, an artist), in the highlight colour; made as
// an ElidedLabel it shows its text as typed, cut at its end with "…" where it is too wide.
QLabel *showsValue(QLabel *label, const QString &tip);
// A text box taking at most maxLength characters (0: no limit of its own).
QLineEdit *takes(QLineEdit *box, int maxLength, const QString &tip);

// Captions and the text boxes they name, laid out together from a window's table of fields
// (all in twips). Every caption is right-aligned, at the top of its place.
struct CaptionStyle
{
    enum Place {
        // Each caption ends just before its field (4 pixels), as tall as its text; it reaches
        // left to the row's caption left (0: no further than its text), never narrower
        // than its text.
        BeforeField,
        // Each caption fills a place of its own at the row's caption left and top, `width`
        // wide and `height` high; with `fit`, grown to its text, keeping its right edge.
        InColumn,
    };
    Place place = BeforeField;
    int width = 0;
    int height = 0;
    bool fit = false;
};

// One caption of the table, beside the field at fieldLeft.
QLabel *caption(QWidget *parent, const char *text, int left, int top, int fieldLeft, const CaptionStyle &style,
                const char *name, int index, QList<QLabel *> &labels);

// The tab order, in the order given: the one way a window sets it. A control that Tab does
// not stop at is passed over, so the controls on either side of it follow each other.
void tabChain(const QList<QWidget *> &controls);
// The focus put in the control as if Tab had brought it there: a list's text is selected,
// whether or not its window is the active one already.
void tabInto(QWidget *control);

} // namespace Controls
