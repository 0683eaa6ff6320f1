#pragma once

#include "RecordEntry.h"
#include "RecordState.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/RecordCommands.h"
#include "search/SearchRequests.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;

// The controls of a record window by what they do, and what they offer at each moment:
// one value computed from the window's state sets its own buttons, and the main window's
// Data menu and toolbar read the same value.
class RecordControls
{
public:
    // Find or Like: its button, on while browsing a table that holds records (a gone
    // one's too), or with `whateverShown` while browsing whatever is shown; and the list
    // it searches, whose record found the window shows (none: the window looks itself).
    // Declared with either, the window offers it.
    template<class List> struct Search
    {
        QAbstractButton *button = nullptr;
        std::optional<List> in = std::nullopt;
        bool whateverShown = false;

        bool declared() const { return button || in; }
    };

    // The window's controls by what they do; each control in at most one group. The
    // window declares them; the record window wires the commands' buttons and sets every
    // control for the state: a window connects only its own commands.
    struct Groups
    {
        QAbstractButton *add = nullptr;     // on while browsing, when an add may start
        QAbstractButton *edit = nullptr;    // on while a record is shown
        QAbstractButton *remove = nullptr;  // Delete: on while deletable
        QAbstractButton *confirm = nullptr; // Save and Cancel: on exactly while entering
        QAbstractButton *cancel = nullptr;
        QAbstractButton *close = nullptr;  // on while browsing (or, declared so, always)
        QAbstractButton *escape = nullptr; // the button Esc presses; none: Close
        // First, Previous, Next and Last, in that order: on while browsing records.
        QList<QAbstractButton *> moves = {};
        // Other controls on while browsing whatever is shown.
        QList<QWidget *> browse = {};
        // Act on the record shown: on only while one is, and never during an entry.
        QList<QWidget *> record = {};
        // Look for another record, by a list (Find) and by sound (Like). Each declared is
        // offered on the main window's Data menu and toolbar as well.
        Search<FindRequest::List> find = {};
        Search<SoundexRequest::Of> like = {};
        // What else the main window's Data menu and toolbar offer for the window (none: it
        // shows no Data menu for it).
        RecordCommands::Commands offered = {};
        // The entry fields in the order the focus takes them: the first one shown takes
        // the focus as an entry starts. Their look tells entry from browsing. Browsing, a
        // field hands the focus on (it cannot be typed into); Enter in a field goes to the
        // next one, and from the last to Save. A window with a field table declares its
        // fields there instead, and the four groups below with them.
        QList<QWidget *> fields = {};
        // Boxes beside the fields, shown by one of them (the chart boxes by the chart
        // position): browsing they pass the focus on, and while entering they wait for
        // every mandatory field; Enter in them is the window's.
        QList<QWidget *> beside = {};
        // The fields a record cannot be saved without, in their order among the fields,
        // named as the warning names them: while entering, a later field cannot take the
        // focus while one of them before it is blank.
        QList<Mandatory::Field> mandatory = {};
        // Where Enter in a field does not simply go to the next: the control it goes to
        // instead (none: the field handles Enter itself).
        QList<std::pair<QWidget *, QWidget *>> enterSteps = {};
        // A box that shows a value, and the list that stands in its place during an entry.
        QList<std::pair<QWidget *, QWidget *>> swaps = {};
        // The main window's menu item that opens the window: off while it is open.
        MenuItem menuItem = MenuItem::None;
        // Once an add is saved the focus goes here, when it is on (a new album goes on to
        // its tracks); once any entry is saved, where afterAdd does not say otherwise,
        // afterSave; none: where it goes after any entry.
        QWidget *afterAdd = nullptr;
        QWidget *afterSave = nullptr;
        // Browsing, a field hands the focus to the first of these that is on, and an entry
        // that ends unsaved ends there; none: Add (which passes it on when it is off), and
        // the first command on.
        QList<QWidget *> browseFocus = {};
        // How entries end, what they add, and whether Close and Delete stay on during one.
        EntryPolicy entry = {};
    };

    // What a window offers at a moment.
    struct Offers
    {
        bool add = false;    // an add may start
        bool record = false; // a record is shown to act on: Edit, and what acts on it
        bool remove = false;
        bool entry = false; // Save and Cancel
        bool close = false;
        bool moves = false;
        bool browse = false;
        bool search = false; // Find and Like
    };
    // What the offers follow.
    struct Situation
    {
        bool entering = false;
        RecordState shown = RecordState::Empty;
        bool canAdd = true;
        bool deletable = false;
        bool closeWhileEntering = false;
        bool deleteWhileEntering = false;
    };
    static Offers offersFor(const Situation &now);

    // The command buttons every record window names alike are taken from the window's own
    // members where it has them, so a window declares only the controls that are its own.
    template<class Window> static void takeCommandButtons(Window *w, Groups &groups)
    {
        auto take = [](QAbstractButton *&group, QAbstractButton *button) {
            if (!group)
                group = button;
        };
        if constexpr (requires { w->cmdAdd; })
            take(groups.add, w->cmdAdd);
        if constexpr (requires { w->cmdEdit; })
            take(groups.edit, w->cmdEdit);
        if constexpr (requires { w->cmdDelete; })
            take(groups.remove, w->cmdDelete);
        if constexpr (requires { w->cmdConfirm; })
            take(groups.confirm, w->cmdConfirm);
        if constexpr (requires { w->cmdCancel; })
            take(groups.cancel, w->cmdCancel);
        if constexpr (requires { w->cmdClose; })
            take(groups.close, w->cmdClose);
        if constexpr (requires {
                          w->cmdFirst;
                          w->cmdPrevious;
                          w->cmdNext;
                          w->cmdLast;
                      })
            if (groups.moves.isEmpty())
                groups.moves = {w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast};
    }

    void declare(const Groups &groups) { m_groups = groups; }
    const Groups &groups() const { return m_groups; }
    // A field that hands the focus back to the first mandatory field without a word while
    // that one is blank.
    void addQuietGuard(QWidget *field) { m_quiet << field; }
    // A mandatory field checked at Save alone, which guards no field after it.
    void addSaveOnly(QWidget *field) { m_saveOnly << field; }

    // The rules of the fields: browsing, a field hands the focus to `browseFocus`; entering,
    // the mandatory fields before it guard it; Enter walks the fields.
    void installFieldRules(const std::function<bool()> &entering, const std::function<QWidget *()> &browseFocus);
    // Every control set for the offers; the control `focus` names takes the focus on the
    // way, once what comes on is on and before what goes off goes.
    void apply(const Offers &offers, bool entering, const std::function<QWidget *()> &focus) const;
    // The first field shown, and the first command on (the first of the browsing focus's
    // that is on, where the window declares them; else Add, else what acts on the record or
    // browses).
    QWidget *firstField() const;
    QWidget *firstCommandOn() const;
    // The Tab order: the commands (Add, Edit, Delete, Save, Cancel, Find, Like, the record's,
    // Close, the moves, the browsing controls), then `table`; a command in `table` takes
    // its place there.
    void setTabOrder(const QList<QWidget *> &table) const;
    // Save's check of the mandatory fields: the first blank one warned of and given the
    // focus; true when none is blank.
    bool mandatoryFilled() const { return Mandatory::filled(m_groups.mandatory); }

private:
    void guard(QWidget *field) const;

    Groups m_groups;
    QList<QWidget *> m_quiet;
    QList<QWidget *> m_saveOnly;
};
