#include "EntryFields.h"

#include "ControlEvents.h"
#include "FieldRules.h"
#include "platform/db/DateText.h"
#include "platform/forms/MessageService.h"

#include <QApplication>
#include <QLineEdit>

namespace EntryFields {

namespace {
const QString kTitle = QStringLiteral("SONDRILLA");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
} // namespace

DateField::DateField(QLineEdit *field, Spec spec) : QObject(field), m_field(field), m_spec(std::move(spec))
{
    ControlEvents *events = ControlEvents::of(field);
    events->KeyPress = [this](int &key) {
        QString text = m_field->text();
        if (key != FieldRules::kEnter && key != FieldRules::kBackspace && !m_field->hasSelectedText()
            && text.size() >= m_spec.typedLimit) {
            key = 0; // the typed part of the box is full
            return;
        }
        const QString before = text;
        const FieldRules::KeyOutcome outcome = FieldRules::dateMask(text, key, m_spec.advanceLength);
        if (text != before) {
            m_field->setText(text);
            m_field->setCursorPosition(int(text.size()));
        }
        if (!outcome.accept) {
            key = 0;
            return;
        }
        if (outcome.moveFocus) {
            // The character still goes into this field, then the focus moves on.
            m_field->insert(QString(QChar(key)));
            key = 0;
            if (m_spec.next)
                m_spec.next->setFocus(Qt::TabFocusReason);
        }
    };
    events->LostFocus = [this] { leave(); };
    events->DblClick = [this] {
        if (m_spec.editing && m_spec.editing()) {
            if (m_spec.doubleClickWhileEditing)
                m_spec.doubleClickWhileEditing();
        } else if (m_spec.doubleClickWhileBrowsing) {
            m_spec.doubleClickWhileBrowsing();
        }
    };
    const auto previousKeyDown = events->KeyDown;
    events->KeyDown = [this, previousKeyDown](int key, Qt::KeyboardModifiers mods) {
        if (key == Qt::Key_F2 && m_spec.f2) {
            m_spec.f2();
            return true;
        }
        return previousKeyDown ? previousKeyDown(key, mods) : false;
    };
}

bool DateField::isSettled() const
{
    const QString text = m_field ? m_field->text().trimmed() : QString();
    return text.isEmpty() || DateText::toShort(DateText::fromShort(text)) == text;
}

bool DateField::leave()
{
    if (!m_field || !m_spec.editing || !m_spec.editing())
        return true;
    const QString s = m_field->text().trimmed();
    if (s.isEmpty() || (m_spec.callerTag && m_spec.callerTag() == m_spec.calendarTag))
        return true;
    const QDate today = DateText::today();
    const QString completed = FieldRules::completeDate(s, today);
    QDate date;
    switch (FieldRules::checkDate(completed, today, &date)) {
    case FieldRules::DateVerdict::Accepted:
        m_field->setText(DateText::toShort(date));
        return true;
    case FieldRules::DateVerdict::NotADate:
        MsgBox(FieldRules::notADateMessage(m_spec.fieldName, completed), Vb::Information | Vb::OKOnly, kTitle);
        break;
    case FieldRules::DateVerdict::AfterToday:
        MsgBox(FieldRules::afterTodayMessage(m_spec.fieldName, completed), Vb::Information | Vb::OKOnly, kTitle);
        break;
    }
    if (m_field) {
        m_field->clear();
        m_field->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void attachNumberField(QLineEdit *field, const QString &fieldName, bool allowPoint)
{
    ControlEvents::of(field)->KeyPress = [fieldName, allowPoint](int &key) {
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

void attachReleaseYear(QLineEdit *field, QWidget *next, std::function<bool()> editing)
{
    QPointer<QLineEdit> f(field);
    QPointer<QWidget> n(next);
    ControlEvents *events = ControlEvents::of(field);
    events->KeyPress = [f, n](int &key) {
        const FieldRules::KeyOutcome outcome = FieldRules::releaseYearKey(f->text(), key);
        if (!outcome.accept) {
            key = 0;
            return;
        }
        if (outcome.moveFocus && n)
            n->setFocus(Qt::TabFocusReason);
    };
    events->LostFocus = [f, editing] {
        f->setText(f->text().trimmed());
        // Only while a record is entered: browsing sends the focus on to the Add button,
        // and the two rules would send it back and forth for ever.
        if (editing && editing() && FieldRules::releaseYearIncomplete(f->text())) {
            f->setCursorPosition(int(f->text().size()));
            ControlEvents::setFocusQuietly(f);
        }
    };
}

void trimOnLeave(QLineEdit *field)
{
    QPointer<QLineEdit> f(field);
    ControlEvents::of(field)->LostFocus = [f] {
        if (f)
            f->setText(f->text().trimmed());
    };
}

void discardEnter(QLineEdit *field)
{
    ControlEvents::of(field)->KeyPress = [](int &key) {
        if (key == FieldRules::kEnter)
            key = 0;
    };
}

void enterMovesTo(QWidget *from, std::function<QWidget *()> next)
{
    ControlEvents *events = ControlEvents::of(from);
    const auto previous = events->KeyDown;
    events->KeyDown = [next, previous](int key, Qt::KeyboardModifiers mods) {
        if (isEnter(key)) {
            if (QWidget *target = next())
                if (target->isVisible() && target->isEnabled())
                    target->setFocus(Qt::TabFocusReason);
            return true;
        }
        return previous ? previous(key, mods) : false;
    };
}

void setEntryLook(QWidget *field, bool entry)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(entry ? QPalette::HighlightedText : QPalette::Button));
    field->setPalette(p);
    field->setCursor(entry ? Qt::IBeamCursor : Qt::ArrowCursor);
}

} // namespace EntryFields
