#pragma once

#include "RecordEntry.h"
#include "RecordState.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/RecordCommands.h"
#include "search/SearchRequests.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;

// The controls of a record window by what they do, and what they offer at each moment.
class RecordControls
{
public:
    // Find or Like, on while browsing a table that holds records (or, with `whateverShown`,
    // whatever is shown); the list it searches (none: the window looks itself).
    template<class List> struct Search
    {
        QAbstractButton *button = nullptr;
        std::optional<List> in = std::nullopt;
        bool whateverShown = false;

        bool declared() const { return button || in; }
    };

    // Each control in at most one group; a window connects only its own commands.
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
        // Each declared is offered on the main window's Data menu and toolbar as well.
        Search<FindRequest::List> find = {};
        Search<SoundexRequest::Of> like = {};
        // What else the main window's Data menu and toolbar offer (none: no Data menu).
        RecordCommands::Commands offered = {};
        // Browsing, a field hands the focus on, so that a record shown cannot be typed over.
        // A window with a field table declares these four groups there.
        QList<QWidget *> fields = {};
        // Boxes shown by a field (the chart boxes); Enter in them is the window's.
        QList<QWidget *> beside = {};
        // While entering, a later field cannot take the focus while one of these is blank.
        QList<Mandatory::Field> mandatory = {};
        // Where Enter does not go to the next field (none: the field handles it itself).
        QList<std::pair<QWidget *, QWidget *>> enterSteps = {};
        // A box that shows a value, and the list that stands in its place during an entry.
        QList<std::pair<QWidget *, QWidget *>> swaps = {};
        // Off while the window is open.
        MenuItem menuItem = MenuItem::None;
        // Where the focus goes once an add, or any entry, is saved (an album to its tracks).
        QWidget *afterAdd = nullptr;
        QWidget *afterSave = nullptr;
        // Browsing, a field hands the focus to the first of these that is on, and an entry
        // ends there; none: Add, and the first command on.
        QList<QWidget *> browseFocus = {};
        EntryPolicy entry = {};
    };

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
    // The buttons every record window names alike are taken from its members.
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
    // A field that hands the focus back to the first mandatory field silently while it is blank.
    void addQuietGuard(QWidget *field) { m_quiet << field; }
    // A mandatory field checked at Save alone.
    void addSaveOnly(QWidget *field) { m_saveOnly << field; }

    void installFieldRules(const std::function<bool()> &entering, const std::function<QWidget *()> &browseFocus);
    // The control `focus` names takes the focus on the way.
    void apply(const Offers &offers, bool entering, const std::function<QWidget *()> &focus) const;
    QWidget *firstField() const;
    QWidget *firstCommandOn() const;
    // The commands first, then `table`; a command in `table` takes its place there.
    void setTabOrder(const QList<QWidget *> &table) const;
    // The first blank one warned of and given the focus.
    bool mandatoryFilled() const { return Mandatory::filled(m_groups.mandatory); }

private:
    void guard(QWidget *field) const;

    Groups m_groups;
    QList<QWidget *> m_quiet;
    QList<QWidget *> m_saveOnly;
};
