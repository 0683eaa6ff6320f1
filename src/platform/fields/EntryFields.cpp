#include "EntryFields.h"

#include "ChartWeek.h"
#include "ControlEvents.h"
#include "FieldRules.h"
#include "MandatoryFields.h"
#include "platform/db/DateText.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/MessageService.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QValidator>

namespace EntryFields {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Keeps a box of several lines read-only while its window views a record: looked at as
// each event that could change the text comes, so that no state change can miss it.
class ReadOnlyGuard : public QObject
{
public:
    ReadOnlyGuard(QWidget *box, std::function<bool()> entering)
        : QObject(box), m_box(box), m_entering(std::move(entering))
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::FocusIn: setReadOnly(!m_entering()); break;
        default: break;
        }
        return false;
    }

private:
    void setReadOnly(bool readOnly)
    {
        if (auto *text = qobject_cast<QTextEdit *>(m_box)) {
            if (text->isReadOnly() != readOnly)
                text->setReadOnly(readOnly);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_box)) {
            if (plain->isReadOnly() != readOnly)
                plain->setReadOnly(readOnly);
        }
    }
    QWidget *m_box;
    std::function<bool()> m_entering;
};
} // namespace

DateField::DateField(QLineEdit *field, DateOwner &owner, Spec spec)
    : QObject(field), m_field(field), m_owner(owner), m_spec(std::move(spec))
{
    ControlEvents *events = ControlEvents::of(field);
    events->KeyPress += [this](int &key) {
        QString text = m_field->text();
        const bool edits = key != FieldRules::kEnter && key != FieldRules::kBackspace;
        // A character typed over a selection replaces it: the mask judges the text that the
        // replacement leaves, so a whole date selected and typed over starts again from
        // its first digit instead of running on into the next field.
        const bool overSelection = edits && m_field->hasSelectedText();
        int caret = m_field->cursorPosition();
        if (overSelection) {
            caret = m_field->selectionStart();
            text.remove(caret, m_field->selectedText().size());
        }
        const QString before = text;
        const FieldRules::KeyOutcome outcome = FieldRules::dateMask(text, key);
        if (overSelection && !outcome.accept) {
            key = 0; // a refused key leaves the text and its selection as they were
            return;
        }
        if (text != before) {
            m_field->setText(text);
            m_field->setCursorPosition(int(text.size()));
        } else if (overSelection) {
            m_field->setText(text);
            m_field->setCursorPosition(caret);
        }
        if (!outcome.accept) {
            key = 0;
            return;
        }
        if (outcome.moveFocus && m_movesOn) {
            // The character still goes into this field, then the focus moves on.
            m_field->insert(QString(QChar(key)));
            key = 0;
            if (m_spec.next)
                m_spec.next->setFocus(Qt::TabFocusReason);
        }
    };
    if (!m_spec.ownLeaveRule) {
        events->LostFocus += [this] { leave(); };
        addSaveRule(field, [this] { return isSettled() || leave(); });
    }
    events->DblClick += [this] {
        // A shut field (the chart date without a chart position) answers no click: no
        // calendar opens to put a date into it.
        if (!m_field || !m_field->isEnabled())
            return;
        if (m_owner.entersDate(m_field))
            m_owner.openDateCalendar(m_field, m_spec.next);
        else
            m_owner.dateClickedWhileBrowsing(m_field);
    };
    events->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F2 || !m_spec.f2Today)
            return false;
        m_field->setText(DateText::toShort(DateText::today()));
        if (m_spec.next)
            m_spec.next->setFocus(Qt::TabFocusReason);
        return true;
    };
}

bool DateField::isSettled() const
{
    const QString text = m_field ? m_field->text().trimmed() : QString();
    if (text.isEmpty())
        return true;
    // A whole date may have come in past the key mask (pasted, or set by code): it is
    // settled only when the leave rule would take it as it stands, a date after today
    // included in what it refuses.
    QDate date;
    return FieldRules::checkDate(text, DateText::today(), &date) == FieldRules::DateVerdict::Accepted
           && DateText::toShort(date) == text;
}

void DateField::holdAsShown() { m_shown = m_field ? m_field->text() : QString(); }

bool DateField::leave()
{
    if (!m_field || !m_owner.entersDate(m_field))
        return true;
    const QString s = m_field->text().trimmed();
    if (s.isEmpty() || m_field->text() == m_shown || m_owner.calendarPicksDate(m_field))
        return true;
    const QDate today = DateText::today();
    const QString completed = FieldRules::completeDate(s, today);
    QDate date;
    switch (FieldRules::checkDate(completed, today, &date)) {
    case FieldRules::DateVerdict::Accepted: m_field->setText(DateText::toShort(date)); return true;
    case FieldRules::DateVerdict::NotADate:
        MsgBox(FieldRules::notADateMessage(m_spec.fieldName, completed), Vb::Information | Vb::OKOnly);
        break;
    case FieldRules::DateVerdict::AfterToday:
        MsgBox(FieldRules::afterTodayMessage(m_spec.fieldName, completed), Vb::Information | Vb::OKOnly);
        break;
    }
    if (m_field) {
        m_field->clear();
        m_field->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

bool ChartBoxes::showsWeek() const { return m_b.date->field()->isHidden(); }

void ChartBoxes::holdAsAgreed()
{
    m_b.date->holdAsShown();
    m_agreed[0] = m_b.date->field()->text();
    m_agreed[1] = m_b.week->text();
    m_agreed[2] = m_b.year->text();
}

bool ChartBoxes::typedSinceAgreed() const
{
    return m_b.date->field()->text() != m_agreed[0] || m_b.week->text() != m_agreed[1]
           || m_b.year->text() != m_agreed[2];
}

bool ChartBoxes::settle()
{
    if (!typedSinceAgreed())
        return true;
    const bool week = showsWeek();
    QLineEdit *date = m_b.date->field();
    if (!week && !m_b.date->isSettled() && !m_b.date->leave())
        return false;
    const ChartWeek::Entry entry = ChartWeek::checkEntry(week, date->text(), m_b.week->text(), m_b.year->text());
    if (entry.refused != ChartWeek::Entry::None) {
        QLineEdit *box = entry.refused == ChartWeek::Entry::Date   ? date
                         : entry.refused == ChartWeek::Entry::Week ? m_b.week
                                                                   : m_b.year;
        MsgBox(entry.message, Vb::Information | Vb::OKOnly);
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    date->setText(entry.texts.date);
    m_b.week->setText(entry.texts.week);
    m_b.year->setText(entry.texts.year);
    holdAsAgreed();
    return true;
}

bool ChartBoxes::show(bool week, bool entering)
{
    if (week != showsWeek() && entering && !settle())
        return false;
    setVisibleDisplay(week);
    return true;
}

void ChartBoxes::followPosition(QLineEdit *position, QWidget *after, std::function<bool()> entering)
{
    m_position = position;
    m_after = after;
    m_entering = std::move(entering);
    attachNumberField(m_b.week, QStringLiteral("Chart Week"), false);
    attachNumberField(m_b.year, QStringLiteral("Chart Year"), false);
    for (QLineEdit *box : {m_b.date->field(), m_b.year})
        enterMovesTo(box, [this] { return m_after.data(); });
    enterMovesTo(m_b.week, [this]() -> QWidget * { return m_b.year->isVisible() ? m_b.year : m_after.data(); });
    enterMovesTo(position, [this]() -> QWidget * {
        for (QLineEdit *first : {m_b.date->field(), m_b.week})
            if (first->isVisible())
                return first->isEnabled() ? first : m_after.data();
        return m_after.data();
    });
    QObject::connect(position, &QLineEdit::textChanged, this, [this] {
        if (m_entering())
            open(!Mandatory::isBlank(m_position), true);
    });
}

void ChartBoxes::followToggle(QAbstractButton *toggle)
{
    QLineEdit *date = m_b.date->field();
    FitTextBox(date, QStringLiteral("28/12/2000"));
    toggle->move(qMax(toggle->x(), date->geometry().right() + 3), toggle->y());
    QObject::connect(toggle, &QAbstractButton::clicked, this, [this] { showDisplay(!showsWeek()); });
}

void ChartBoxes::open(bool opened, bool emptied)
{
    for (QLineEdit *box : {m_b.date->field(), m_b.week, m_b.year}) {
        setEntryLook(box, opened);
        if (!opened && emptied)
            box->clear();
        box->setEnabled(opened);
    }
}

void ChartBoxes::enter(bool editing)
{
    if (!editing) {
        m_position->clear(); // its boxes wait for a position, empty
        open(false, false);
    } else {
        const bool chart = !Mandatory::isBlank(m_position);
        for (QLineEdit *box : {m_b.date->field(), m_b.week, m_b.year}) {
            setEntryLook(box, chart);
            box->setEnabled(true);
        }
    }
    holdAsAgreed();
}

void ChartBoxes::browse()
{
    for (QLineEdit *box : {m_b.date->field(), m_b.week, m_b.year}) {
        setEntryLook(box, false);
        box->setEnabled(true);
    }
}

void ChartBoxes::setVisibleDisplay(bool week)
{
    m_b.date->field()->setVisible(!week);
    m_b.dateCaption->setVisible(!week);
    for (QWidget *w : {static_cast<QWidget *>(m_b.week), static_cast<QWidget *>(m_b.weekCaption),
                       static_cast<QWidget *>(m_b.year), static_cast<QWidget *>(m_b.yearCaption)})
        w->setVisible(week);
}

void attachNumberField(QLineEdit *field, const QString &fieldName, bool allowPoint)
{
    QPointer<QLineEdit> f(field);
    addSaveRule(field, [f, fieldName, allowPoint] {
        if (!f || FieldRules::numberValue(f->text(), allowPoint))
            return true;
        MsgBox(FieldRules::notANumberMessage(fieldName, f->text()), Vb::Information | Vb::OKOnly);
        // What was typed stays, selected, to be put right.
        ControlEvents::setFocusQuietly(f);
        f->selectAll();
        return false;
    });
    ControlEvents::of(field)->KeyPress += [fieldName, allowPoint](int &key) {
        switch (FieldRules::numberKey(key, allowPoint)) {
        case FieldRules::NumberKey::Accept: break;
        case FieldRules::NumberKey::Discard: key = 0; break;
        case FieldRules::NumberKey::Refuse:
            MsgBox(FieldRules::numberRefusal(fieldName, allowPoint), Vb::Information | Vb::OKOnly,
                   QStringLiteral("Sondrilla"));
            key = 0;
            break;
        }
    };
}

namespace {

// The user's changes kept to a length; what the program sets is taken whole.
class TypedLength : public QValidator
{
public:
    TypedLength(QLineEdit *box, int length) : QValidator(box), m_box(box), m_length(length), m_held(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_held = text; });
    }

    State validate(QString &input, int &pos) const override
    {
        // A text set by the program leaves the box unmodified, and is shown whole. The text
        // held is still the one before the user's change: the change may shorten a longer
        // value, or keep its length, but not lengthen it.
        const qsizetype most = qMax(qsizetype(m_length), m_held.size());
        if (!m_box->isModified() || input.size() <= most)
            return Acceptable;
        // What the change put in is cut to the room left, as a box of that length cuts a
        // text pasted into it; a key with no room left goes nowhere.
        qsizetype head = 0;
        while (head < m_held.size() && head < input.size() && m_held[head] == input[head])
            ++head;
        qsizetype tail = 0;
        while (tail < m_held.size() - head && tail < input.size() - head
               && m_held[m_held.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const qsizetype room = most - head - tail;
        if (room <= 0)
            return Invalid;
        input = input.left(head) + input.mid(head, room) + input.right(tail);
        pos = int(head + room);
        return Acceptable;
    }

private:
    QLineEdit *m_box;
    int m_length;
    QString m_held;
};

} // namespace

void holdWhole(QLineEdit *field, int holds)
{
    const int typed = field->maxLength();
    field->setMaxLength(holds);
    field->setValidator(new TypedLength(field, typed));
}

void attachYear(QLineEdit *field, QWidget *next, std::function<bool()> editing,
                const std::optional<FieldRules::Range> &range)
{
    QPointer<QLineEdit> f(field);
    QPointer<QWidget> n(next);
    ControlEvents *events = ControlEvents::of(field);
    events->KeyPress += [f, n, range](int &key) {
        const FieldRules::KeyOutcome outcome = FieldRules::yearKey(f->text(), key, range, DateText::today());
        if (!outcome.accept) {
            key = 0;
            return;
        }
        if (outcome.moveFocus && n)
            n->setFocus(Qt::TabFocusReason);
    };
    events->LostFocus += [f, editing] {
        // Only while a record is entered: browsing sends the focus on to the Add button,
        // and the two rules would send it back and forth for ever.
        if (editing && editing())
            settleYear(f);
        else
            f->setText(f->text().trimmed());
    };
    addSaveRule(field, [f] { return !f || settleYear(f); });
}

bool settleYear(QLineEdit *field)
{
    field->setText(field->text().trimmed());
    if (FieldRules::yearAccepted(field->text()))
        return true;
    // Said, so that a Save that goes no further never leaves the user guessing why.
    MsgBox(FieldRules::notAYearMessage(field->text()), Vb::Information | Vb::OKOnly);
    field->setCursorPosition(int(field->text().size()));
    ControlEvents::setFocusQuietly(field);
    return false;
}

namespace {

// The range a field is held to, kept as the field's child so that it goes with the field.
class RangeRule : public QObject
{
public:
    RangeRule(QLineEdit *field, const FieldRules::Range &range, bool year, bool allowPoint)
        : QObject(field), m_field(field), m_range(range), m_year(year), m_allowPoint(allowPoint)
    {}
    const FieldRules::Range &range() const { return m_range; }
    // False when the value lies outside the range: said, and the text selected in the field.
    bool check(const QString &fieldName) const
    {
        const QString text = m_field->text().trimmed();
        const QDate today = DateText::today();
        const std::optional<double> value = FieldRules::rangedValue(text, m_year, m_allowPoint);
        if (!value || FieldRules::inRange(*value, m_range, today))
            return true;
        MsgBox(FieldRules::outOfRangeMessage(fieldName, text, m_range, today), Vb::Information | Vb::OKOnly);
        ControlEvents::setFocusQuietly(m_field);
        m_field->selectAll();
        return false;
    }

private:
    QLineEdit *m_field;
    FieldRules::Range m_range;
    bool m_year;
    bool m_allowPoint;
};

} // namespace

void holdWithin(QLineEdit *field, const QString &fieldName, const FieldRules::Range &range, bool year, bool allowPoint,
                std::function<bool()> editing)
{
    QPointer<RangeRule> rule(new RangeRule(field, range, year, allowPoint));
    ControlEvents::of(field)->LostFocus += [rule, fieldName, editing] {
        if (rule && editing && editing())
            rule->check(fieldName);
    };
    addSaveRule(field, [rule, fieldName] { return !rule || rule->check(fieldName); });
}

std::optional<FieldRules::Range> rangeOf(const QWidget *field)
{
    // The rule carries no meta-object of its own: it is found by its type.
    for (const QObject *child : field->children())
        if (const auto *rule = dynamic_cast<const RangeRule *>(child))
            return rule->range();
    return std::nullopt;
}

void trimOnLeave(QLineEdit *field)
{
    QPointer<QLineEdit> f(field);
    auto trim = [f] {
        if (f)
            f->setText(f->text().trimmed());
        return true;
    };
    ControlEvents::of(field)->LostFocus += trim;
    addSaveRule(field, trim);
}

namespace {

// One save rule of a field, kept as the field's child so that it goes with the field.
class SaveRule : public QObject
{
public:
    SaveRule(QWidget *field, std::function<bool()> rule) : QObject(field), m_field(field), m_rule(std::move(rule)) {}
    QWidget *field() const { return m_field; }
    bool apply() const { return m_rule(); }

private:
    QWidget *m_field;
    std::function<bool()> m_rule;
};

} // namespace

void addSaveRule(QWidget *field, std::function<bool()> rule) { new SaveRule(field, std::move(rule)); }

bool applySaveRules(QWidget *window)
{
    // A hidden field (the display of the chart boxes not shown, a display box standing in
    // for a list) holds nothing that the save reads from it. The rules carry no
    // meta-object of their own: they are found by their type.
    for (QObject *child : window->findChildren<QObject *>()) {
        const auto *rule = dynamic_cast<const SaveRule *>(child);
        if (rule && rule->field()->isVisibleTo(window) && !rule->apply())
            return false;
    }
    return true;
}

void viewOnlyWhileBrowsing(QWidget *box, std::function<bool()> entering, std::function<QWidget *()> button)
{
    ControlEvents *events = ControlEvents::of(box);
    auto away = [box, button] { ControlEvents::handOn(box, button()); };
    events->GotFocus += [box, entering, button] {
        if (!entering())
            ControlEvents::handOn(box, button());
    };
    events->KeyDown += [entering, away](int, Qt::KeyboardModifiers) {
        if (entering())
            return false;
        away(); // the key goes nowhere: the text shown is not the user's to change
        return true;
    };
    // Pasting with the mouse or dropping text reaches the box without a key: while viewing
    // the box is read-only, checked as each such event comes.
    auto *guard = new ReadOnlyGuard(box, std::move(entering));
    box->installEventFilter(guard);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        area->viewport()->installEventFilter(guard);
}

void discardEnter(QLineEdit *field)
{
    ControlEvents::of(field)->KeyPress += [](int &key) {
        if (key == FieldRules::kEnter)
            key = 0;
    };
}

void enterMovesTo(QWidget *from, std::function<QWidget *()> next)
{
    ControlEvents::of(from)->KeyDown += [next](int key, Qt::KeyboardModifiers) {
        if (!isEnter(key))
            return false;
        if (QWidget *target = next())
            if (target->isVisible() && target->isEnabled())
                target->setFocus(Qt::TabFocusReason);
        return true;
    };
}

void connectSave(QAbstractButton *button, std::function<void()> save)
{
    ControlEvents *events = ControlEvents::of(button);
    QObject::connect(button, &QAbstractButton::clicked, events, [events, save = std::move(save)] {
        if (!events->takeRefusedGain())
            save();
    });
}

void handFocusFromFields(QWidget *window, QWidget *button)
{
    QWidget *focus = window->focusWidget();
    if (!focus || !window->isAncestorOf(focus))
        return;
    // The fields are the controls that take text; a button or a list keeps its focus.
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QComboBox *>(focus) || qobject_cast<QTextEdit *>(focus)
        || qobject_cast<QPlainTextEdit *>(focus))
        button->setFocus(Qt::OtherFocusReason);
}

void setEntryLook(QWidget *field, bool entry)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(entry ? QPalette::HighlightedText : QPalette::Button));
    field->setPalette(p);
    field->setCursor(entry ? Qt::IBeamCursor : Qt::ArrowCursor);
}

} // namespace EntryFields
