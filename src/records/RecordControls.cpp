/*
 * Drives a record window's declared command groups. apply sets which controls are on for each set
 * of offers. installFieldRules sets where Enter and the focus go, and guard enforces the mandatory
 * fields. installFieldRules hooks GotFocus on each swap box, field and box beside, so that
 * browsing hands the focus on and entering runs guard. It also gives each field its Enter target.
 * apply is called at each change of state, with firstField and firstCommandOn as likely focus
 * targets. setTabOrder chains the commands ahead of a window's table.
 */
#include "RecordControls.h"

#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"

#include <QAbstractButton>

void RecordControls::guard(QWidget *field) const
{
    const QList<QWidget *> &fields = m_groups.fields;
    // A box beside counts as past the last field, so it checks every mandatory field, and a
    // control in neither list gets -1 and checks none. Example: with fields [A, B, C] and A and C
    // mandatory, focus entering C gives at = 2, so only A is demanded.
    const qsizetype at = m_groups.beside.contains(field) ? fields.size() : fields.indexOf(field);
    QList<Mandatory::Field> before;
    for (const Mandatory::Field &m : std::as_const(m_groups.mandatory))
        if (at >= 0 && fields.indexOf(m.control) < at && !m_saveOnly.contains(m.control))
            before << m;
    if (before.isEmpty())
        return;
    // The guard is quiet only for a field declared quiet, and only when the first blank is the
    // first mandatory field checked.
    const bool quiet = m_quiet.contains(field) && Mandatory::firstBlank(before) == before.data();
    Mandatory::filled(before, !quiet);
}

void RecordControls::installFieldRules(const std::function<bool()> &entering,
                                       const std::function<QWidget *()> &browseFocus)
{
    QList<QWidget *> boxes;
    // Swap boxes are hooked too, ahead of the fields.
    for (const auto &[box, list] : std::as_const(m_groups.swaps))
        boxes << box;
    // The field's rules added after this one run only once it has let the focus in.
    for (QWidget *field : boxes + m_groups.fields + m_groups.beside)
        ControlEvents::of(field)->GotFocus += [this, field, entering, browseFocus] {
            // entering() is asked at each focus, not once, so the same hook serves browsing and
            // entering.
            if (entering())
                guard(field);
            else
                ControlEvents::handOn(field, browseFocus());
        };
    const QList<QWidget *> &fields = m_groups.fields;
    for (int i = 0; i < fields.size(); ++i) {
        QWidget *field = fields.at(i);
        const auto own = std::find_if(m_groups.enterSteps.cbegin(), m_groups.enterSteps.cend(),
                                      [field](const auto &step) { return step.first == field; });
        const bool stepped = own != m_groups.enterSteps.cend();
        // A step to null means the field handles Enter itself, so it is given no target.
        if (stepped && !own->second)
            continue;
        // Example: three fields with no steps go A to B, B to C, and C to Save.
        QWidget *next = stepped ? own->second : i + 1 < fields.size() ? fields.at(i + 1) : m_groups.confirm;
        if (auto *list = qobject_cast<TypeAheadCombo *>(field))
            list->setNextControl(next);
        else
            EntryFields::enterMovesTo(field, [next] { return next; });
    }
}

void RecordControls::apply(const Offers &offers, bool entering, const std::function<QWidget *()> &focus) const
{
    QList<QWidget *> on;
    QList<QWidget *> off;
    // Null members are skipped, so a window without some button is unaffected.
    const auto want = [&](QWidget *w, bool enabled) {
        if (w)
            (enabled ? on : off) << w;
    };
    want(m_groups.confirm, offers.entry);
    want(m_groups.cancel, offers.entry);
    want(m_groups.add, offers.add);
    want(m_groups.close, offers.close);
    for (QWidget *w : std::as_const(m_groups.moves))
        want(w, offers.moves);
    for (QWidget *w : std::as_const(m_groups.browse))
        want(w, offers.browse);
    want(m_groups.edit, offers.record);
    want(m_groups.remove, offers.remove);
    for (QWidget *w : std::as_const(m_groups.record))
        want(w, offers.record);
    // A search on whatever is shown follows the browse offer; otherwise it follows the search
    // offer.
    want(m_groups.find.button, m_groups.find.whateverShown ? offers.browse : offers.search);
    want(m_groups.like.button, m_groups.like.whateverShown ? offers.browse : offers.search);

    // What comes on comes first and what goes off goes last, with the focus placed in
    // between: a control that goes off with the focus in it would pass the focus along
    // the Tab order, through every control going off after it.
    for (QWidget *w : std::as_const(on))
        w->setEnabled(true);
    // The swaps keep the same order: each pair's incoming control is shown before the focus moves,
    // and the outgoing one is hidden after.
    for (const auto &[box, list] : std::as_const(m_groups.swaps))
        (entering ? list : box)->show();
    for (QWidget *field : std::as_const(m_groups.fields))
        EntryFields::setEntryLook(field, entering);
    for (const auto &[box, list] : std::as_const(m_groups.swaps))
        EntryFields::setEntryLook(box, entering);
    if (focus)
        if (QWidget *target = focus())
            target->setFocus(Qt::OtherFocusReason);
    for (const auto &[box, list] : std::as_const(m_groups.swaps))
        (entering ? box : list)->hide();
    for (QWidget *w : std::as_const(off))
        w->setEnabled(false);
}

QWidget *RecordControls::firstField() const
{
    for (QWidget *field : m_groups.fields)
        if (field->isEnabled() && !field->isHidden())
            return field;
    return nullptr;
}

QWidget *RecordControls::firstCommandOn() const
{
    // A declared browseFocus list decides alone; when none of it is on there is no target, with no
    // fallback to Add.
    if (!m_groups.browseFocus.isEmpty()) {
        for (QWidget *w : m_groups.browseFocus)
            if (w->isEnabled())
                return w;
        return nullptr;
    }
    // Otherwise Add comes first while it is on.
    if (m_groups.add && m_groups.add->isEnabled())
        return m_groups.add;
    // What acts on the record, then what browses (the searches on whatever is shown too).
    QList<QWidget *> after = m_groups.record + m_groups.browse;
    const auto browsesToo = [&after](const auto &search) {
        if (search.whateverShown && search.button)
            after << search.button;
    };
    browsesToo(m_groups.find);
    browsesToo(m_groups.like);
    for (QWidget *w : std::as_const(after))
        if (w->isEnabled() && !w->isHidden())
            return w;
    return nullptr;
}

void RecordControls::setTabOrder(const QList<QWidget *> &table) const
{
    QList<QWidget *> commands{m_groups.add,    m_groups.edit,        m_groups.remove,     m_groups.confirm,
                              m_groups.cancel, m_groups.find.button, m_groups.like.button};
    commands << m_groups.record << m_groups.close;
    for (QAbstractButton *move : m_groups.moves)
        commands << move;
    commands << m_groups.browse;
    QList<QWidget *> order;
    for (QWidget *command : std::as_const(commands))
        if (command && !table.contains(command))
            order << command;
    Controls::tabChain(order + table);
}
